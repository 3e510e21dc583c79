#pragma once

#include <string>

namespace baker {

/// The length of a standard MIDI file's score, to the nearest half beat, following its changes of tempo.
double MidiSeconds(const std::string& file);

}  // namespace baker
