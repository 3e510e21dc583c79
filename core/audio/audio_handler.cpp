/*
 * Gathers the options of a sound request and turns them into a playing stream when the request is
 * started. Until then the setters only fill fields. Start picks a group and a stream, lets the
 * stream read those fields and keeps the returned handle in playingSound, through which later
 * setter calls reach the live sound. Options guarded by MayChange must be set before that, since a
 * playing sound refuses them.
 */
#include "core/audio/audio_handler.h"

#include "core/audio/audio_controller_base.h"
#include "core/audio/audio_stream.h"
#include "core/audio/audio_stream_container.h"
#include "core/runtime/coroutine_handler.h"
#include "core/runtime/debug.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"

using namespace engine;

namespace {

/// A refused sound reports its stop this much later, so that a caller who then plays the next one does not spin.
constexpr float kRefusedStopSeconds = 1.f;

}  // namespace

void AudioHandler::Describe(Fields& fields) {
    fields.Optional("loop", loop);
    fields.Optional("volume", volume);
    fields.Optional("repeats", repeats);
    fields.Optional("pitch", pitch);
    fields.Optional("intervals", intervals);
}

// Started means playing now, so these options open again once the sound has ended. A refused
// change is logged and leaves the old value.
bool AudioHandler::MayChange(const char* option) const {
    if (!isSoundStarted()) return true;
    WEQDebugExtensions::Error(WEQDebug::Audio, fmt::format("Can't be changed {} after start", option));
    return false;
}

AudioHandler& AudioHandler::Group(int index) {
    if (MayChange("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::LikeVoice() {
    return Group(AudioGroupSettings::VOICE);
}

AudioHandler& AudioHandler::LikeMusic() {
    return Group(AudioGroupSettings::MUSIC);
}

AudioHandler& AudioHandler::AllowDuplicate(bool allowed) {
    if (MayChange("AllowDuplicate")) duplicates_allowed = allowed;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (MayChange("Ignore Pause")) ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> pauses) {
    if (MayChange("Intervals")) intervals = std::move(pauses);
    return *this;
}

// Adds pause by pause and keeps the present number of pauses: {0, 1} plus {0.5, 0.5, 0.5} gives
// {0.5, 1.5}. With none set yet, the given list is taken whole.
AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& pauses) {
    if (pauses.empty() || !MayChange("Intervals")) return *this;
    if (intervals.empty()) return Intervals(pauses);
    for (std::size_t i = 0; i < std::min(intervals.size(), pauses.size()); ++i) intervals[i] += pauses[i];
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (MayChange("StartTime")) start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    if (isSoundStarted()) {
        playingSound.Volume(value);
    } else {
        // A negative volume stands for full volume here, while a playing sound is handed the value
        // as it is.
        volume = value < 0.f ? 1.f : value;
    }
    return *this;
}

AudioHandler& AudioHandler::Loop(bool looping) {
    return Loops(looping ? -1 : 0);
}

AudioHandler& AudioHandler::Loops(int repetitions) {
    if (isSoundStarted()) {
        playingSound.Loops(repetitions);
    } else {
        // Both fields are set because a single clip is looped by the flag and a sequence by the
        // count: Loops(3) gives false and 3, Loop(true) gives true and -1.
        loop = repetitions < 0;
        repeats = repetitions;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (isSoundStarted()) {
        playingSound.Pitch(value);
    } else {
        pitch = value;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(AudioMixerGroupPtr group) {
    if (isSoundStarted()) {
        playingSound.MixerGroup(std::move(group));
    } else {
        mixer_group = std::move(group);
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Callback callback) {
    if (isSoundStarted()) {
        playingSound.OnComplete(std::move(callback));
    } else if (callback) {
        complete_action.push_back(std::move(callback));
    }
    return *this;
}

AudioHandler& AudioHandler::OnStop(Callback callback) {
    if (isSoundStarted()) {
        playingSound.OnStop(std::move(callback));
    } else if (callback) {
        stop_action.push_back(std::move(callback));
    }
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

float AudioHandler::CalculateFullLength() const {
    float total = kNoSoundSeconds;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) total += intervals[i];
        if (audio_clips[i]) total += audio_clips[i]->Length() / std::abs(pitch) + Time::Delta();
    }
    return total;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
    return playingSound = StartSound(source);
}

PlayingSound AudioHandler::StartSound(Ref<AudioSource> source) {
    // The empty handle passes the callbacks on to the next frame.
    if (audio_clips.empty()) return TakeOver(PlayingSound::Empty);

    if (!AudioControllerBase::IsValidPlay()) {
        for (const Callback& callback : stop_action) {
            if (callback) DelayedCallHandler::Invoke(callback, kRefusedStopSeconds);
        }
        return PlayingSound::Empty;
    }

    const Ref<AudioStreamContainer> group = AudioControllerBase::GetGroup(stream_group_id);
    // Sameness is judged by the name of the first clip alone. The sound already playing then takes
    // on this request's callbacks, volume, pitch, mixer group and looping, and no second stream is
    // used.
    if (!duplicates_allowed && audio_clips.front()) {
        if (const PlayingSound same = group->GetPlaying(audio_clips.front()->Name())) return TakeOver(same);
    }

    group->OnPrepareNewSound();
    const Ref<AudioStream> stream =
        source ? group->BindStream(std::make_shared<AudioStream>(source, group)) : group->GetEmpty();
    // One clip with repeats of 3 goes as a sequence, which can count its passes; with -1 it stays
    // a single clip that the source itself loops.
    const PlayingSound sound = stream->Play(*this, audio_clips.size() == 1 && repeats <= 1 && intervals.empty());
    // The stream has its own copy by now, so starting this request again does not call them a
    // second time.
    complete_action.clear();
    return sound;
}

PlayingSound AudioHandler::TakeOver(PlayingSound sound) const {
    for (const Callback& callback : complete_action) sound.OnComplete(callback);
    for (const Callback& callback : stop_action) sound.OnStop(callback);
    sound.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
    return sound.IsSequence() ? sound.Loops(repeats) : sound.Loop(loop);
}

// The group can only be chosen before the start. The mute test comes before the animation, so a
// muted line never sets it going, and the end callback is added before Playing so that the stream
// copies it with the request.
PlayingSound AudioHandler::StartPhrase(Action<bool> animation_action) {
    if (!isSoundStarted()) LikeVoice();
    if (AudioControllerBase::GetGroup(stream_group_id)->IsMuted()) return PlayingSound::Empty;
    if (animation_action) {
        animation_action(true);
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

AudioHandler::operator float() {
    return isSoundStarted() ? playingSound.TimeLeft() : Start().Length();
}
