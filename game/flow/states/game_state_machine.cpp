/*
 * Makes the states once, keyed by type, and moves between them. `Enter<TState>` in the interface
 * calls `ChangeState`, which lets the active state exit, looks up the next one and hands it back
 * for its own `Enter`. The states live as long as the machine, so what one keeps in its fields is
 * still there when it is entered again.
 */
#include "game/flow/states/game_state_machine.h"

#include "game/flow/boot/bootstrap_state.h"
#include "game/flow/boot/load_progress_state.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/states/doll_scene_states.h"
#include "game/flow/states/finish_tutorial_state.h"
#include "game/flow/states/house_states.h"
#include "game/flow/states/load_level_state.h"
#include "game/flow/states/simple_states.h"
#include "game/house/locks/shopping_service.h"

using namespace engine;

template <class TState, class... Arguments>
void GameStateMachine::Add(Arguments&&... arguments) {
    // The key is the exact type, so a state is found only under the class it was added as; adding
    // that class twice would replace the first object.
    _states[typeid(TState)] = std::make_unique<TState>(std::forward<Arguments>(arguments)...);
}

GameStateMachine::GameStateMachine(Ref<Game::Infrastructure::Services::SceneLoader> sceneLoader, DiContainer& container,
                                   Ref<IUpdater> updater) {
    // First, as it binds the services that the others take.
    Add<BootstrapState>(this, sceneLoader, container, updater);
    const auto progress = container.GetService<IPersistentProgressService>();
    const auto saveLoad = container.GetService<ISaveLoadService>();
    const auto staticData = container.GetService<IStaticDataService>();

    Add<LoadLevelState>(this, sceneLoader, container.GetService<IContentProgressService>(), progress, saveLoad,
                        container);
    Add<LoadProgressState>(this, progress, saveLoad, staticData);
    Add<GameLoopState>();
    Add<FinalLevelState>(this);
    Add<FinalGameState>(this, container);
    Add<LoadEnvironment>(container);
    Add<SaveEnvironment>(this);
    Add<FinishTutorialState>(this, container.GetService<IShoppingService>(), staticData, progress);
    Add<LoadBeautySalonState>(container);
    Add<LoadAvatarBuilderState>(container);
    Add<LoadAddCharacterState>(container);
    Add<LoadHairSalonState>(container);
    Add<LoadDressingState>(container);
    Add<LoadFaceCareState>(container);
    Add<LoadPlayerHouseState>(container);
    Add<LoadTibloHouseState>(container);
}

IExitableState& GameStateMachine::ChangeState(const std::type_info& type) {
    // Nothing is active before the first change. The new state is made active before its `Enter`
    // runs, so if that enters a third state, the right one exits.
    if (_activeState) _activeState->Exit();
    _activeState = &GetState(type);
    return *_activeState;
}

IExitableState& GameStateMachine::GetState(const std::type_info& type) const {
    // `at` throws for a type that was never added, so a new state needs its `Add` in the
    // constructor.
    return *_states.at(type);
}
