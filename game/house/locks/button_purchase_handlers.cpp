/*
 * Ties a button's own working to its lock, for garments and furniture. A tap on a locked one
 * raises the click event that asks for a purchase. Lock and UnLock first run the base step, which
 * sets IsUnlocked and the overlay, and then switch the guarded button off or on.
 */
#include "game/house/locks/button_purchase_handlers.h"

#include "engine/assets/fields.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/salon/dressing/dressing_buttons.h"

using namespace engine;

ENGINE_COMPONENT(ClotheButtonPurchaseHandler);
ENGINE_COMPONENT(InteriorItemPurchaseHandler);

void TappedPurchaseHandler::OnPointerClick(PointerEvent&) {
    // Once the item is open, a tap asks for no purchase.
    if (!IsUnlocked) Click();
}

void ClotheButtonPurchaseHandler::Describe(Fields& fields) {
    PurchaseHandler::Describe(fields);
    fields.Required("_closeButton", _closeButton);
}

void ClotheButtonPurchaseHandler::Lock() {
    PurchaseHandler::Lock();
    _closeButton->SetEnabled(false);
}

void ClotheButtonPurchaseHandler::UnLock() {
    PurchaseHandler::UnLock();
    _closeButton->SetEnabled(true);
}

void InteriorItemPurchaseHandler::Describe(Fields& fields) {
    PurchaseHandler::Describe(fields);
    fields.Required("_interiorItem", _interiorItem);
}

void InteriorItemPurchaseHandler::Lock() {
    PurchaseHandler::Lock();
    _interiorItem->ClickSwitcher(false);
}

void InteriorItemPurchaseHandler::UnLock() {
    PurchaseHandler::UnLock();
    _interiorItem->ClickSwitcher(true);
}
