#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"

class AudioStream;

/// A handle on a sound that has been started: a small value, safe to keep and to use after the sound has ended.
/// It tests true (and unequal to `nullptr`) while the sound lasts. `co_await` waits for the end.
class PlayingSound {
public:
    /// What a request gives when nothing plays.
    static const PlayingSound Empty;

    constexpr PlayingSound() = default;
    constexpr PlayingSound(std::nullptr_t) {}
    explicit PlayingSound(AudioStream& playing);

    bool IsPlaying() const { return Attached() != nullptr; }
    bool IsSequence() const;
    bool IsPaused() const;
    float Volume() const;
    bool Mute() const;
    bool Loop() const;
    int Loops() const;
    bool IgnoreListenerPause() const;
    engine::AudioClipPtr Clip() const;
    float Length() const;
    float TimeLeft() const;
    float Time() const;
    float Pitch() const;
    engine::AudioMixerGroupPtr MixerGroup() const;
    /// Only a source of the group's own pool is given out.
    bool TryGetSource(engine::Ref<engine::AudioSource>& source) const;

    PlayingSound Volume(float volume) const;
    PlayingSound Loop(bool loop) const;
    PlayingSound Loops(int repetitions) const;
    PlayingSound Mute(bool mute) const;
    PlayingSound Pitch(float pitch) const;
    PlayingSound MixerGroup(engine::AudioMixerGroupPtr group) const;
    PlayingSound Time(float time) const;
    PlayingSound FadeVolume(float target, float duration, engine::Callback callback = nullptr) const;
    PlayingSound Pause(bool paused) const;
    /// When the sound ends by itself. On a handle that has ended, both kinds of callback run in the next frame.
    PlayingSound OnComplete(engine::Callback callback) const;
    /// When it ends for any reason; before the completion callbacks.
    PlayingSound OnStop(engine::Callback callback) const;

    void Stop() const;
    void Stop(float fade_duration) const;
    PlayingSound Wait() const { return *this; }
    /// Lets go of the sound, which plays on.
    void Dispose() { stream = nullptr; }

    explicit operator bool() const { return IsPlaying(); }
    explicit operator float() const { return TimeLeft(); }
    /// All handles that are not attached are equal.
    bool operator==(const PlayingSound& other) const { return Attached() == other.Attached(); }
    bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }

    /// A sound that was refused during a scene change is waited for until sounds are allowed again.
    bool KeepWaiting() const;
    struct Awaiter;
    Awaiter operator co_await() const;

    /// Whether using the handle after the sound's end is logged.
    bool allowWarnings = false;

private:
    AudioStream* Attached() const;
    AudioStream* AttachedOrWarn() const;

    engine::Ref<AudioStream> stream;
    /// Streams are reused; this tells our sound from the next one on the same stream.
    std::uint32_t _playNumber = 0;
};

struct PlayingSound::Awaiter {
    PlayingSound sound;

    bool await_ready() const { return !sound.KeepWaiting(); }
    void await_suspend(engine::Routine::Handle routine) const;
    void await_resume() const {}
};
