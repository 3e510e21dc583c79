/*
 * Keeps the purse's amount and stores it before raising CoinsChanged, so listeners read the new
 * value.
 */
#include "game/house/coins/coins_bank.h"

#include "engine/assets/fields.h"
#include "engine/base/math.h"

void CoinsBank::Describe(engine::Fields& fields) {
    fields.Count("coins", coins);
}

void CoinsBank::Add(int amount) {
    SetCoins(engine::SaturatingAdd(coins, amount));
}

void CoinsBank::SetCoins(int amount) {
    coins = amount;
    CoinsChanged();
}
