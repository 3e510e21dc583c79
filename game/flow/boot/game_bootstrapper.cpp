/*
 * Brings the game to life from whichever scene is opened. `GameRunner` creates the bootstrapper if
 * none is found; the bootstrapper builds the `Game`, lending itself as coroutine runner, and
 * enters `BootstrapState`.
 */
#include "game/flow/boot/game_bootstrapper.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/flow/boot/bootstrap_state.h"
#include "game/flow/boot/updater.h"
#include "game/flow/states/game_state_machine.h"

using namespace engine;

ENGINE_COMPONENT(GameBootstrapper);
ENGINE_COMPONENT(GameRunner);
ENGINE_COMPONENT(MultiTouchDisabler);

// `_sceneLoader` is declared before `_stateMachine`, so it is built first and destroyed last, and
// the pointer given to the machine stays valid for the machine's whole life.
Game::Game::Game(Ref<ICoroutineRunner> coroutineRunner, Ref<Updater> updater)
    : _sceneLoader(coroutineRunner),
      _stateMachine(std::make_unique<GameStateMachine>(&_sceneLoader, DiContainer::Container(), updater)) {}

void GameBootstrapper::Describe(Fields& fields) {
    fields.Required("_updater", _updater);
}

void GameBootstrapper::Awake() {
    _game = std::make_unique<Game::Game>(this, _updater);
    Input::SetMultiTouchEnabled(false);
    _game->StateMachine().Enter<BootstrapState>();
    SceneManager::DontDestroyOnLoad(Owner());
}

void GameRunner::Describe(Fields& fields) {
    fields.Required("_bootstrapper", _bootstrapper);
}

void GameRunner::Awake() {
    if (!FindFirst<GameBootstrapper>()) Instantiate(_bootstrapper);
}

void MultiTouchDisabler::Awake() {
    Input::SetMultiTouchEnabled(false);
}
