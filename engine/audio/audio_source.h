#pragma once

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;
struct VoiceSettings;

/// A label for the bus that a source belongs to. The mixer treats all buses alike.
class AudioMixerGroup : public DataAsset {};
using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

/// Plays one clip at a time, and falls silent when disabled.
/// Content keys: clip, volume, pitch, mute, loop, ignoreListenerPause, playOnAwake.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the start, or from the time that was set while it was not playing.
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    /// False while paused by `Pause`, but true while only the listener is paused.
    bool IsPlaying() const;

    const AudioClipPtr& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);
    /// The position goes back to 0 when the clip ends or is stopped.
    float Time() const;
    int TimeSamples() const;
    void SetTime(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsMuted() const { return _mute; }
    void SetMute(bool mute);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore);

    bool playOnAwake = true;
    AudioMixerGroupPtr outputMixerGroup;

private:
    VoiceSettings Settings() const;
    void PassOnSettings();
    void SetPaused(bool paused);

    AudioClipPtr _clip;
    std::shared_ptr<Voice> _voice;
    double _startFrame = 0;
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _mute = false;
    bool _loop = false;
    bool _ignoreListenerPause = false;
};

}  // namespace engine
