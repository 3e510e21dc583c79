/*
 * Connects the buy button to the stash, the billing and the pack's banner. A click takes one of
 * two routes: a stashed opening, reported straight to the banner, or a purchase through the
 * billing component on the same object. The banner's events in turn switch the pulsing, and
 * content starts the flying price by calling Activate.
 */
#include "game/house/collection/buy_button.h"

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/features/attention/scaling.h"
#include "game/house/collection/banner.h"
#include "game/house/diamonds/resource_components.h"
#include "game/house/diamonds/resource_view_animation.h"

using namespace engine;

ENGINE_COMPONENT(BuyButtonHandler);
ENGINE_COMPONENT(BuyButtonHelper);
ENGINE_COMPONENT(ConsumeAnimationCaller);

void BuyButtonHandler::Describe(Fields& fields) {
    fields.Required("_bannerRarity", _bannerRarity);
    fields.Required("_banner", _banner);
    fields.Required("_priceTextSetter", _priceTextSetter);
    fields.Required("_text", _text);
    fields.Required("_diamond", _diamond);
}

void BuyButtonHandler::Awake() {
    _resourceBilling = GetComponent<ResourceBilling>();
    GetComponent<Button>()->onClick += {this, &BuyButtonHandler::OnClick};
    BannersStash::OnChanged += {this, &BuyButtonHandler::UpdateState};
    UpdateState();
}

// Runs at Awake and again whenever the stash reports a change. With 3 openings left the label
// reads "x3" and the diamond is hidden; with 0 the diamond returns and the price setter fills in
// the price.
void BuyButtonHandler::UpdateState() {
    const int stashNumber = BannersStash::GetFromStashNumber(_bannerRarity);
    _diamond->SetActive(stashNumber <= 0);
    if (stashNumber > 0) {
        _text->SetText(fmt::format("x{0}", stashNumber));
    } else {
        _priceTextSetter->SetPriceToText();
    }
}

void BuyButtonHandler::OnClick() {
    // RemoveOneFromStash throws on an empty stash, so the count is read afresh here rather than
    // taken from the label.
    if (BannersStash::GetFromStashNumber(_bannerRarity) <= 0) return _resourceBilling->Buy();
    // Must stay a named object: it lives until the function returns, and so spans both the removal
    // and the banner's handling of the opening.
    const Prefs::OneWrite opening;
    BannersStash::RemoveOneFromStash(_bannerRarity);
    _banner->Button_OnPurchaseSucceeded();
}

void BuyButtonHelper::Describe(Fields& fields) {
    fields.Required("_banner", _banner);
    fields.Required("_pulsing", _pulsing);
}

void BuyButtonHelper::Awake() {
    _banner->OnInteractableChanged += {this, &BuyButtonHelper::SetPulsing};
    _banner->OnPurchaseSucceeded += {this, [this] { SetPulsing(false); }};
    _banner->OnItemsLoaded += {this, [this] { SetPulsing(true); }};
}

// Whichever banner event came last decides; nothing here combines them.
void BuyButtonHelper::SetPulsing(bool isOn) {
    _pulsing->SetEnabled(isOn);
}

void ConsumeAnimationCaller::Describe(Fields& fields) {
    fields.Required("_resourceBilling", _resourceBilling);
    fields.Optional("_resourceViewAnimation", _resourceViewAnimation);
    fields.Required("_targetAnimation", _targetAnimation);
    fields.Method("Activate", this, &ConsumeAnimationCaller::Activate);
}

void ConsumeAnimationCaller::Activate() {
    _resourceViewAnimation->OnAnimationComplete += {this, &ConsumeAnimationCaller::OnAnimationComplete};
    _resourceViewAnimation->Consume(_resourceBilling->Price(), _targetAnimation->Position());
}

void ConsumeAnimationCaller::OnAnimationComplete() {
    // Undoes the subscription made in Activate, so that later runs of the same animation don't
    // call back here unasked.
    _resourceViewAnimation->OnAnimationComplete -= {this, &ConsumeAnimationCaller::OnAnimationComplete};
    Log::Info("ANIMATION COMPLETED");
}
