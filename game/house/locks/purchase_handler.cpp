/*
 * Holds one item's lock state and keeps its overlay in step with the coins. Initialize stores the
 * config and picks Lock or UnLock. Later coin changes run Lock again on an item that is still
 * shut, because the way to open it is worked out from the coins in hand.
 */
#include "game/house/locks/purchase_handler.h"

#include <climits>

#include "engine/assets/fields.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/locks/lock_ui.h"
#include "game/house/locks/unlock_rules.h"

using namespace engine;

void PurchaseHandler::Describe(Fields& fields) {
    fields.Required("LockUI", LockUI);
    fields.Inject(this, &PurchaseHandler::Construct);
}

void PurchaseHandler::Construct(Ref<IPersistentProgressService> progressService) {
    _progressService = progressService;
    _progressService->Progress().Player.CoinsBank.CoinsChanged += {this, &PurchaseHandler::OnCoinsUpdate};
}

void PurchaseHandler::OnDisable() {
    if (_progressService) _progressService->Progress().Player.CoinsBank.CoinsChanged.RemoveAllOf(this);
}

void PurchaseHandler::Initialize(const ::PaidConfig& config, bool unlocked) {
    // Must be stored before Lock, which reads it through PaidConfig() and would throw on an empty
    // optional.
    _paidConfig = config;
    if (unlocked) {
        UnLock();
    } else {
        Lock();
    }
}

void PurchaseHandler::Lock() {
    IsUnlocked = false;
    // Until the progress service is injected, the child counts as able to afford any price.
    const int coins = _progressService ? _progressService->Progress().Player.CoinsBank.Coins() : INT_MAX;
    const EffectiveConfig unlock = ABPaidConfigHelper::GetItemConfig(PaidConfig(), coins);
    if (unlock.Method == UnlockMethod::Coins) LockUI->SetPrice(unlock.Price);
    if (unlock.Method == UnlockMethod::RewardAd) LockUI->SetAdsRewarded();
}

void PurchaseHandler::UnLock() {
    IsUnlocked = true;
    LockUI->Unlock();
}

void PurchaseHandler::Refuse() {
    LockUI->ShakePrice();
    WEQ::AudioController::PlaySound("too_few_coins");
}

void PurchaseHandler::OnCoinsUpdate() {
    // A floor's icon is never registered, and so has nothing to show.
    if (IsUnlocked || !_paidConfig) return;
    // Lock only adds a look, so without this a price and an advert badge could show together.
    LockUI->Reset();
    Lock();
}
