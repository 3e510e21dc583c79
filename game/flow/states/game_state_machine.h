#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/flow/container/di_container.h"
#include "game/flow/states/state.h"

class IUpdater;
namespace Game::Infrastructure::Services {
class SceneLoader;
}

/// Owns every state of the game, from the boot to the end of the run. Making it binds the game-wide services.
class GameStateMachine : public IGameStateMachine {
public:
    GameStateMachine(engine::Ref<Game::Infrastructure::Services::SceneLoader> sceneLoader, DiContainer& container,
                     engine::Ref<IUpdater> updater);

    template <class TState>
    bool IsIn() const {
        return _activeState.As<TState>() != nullptr;
    }

private:
    IExitableState& ChangeState(const std::type_info& type) override;
    IExitableState& GetState(const std::type_info& type) const;
    template <class TState, class... Arguments>
    void Add(Arguments&&... arguments);

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
    engine::Ref<IExitableState> _activeState;
};
