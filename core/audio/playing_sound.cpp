/*
 * Lets callers query and steer a started sound without owning its stream. Each access goes through
 * Attached, which checks that the stream still exists, still plays and still carries the play
 * number copied at the start. After the end, getters return neutral values and setters do nothing,
 * but setters still return a handle, so chains of calls need no checks. Waiting polls the same
 * test through KeepWaiting.
 */
#include "core/audio/playing_sound.h"

#include "core/audio/audio_controller_base.h"
#include "core/audio/audio_stream.h"
#include "core/audio/audio_stream_container.h"
#include "core/runtime/debug.h"
#include "core/runtime/next_frame_call.h"

using namespace engine;

// Its allowWarnings stays false, so calls on the result of a fruitless request log nothing, while
// handles made from a stream do warn.
const PlayingSound PlayingSound::Empty;

// The number is copied here once, so a handle must be made after the stream has taken the number
// of the new play; otherwise it would never attach to it.
PlayingSound::PlayingSound(AudioStream& playing)
    : allowWarnings(true), stream(&playing), _playNumber(playing.playNumber) {}

AudioStream* PlayingSound::Attached() const {
    AudioStream* live = stream.Get();
    // A handle that holds 7 gives null once the stream's number is 8, even though that stream is
    // playing again.
    return live && live->playing && live->playNumber == _playNumber ? live : nullptr;
}

AudioStream* PlayingSound::AttachedOrWarn() const {
    AudioStream* live = Attached();
    if (!live && allowWarnings) {
        WEQDebugExtensions::Log(WEQDebug::Audio, "Can not access the stream because it is already completed!");
    }
    return live;
}

bool PlayingSound::IsSequence() const {
    const AudioStream* live = Attached();
    return live && live->IsSequence();
}

bool PlayingSound::IsPaused() const {
    const AudioStream* live = AttachedOrWarn();
    return live && live->paused;
}

float PlayingSound::Volume() const {
    const AudioStream* live = AttachedOrWarn();
    return live ? live->volume_self : 1.f;
}

bool PlayingSound::Mute() const {
    const AudioStream* live = AttachedOrWarn();
    return live && live->mute_self;
}

bool PlayingSound::Loop() const {
    return Loops() < 0;
}

// Sequences report their repeats, single clips only -1 for endless or 0 for once. Loop() takes any
// negative number as endless.
int PlayingSound::Loops() const {
    const AudioStream* live = AttachedOrWarn();
    if (!live) return 0;
    if (live->IsSequence()) return live->sequence_playing->repeats;
    return live->src && live->src->Loop() ? -1 : 0;
}

bool PlayingSound::IgnoreListenerPause() const {
    const AudioStream* live = AttachedOrWarn();
    return live && live->src && live->src->IgnoreListenerPause();
}

AudioClipPtr PlayingSound::Clip() const {
    const AudioStream* live = Attached();
    return live && live->src ? live->src->Clip() : nullptr;
}

float PlayingSound::Length() const {
    const AudioStream* live = Attached();
    return live ? live->GetLength() : AudioHandler::kNoSoundSeconds;
}

float PlayingSound::TimeLeft() const {
    const AudioStream* live = AttachedOrWarn();
    return live ? live->GetTimeLeft() : AudioHandler::kNoSoundSeconds;
}

float PlayingSound::Time() const {
    const AudioStream* live = AttachedOrWarn();
    return live && live->src ? live->src->Time() : 0.f;
}

float PlayingSound::Pitch() const {
    const AudioStream* live = AttachedOrWarn();
    return live ? live->pitch_self : 1.f;
}

AudioMixerGroupPtr PlayingSound::MixerGroup() const {
    const AudioStream* live = AttachedOrWarn();
    return live && live->src ? live->src->outputMixerGroup : nullptr;
}

// The output is overwritten in every case, so a failed call leaves null there and not the caller's
// earlier source.
bool PlayingSound::TryGetSource(Ref<AudioSource>& source) const {
    const AudioStream* live = AttachedOrWarn();
    source = live && live->container->IsPooled(*live) ? live->src : nullptr;
    return static_cast<bool>(source);
}

PlayingSound PlayingSound::Volume(float volume) const {
    // A negative volume means full volume: -1 sets 1, while 0 stays silent.
    if (AudioStream* live = AttachedOrWarn()) live->SetVolume(volume < 0.f ? 1.f : volume);
    return *this;
}

PlayingSound PlayingSound::Loop(bool loop) const {
    return Loops(loop ? -1 : 0);
}

PlayingSound PlayingSound::Loops(int repetitions) const {
    if (AudioStream* live = AttachedOrWarn()) live->SetLoops(repetitions);
    return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
    if (AudioStream* live = AttachedOrWarn()) live->SetMute(mute);
    return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (AudioStream* live = AttachedOrWarn()) live->SetPitch(pitch);
    return *this;
}

PlayingSound PlayingSound::MixerGroup(AudioMixerGroupPtr group) const {
    if (AudioStream* live = AttachedOrWarn()) live->SetOutputMixerGroup(std::move(group));
    return *this;
}

PlayingSound PlayingSound::Time(float time) const {
    const AudioStream* live = AttachedOrWarn();
    if (live && live->src) live->src->SetTime(time);
    return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, Callback callback) const {
    const PlayingSound self = *this;  // the callback may destroy whoever holds this handle
    // When the sound has already ended, the callback is dropped, unlike those given to OnComplete
    // and OnStop.
    if (AudioStream* live = AttachedOrWarn()) live->SetSmoothVolume(duration, target, std::move(callback));
    return self;
}

PlayingSound PlayingSound::Pause(bool paused) const {
    if (AudioStream* live = AttachedOrWarn()) live->Pause(paused);
    return *this;
}

PlayingSound PlayingSound::OnComplete(Callback callback) const {
    if (!callback) return *this;
    if (AudioStream* live = AttachedOrWarn()) {
        // A listener here also shields the sound from the solo rule: OnPrepareNewSound stops only
        // streams whose OnComplete list is empty.
        live->OnComplete.push_back(std::move(callback));
    } else {
        NextFrameCall::Add(std::move(callback));
    }
    return *this;
}

PlayingSound PlayingSound::OnStop(Callback callback) const {
    if (!callback) return *this;
    if (AudioStream* live = AttachedOrWarn()) {
        // Does not shield the sound from the solo rule, which looks at OnComplete alone.
        live->OnStop += std::move(callback);
    } else {
        NextFrameCall::Add(std::move(callback));
    }
    return *this;
}

void PlayingSound::Stop() const {
    // Uses Attached without the warning, so stopping a sound that has ended is a quiet no-op.
    if (AudioStream* live = Attached()) live->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
    if (AudioStream* live = Attached()) live->Stop(fade_duration);
}

bool PlayingSound::KeepWaiting() const {
    // An empty handle counts as finished at once while IsValidPlay holds, and keeps its waiter
    // suspended while it does not.
    return IsPlaying() || !AudioControllerBase::IsValidPlay();
}

PlayingSound::Awaiter PlayingSound::operator co_await() const {
    return {*this};
}

void PlayingSound::Awaiter::await_suspend(Routine::Handle routine) const {
    // The condition carries its own copy of the handle, so it does not refer back to the awaiter.
    // KeepWaiting never logs, which matters for a test that is repeated.
    routine.promise().wait = While([awaited = sound] { return awaited.KeepWaiting(); });
}
