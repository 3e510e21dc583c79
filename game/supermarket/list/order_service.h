#pragma once

#include <unordered_map>
#include <vector>

#include "game/flow/container/service.h"
#include "game/supermarket/goods/goods.h"

class DollySupermaret;

namespace Zelvaro::Supermarket::Orders {

/// One customer's shopping list. A good may be on it more than once.
class Order {
public:
    explicit Order(std::vector<Goods> goods = {}) : _requiredGoods(std::move(goods)) {}
    const std::vector<Goods>& RequiredGoods() const { return _requiredGoods; }

private:
    std::vector<Goods> _requiredGoods;
};

/// Keeps each customer's shopping list for the length of a visit.
class IOrderService : public IService, public IDispose {
public:
    /// Null when she has none.
    virtual const Order* GetOrderFor(engine::Ref<DollySupermaret> customer) const = 0;
    /// Her first order stays.
    virtual void CreateOrderFor(engine::Ref<DollySupermaret> customer, std::vector<Goods> goods) = 0;
};

class OrderManagementService : public IOrderService {
public:
    const Order* GetOrderFor(engine::Ref<DollySupermaret> customer) const override;
    void CreateOrderFor(engine::Ref<DollySupermaret> customer, std::vector<Goods> goods) override;
    void Dispose() override { _orders.clear(); }

private:
    std::unordered_map<engine::Ref<DollySupermaret>, Order> _orders;
};

}  // namespace Zelvaro::Supermarket::Orders

using Zelvaro::Supermarket::Orders::IOrderService;
