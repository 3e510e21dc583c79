#pragma once

#include "engine/base/event.h"

namespace engine {
class Fields;
}

/// The child's purse. Whoever spends checks first that there is enough.
class CoinsBank {
public:
    /// Raised by every `SetCoins`, even when the amount stays the same.
    engine::Event<> CoinsChanged;

    void Describe(engine::Fields& fields);
    int Coins() const { return coins; }
    void SetCoins(int amount);
    /// A prize (or, negative, a price); the purse stops at the largest amount an int holds.
    void Add(int amount);

private:
    int coins = 0;
};
