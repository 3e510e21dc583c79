#include "game/house/coins/coins_bank.h"

#include "engine/assets/fields.h"

void CoinsBank::Describe(engine::Fields& fields) {
    fields.Optional("coins", coins);
}

void CoinsBank::SetCoins(int amount) {
    coins = amount;
    CoinsChanged();
}
