#pragma once

#include "engine/base/enum.h"
#include "engine/base/event.h"

ENGINE_ENUM(Currency, None, Coins);

/// Amounts kept in the stored settings under their currency's name. The child's own purse is `CoinsBank`.
class Bank {
public:
    static inline engine::Event<Currency> OnAdd;
    static inline engine::Event<Currency> OnRemove;

    static void Add(Currency currency, int count);
    static void SetAmound(Currency currency, int count);
    /// Never goes below nothing.
    static void Remove(Currency currency, int count);
    static int GetCountCurrency(Currency currency);
};
