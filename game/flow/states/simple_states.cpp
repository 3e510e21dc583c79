/*
 * Passes control straight on to another state: the two that take a scene go to `LoadLevelState`
 * with it, and the restart enters `BootstrapState` after the container's `DisposeAll`.
 */
#include "game/flow/states/simple_states.h"

#include "engine/scene/scene.h"
#include "game/flow/boot/bootstrap_state.h"
#include "game/flow/contexts/scene_context.h"
#include "game/flow/states/load_level_state.h"

void SaveEnvironment::Enter(Scenes scene) {
    _targetScene = scene;
    _stateMachine->Enter<LoadLevelState>(_targetScene);
}

void FinalLevelState::Enter(Scenes scene) {
    if (const auto context = engine::FindFirst<SceneContextBase>()) context->Dispose();
    _stateMachine->Enter<LoadLevelState>(scene);
}

void FinalGameState::Enter() {
    _container.DisposeAll();
    _stateMachine->Enter<BootstrapState>();
}
