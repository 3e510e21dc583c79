#pragma once

// The inside of the audio module. The device's thread mixes while the game plays, so hold `Mixer::mutex` for
// everything here.

#include <mutex>

#include "engine/audio/audio_clip.h"

namespace engine {

/// How a source wants to be heard.
struct VoiceSettings {
    float volume = 1.f;
    float pitch = 1.f;
    bool mute = false;
    bool loop = false;
    bool ignoreListenerPause = false;
};

/// One clip on its way through the mixer.
class Voice {
public:
    Voice(AudioClipPtr clip, const VoiceSettings& initial, double firstFrame);

    /// Adds the next frames to `stereo`, gliding to the new gain so that no change of volume clicks.
    void Mix(std::span<float> stereo, float listenerVolume);
    /// Moves on as far, without decoding anything.
    void Skip(double seconds);

    VoiceSettings settings;
    /// In the clip's frames.
    double position;
    bool paused = false;
    /// It fades out over the next block.
    bool stopped = false;
    bool ended = false;

private:
    const float* FrameAt(int frame);
    void Move(double frames);

    AudioClipPtr _clip;
    int _frames;
    int _frequency;
    float _gain = -1.f;
    std::unique_ptr<AudioClip::Reader> _reader;
    std::vector<float> _window;
    int _windowStart = 0;
};

class Mixer {
public:
    static Mixer& Instance();

    void Add(std::shared_ptr<Voice> voice) { _voices.push_back(std::move(voice)); }
    void Mix(std::span<float> stereo);
    void Skip(double seconds);

    std::mutex mutex;
    float listenerVolume = 1.f;
    bool listenerPaused = false;

private:
    bool IsHeld(const Voice& voice) const;
    void DropFinished();

    std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace engine
