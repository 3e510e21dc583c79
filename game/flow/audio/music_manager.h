#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/flow/scenes/scenes.h"

class RemoteBoolValueSO;

enum class ABGroup { A = 0, B = 1 };

/// The playlists of some scenes, one for each group of a remote trial.
struct SceneSpecificMusic {
    std::vector<WEQ::Scenes> Scenes;
    std::vector<std::string> TracksA;
    std::vector<std::string> TracksB;

    void Describe(engine::Fields& fields);
};

/// Plays a playlist for each scene, and lets it run on between scenes that share one. The first to wake lives for
/// the whole run. It and `BackgroundMusicController` would cut each other off, so a game ships with only one heard.
class MusicManager : public engine::Component {
public:
    static engine::Ref<MusicManager> Instance() { return _instance; }

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SwitchPlaylistIfNeeded(WEQ::Scenes scene);

private:
    using Playlist = std::vector<std::string>;

    void InitializeABGroup();
    void FollowActiveScene();
    const Playlist& PlaylistFor(WEQ::Scenes scene) const;
    void PlayNextTrack();

    static inline engine::Ref<MusicManager> _instance;

    Playlist _defaultTracksA;
    Playlist _defaultTracksB;
    std::vector<SceneSpecificMusic> _sceneSpecificPlaylists;
    std::shared_ptr<RemoteBoolValueSO> _abGroupValue;

    /// Indexes into `_sceneSpecificPlaylists`.
    std::map<WEQ::Scenes, std::size_t> _scenePlaylistMap;
    /// Only ever compared: two lists with the same names are still two playlists.
    const Playlist* _currentPlaylist = nullptr;
    std::deque<std::string> _musicQueue;
    engine::Tween _nextTrackTween;
    ABGroup _currentABGroup = ABGroup::A;
};
