#pragma once

// Sounds whose level can be read off the mixer's output.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"

namespace test {

/// A clip that holds one level throughout.
engine::AudioClipPtr SteadyClip(const std::string& name, float seconds, float level = 0.25f);
/// Makes such a clip playable by its name.
void AddSound(const std::string& name, float seconds, float level = 0.25f);

/// Listens to the silent device.
class Ear : public engine::Object {
public:
    Ear();
    /// Runs on for that long, and returns the last sample heard.
    float After(float seconds);

    /// The left channel of everything heard so far.
    std::vector<float> heard;
    std::vector<std::string> started;
};

}  // namespace test
