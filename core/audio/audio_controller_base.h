#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/audio/audio_handler.h"

class AudioStreamContainer;

/// Every effect, voice and tune starts here. It owns the groups (effects, voices, music), the master volume and
/// the rule that keeps the game quiet behind a scene change. A bad request is logged and plays nothing.
class AudioControllerBase {
public:
    static constexpr const char* main_volume_settings_pref = "WEQMainVolume";
    /// In a list of names, "||0.5" is half a second of silence.
    static constexpr std::string_view PAUSE = "||";

    using Names = std::vector<std::string>;
    using Clips = std::vector<engine::AudioClipPtr>;

    AudioControllerBase() = delete;

    // Requests, which the caller still has to start.
    [[nodiscard]] static AudioHandler Play(const Names& sound);
    [[nodiscard]] static AudioHandler Play(std::initializer_list<std::string> sound) { return Play(Names(sound)); }
    [[nodiscard]] static AudioHandler Play(const std::string& sound) { return Play(Names{sound}); }
    [[nodiscard]] static AudioHandler Play(const Clips& clips);
    [[nodiscard]] static AudioHandler PlayRandom(const Names& sound);
    [[nodiscard]] static AudioHandler PlayRandom(std::initializer_list<std::string> sound);
    [[nodiscard]] static AudioHandler PlayRandom(const Clips& clips);

    // These start at once, and take over the same sound if it is playing already.
    static PlayingSound PlayMusic(const std::string& name, float volume = 1.f, bool loop = true);
    static PlayingSound PlayMusic(const engine::AudioClipPtr& clip, float volume = 1.f, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1.f, bool loop = false);

    /// Returns how many were stopped.
    static int StopSound(const std::string& snd_name, float fade_duration = 0.f);
    static void Release(bool leave_music = false);
    static void ReleaseLeaveMusic();
    static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
    static engine::AudioClipPtr GetSound(const std::string& snd_name);

    static void SetVolume(float volume, bool save_prefs = false);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs = false);
    static bool IsMuted();
    static void Pause(bool param);
    static bool IsPaused();
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    static void EnableSounds(bool enable, bool save_prefs = false);
    static bool IsEnabledSounds();

    /// Groups live for the whole run (core/audio/audio_stream_container.h).
    static engine::Ref<AudioStreamContainer> GetGroup(int index);
    static std::vector<engine::Ref<AudioStreamContainer>> GetGroups();
    static std::vector<engine::Ref<AudioStreamContainer>> GetGroups(bool music_like);

    /// False from the moment a scene change covers the screen until the next scene is half loaded.
    static bool IsValidPlay();
    static void ReleaseOnChangeScene(bool enabled);
    static void AddMuteMusicToHiddenMenu(engine::Ref<engine::SceneObject> parent);
};

class LanguageAudio {
public:
    static engine::AudioClipPtr GetSoundByName(const std::string& name, bool multilanguage = true);
};

/// For the developer menu: lets the pitch of every sound follow the game's speed.
class AudioCoreBridge {
public:
    static void ChangeHandleTimeScaleForAudio(bool handle);
};
