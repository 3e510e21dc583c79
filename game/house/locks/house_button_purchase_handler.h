#pragma once

#include "engine/ui/pointer_event.h"
#include "game/house/locks/purchase_handler.h"

class HouseButton;
class IShoppingService;
class IStaticDataService;

/// Keeps a place on the map shut until it is bought. A swipe that starts on it buys nothing, and a place without a row
/// in `PaidScenes` is open.
class HouseButtonPurchaseHandler : public PurchaseHandler, public engine::IPointerDown, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Lock() override;
    void UnLock() override;
    void OnPointerDown(engine::PointerEvent&) override { isPointerDown = true; }
    void OnPointerClick(engine::PointerEvent&) override;

private:
    void Construct(engine::Ref<IShoppingService> shoppingService, engine::Ref<IStaticDataService> staticData);
    void BreakClick() { isPointerDown = false; }

    engine::Ref<HouseButton> _houseButton;
    bool isPointerDown = false;
};
