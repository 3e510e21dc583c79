#pragma once

#include "core/audio/audio_controller_base.h"
#include "engine/base/enum.h"

namespace WEQ {

/// In the order of the settings' audio groups.
ENGINE_ENUM(StreamGroup, FX, VOICE, MUSIC);

/// How the game plays sounds: the core's controller, with the groups named. `PlaySound` starts at once and lets a
/// sound overlap itself; `PlayVoice`, `PlayMusic` and `Play` are the core's.
class AudioController : public AudioControllerBase {
public:
    using Source = engine::Ref<engine::AudioSource>;
    using enum StreamGroup;

    static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = FX, float volume_override = 1.f,
                                  bool loop = false);
    static PlayingSound PlaySound(const engine::AudioClipPtr& clip, StreamGroup group = FX, float volume_override = 1.f,
                                  bool loop = false);
    /// One after the other, each after `interval` seconds.
    static PlayingSound PlaySound(const Names& snd_name, StreamGroup group = FX, float interval = 0.f,
                                  float volume_override = 1.f, bool loop = false);
    static PlayingSound PlaySound(std::initializer_list<std::string> snd_name, StreamGroup group = FX,
                                  float interval = 0.f, float volume_override = 1.f, bool loop = false);
    static PlayingSound PlaySound(const Clips& clips, StreamGroup group = FX, const std::vector<float>& intervals = {},
                                  float volume_override = 1.f, bool loop = false);

    // The same on the caller's own source. These return the seconds that the sound will last.
    static float PlaySound(const std::string& snd_name, Source custom_src, StreamGroup group = FX,
                           float volume_override = 1.f, bool loop = false, float pitch = 1.f,
                           engine::Callback on_complete = nullptr);
    static float PlaySound(const engine::AudioClipPtr& clip, Source custom_src, StreamGroup group,
                           float volume_override = 1.f, bool loop = false, float pitch = 1.f,
                           engine::Callback on_complete = nullptr);
    static float PlaySound(const Names& snd_name, Source custom_src, StreamGroup group = FX, float interval = 0.f,
                           float volume_override = 1.f, bool loop = false, float pitch = 1.f,
                           engine::Callback on_complete = nullptr);
    static float PlaySound(const Clips& clips, Source custom_src, StreamGroup group = FX,
                           const std::vector<float>& intervals = {}, float volume_override = 1.f, bool loop = false,
                           float pitch = 1.f, engine::Callback on_complete = nullptr);

    /// Nothing plays if the component's object is switched off first.
    static void PlaySoundWithDelay(engine::Ref<engine::Component> component, std::string name, float delay = 1.f);
    static void PlayVoiceWithDelay(engine::Ref<engine::Component> component, std::string name, float delay = 1.f);

    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;
    static engine::Ref<AudioStreamContainer> GetGroup(StreamGroup group);
    static int StopSound(const std::string& snd_name, StreamGroup group);
    static void Release(StreamGroup group);
    static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);

    static void SetStreamsVolume(StreamGroup group, float volume);
    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    static float GetGroupVolume(StreamGroup group);
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
    /// The choice is stored.
    static void EnableMusic(bool param);

protected:
    static void SetStreamsVolume(float volume, bool is_music);
};

namespace Audio {

/// Questions about a group's settings.
class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group);
    /// The settings panel has two switches: voices follow the one for effects.
    static bool IsGroupSettingsMuted(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoloGroup(StreamGroup group);
};

}  // namespace Audio
}  // namespace WEQ

class AudioHandlerExtensions {
public:
    static AudioHandler& SetGroup(AudioHandler& handler, WEQ::StreamGroup group = WEQ::StreamGroup::FX);
    static AudioHandler& Group(AudioHandler& handler, WEQ::StreamGroup group = WEQ::StreamGroup::FX);
    static engine::Ref<AudioStreamContainer> Container(WEQ::StreamGroup type);
};

using WEQ::AudioController;
using WEQ::StreamGroup;
