#pragma once

#include "engine/base/event.h"
#include "game/flow/container/service.h"

class DollySupermaret;
class Trolley;

namespace Zelvaro::Supermarket::Baskets {

/// Knows which doll is shopping at the moment, and so which trolley the goods go into.
class IBasketProvider : public IService, public IDispose {
public:
    engine::Event<> OnActiveCustomerChanged;

    virtual engine::Ref<DollySupermaret> ActiveCustomer() const = 0;
    virtual engine::Ref<Trolley> ActiveTrolley() const = 0;
    virtual void SetActiveCustomer(engine::Ref<DollySupermaret> customer) = 0;
    /// Tells the listeners even when she is the active customer already.
    virtual void SetActiveCustomerForce(engine::Ref<DollySupermaret> customer) = 0;
    virtual void ClearActiveCustomer() = 0;
};

class BasketProvider : public IBasketProvider {
public:
    engine::Ref<DollySupermaret> ActiveCustomer() const override { return _activeCustomer; }
    engine::Ref<Trolley> ActiveTrolley() const override;
    void SetActiveCustomer(engine::Ref<DollySupermaret> customer) override;
    void SetActiveCustomerForce(engine::Ref<DollySupermaret> customer) override;
    void ClearActiveCustomer() override { SetActiveCustomerForce(nullptr); }
    void Dispose() override { _activeCustomer = nullptr; }

private:
    engine::Ref<DollySupermaret> _activeCustomer;
};

}  // namespace Zelvaro::Supermarket::Baskets

using Zelvaro::Supermarket::Baskets::IBasketProvider;

// The scene plays on while it fades out, after its services have gone. These two then answer "none".
engine::Ref<DollySupermaret> ActiveCustomerOf(engine::Ref<IBasketProvider> baskets);
engine::Ref<Trolley> ActiveTrolleyOf(engine::Ref<IBasketProvider> baskets);
