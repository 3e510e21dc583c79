/*
 * Decides whether an item is open and what a tap on it leads to. The states neither pay nor store
 * anything: they read the settings and the billing, switch the price panel and raise events for
 * their owner to act on.
 */
#include "game/house/collection/content_item_states.h"

#include "engine/storage/prefs.h"
#include "game/house/collection/sidekick_system.h"
#include "game/house/diamonds/resource_components.h"

using namespace engine;

void ContentItemState::ShowAs(bool isOpen) {
    if (_pricePanel) _pricePanel->SetActive(!isOpen);
    // Raised on every refresh, even when nothing has changed, so listeners must bear repeats.
    isOpen ? NotifyOnUnlocked() : NotifyOnLocked();
}

PaidItemState::PaidItemState(Ref<ResourceBilling> billing, std::string buyKey, Ref<SceneObject> pricePanel)
    : ContentItemState(pricePanel), _billing(billing), _buyKey(std::move(buyKey)) {}

void PaidItemState::HandleClick() {
    if (IsOpen()) {
        NotifyOnSucceededClick();
    } else if (_billing->IsCanConsume()) {
        NotifyOnNeedToBuy();
    } else {
        // The first call fetches the event, and the second raises it.
        _billing->OnPurchaseFailed()();
    }
}

bool PaidItemState::IsOpen() const {
    return Prefs::HasKey(_buyKey);
}

SidekickPaidItemState::SidekickPaidItemState(Ref<ResourceBilling> billing, std::string buyKey, int sidekickID,
                                             Ref<SceneObject> pricePanel)
    : PaidItemState(billing, std::move(buyKey), pricePanel), _sidekickID(sidekickID) {}

// Overriding this one test is enough, as the inherited refresh and tap handling both go through
// it.
bool SidekickPaidItemState::IsOpen() const {
    return PaidItemState::IsOpen() || SidekickSystem::IsUnlocked(_sidekickID);
}
