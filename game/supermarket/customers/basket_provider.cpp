/*
 * Holds the one active customer and reads the active trolley from her on each request, so the two
 * cannot disagree.
 */
#include "game/supermarket/customers/basket_provider.h"

#include "game/supermarket/customers/dolly_supermaret.h"

using namespace engine;

namespace Zelvaro::Supermarket::Baskets {

Ref<Trolley> BasketProvider::ActiveTrolley() const {
    return _activeCustomer ? _activeCustomer->CurrentTrolley() : nullptr;
}

void BasketProvider::SetActiveCustomer(Ref<DollySupermaret> customer) {
    if (customer != _activeCustomer) SetActiveCustomerForce(customer);
}

void BasketProvider::SetActiveCustomerForce(Ref<DollySupermaret> customer) {
    // Stored before the event goes out, so that listeners who ask for the active customer get the
    // new one.
    _activeCustomer = customer;
    OnActiveCustomerChanged();
}

}  // namespace Zelvaro::Supermarket::Baskets

Ref<DollySupermaret> ActiveCustomerOf(Ref<IBasketProvider> baskets) {
    return baskets ? baskets->ActiveCustomer() : nullptr;
}

Ref<Trolley> ActiveTrolleyOf(Ref<IBasketProvider> baskets) {
    return baskets ? baskets->ActiveTrolley() : nullptr;
}
