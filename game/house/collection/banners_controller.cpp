/*
 * Connects the packs with the reveal and the input lock. BannersController passes on each pack's
 * purchase and shuffle events. On a purchase the mediator takes the pack's cards, has new ids
 * drawn and shows the cards after a delay; when the panel reports its animation complete, the pack
 * is loaded again. InputsLocker hears the same events and switches its raycaster off for a set
 * time.
 */
#include "game/house/collection/banners_controller.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"
#include "game/flow/audio/audio_controller.h"
#include "game/house/collection/banner.h"
#include "game/house/collection/items_panel.h"

using namespace engine;

ENGINE_COMPONENT(BannersController);
ENGINE_COMPONENT(BannerItemsPreviewMediator);
ENGINE_COMPONENT(InputsLocker);

void BannersController::Describe(Fields& fields) {
    fields.Required("_banners", _banners);
}

void BannersController::Awake() {
    for (const auto& banner : _banners) {
        // The pack hands itself over, so listeners to the shared event still learn which one was
        // opened.
        banner->OnPurchaseSucceeded += {this, [this](Ref<Banner> pack) { OnBannerPurchased(pack); }};
        banner->OnShufflePurchaseSucceeded += {this, [this](Ref<Banner> pack) { OnShufflePurchased(pack); }};
    }
}

void BannerItemsPreviewMediator::Describe(Fields& fields) {
    fields.Required("_bannersController", _bannersController);
    fields.Required("_itemsPanel", _itemsPanel);
    fields.Optional("_delayForShowItems", _delayForShowItems);
}

void BannerItemsPreviewMediator::Awake() {
    _bannersController->OnBannerPurchased += {this, &BannerItemsPreviewMediator::Reveal};
    _itemsPanel->OnAnimationItemsCompleted += {this, &BannerItemsPreviewMediator::Refill};
}

void BannerItemsPreviewMediator::Reveal(Ref<Banner> banner) {
    _currentBanner = banner;
    // A copy of the list, because the callback runs later and the pack clears its own list when it
    // loads new cards.
    const ItemViewList cards = banner->ItemViews();
    banner->GenerateNewItems();
    CallAfter(_delayForShowItems, [this, cards] {
        _itemsPanel->ShowItems(cards);
        AudioController::PlaySound("sfx_well_done_panel");
    });
}

void BannerItemsPreviewMediator::Refill() {
    // LoadItems also makes the pack interactable again, which the purchase had switched off.
    if (_currentBanner) _currentBanner->LoadItems();
}

void InputsLocker::Describe(Fields& fields) {
    fields.Required("_bannersController", _bannersController);
    fields.Required("_graphicRaycaster", _graphicRaycaster);
    fields.Optional("_timeForPurchase", _timeForPurchase);
    fields.Optional("_timeForShuffle", _timeForShuffle);
}

void InputsLocker::Awake() {
    _bannersController->OnBannerPurchased += {this, [this] { DisableInputsForTime(_timeForPurchase); }};
    _bannersController->OnShufflePurchased += {this, [this] { DisableInputsForTime(_timeForShuffle); }};
}

void InputsLocker::DisableInputsForTime(float seconds) {
    _graphicRaycaster->SetEnabled(false);
    CallAfter(seconds, [this] { _graphicRaycaster->SetEnabled(true); });
}
