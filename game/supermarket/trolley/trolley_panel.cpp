/*
 * Keeps the slots of a panel in step with the places of one trolley, and gives a tapped good back
 * to it. Opening the panel hands the trolley to UICollecterItemsController, which copies each
 * place into the slot of the same index and then rearranges the slots by the shopping list. A tap
 * goes from slot to controller to trolley, after which the slots are refilled. DisplayContentFor
 * has to come before Redraw, which uses the stored trolley unchecked.
 */
#include "game/supermarket/trolley/trolley_panel.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "game/interaction/widgets/fitters.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/list/order_controller.h"
#include "game/supermarket/list/progress_controller.h"
#include "game/supermarket/list/ui_order_icon.h"
#include "game/supermarket/trolley/trolley.h"

using namespace engine;

ENGINE_COMPONENT(UIItemInTRolley);
ENGINE_COMPONENT(UICollecterItemsController);
ENGINE_COMPONENT(TrolleyUIPanelController);

void UIItemInTRolley::Describe(Fields& fields) {
    fields.Required("_image", _image);
    fields.Required("_fitter", _fitter);
}

void UIItemInTRolley::OnPointerClick(PointerEvent&) {
    // SetSprite overwrites _goods with None, so the good is copied first; listeners would
    // otherwise be told None.
    const ::Goods shown = _goods;
    SetSprite(nullptr, ::Goods::None);
    OnDeleteImage(shown);
}

void UIItemInTRolley::SetSprite(SpritePtr picture, ::Goods good) {
    _goods = good;
    _image->SetSprite(std::move(picture));
    _image->SetColor(isActive() ? Color::White() : Color::Clear());
    if (isActive()) _fitter->Fit();
}

void UICollecterItemsController::Describe(Fields& fields) {
    fields.Required("_slots", _slots);
    fields.Optional("_orderController", _orderController);
}

void UICollecterItemsController::OnEnable() {
    for (const auto& slot : _slots) slot->OnDeleteImage += {this, &UICollecterItemsController::TakeOut};
    OrderController::OnTakeGood += {this, &UICollecterItemsController::SortByOrderIcons};
    if (_orderController) _orderController->OnMakeOrderInPanel += {this, &UICollecterItemsController::SortByOrderIcons};
}

void UICollecterItemsController::OnDisable() {
    for (const auto& slot : _slots) slot->OnDeleteImage.RemoveAllOf(this);
    OrderController::OnTakeGood.RemoveAllOf(this);
    if (_orderController) _orderController->OnMakeOrderInPanel.RemoveAllOf(this);
}

void UICollecterItemsController::DisplayContentFor(Ref<Trolley> trolley) {
    // Without this the previous trolley would go on redrawing the slots, and showing the same one
    // twice would subscribe twice.
    if (_trolley) _trolley->OnGoodAdded.RemoveAllOf(this);
    _trolley = trolley;
    // A good may still be in the air when the panel opens.
    _trolley->OnGoodAdded += {this, &UICollecterItemsController::Redraw};
    Redraw();
}

void UICollecterItemsController::Redraw() {
    const auto& places = _trolley->TrolleyPointsContainers;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // Slots beyond the last place are emptied: with six slots and four places, slots 4 and 5
        // get None.
        const Ref<FlyItem> item = i < places.size() ? places[i].FlyItem : nullptr;
        _slots[i]->SetSprite(item ? item->Sprite() : nullptr, item ? item->Type() : Goods::None);
    }
    SortByOrderIcons();
}

void UICollecterItemsController::SortByOrderIcons() {
    if (!_orderController) return;
    const auto& icons = _orderController->Icons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (const auto& slot : _slots) {
            // Only the order among siblings changes, not _slots, so slot i still stands for place
            // i at the next redraw. The good of the third icon goes to index 2.
            if (icons[i]->Shows(slot->Goods())) slot->Owner()->SetSiblingIndex(static_cast<int>(i));
        }
    }
}

void UICollecterItemsController::TakeOut(Goods good) {
    if (!_trolley) return;
    _trolley->RemoveGood(good);
    // RemoveGood is told the kind, not the place, so of two equal goods the tapped copy may not be
    // the one that leaves. Refilling every slot shows what is left.
    Redraw();
}

void TrolleyUIPanelController::Describe(Fields& fields) {
    fields.Required("_roots", _roots);
    fields.Required("_contentController", _contentController);
    fields.Method("HidePanel", this, &TrolleyUIPanelController::HidePanel);
}

void TrolleyUIPanelController::Awake() {
    HidePanel();
    // Nothing may be taken out of a finished order.
    ProgressController::OnCollectAllGoods += {this, &TrolleyUIPanelController::HidePanel};
}

void TrolleyUIPanelController::Dispose() {
    _roots.clear();
    _contentController = nullptr;
    _displayedTrolley = nullptr;
}

void TrolleyUIPanelController::ShowPanelFor(Ref<Trolley> trolley) {
    // Null once Dispose has run; a later call then does nothing.
    if (!_contentController) return;
    _displayedTrolley = trolley;
    _contentController->DisplayContentFor(trolley);
    for (const auto& root : _roots) root->SetActive(true);
}

void TrolleyUIPanelController::HidePanel() {
    for (const auto& root : _roots) root->SetActive(false);
    _displayedTrolley = nullptr;
}
