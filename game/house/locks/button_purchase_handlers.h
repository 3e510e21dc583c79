#pragma once

#include "engine/ui/pointer_event.h"
#include "game/house/locks/purchase_handler.h"

class ClothesButton;
class InteriorPanelElement;

/// Base of the locks that a plain tap asks to open.
class TappedPurchaseHandler : public PurchaseHandler, public engine::IPointerClick {
public:
    void OnPointerClick(engine::PointerEvent&) override;
};

/// Keeps a garment from being put on until it is bought.
class ClotheButtonPurchaseHandler : public TappedPurchaseHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Lock() override;
    void UnLock() override;

private:
    engine::Ref<ClothesButton> _closeButton;
};

/// Keeps a piece of furniture from being pulled out of the editor's panel until it is bought.
class InteriorItemPurchaseHandler : public TappedPurchaseHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Lock() override;
    void UnLock() override;

private:
    engine::Ref<InteriorPanelElement> _interiorItem;
};
