/*
 * Turns sound names and clips into play requests, and applies volume, mute, pause and stop to the
 * audio groups. Everything hangs on one Controller, built on first use from the saved volume and
 * the settings' group rows. Play only prepares a request, while PlayMusic and PlayVoice also start
 * it in their own group. The scene loader's events stop the sounds that are not music and close
 * valid_play, which IsValidPlay reads, until enough of the next scene is loaded.
 */
#include "core/audio/audio_controller_base.h"

#include <fmt/format.h>

#include "core/ads/ads_interop.h"
#include "core/audio/audio_stream_container.h"
#include "core/developer/hidden_menu_extension.h"
#include "core/localization/localization_manager.h"
#include "core/runtime/debug.h"
#include "core/scenes/scene_loader_base.h"
#include "core/startup/settings.h"
#include "core/ui/canvas_constructor.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/storage/prefs.h"

using namespace engine;

HIDDEN_MENU_EXTENSION(Utility, 0, AudioControllerBase::AddMuteMusicToHiddenMenu);

namespace {

/// Below this master volume, adverts are silent too.
constexpr float kSilentVolume = 0.01f;
/// How much of the next scene must be loaded before sounds may start again.
constexpr float kPlayableProgress = 0.5f;

// Declared ahead because the Controller subscribes them, while their bodies need the finished
// Controller through Started().
void OnScreenObscured();
void OnLoadProgress(float percent);

/// Made on the controller's first use, when the settings can be read and scene objects made.
struct Controller {
    // In the order of the settings' rows, since GetGroup and constants such as
    // AudioGroupSettings::MUSIC use the position as index. The groups are held by pointer, so the
    // references handed out do not depend on where the vector keeps its elements.
    std::vector<std::unique_ptr<AudioStreamContainer>> groups;
    bool valid_play = true;

    // Runs inside the initialisation of the static in Started(), so nothing called from here may
    // come back to Started(): entering it again before it is done is undefined behaviour.
    Controller() {
        const float volume = Prefs::GetFloat(AudioControllerBase::main_volume_settings_pref, 1.f);
        AudioListener::SetVolume(volume);
        AudioListener::SetPaused(false);
        AdsInterop::SetMuteSounds(volume < kSilentVolume);
        for (const AudioGroupSettings& row : WEQSettings::settings().audio_groups) {
            const int index = static_cast<int>(groups.size());
            groups.push_back(
                std::make_unique<AudioStreamContainer>(row, AudioGroupSettings::GetDefaultNameGroup(index)));
        }
        SceneLoaderBase::OnScreenObscured += OnScreenObscured;
        SceneLoaderBase::OnLoadProgressChange += OnLoadProgress;
    }
};

Controller& Started() {
    static Controller controller;
    return controller;
}

// Order matters little to the music, which plays on: only the other groups are stopped, then
// valid_play stays false until loading passes the threshold or is over.
void OnScreenObscured() {
    AudioControllerBase::ReleaseLeaveMusic();
    Started().valid_play = false;
}

void OnLoadProgress(float percent) {
    // Strictly above: at exactly 0.5 sounds are still held back. Each report sets the flag anew,
    // so a low one closes it again.
    Started().valid_play = percent > kPlayableProgress;
}

// Logs the reason and returns an empty request instead of throwing, so that callers such as
// StartOnce can go on chaining calls on it.
AudioHandler Refuse(const std::string& reason) {
    WEQDebugExtensions::Error(WEQDebug::Audio, reason);
    return {};
}

template <class List>
AudioHandler PlayOneOf(const List& sounds) {
    // An empty list has no element to pick, so it goes to Play as it is, which reports the error.
    if (sounds.empty()) return AudioControllerBase::Play(sounds);
    return AudioControllerBase::Play(List{sounds[Random::Range(0, static_cast<int>(sounds.size()))]});
}

PlayingSound StartOnce(AudioHandler request, int group, float volume, bool loop) {
    return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

AudioHandler AudioControllerBase::Play(const Names& sound) {
    if (sound.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
    // A single name is looked up directly, without intervals, and is not read as a pause. If no
    // clip is found, the request comes back empty with no error logged here.
    if (sound.size() == 1) {
        const AudioClipPtr clip = GetSound(sound.front());
        return clip ? AudioHandler(Clips{clip}) : AudioHandler();
    }

    AudioHandler request;
    float pause = 0.f;
    for (const std::string& item : sound) {
        if (item.starts_with(PAUSE)) {
            // Pauses in a row add up, and an unreadable number counts as 0. The sum also carries
            // over a name whose clip is not found, to the next one that is.
            pause += static_cast<float>(ParseNumber(item.substr(PAUSE.size())).value_or(0));
        } else if (const AudioClipPtr clip = GetSound(item)) {
            // Each clip gets the pause before it: "a", a pause of 0.5, a pause of 1 and "b" give
            // the intervals 0 and 1.5.
            request.intervals.push_back(std::exchange(pause, 0.f));
            request.audio_clips.push_back(clip);
        }
    }
    if (request.audio_clips.empty()) {
        return Refuse(fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(sound, ", ")));
    }
    // A pause after the last clip adds one interval more than there are clips.
    if (pause > 0.f) request.intervals.push_back(pause);
    return request;
}

AudioHandler AudioControllerBase::Play(const Clips& clips) {
    if (clips.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!");
    if (!clips.front()) return Refuse("You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler(clips);
}

AudioHandler AudioControllerBase::PlayRandom(const Names& sound) {
    return PlayOneOf(sound);
}

AudioHandler AudioControllerBase::PlayRandom(std::initializer_list<std::string> sound) {
    return PlayOneOf(Names(sound));
}

AudioHandler AudioControllerBase::PlayRandom(const Clips& clips) {
    return PlayOneOf(clips);
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    return StartOnce(Play(name), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(const AudioClipPtr& clip, float volume, bool loop) {
    return StartOnce(Play(Clips{clip}), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    return StartOnce(Play(snd_name), AudioGroupSettings::VOICE, volume_override, loop);
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int count = 0;
    for (const auto& group : GetGroups()) count += group->StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    // The argument of GetGroups picks a kind: false gives the groups that are not music-like, so
    // those are stopped and the music is left.
    for (const auto& group : leave_music ? GetGroups(false) : GetGroups()) group->StopSounds();
}

void AudioControllerBase::ReleaseLeaveMusic() {
    Release(true);
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(
        Started().groups, [&](const auto& group) { return group->IsSoundPlaying(snd_name, searchInWholeSequence); });
}

AudioClipPtr AudioControllerBase::GetSound(const std::string& snd_name) {
    return LocalizationManager::GetSound(snd_name);
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // Builds the controller first. Its constructor applies the saved volume, and on a later first
    // use would overwrite the one set here.
    Started();
    AudioListener::SetVolume(volume);
    // A volume that is not saved leaves the adverts' mute flag alone as well. A saved 0.005 mutes
    // them, while 0.01 does not.
    if (!save_prefs) return;
    Prefs::SetFloat(main_volume_settings_pref, volume);
    AdsInterop::SetMuteSounds(volume < kSilentVolume);
}

float AudioControllerBase::GetVolume() {
    Started();
    return AudioListener::Volume();
}

void AudioControllerBase::Mute(bool main_mute, bool save_prefs) {
    // Unmuting goes to full volume, not to the level from before the mute.
    SetVolume(main_mute ? 0.f : 1.f, save_prefs);
}

bool AudioControllerBase::IsMuted() {
    // Only exactly 0 counts as muted, so 0.005 silences the adverts and yet is not muted here.
    return GetVolume() == 0.f;
}

void AudioControllerBase::Pause(bool param) {
    // Needed before the pause is set, because the constructor unpauses the listener.
    Started();
    AudioListener::SetPaused(param);
}

bool AudioControllerBase::IsPaused() {
    Started();
    return AudioListener::IsPaused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (const auto& group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (const auto& group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (const auto& group : GetGroups()) group->Mute(mute, save_prefs);
}

void AudioControllerBase::EnableSounds(bool enable, bool save_prefs) {
    MuteAllStreams(!enable, save_prefs);
}

bool AudioControllerBase::IsEnabledSounds() {
    // One unmuted group is enough, provided the main volume is not 0. Without any groups the
    // answer is false, as all_of holds for an empty list.
    return !IsMuted() && !std::ranges::all_of(Started().groups, &AudioStreamContainer::IsMuted);
}

Ref<AudioStreamContainer> AudioControllerBase::GetGroup(int index) {
    // An index outside the list throws std::out_of_range, a negative one too, since it converts to
    // a huge unsigned number.
    return Started().groups.at(index).get();
}

// A new list on each call, which the caller may filter as the overload below does. The groups
// themselves stay owned by the controller.
std::vector<Ref<AudioStreamContainer>> AudioControllerBase::GetGroups() {
    std::vector<Ref<AudioStreamContainer>> groups;
    for (const auto& group : Started().groups) groups.emplace_back(group.get());
    return groups;
}

std::vector<Ref<AudioStreamContainer>> AudioControllerBase::GetGroups(bool music_like) {
    auto groups = GetGroups();
    std::erase_if(groups, [music_like](const auto& group) { return group->IsMusicLike() != music_like; });
    return groups;
}

bool AudioControllerBase::IsValidPlay() {
    Controller& controller = Started();
    // Asking also reopens the flag: once no level is loading, it must not stay false because the
    // last progress report was too low.
    if (!SceneLoaderBase::IsLoadingLevel()) controller.valid_play = true;
    return controller.valid_play;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    // The constructor subscribes OnScreenObscured, so it has to run before the handler is removed,
    // or a later first use would add it again.
    Started();
    // Removed in either case, so that enabling twice does not subscribe it twice. The handler for
    // load progress stays, and still sets valid_play.
    SceneLoaderBase::OnScreenObscured -= OnScreenObscured;
    if (enabled) SceneLoaderBase::OnScreenObscured += OnScreenObscured;
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Ref<SceneObject> parent) {
    const Ref<AudioStreamContainer> music = GetGroup(AudioGroupSettings::MUSIC);
    // The toggle shows "on" where the group stores "muted", hence the negation both when reading
    // and when writing.
    CanvasConstructor::AddToggle(parent, "Enable Music", !music->IsMuted(), [music](bool on) { music->Mute(!on); });
}

// The second argument has no effect; the lookup is the same as in AudioControllerBase::GetSound.
AudioClipPtr LanguageAudio::GetSoundByName(const std::string& name, bool /*multilanguage*/) {
    return LocalizationManager::GetSound(name);
}

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    for (const auto& group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}
