/*
 * Starts the map and the house scenes. Each `Init` runs the registrars before anything else, so
 * the states entered afterwards find the providers filled. The map stops there, while the others
 * enter one or more states. The player's house and its editor also add their saved camera position
 * to the content progress service.
 */
#include "game/flow/contexts/town_contexts.h"

#include "engine/assets/fields.h"
#include "game/flow/features/camera/camera_components.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/states/house_states.h"
#include "game/flow/states/simple_states.h"

using namespace engine;

ENGINE_COMPONENT(MapSceneContext);
ENGINE_COMPONENT(TibloHouseSceneContext);
ENGINE_COMPONENT(PlayerHouseSceneContext);
ENGINE_COMPONENT(EditorHouseSceneContext);
ENGINE_COMPONENT(TutorialHouseSceneContext);

void MapSceneContext::Init(DiContainer& container, Ref<IGameStateMachine>) {
    Registrar(container);
}

void TibloHouseSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    gameStateMachine->Enter<LoadTibloHouseState>();
}

void PlayerHouseSceneContext::Describe(Fields& fields) {
    // The base class reads `_registrars`. Without this call the content's list would be ignored
    // and the registrars would run in scene order instead.
    SceneContextBase::Describe(fields);
    fields.Required("_cameraPositionSave", _cameraPositionSave);
}

void PlayerHouseSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    // Two states are entered in a row, the environment first and then the player's house. The
    // editor scene enters only the first of them, which is how it goes without the second state's
    // work.
    gameStateMachine->Enter<LoadEnvironment>();
    gameStateMachine->Enter<LoadPlayerHouseState>();
    container.GetService<IContentProgressService>()->Add(_cameraPositionSave);
}

void EditorHouseSceneContext::Describe(Fields& fields) {
    // Keeps the base class's `_registrars` field readable, as in `PlayerHouseSceneContext`.
    SceneContextBase::Describe(fields);
    fields.Required("_cameraPositionSave", _cameraPositionSave);
}

void EditorHouseSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    container.GetService<IContentProgressService>()->Add(_cameraPositionSave);
    gameStateMachine->Enter<LoadEnvironment>();
}

void TutorialHouseSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    // Goes straight to the game loop, with no loading state in between.
    gameStateMachine->Enter<GameLoopState>();
}
