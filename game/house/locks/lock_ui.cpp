/*
 * Switches a lock overlay between its price, advert and open looks. Unlock clears all three before
 * showing its own, while SetPrice and SetAdsRewarded only add theirs, so a caller that changes the
 * look must call Reset first.
 */
#include "game/house/locks/lock_ui.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_COMPONENT(LockUIHolder);
ENGINE_COMPONENT(LockUI);

void LockUIHolder::Describe(Fields& fields) {
    fields.Optional("_parentView", _parentView);
    fields.Optional("_view", _view);
}

void LockUIHolder::Enable() {
    if (_view) _view->SetParent(_parentView);
    Owner()->SetActive(true);
}

// Leaves the picture under this look's parent; it moves when another look is enabled.
void LockUIHolder::Disable() {
    Owner()->SetActive(false);
}

void LockUI::Describe(Fields& fields) {
    fields.Required("_priceText", _priceText);
    fields.Required("_priceHolder", _priceHolder);
    fields.Required("_unlockHolder", _unlockHolder);
    fields.Required("_adsRewardedHolder", _adsRewardedHolder);
}

void LockUI::SetPrice(int price) {
    _priceText->SetText(std::to_string(price));
    _priceHolder->Enable();
}

void LockUI::SetAdsRewarded() {
    _adsRewardedHolder->Enable();
}

void LockUI::Unlock() {
    Reset();
    _unlockHolder->Enable();
}

void LockUI::ShakePrice() {
    constexpr float kDegrees = 14.f;
    constexpr float kSeconds = 0.5f;
    // Finishes a shake still under way, so a second quick tap does not start from a tilted price.
    _shake.Complete();
    _shake = tween::PunchRotation(_priceHolder->Owner(), {0.f, 0.f, kDegrees}, kSeconds);
}

void LockUI::Reset() {
    _priceHolder->Disable();
    _unlockHolder->Disable();
    _adsRewardedHolder->Disable();
}
