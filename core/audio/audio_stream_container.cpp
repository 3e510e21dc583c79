/*
 * Keeps one group's streams together: it hands out idle ones, adds more when none is free, and
 * stops, mutes, fades and queries them. The elements list owns the streams, while callers get
 * references or PlayingSound handles. Sounds outside the group take part through events, whose
 * listeners can raise a count passed by reference. Volume and mute are read from the prefs at
 * construction and written back only when the caller asks.
 */
#include "core/audio/audio_stream_container.h"

#include "core/audio/audio_stream.h"
#include "core/runtime/coroutine_handler.h"
#include "core/runtime/debug.h"
#include "core/runtime/next_frame_call.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"

using namespace engine;

namespace {

constexpr float kFadeStepSeconds = 0.2f;

/// A listener that fails is logged, and the group's operation goes on.
template <class GroupEvent, class... Args>
void Tell(const std::string& group, const GroupEvent& event, Args&&... args) {
    CatchedException::Guard("Audio group " + group, [&] { event(args...); });
}

}  // namespace

// stream_type_name is declared first in the class, so it is already filled when the later
// initialisers build the object's name and the pref keys from it. With no stored volume the group
// starts at 1, and only a stored 1 mutes it.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(SceneObject::Create("[" + stream_type_name + "] AudioSources")),
      volume(Prefs::GetFloat(settings_volume_pref + stream_type_name, 1.f)),
      mute(Prefs::GetInt(settings_muted_pref + stream_type_name) == 1),
      solo_playing(settings.isSoloGroup) {
    SceneManager::DontDestroyOnLoad(src_parent);
}

AudioStreamContainer::~AudioStreamContainer() = default;

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const {
    return stream.IsAttachedTo(src_parent);
}

// Bound streams whose source sits on another object are skipped even when idle. The result is not
// reserved: until it starts playing, a second call can return the same stream.
Ref<AudioStream> AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements) {
        if (IsPooled(*stream) && !stream->playing) return stream.get();
    }
    WEQDebugExtensions::Log(WEQDebug::Audio, "Creating new stream on group " + stream_type_name);
    // The pool's object is only ever gone while the game shuts down; a stream without a source plays nothing.
    const Ref<AudioSource> source = src_parent ? src_parent->AddComponent<AudioSource>() : nullptr;
    return BindStream(std::make_shared<AudioStream>(source, this));
}

Ref<AudioStream> AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
    return elements.emplace_back(std::move(stream)).get();
}

// Matches by address. A walk over a Snapshot still holds a shared pointer, so a stream unbound by
// a callback lives until that walk is over.
void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    std::erase_if(elements, [&](const auto& element) { return element.get() == &stream; });
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    // Counts every stream, idle ones included, less those kept for their OnComplete listeners:
    // with three streams and one kept, the event gets 2.
    int count = static_cast<int>(elements.size());
    for (const auto& stream : Snapshot()) {
        if (stream->OnComplete.empty()) {
            stream->Stop(0.f);
            continue;
        }
        --count;
        WEQDebugExtensions::Error(
            WEQDebug::Audio,
            fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                        stream_type_name, stream->GetClipName()));
    }
    Tell(stream_type_name, OnStopSound, "", count);
}

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    WEQDebugExtensions::Log(WEQDebug::Audio, fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    int count = 0;
    for (const auto& stream : Snapshot()) {
        if (!stream->IsPlayingClip(snd_name, true)) continue;
        stream->Stop(fade_duration);
        ++count;
    }
    // The listeners' additions go into the returned total: two streams stopped here and one
    // reported by a listener give 3.
    Tell(stream_type_name, OnStopSound, snd_name, count);
    return count;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    int count = static_cast<int>(elements.size());
    for (const auto& stream : Snapshot()) stream->Stop(fade_duration);
    Tell(stream_type_name, OnStopSound, "", count);
}

bool AudioStreamContainer::IsPlayingElsewhere(const std::string& snd_name) const {
    int count = 0;
    Tell(stream_type_name, OnSoundPlayingRequest, snd_name, count);
    return count > 0;
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    const auto playsIt = [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); };
    // The listeners are asked only when no stream of the group matches. GetPlaying does not ask
    // them, so it can return Empty for a sound that this reports as playing.
    return std::ranges::any_of(elements, playsIt) || IsPlayingElsewhere(snd_name);
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return std::ranges::any_of(elements, &AudioStream::playing) || IsPlayingElsewhere("");
}

PlayingSound AudioStreamContainer::GetPlaying(const std::string& snd_name) const {
    for (const auto& stream : elements) {
        if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
    }
    return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements) {
        if (stream->playing) sounds.emplace_back(*stream);
    }
    return sounds;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        Prefs::SetInt(settings_muted_pref + stream_type_name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // Hands each stream its own flag again, so a sound muted by itself stays muted when the group
    // is unmuted.
    for (const auto& stream : elements) stream->SetMute(stream->mute_self);
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::StoreVolume(float value) const {
    Prefs::SetFloat(settings_volume_pref + stream_type_name, value);
    NextFrameCall::SavePrefs();
}

// With a multiplier of 0.5 and a value of 0.8, streams and listeners get 0.4. The volume field
// changes last, so during these calls Volume() still gives the old value; use the factor passed
// in.
void AudioStreamContainer::ApplyVolume(float value) {
    const float factor = group_settings.volume_multiplier * value;
    for (const auto& stream : elements) stream->OnGroupVolume(factor);
    Tell(stream_type_name, OnGroupVolumeChanged, factor);
    volume = value;
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) StoreVolume(value);
    ApplyVolume(value);
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
    // An immediate change also keeps a zero duration from reaching the division in FadeVolume.
    if (duration <= 0.f) return SetVolume(value, save_prefs);
    if (save_prefs) StoreVolume(value);
    // Two fades at once would pull the volume towards different targets.
    fadeVolumeAction.Stop();
    fadeVolumeAction = CoroutineHandler::Start(FadeVolume(Clamp01(value), duration));
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    // From 1 to 0 in 2 seconds the step is 1 / 2 * 0.2 = 0.1, so about ten steps. A duration below
    // 0.2 gives a step larger than the distance, and the first pass arrives.
    const float step = std::abs(volume - target) / duration * kFadeStepSeconds;
    // The exact comparison ends the loop because MoveTowards stops on the target instead of
    // passing it, and ApplyVolume writes each result back to volume.
    while (volume != target) {
        ApplyVolume(MoveTowards(volume, target, step));
        co_await RealSeconds(kFadeStepSeconds);
    }
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    handle_time_scale = handle;
    for (const auto& stream : elements) {
        if (*stream) stream->src->SetPitch(stream->pitch_self);
    }
}
