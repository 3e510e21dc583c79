#include "game/house/coins/bank.h"

#include <gtest/gtest.h>

TEST(Bank, NeverOwes) {
    int removals = 0;
    Bank::OnRemove += [&](Currency) { ++removals; };
    Bank::Add(Currency::Coins, 3);
    Bank::Add(Currency::Coins, 4);
    Bank::Remove(Currency::Coins, -2);
    EXPECT_EQ(Bank::GetCountCurrency(Currency::Coins), 7);
    Bank::Remove(Currency::Coins, 9);
    EXPECT_EQ(Bank::GetCountCurrency(Currency::Coins), 0);
    EXPECT_EQ(removals, 1);
}
