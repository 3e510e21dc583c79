/*
 * Keeps orders in a hash map and hands out pointers into it, which survive later insertions but
 * not Dispose.
 */
#include "game/supermarket/list/order_service.h"

namespace Zelvaro::Supermarket::Orders {

const Order* OrderManagementService::GetOrderFor(engine::Ref<DollySupermaret> customer) const {
    const auto found = _orders.find(customer);
    return found == _orders.end() ? nullptr : &found->second;
}

void OrderManagementService::CreateOrderFor(engine::Ref<DollySupermaret> customer, std::vector<Goods> goods) {
    _orders.try_emplace(customer, std::move(goods));
}

}  // namespace Zelvaro::Supermarket::Orders
