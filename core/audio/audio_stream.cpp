/*
 * Plays one request at a time on an audio source and watches for its end with coroutines that look
 * once a frame. Play copies the request's settings, then either starts a single clip under
 * WatchEnd or hands a sequence to PlaySequence. Both lead to CompleteStream, which stops the
 * stream and then calls the complete callbacks; a direct Stop drops those and raises only OnStop.
 * The playing flag makes a second Stop or CompleteStream do nothing.
 */
#include "core/audio/audio_stream.h"

#include "core/audio/audio_handler.h"
#include "core/audio/audio_stream_container.h"
#include "core/runtime/coroutine_handler.h"
#include "core/runtime/debug.h"
#include "core/startup/settings.h"
#include "engine/base/text.h"
#include "engine/base/time.h"

using namespace engine;

AudioSequenceStream::AudioSequenceStream(const AudioHandler& handler)
    : clips(handler.audio_clips),
      intervals(handler.intervals),
      length(handler.CalculateFullLength()),
      repeats(handler.repeats) {}

void AudioSequenceStream::Reset() {
    index = 0;
    delayNow = true;
}

AudioStream::AudioStream(Ref<AudioSource> source, Ref<AudioStreamContainer> group) : src(source), container(group) {
    if (src) src->playOnAwake = false;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!src) {
        WEQDebugExtensions::Error(WEQDebug::Audio, "Play is called on null AudioSource");
        return PlayingSound::Empty;
    }
    OnComplete = handler.complete_action;
    // A stream can serve one request after another, so listeners of an earlier sound must not hear
    // the end of this one.
    OnStop.Clear();
    for (const Callback& callback : handler.stop_action) OnStop += callback;

    ++playNumber;
    playing = true;
    paused = false;
    // Comes before SetPitch, which reads this flag back from the source to decide whether the
    // pitch follows the game's speed.
    src->SetIgnoreListenerPause(handler.ignore_pause);
    SetOutputMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    SetMute(false);
    SetVolume(handler.volume);
    // A sequence must not loop on the source, or its first clip would never end; PlaySequence does
    // the repeating.
    src->SetLoop(firstOnly && handler.loop);

    if (firstOnly) {
        const AudioClipPtr& clip = handler.audio_clips.front();
        src->SetClip(clip);
        // A start time past the end wraps round: 7 seconds into a clip of 3 starts at 1.
        if (clip && handler.start_time > 0.f) src->SetTime(std::fmod(handler.start_time, clip->Length()));
        src->Play();
        if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        src->Stop();
        sequence_playing = std::make_shared<AudioSequenceStream>(handler);
        _sequenceRoutine = CoroutineHandler::Start(PlaySequence(sequence_playing));
        std::string names;
        for (const AudioClipPtr& clip : handler.audio_clips) names += clip ? " " + clip->Name() : "";
        WEQDebugExtensions::Log(WEQDebug::Audio, "Playing sequence" + names);
    }
    return PlayingSound(*this);
}

// Waits at least one frame before the first test. A source that is silent but stands past position
// 0 is only held, so the wait goes on. Setting the pitch again each frame lets it follow changes
// of the game's speed.
Routine AudioStream::WaitForEndAudio() {
    // A sound paused before its first sample is silent and at position 0, but has not ended.
    do {
        if (FollowsTimeScale()) SetPitch(pitch_self);
        co_await NextFrame();
    } while (src && (paused || src->IsPlaying() || src->TimeSamples() != 0));
}

Routine AudioStream::WatchEnd() {
    co_await WaitForEndAudio();
    CompleteStream();
}

// Each turn of the loop takes one step: a due pause, a clip, or the end of a pass. Pausing the
// stream does not interrupt a delay already running, but the next clip then waits until the pause
// is lifted. The shared pointer keeps the sequence alive after Stop has dropped the stream's own.
Routine AudioStream::PlaySequence(std::shared_ptr<AudioSequenceStream> sequence) {
    while (true) {
        if (paused) {
            co_await NextFrame();
        } else if (sequence->delayNow && sequence->index < sequence->intervals.size()) {
            const float seconds = sequence->intervals[sequence->index];
            const Wait pause = IgnoresPause() ? RealSeconds(seconds) : Seconds(seconds);
            co_await pause;
            sequence->delayNow = false;
        } else if (sequence->index < sequence->clips.size()) {
            if (src && sequence->clips[sequence->index]) {
                src->SetClip(sequence->clips[sequence->index]);
                src->Play();
            }
            co_await WaitForEndAudio();
            // Set after the last clip too, so with two clips a third interval is waited out before
            // the pass ends.
            sequence->delayNow = true;
            ++sequence->index;
        } else if (!src || sequence->repeats == 0 || sequence->repeats == 1) {
            break;
        } else {
            // The count includes the pass just played: 3 becomes 2, then 1, and the third pass is
            // the last. A negative count is left alone, so the sequence repeats until it is
            // stopped.
            if (sequence->repeats > 1) --sequence->repeats;
            sequence->Reset();
        }
    }
    CompleteStream();
}

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor) sound_stop_monitor = CoroutineHandler::Start(WatchEnd());
}

void AudioStream::KillSoundStopMonitor() {
    std::exchange(sound_stop_monitor, nullptr).Stop();
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    // Stop clears OnComplete, so the list is copied first. Each callback has its own guard, so one
    // that throws does not hold back the rest.
    const std::vector<Callback> callbacks = OnComplete;
    LogClip("Completed");
    Stop();  // may be the end of `this`
    for (const Callback& callback : callbacks) {
        CatchedException::Guard("Audio On Complete", [&] { callback(); });
    }
}

void AudioStream::Stop() {
    if (!playing) return;
    // Unbinding may drop the group's reference to this stream, which must live until the stop
    // listeners have been called.
    const auto keptWhileStopping = shared_from_this();
    smooth_volume_change_action.Stop();
    _sequenceRoutine.Stop();
    sequence_playing = nullptr;
    if (!container->IsPooled(*this)) container->UnbindStream(*this);
    KillSoundStopMonitor();
    playing = false;
    paused = false;
    if (src) {
        LogClip("Stopped");
        src->SetClip(nullptr);
    } else {
        WEQDebugExtensions::Log(WEQDebug::Audio, "Stop is called on null AudioSource");
    }
    OnComplete.clear();
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    if (!playing) return;
    if (!src) return Stop();
    // With 0.5 seconds left, a fade of 2 is cut to 0.5, so that it does not outlast a single clip.
    // A looping source has no end to fit.
    if (!src->Loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0.f, {this, [this] { Stop(); }});
}

void AudioStream::Pause(bool pause) {
    if (!src) return WEQDebugExtensions::Error(WEQDebug::Audio, "Pause is called on null AudioSource");
    if (!playing) return WEQDebugExtensions::Error(WEQDebug::Audio, "Pause is called on non-playing AudioStream");
    paused = pause;
    if (pause) {
        src->Pause();
    } else {
        src->UnPause();
    }
}

void AudioStream::SetVolume(float volume) {
    // The stream's own volume is kept apart from the group's factor: 0.5 in a group at 0.4 plays
    // at 0.2, and a later group change starts from 0.5 again.
    volume_self = volume;
    OnGroupVolume(container->VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) {
    if (src) src->SetVolume(volume_self * volume);
}

void AudioStream::SetSmoothVolume(float duration, float target, Callback callback) {
    smooth_volume_change_action.Stop();
    if (duration > 0.f) target = Clamp01(target);
    if (duration > 0.f && volume_self != target) {
        smooth_volume_change_action = CoroutineHandler::Start(FadeVolume(duration, target, std::move(callback)));
        return;
    }
    SetVolume(target);
    callback();
}

Routine AudioStream::FadeVolume(float duration, float target, Callback callback) {
    // Going from 1 to 0.25 in 3 seconds gives a rate of 0.25 a second. MoveTowards stops exactly
    // on the target, which is what lets the comparison below end the loop.
    const float rate = std::abs(volume_self - target) / duration;
    do {
        SetVolume(MoveTowards(volume_self, target, rate * (IgnoresPause() ? Time::UnscaledDelta() : Time::Delta())));
        co_await NextFrame();
    } while (volume_self != target);
    callback();
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    if (src) src->SetMute(mute || container->IsMuted());
}

bool AudioStream::FollowsTimeScale() const {
    return container->HandleTimeScale() && !IgnoresPause();
}

void AudioStream::SetPitch(float pitch) {
    // The unscaled pitch is stored because WaitForEndAudio passes it back in each frame; a stored
    // scaled value would be scaled again. A pitch of 1.5 at half speed plays at 0.75.
    pitch_self = pitch;
    if (src) src->SetPitch(FollowsTimeScale() ? pitch * Time::Scale() : pitch);
}

void AudioStream::SetLoops(int repetitions) {
    if (src) src->SetLoop(!IsSequence() && repetitions < 0);
    if (IsSequence()) {
        // Replaces the passes still to play, the present one included: 2 means one more after
        // this, 0 or 1 ends with this one.
        sequence_playing->repeats = repetitions;
    } else if (repetitions < 0) {
        KillSoundStopMonitor();
    } else if (repetitions <= 1) {
        StartSoundStopMonitor();
    } else {
        LogClip(
            "Set repetitions not supported for started single play. Try set number of repetitions before Start "
            "playback.",
            true);
    }
}

void AudioStream::SetOutputMixerGroup(AudioMixerGroupPtr group) {
    if (src) src->outputMixerGroup = std::move(group);
}

float AudioStream::GetLength() const {
    if (IsSequence()) return sequence_playing->length;
    return src && src->Clip() ? src->Clip()->Length() / std::abs(pitch_self) : 0.f;
}

float AudioStream::GetTimeLeft() const {
    if (!playing) return AudioHandler::kNoSoundSeconds;
    return IsSequence() || !src ? GetLength() : GetLength() - src->Time();
}

bool AudioStream::IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const {
    if (!playing) return false;
    const auto matches = [&](const AudioClipPtr& clip) { return clip && EqualsIgnoreCase(clip->Name(), clip_name); };
    if (searchInWholeSequence && IsSequence()) return std::ranges::any_of(sequence_playing->clips, matches);
    return src && matches(src->Clip());
}

bool AudioStream::IsAttachedTo(Ref<SceneObject> object) const {
    return src && src->Owner() == object;
}

std::string AudioStream::GetClipName() const {
    return src && src->Clip() ? src->Clip()->Name() : "";
}

// Errors are written whatever the settings; other messages need audio_controller_debug.
void AudioStream::LogClip(const std::string& msg, bool error) const {
    if (!error && !WEQSettings::settings().audio_controller_debug) return;
    Log::Write(error ? LogLevel::Error : LogLevel::Info,
               fmt::format("Audio: {} [{}] {}", src ? src->Owner()->Name() : "source is missing", GetClipName(), msg));
}
