/*
 * Chooses a list of track names by active scene and A/B group, then plays it round and round on a
 * timer. A scene change reaches `SwitchPlaylistIfNeeded`, which refills the queue, and
 * `PlayNextTrack` then schedules itself again for each following track. `Awake` fills the scene
 * map that the lookup in `Start` depends on.
 */
#include "game/flow/audio/music_manager.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/audio/background_music_controller.h"
#include "services/remote/fbr_controller.h"
#include "services/remote/remote_value.h"

using namespace engine;

ENGINE_COMPONENT(MusicManager);

namespace {

constexpr float kMissingTrackSeconds = 0.1f;

}  // namespace

void SceneSpecificMusic::Describe(Fields& fields) {
    fields.Optional("Scenes", Scenes);
    fields.Optional("TracksA", TracksA);
    fields.Optional("TracksB", TracksB);
}

void MusicManager::Describe(Fields& fields) {
    fields.Optional("_defaultTracksA", _defaultTracksA);
    fields.Optional("_defaultTracksB", _defaultTracksB);
    fields.Optional("_sceneSpecificPlaylists", _sceneSpecificPlaylists);
    fields.Optional("_abGroupValue", _abGroupValue);
}

void MusicManager::Awake() {
    if (_instance) {
        SetEnabled(false);
        Destroy(Owner());
        return;
    }
    FBRController::OnRemoteLoadingDone += {this, &MusicManager::InitializeABGroup};
    _instance = this;
    SceneManager::DontDestroyOnLoad(Owner());

    for (std::size_t index = 0; index < _sceneSpecificPlaylists.size(); ++index) {
        for (const WEQ::Scenes scene : _sceneSpecificPlaylists[index].Scenes) {
            // `emplace` leaves an existing entry alone, so a scene named by playlists 0 and 2
            // stays with 0.
            if (_scenePlaylistMap.emplace(scene, index).second) continue;
            Log::Warning(
                fmt::format("Scene '{0}' is assigned to multiple playlists. The first one in the list will be used.",
                            EnumName(scene)));
        }
    }
    SceneManager::activeSceneChanged += {this, &MusicManager::FollowActiveScene};
}

void MusicManager::Start() {
    FollowActiveScene();
}

void MusicManager::OnDestroy() {
    SceneManager::activeSceneChanged -= {this, &MusicManager::FollowActiveScene};
    _nextTrackTween.Kill();
}

void MusicManager::InitializeABGroup() {
    // The group is A when no remote value is assigned. A new group shows at the next playlist
    // lookup; the queue already playing is not touched here.
    _currentABGroup = _abGroupValue && _abGroupValue->Value() ? ABGroup::B : ABGroup::A;
    if (_abGroupValue) FBRController::OnRemoteLoadingDone -= {this, &MusicManager::InitializeABGroup};
}

void MusicManager::FollowActiveScene() {
    // A scene whose name is not in the enum counts as `None`, which gets the default tracks unless
    // a playlist lists it.
    SwitchPlaylistIfNeeded(ParseEnum<WEQ::Scenes>(SceneManager::ActiveScene()->Name()).value_or(WEQ::Scenes::None));
}

// Returns a reference to one of the member lists, and its address serves as the playlist's
// identity. The lists must therefore not be moved or resized while `_currentPlaylist` points at
// one.
const MusicManager::Playlist& MusicManager::PlaylistFor(WEQ::Scenes scene) const {
    const bool inGroupB = _currentABGroup == ABGroup::B;
    if (const auto mapped = _scenePlaylistMap.find(scene); mapped != _scenePlaylistMap.end()) {
        const SceneSpecificMusic& music = _sceneSpecificPlaylists[mapped->second];
        const Playlist& own = inGroupB ? music.TracksB : music.TracksA;
        // A scene with no tracks for the current group falls back to that group's default list.
        if (!own.empty()) return own;
    }
    return inGroupB ? _defaultTracksB : _defaultTracksA;
}

void MusicManager::SwitchPlaylistIfNeeded(WEQ::Scenes scene) {
    const Playlist& playlist = PlaylistFor(scene);
    // The same list is left to run only while its timer is alive; otherwise it starts again from
    // its first track.
    if (&playlist == _currentPlaylist && _nextTrackTween.IsActive()) return;
    _currentPlaylist = &playlist;
    _musicQueue.assign(playlist.begin(), playlist.end());
    // The old timer still runs here. When it fires, `PlayNextTrack` releases the music group and
    // finds the queue empty.
    if (playlist.empty()) return Log::Warning("[MusicManager] Playlist is null or empty, skipping setup.");
    PlayNextTrack();
}

void MusicManager::PlayNextTrack() {
    // On a switch of playlist the old timer is still pending, and would cut the new track short.
    _nextTrackTween.Kill();
    AudioController::Release(StreamGroup::MUSIC);
    if (_musicQueue.empty()) return Log::Warning("[MusicManager] Music queue is empty, nothing to play.");

    // Turning the queue first leaves the chosen track at the back: X, Y, Z becomes Y, Z, X, and X
    // plays.
    _musicQueue.push_back(_musicQueue.front());
    _musicQueue.pop_front();
    const AudioClipPtr track = AudioController::GetSound(_musicQueue.back());
    if (track) AudioController::PlayMusic(track, kBackgroundMusicVolume, false);
    // A track that is not found still gets a short timer, so the queue moves on to the next name
    // after 0.1 seconds.
    _nextTrackTween = tween::DelayedCall(this, track ? track->Length() : kMissingTrackSeconds,
                                         {this, &MusicManager::PlayNextTrack}, false);
}
