/*
 * Turns timeline clips into sounds of an audio group. The track first writes its group, mixer,
 * start time and pitch into each clip's stream settings. CreatePlayable then fills in the audio
 * clip, works out the length and gives the graph a copy of the behaviour, which starts, weights
 * and stops the sound as the timeline plays. Settings changed on the asset after that copy do not
 * reach a behaviour already made.
 */
#include "core/audio/timeline_audio.h"

#include "core/localization/localization_manager.h"
#include "core/runtime/debug.h"
#include "core/startup/settings.h"
#include "engine/assets/fields.h"

using namespace engine;

ENGINE_DATA(WEQ::Timeline::AudioPlayClip);
ENGINE_DATA(WEQ::Timeline::AudioPlayName);
ENGINE_DATA(WEQ::Timeline::AudioPlayTrack);

namespace WEQ::Timeline {
namespace {

/// A shorter standard length has not been recorded yet.
constexpr double kShortestStandard = 0.1;
/// Beyond these a voice no longer sounds like itself.
constexpr double kLowestPitch = 0.85, kHighestPitch = 1.15;

}  // namespace

void AudioPlayBehaviour::OnBehaviourPlay(const FrameData& frame) {
    if (!frame.isPlayback) return;
    playing = stream.DisableManagedStopCall().Start();
    // PrepareFrame goes on setting the volume after a sound shorter than its timeline clip has
    // ended, and would log a warning on every frame.
    playing.allowWarnings = false;
}

void AudioPlayBehaviour::OnBehaviourPause(const FrameData& frame) {
    // The handle is emptied before the stop, so callbacks run by Stop find nothing left in
    // playing, and a second pause stops an empty handle, which does nothing.
    if (frame.isPlayback) std::exchange(playing, nullptr).Stop();
}

void AudioPlayBehaviour::PrepareFrame(const FrameData& frame) {
    // A weight of 0.5 on a stream volume of 0.8 sets 0.4. Volumes of zero or less are left out,
    // because PlayingSound::Volume takes a negative number as full volume: -1 at weight 0.5 would
    // set 1.
    if (frame.isPlayback && stream.Volume() > 0.f) playing.Volume(frame.weight * stream.Volume());
}

void AudioPlayAsset::Describe(Fields& fields) {
    fields.Optional("stream", audio.stream);
    fields.Optional("displayName", displayName);
}

int AudioPlayAsset::ClipCaps() const {
    return kClipIn | kSpeedMultiplier | kBlending | (audio.stream.Loop() ? kLooping : 0);
}

double AudioPlayAsset::Duration() const {
    // total_duration means something only once a clip has been filled in; before that the base
    // class decides.
    return audio.stream.audio_clips.empty() ? PlayableAsset::Duration() : total_duration;
}

std::shared_ptr<PlayableBehaviour> AudioPlayAsset::CreatePlayable(const PlayableGraph& graph, Ref<SceneObject>) {
    if (audio.stream.audio_clips.empty()) return nullptr;
    audio.stream.IgnorePause(graph.unscaledTime);
    return std::make_shared<AudioPlayBehaviour>(audio);
}

double AudioPlayAsset::CalculateDuration(const AudioClip& clip) {
    // The cast keeps the fraction: 66150 samples at 44100 per second last 1.5 seconds.
    return static_cast<double>(clip.Samples()) / clip.Frequency();
}

// A clip of 3 seconds that must fit 2 gives 1.5. The required duration must not be zero; Stretch
// sees to that with kShortestStandard.
double AudioPlayAsset::CalculatePitch(const AudioClip& clip, double required_duration) {
    return CalculateDuration(clip) / required_duration;
}

void AudioPlayClip::Describe(Fields& fields) {
    AudioPlayAsset::Describe(fields);
    fields.Optional("clip", clip);
}

void AudioPlayClip::RefreshState() {
    // Clearing first keeps repeated calls from piling up clips. Without a clip the list stays
    // empty, so CreatePlayable returns null.
    audio.stream.audio_clips.clear();
    if (!clip) return;
    total_duration = CalculateDuration(*clip);
    audio.stream.audio_clips.push_back(clip);
}

std::shared_ptr<PlayableBehaviour> AudioPlayClip::CreatePlayable(const PlayableGraph& graph, Ref<SceneObject> owner) {
    RefreshState();
    return AudioPlayAsset::CreatePlayable(graph, owner);
}

std::string AudioPlayClip::ToString() const {
    return clip ? "Clip: " + clip->Name() : "Audio Clip";
}

void AudioPlayName::Describe(Fields& fields) {
    AudioPlayAsset::Describe(fields);
    fields.Optional("clipName", clipName);
    fields.Optional("standard_duration", standard_duration);
    fields.Optional("allow_stretching", allow_stretching);
}

AudioClipPtr AudioPlayName::GetClip(const std::string& name) {
    return LocalizationManager::GetSound(name);
}

std::shared_ptr<PlayableBehaviour> AudioPlayName::CreatePlayable(const PlayableGraph& graph, Ref<SceneObject> owner) {
    audio.stream.audio_clips.clear();
    // The lookup is repeated for each playable, so the sound and its length follow the language in
    // use at that time.
    if (const AudioClipPtr clip = clipName.empty() ? nullptr : GetClip(clipName)) {
        Stretch(*clip);
        audio.stream.audio_clips.push_back(clip);
    }
    return AudioPlayAsset::CreatePlayable(graph, owner);
}

void AudioPlayName::Stretch(const AudioClip& clip) {
    total_duration = CalculateDuration(clip);
    if (!allow_stretching) return;
    const bool isStandard = LocalizationManager::GetLanguage() == WEQSettings::settings().audio_standard_lang;
    if (isStandard || standard_duration < kShortestStandard) {
        // Records the length that other languages are fitted to: 3 seconds at pitch 1.5 are heard
        // for 2. With nothing recorded yet, whichever language comes first sets the standard.
        standard_duration = total_duration / std::abs(audio.stream.Pitch());
        return;
    }
    // Against a standard of 2 seconds, a clip of 2.2 gets pitch 1.1 and lasts 2. A clip of 3 would
    // need 1.5, is held at 1.15 and still runs for about 2.6.
    const double pitch = std::clamp(CalculatePitch(clip, standard_duration), kLowestPitch, kHighestPitch);
    // Replaces the pitch that the track took from the clip's time scale.
    audio.stream.Pitch(static_cast<float>(pitch));
    total_duration /= pitch;
}

std::string AudioPlayName::ToString() const {
    return clipName.empty() ? "Audio In Resources" : "Res: " + clipName;
}

void AudioPlayTrack::Describe(Fields& fields) {
    TrackAsset::Describe(fields);
    fields.Optional("group", group);
    fields.Optional("allowDuplicate", allowDuplicate);
    fields.Optional("mixerGroup", mixerGroup);
}

void AudioPlayTrack::RefreshTrack() {
    // The guard surrounds the whole loop, so an exception from one clip leaves the clips after it
    // unrefreshed.
    CatchedException::Guard("Audio Track", [&] {
        for (TimelineClip& clip : clips) RefreshClip(clip);
    });
}

void AudioPlayTrack::RefreshClip(TimelineClip& timelineClip) const {
    DataAsset* asset = timelineClip.asset.get();
    if (!asset) return;
    if (auto* sound = dynamic_cast<AudioPlayAsset*>(asset)) {
        sound->audio.stream.Group(group)
            .AllowDuplicate(allowDuplicate)
            .MixerGroup(mixerGroup)
            .StartTime(static_cast<float>(timelineClip.clipIn))
            .Pitch(static_cast<float>(timelineClip.timeScale));
        timelineClip.displayName = sound->ToString();
    } else if (typeid(*asset) == typeid(DataAsset)) {
        Log::Warning(
            fmt::format("WEQ Audio Track found unknown Clip type {} in Timeline: {}", asset->Name(), timelineName));
    } else {
        Log::Error(fmt::format("WEQ Audio Track found not supported Clip of {} with name {} in Timeline: {}",
                               asset->ClassName(), asset->Name(), timelineName));
    }
}

void AudioPlayTrack::ResetName() {
    name = "Play " + AudioGroupSettings::GetDefaultNameGroup(group);
}

}  // namespace WEQ::Timeline
