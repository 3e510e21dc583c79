#pragma once

#include <span>

#include "engine/base/event.h"

namespace engine {

class AudioClip;

/// The way out for sound. Until a device is opened, a silent one follows the frames' clock, so that sounds still
/// last as long as they should and everything that waits for them goes on.
class Audio {
public:
    static constexpr int kRate = 44100;

    static inline Event<const AudioClip&> soundStarted;
    /// Each frame's interleaved stereo output of the silent device, which only mixes while someone listens here.
    static inline Event<std::span<const float>> silentOutput;

    /// False, with a warning, when the machine has no sound. The device rests while the application is paused and
    /// closes when it stops.
    static bool OpenDevice();
    static void CloseDevice();
};

/// The master volume and pause, over all sources.
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);
};

}  // namespace engine
