/*
 * Checks that counts, unlocks, sleep states and the reward box behave across restarts, at the ends
 * of int and over simulated time. The restart tests change values inside test::EarlierRun and call
 * LoadDataManager afterwards, so what they read has to come back through the stored settings. The
 * settings test instead writes settings.json by hand, reloads Prefs and reads the numbers through
 * the game's own readers. The last two tests move the clock themselves, one by setting the
 * calendar and one by running scene seconds.
 */
#include "game/missions/store/game_data_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/flow/scenes/scenes.h"
#include "game/house/coins/bank.h"
#include "game/house/coins/coins_bank.h"
#include "game/house/collection/banners_stash.h"
#include "game/house/diamonds/resource.h"
#include "game/missions/store/reward_box.h"
#include "tests/support/earlier_run.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Data = GameDataManager;

TEST(GameDataManager, KeepsWhatWasWonForTheNextRun) {
    test::EarlierRun([] {
        std::vector<int> heard;
        Data::OnCoinsValueChanged += [&](int before, int now) { heard = {before, now}; };
        Data::AddCoins(10);
        Data::AddCoins(5);
        // The handler overwrites heard on each call, so this pair belongs to the second AddCoins:
        // 10 before it, 15 after.
        EXPECT_EQ(heard, (std::vector{10, 15}));
        EXPECT_EQ(Data::GetLockedSkins().size(), 30u);
        Data::UnlockSkin(Skins::MotherOverrals);
        EXPECT_EQ(Data::LastUnlockedSkin(), Skins::MotherOverrals);
        // None may become the last unlocked skin, but it must leave no lock state behind. That is
        // why the reloaded data has no SkinLockStateNone key and 29 locked skins, one fewer than
        // 30 after two calls.
        Data::UnlockSkin(Skins::None);
        EXPECT_EQ(Data::LastUnlockedSkin(), Skins::None);
        Data::UnlockCharacter(Data::RewardCharacter::GrandPa);
        Data::AddTickets(3);
    });
    Data::LoadDataManager();
    // A price equal to the whole balance is affordable: 10 + 5 = 15 passes and 16 does not.
    EXPECT_TRUE(Data::CanConsume(15));
    EXPECT_FALSE(Data::CanConsume(16));
    EXPECT_EQ(Data::Tickets(), 3);
    EXPECT_EQ(Prefs::GetInt("SkinLockStateMotherOverrals"), 1);
    EXPECT_FALSE(Prefs::HasKey("SkinLockStateNone"));
    EXPECT_EQ(Data::GetLockedSkins().size(), 29u);
    EXPECT_TRUE(Data::IsUnlocked(Data::RewardCharacter::GrandPa));
    EXPECT_FALSE(Data::IsUnlocked(Data::RewardCharacter::GrandMa));
}

TEST(GameDataManager, CountsStopAtTheLargestIntAndKeepItOverARestart) {
    // Static storage lets the captureless lambda below pass kMost to EXPECT_EQ, which binds it by
    // reference.
    static constexpr int kMost = std::numeric_limits<int>::max();
    test::EarlierRun([] {
        Data::AddCoins(kMost);
        Data::AddCoins(30);
        // One below the limit plus 2 would pass it by one, so the sum must stop at kMost instead
        // of wrapping to a negative count.
        Data::AddTickets(kMost - 1);
        Data::AddTickets(2);
        const auto diamonds = ResourceSystem::GetResource(ResourceType::Diamonds);
        diamonds->SetCount(kMost - 5);
        diamonds->Add(100);
        CoinsBank purse;
        purse.SetCoins(kMost);
        purse.Add(28);
        EXPECT_EQ(purse.Coins(), kMost);
        // Taking kMost away gives exactly 0, which shows that the 28 coins beyond the limit were
        // dropped and not remembered.
        purse.Add(-kMost);
        EXPECT_EQ(purse.Coins(), 0);
    });
    Data::LoadDataManager();
    EXPECT_EQ(Data::Coins(), kMost);
    EXPECT_EQ(Data::Tickets(), kMost);
    EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Diamonds)->Count(), kMost);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

// Each count the game keeps in the settings, read back through its own reader, beside a setting that is no count.
TEST(GameDataManager, CountsInTheSettingsBeyondAnIntStopAtItsEndsAndKeepTheRest) {
    static constexpr int kMost = std::numeric_limits<int>::max();
    static constexpr int kLeast = std::numeric_limits<int>::min();
    // The second value is the largest unsigned 64-bit number and the third fits no 64-bit integer,
    // so clamping has to work however the parser holds big numbers. The int minimum itself and 77
    // must come through unchanged.
    const std::pair<const char*, int> cases[] = {
        {"3000000000", kMost},   {"18446744073709551615", kMost}, {"123456789012345678901234567890", kMost},
        {"-3000000000", kLeast}, {"-2147483648", kLeast},         {"77", 77}};
    const auto file = Folders::Data() / "settings.json";
    const std::string banner = BannersStash::BANNER_COUNT_SAVE_KEY + EnumName(BannerRarity::Common);
    const std::string bestScore = EnumName(Scenes::Fairy);
    const test::LogCapture log;
    for (const auto& [stored, expected] : cases) {
        // The object is left open here. Each count is appended with a leading comma, and the
        // closing brace is added when the file is written.
        std::string text = R"({"Tutorial": 4, "Language": "ru")";
        // The c_str() calls keep each element a const char*, since a braced list in a range for
        // needs one element type.
        for (const std::string key :
             {"Coins", "AttractionTickets", "ResourceCount-Diamonds", "ResourcePrevCount-Eggs", banner.c_str(),
              bestScore.c_str(), "session_count", "lifetime", "RateMeModule:positive", "MainManifestCacheVersion"})
            text += fmt::format(R"(, "{}": {})", key, stored);
        Files::Write(file, text + "}");
        // Reload has to come first, so that LoadDataManager works from the file of this case and
        // not from the values of the one before.
        Prefs::Reload();
        Data::LoadDataManager();
        EXPECT_EQ(Data::Coins(), expected) << stored;
        EXPECT_EQ(Data::Tickets(), expected) << stored;
        EXPECT_EQ(Bank::GetCountCurrency(Currency::Coins), expected) << stored;
        EXPECT_EQ(BannersStash::GetFromStashNumber(BannerRarity::Common), expected) << stored;
        for (const std::string key : {"ResourceCount-Diamonds", "ResourcePrevCount-Eggs", bestScore.c_str(),
                                      "session_count", "lifetime", "RateMeModule:positive", "MainManifestCacheVersion"})
            EXPECT_EQ(Prefs::GetInt(key), expected) << key << " " << stored;
        EXPECT_EQ(Prefs::GetInt("Tutorial"), 4) << stored;
        EXPECT_EQ(Prefs::GetString("Language"), "ru") << stored;
    }
    // A number too large for an int must not condemn the whole file: no .bad file appears beside
    // it and no read failure is logged.
    EXPECT_FALSE(Files::Exists(file.string() + ".bad"));
    EXPECT_EQ(log.Count("cannot be read"), 0);

    // A prize on top of a full count leaves it full, and so does the next start.
    Files::Write(file, fmt::format(R"({{"Coins": 3000000000, "{}": 3000000000}})", banner));
    Prefs::Reload();
    Bank::Add(Currency::Coins, 10);
    BannersStash::AddToStash(BannerRarity::Common, 3);
    // Saving before the reload makes the last two checks read the sums after the prizes, not the
    // hand-written 3000000000.
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Bank::GetCountCurrency(Currency::Coins), kMost);
    EXPECT_EQ(BannersStash::GetFromStashNumber(BannerRarity::Common), kMost);
}

TEST(GameDataManager, TheFamilySleepsForFiveMinutes) {
    using namespace std::chrono;
    const auto momSleeps = [] { return Data::GetCharacterState(Enums::Characters::Mom) == CharacterMission::Sleep; };
    // Two minutes before midnight on the last day of January, so the five minutes end at 00:03 in
    // the next day and month.
    const sys_seconds bedtime = sys_days(year(2030) / 1 / 31) + 23h + 58min;
    Time::SimulateCalendar(bedtime);
    EXPECT_FALSE(momSleeps());
    Data::ChangeStateAllCharacters(true);
    Time::SimulateCalendar(bedtime + 299s);
    // Sleep covers 299 seconds but not the 300th: the end of the interval already counts as awake.
    EXPECT_TRUE(momSleeps());
    Time::SimulateCalendar(bedtime + 300s);
    EXPECT_FALSE(momSleeps());

    Data::ChangeStateAllCharacters(true);
    // Passing false wakes the family at once, with no need for the clock to move.
    Data::ChangeStateAllCharacters(false);
    EXPECT_FALSE(momSleeps());
    // The bedtime is kept as text under the character's name. Month 13 and day 45 form no date,
    // and such text has to read as awake, although the year alone would suggest a time far ahead.
    Prefs::SetString("Mom", "9999-13-45 00:00:00");
    EXPECT_FALSE(momSleeps());
}

TEST(RewardBox, OpensAtThePreviewAndGoesBackToItsPlace) {
    const auto root = test::Spawn(R"(
children:
  - {name: Shelf, children: [{name: First}, {name: Box, at: [1, 2], Animator: {}, DailyReward.Box: {}}, {name: Last}]}
  - {name: Stage, children: [{name: Preview, at: [5, 0]}]}
)");
    const auto box = root->Find("Shelf/Box"), preview = root->Find("Stage/Preview");
    int opened = 0;
    DailyReward::Box::OnOpenAnimationComplete += [&] { ++opened; };
    box->GetComponent<DailyReward::Box>()->OpenBox(preview);
    test::RunSeconds(1.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(box->Position().x, 5.f, 0.01f);
    // On the shelf the box has index 1 and the preview has 0, so this holds only once the box has
    // been moved in front of the preview.
    EXPECT_LT(box->SiblingIndex(), preview->SiblingIndex());
    test::RunSeconds(1.4f);
    // After 2.6 seconds in all the box is again between First and Last, so its place among the
    // siblings is restored along with its position.
    EXPECT_EQ(root->Find("Shelf")->Child(1), box);
    EXPECT_EQ(box->LocalPosition(), Vec3(1.f, 2.f, 0.f));
    EXPECT_NEAR(box->LocalScale().x, 1.f, 0.01f);
}
