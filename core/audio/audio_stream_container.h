#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/playing_sound.h"
#include "core/runtime/safe_event.h"
#include "core/startup/settings_types.h"

/// One audio group: a pool of sources on an object that outlives scenes, with the group's volume, mute and solo rule.
class AudioStreamContainer : public virtual engine::Object {
public:
    static constexpr const char* settings_volume_pref = "weqgroupvolume";
    static constexpr const char* settings_muted_pref = "weqgroupmuted";

    /// The sound's name (empty for any sound), and a count that the listener may raise.
    using CounterCallback = engine::Action<const std::string&, int&>;

    AudioStreamContainer(const AudioGroupSettings& settings, std::string name);
    ~AudioStreamContainer() override;

    /// An idle stream of the pool, which grows when all are busy.
    engine::Ref<AudioStream> GetEmpty();
    engine::Ref<AudioStream> BindStream(std::shared_ptr<AudioStream> stream);
    void UnbindStream(const AudioStream& stream);
    /// The solo rule: makes room for a new sound.
    void OnPrepareNewSound();

    int StopSound(const std::string& snd_name, float fade_duration = 0.f);
    void StopSounds(float fade_duration = 0.f);
    void Release() { StopSounds(); }

    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false) const;
    bool IsSoundPlayingAny() const;
    PlayingSound GetPlaying(const std::string& snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    void Mute(bool param, bool save_prefs = false);
    bool IsMuted() const { return mute; }
    float Volume() const { return volume; }
    void SetVolume(float value, bool save_prefs = false);
    void SetVolume(float value, float duration, bool save_prefs = false);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }

    bool Solo() const { return solo_playing; }
    void SetSolo(bool solo) { solo_playing = solo; }
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool handle);
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    bool IsPooled(const AudioStream& stream) const;

    /// Asked when a query finds nothing playing, for sounds that play outside the group.
    engine::Event<const std::string&, int&> OnSoundPlayingRequest;
    engine::Event<const std::string&, int&> OnStopSound;
    engine::Event<float> OnGroupVolumeChanged;
    SafeEvent<bool> OnGroupMuted;

private:
    /// Stop callbacks start and stop other sounds, so every walk that stops goes over a copy.
    std::vector<std::shared_ptr<AudioStream>> Snapshot() const { return elements; }
    void StoreVolume(float value) const;
    void ApplyVolume(float value);
    engine::Routine FadeVolume(float target, float duration);
    bool IsPlayingElsewhere(const std::string& snd_name) const;

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    engine::Ref<engine::SceneObject> src_parent;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume;
    bool handle_time_scale = false;
    bool mute;
    bool solo_playing;
    engine::RoutineHandle fadeVolumeAction;
};
