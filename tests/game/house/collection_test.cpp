/*
 * Checks which sidekicks count as collected, how a pack keeps its drawn items between spawns, and
 * the limits of the banner stash, with the preferences as the shared store.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/house/collection/banners_stash.h"
#include "game/house/collection/item_view.h"
#include "game/house/collection/sidekick_items_container.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// Spawns a new container under the same key, so a second call shows what was stored and not what
// one object remembers.
std::vector<int> DrawOfANewPack() {
    return test::Spawn(R"(SidekickItemsContainer:
        {_prefsKey: Pack, _guaranteedItems: [{_rarity: Rare}, {_rarity: Common}, {_rarity: Rare}]})")
        ->GetComponent<SidekickItemsContainer>()
        ->ItemIDs();
}

}  // namespace

TEST(Sidekicks, EachHasACardAndOnlyTheyCountAsCollected) {
    const auto ids = SidekickSystem::GetAllItems();
    for (const int id : ids)
        EXPECT_TRUE(Resources::LoadTemplate<ItemView>("Sidekick/ViewItems/" + std::to_string(id))) << id;
    SidekickSystem::SetUnlocked(ids.back());
    // No sidekick has this id, so it must not raise the number unlocked.
    SidekickSystem::SetUnlocked(999);
    EXPECT_EQ(SidekickSystem::GetUnlockedNumber(), 1);
    EXPECT_EQ(SidekickSystem::GetAllLockedItems(), std::vector(ids.begin(), ids.end() - 1));
}

TEST(Sidekicks, ADrawIsKeptUntilASlotNamesNobodyAndNeverRepeatsASidekick) {
    for (int round = 0; round < 20; ++round) {
        const auto draw = DrawOfANewPack();
        ASSERT_EQ(draw.size(), 3u);
        EXPECT_EQ(SidekickSystem::GetRarity(draw[1]), Rarity::Common);
        EXPECT_EQ(SidekickSystem::GetRarity(draw[2]), Rarity::Rare);
        // Both slots ask for Rare, so a draw without a check for repeats could fill them with the
        // same sidekick.
        EXPECT_NE(draw[0], draw[2]);
        EXPECT_EQ(DrawOfANewPack(), draw);
        // Spoils one stored slot, which forces the next round to draw again.
        Prefs::SetInt("Pack2", 999);
    }
}

TEST(BannersStash, NeverGoesBelowNothing) {
    EXPECT_THROW(BannersStash::RemoveOneFromStash(BannerRarity::Rare), std::logic_error);
    EXPECT_THROW(BannersStash::AddToStash(BannerRarity::Rare, 0), std::invalid_argument);
    BannersStash::AddToStash(BannerRarity::Rare, 3);
    BannersStash::RemoveOneFromStash(BannerRarity::Rare);
    EXPECT_EQ(Prefs::GetInt("SIDEKICK_BANNER_Rare"), 2);
}
