#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

namespace engine {
class Fields;
}

/// How an item was opened. Saves hold these numbers.
ENGINE_ENUM(BoughtType, None = 0, Coins = 2, Tutorial = 3, RewardAd = 4);

/// Whether one lockable item is open. `Index` is that of its `PaidConfig`.
struct PurchasedData {
    std::string Index;
    bool Purchased = false;
    ::BoughtType BoughtType = ::BoughtType::None;

    void Describe(engine::Fields& fields);
};

struct PurchasesProgress {
    std::vector<PurchasedData> Purchases;

    void Describe(engine::Fields& fields);
    /// Null when there is none. Only good until a record is added.
    const PurchasedData* Find(std::string_view index) const;
    /// A new record is closed.
    PurchasedData& FindOrAdd(std::string_view index);
};
