#pragma once

#include "game/flow/container/di_container.h"
#include "game/flow/scenes/scenes.h"
#include "game/flow/states/state.h"

class IUpdater;
namespace Game::Infrastructure::Services {
class SceneLoader;
}

/// The first state. Making it binds every game-wide service; entering it leads on to loading the progress.
class BootstrapState : public IState {
public:
    static constexpr Scenes BootScene = Scenes::Bootstrap;

    BootstrapState(engine::Ref<IGameStateMachine> stateMachine,
                   engine::Ref<Game::Infrastructure::Services::SceneLoader> sceneLoader, DiContainer& container,
                   engine::Ref<IUpdater> updater);

    void Enter() override;

private:
    void RegisterServices(IUpdater& updater);
    void EnterLoadLevel();
    Scenes GetTargetScene() const;

    engine::Ref<IGameStateMachine> _stateMachine;
    engine::Ref<Game::Infrastructure::Services::SceneLoader> _sceneLoader;
    DiContainer& _container;
};
