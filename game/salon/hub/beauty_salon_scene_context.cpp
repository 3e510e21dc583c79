/*
 * Opens or locks the doors of the salon when its scene starts. Init enters the loading state and
 * then looks up, for each door, a paid config for the scene behind it: a door with one goes to the
 * shopping service, and the others are unlocked at once. Lock and UnLock both end in SetOpen,
 * which keeps a door's transition and its switcher in step.
 */
#include "game/salon/hub/beauty_salon_scene_context.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "game/flow/container/di_container.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/states/doll_scene_states.h"
#include "game/flow/states/game_state_machine.h"
#include "game/house/locks/shopping_service.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/salon/hub/scene_transition.h"

using namespace engine;

ENGINE_COMPONENT(SceneTransitionPurchaseHandler);
ENGINE_COMPONENT(BeautySalonSceneContext);

void SceneTransitionPurchaseHandler::Describe(Fields& fields) {
    PurchaseHandler::Describe(fields);
    fields.Required("_sceneTransition", _sceneTransition);
    fields.Required("_sceneSwitcher", _sceneSwitcher);
}

void SceneTransitionPurchaseHandler::Lock() {
    PurchaseHandler::Lock();
    SetOpen(false);
}

void SceneTransitionPurchaseHandler::UnLock() {
    PurchaseHandler::UnLock();
    SetOpen(true);
}

void SceneTransitionPurchaseHandler::SetOpen(bool isOpen) {
    // The transition is disabled as a component while its object stays active; the switcher's
    // whole object is switched off.
    _sceneTransition->SetEnabled(isOpen);
    _sceneSwitcher->Owner()->SetActive(isOpen);
}

void BeautySalonSceneContext::Describe(Fields& fields) {
    SceneContextBase::Describe(fields);
    fields.Optional("_sceneTransitions", _sceneTransitions);
}

void BeautySalonSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    gameStateMachine->Enter<LoadBeautySalonState>();

    const auto staticData = container.GetService<IStaticDataService>();
    for (const auto& door : _sceneTransitions) {
        // A null config means that the scene behind this door is not for sale.
        if (const ScenePaidConfig* lock = staticData->PaidForScene(door->SceneSwitcher()->NextScene())) {
            container.GetService<IShoppingService>()->AddItemsOnScene(door, lock->PaidConfig);
        } else {
            door->UnLock();
        }
    }
}
