#pragma once

#include "game/flow/container/di_container.h"
#include "game/flow/scenes/scenes.h"
#include "game/flow/states/state.h"

class IContentProgressService;
class IPersistentProgressService;
class ISaveLoadService;
namespace Game::Infrastructure::Services {
class SceneLoader;
}

/// The one road from scene to scene: saves, releases the scene that is left, loads the next and sets it up.
class LoadLevelState : public IPayloadedState<Scenes> {
public:
    LoadLevelState(engine::Ref<IGameStateMachine> stateMachine,
                   engine::Ref<Game::Infrastructure::Services::SceneLoader> sceneLoader,
                   engine::Ref<IContentProgressService> contentProgress,
                   engine::Ref<IPersistentProgressService> progress, engine::Ref<ISaveLoadService> saveLoad,
                   DiContainer& container);

    void Enter(Scenes scene) override;

private:
    void LeaveScene();
    void SaveProgressWriters();
    /// The window is closing or hidden, and the child may never leave this scene by its door.
    void SaveInMidScene();
    void ReleaseScene();
    void OnLoaded();
    void Bindings();
    void InitSceneService();
    void InformProgressReaders();

    engine::Ref<IGameStateMachine> _stateMachine;
    engine::Ref<Game::Infrastructure::Services::SceneLoader> _sceneLoader;
    engine::Ref<IContentProgressService> _contentProgress;
    engine::Ref<IPersistentProgressService> _progress;
    engine::Ref<ISaveLoadService> _saveLoad;
    DiContainer& _container;
    /// Until the first scene is asked for, the progress has not been read and must not be written.
    bool _hasProgress = false;
};
