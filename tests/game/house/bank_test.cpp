#include "game/house/coins/bank.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

using namespace engine;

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

// A purse stored far below nothing reads as the least int; taking from it must not wrap round to a fortune.
TEST(Bank, TakingFromTheLeastPurseLeavesItEmpty) {
    for (const char* stored : {"-3000000000", "-2147483648"}) {
        Files::Write(Folders::Data() / "settings.json", std::string(R"({"Coins": )") + stored + "}");
        Prefs::Reload();
        ASSERT_EQ(Bank::GetCountCurrency(Currency::Coins), std::numeric_limits<int>::min()) << stored;
        Bank::Remove(Currency::Coins, 5);
        EXPECT_EQ(Bank::GetCountCurrency(Currency::Coins), 0) << stored;
    }
}
