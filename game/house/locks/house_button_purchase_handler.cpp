/*
 * Locks a place on the map and tells a tap from a swipe. Construct hands the handler to the
 * shopping service, or opens it at once when the scene has no paid row. A press sets isPointerDown
 * and a camera swipe clears it, so a click counts only if no swipe came between.
 */
#include "game/house/locks/house_button_purchase_handler.h"

#include "engine/assets/fields.h"
#include "game/flow/data/static_data_service.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/locks/shopping_service.h"
#include "game/house/map/house_button.h"

using namespace engine;
using Zelvaro::Map::CameraController;

ENGINE_COMPONENT(HouseButtonPurchaseHandler);

void HouseButtonPurchaseHandler::Describe(Fields& fields) {
    PurchaseHandler::Describe(fields);
    fields.Required("_houseButton", _houseButton);
    fields.Inject(this, &HouseButtonPurchaseHandler::Construct);
}

void HouseButtonPurchaseHandler::Construct(Ref<IShoppingService> shoppingService, Ref<IStaticDataService> staticData) {
    if (const ScenePaidConfig* lock = staticData->PaidForScene(_houseButton->TargetScene())) {
        shoppingService->AddItemsOnScene(this, lock->PaidConfig);
    } else {
        UnLock();
    }
}

void HouseButtonPurchaseHandler::OnEnable() {
    CameraController::OnSwipeStart += {this, &HouseButtonPurchaseHandler::BreakClick};
}

void HouseButtonPurchaseHandler::OnDisable() {
    PurchaseHandler::OnDisable();
    // The swipe event is shared by the whole class, so it must be left here or it would go on
    // calling a disabled handler.
    CameraController::OnSwipeStart -= {this, &HouseButtonPurchaseHandler::BreakClick};
}

void HouseButtonPurchaseHandler::Lock() {
    PurchaseHandler::Lock();
    _houseButton->SetInteractive(false);
}

void HouseButtonPurchaseHandler::UnLock() {
    PurchaseHandler::UnLock();
    // A tour that has locked the map decides which place may be tapped.
    if (!GlobalSceneInteractionController::isGlobalLockInteractive) _houseButton->SetInteractive(true);
}

void HouseButtonPurchaseHandler::OnPointerClick(PointerEvent&) {
    // The exchange runs first and uses up the press even when the place is open, so the next click
    // needs a press of its own.
    if (std::exchange(isPointerDown, false) && !IsUnlocked) Click();
}
