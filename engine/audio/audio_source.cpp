/*
 * Lets a scene component start, stop and adjust one sound that the mixer plays. `Play` makes a new
 * `Voice` and shares it with the mixer; from then on both sides touch its fields, so each access
 * here takes the mixer's lock. The source's own fields keep the settings between voices, and
 * `_startFrame` keeps a time set while nothing plays.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

ENGINE_COMPONENT(engine::AudioSource);
ENGINE_DATA(engine::AudioMixerGroup);

namespace engine {
namespace {

// The lock lasts as long as the returned object. The mutex is not recursive, so a method that
// holds it must not call another that locks.
std::unique_lock<std::mutex> LockMixer() {
    return std::unique_lock(Mixer::Instance().mutex);
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("volume", _volume);
    fields.Optional("pitch", _pitch);
    fields.Optional("mute", _mute);
    fields.Optional("loop", _loop);
    fields.Optional("ignoreListenerPause", _ignoreListenerPause);
    fields.Optional("playOnAwake", playOnAwake);
    fields.Method("Play", this, &AudioSource::Play);
    fields.Method("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Taken before `Stop`, which sets it back to 0.
    const double firstFrame = _startFrame;
    Stop();
    if (!_clip || !IsActiveAndEnabled()) return;
    // Built before locking, as the constructor measures the clip and may read its file, which
    // would hold up mixing.
    _voice = std::make_shared<Voice>(_clip, Settings(), firstFrame);
    {
        const auto lock = LockMixer();
        Mixer::Instance().Add(_voice);
    }
    // Raised after the lock is released, so that a handler can use this or another source without
    // a deadlock.
    Audio::soundStarted(*_clip);
}

void AudioSource::Stop() {
    _startFrame = 0;
    if (!_voice) return;
    const auto lock = LockMixer();
    std::exchange(_voice, nullptr)->stopped = true;
}

void AudioSource::SetPaused(bool paused) {
    const auto lock = LockMixer();
    if (_voice) _voice->paused = paused;
}

bool AudioSource::IsPlaying() const {
    const auto lock = LockMixer();
    return _voice && !_voice->ended && !_voice->paused;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _clip = std::move(clip);
}

float AudioSource::Time() const {
    return _clip ? static_cast<float>(TimeSamples()) / static_cast<float>(_clip->Frequency()) : 0.f;
}

int AudioSource::TimeSamples() const {
    const auto lock = LockMixer();
    return static_cast<int>(_voice && !_voice->ended ? _voice->position : _startFrame);
}

void AudioSource::SetTime(float seconds) {
    if (!_clip) return;
    // Clamped to the clip: at 44100 Hz, 2.5 seconds is frame 110250, and a negative time is frame
    // 0.
    const double frame = std::fmin(std::fmax(seconds, 0.0) * _clip->Frequency(), _clip->Samples());
    const auto lock = LockMixer();
    (_voice && !_voice->ended ? _voice->position : _startFrame) = frame;
}

VoiceSettings AudioSource::Settings() const {
    // In the order of the fields of `VoiceSettings`; the compiler would not notice two swapped
    // bools.
    return {_volume, _pitch, _mute, _loop, _ignoreListenerPause};
}

void AudioSource::PassOnSettings() {
    const auto lock = LockMixer();
    if (_voice) _voice->settings = Settings();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    PassOnSettings();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    PassOnSettings();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    PassOnSettings();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    PassOnSettings();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    _ignoreListenerPause = ignore;
    PassOnSettings();
}

}  // namespace engine
