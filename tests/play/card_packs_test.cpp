/*
 * Plays the collection screen, where card packs and tree house toys are bought with diamonds, and
 * checks what survives a restart. The helpers open the screen, swipe between packs and count the
 * cards that lie face up. Some tests look at the animation while it runs, others at the stored
 * settings. One test kills the game at its file replacements during a purchase and compares what
 * is found afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/assets/node.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/collection/banner.h"
#include "game/house/collection/banners_stash.h"
#include "game/house/collection/sidekick_system.h"
#include "game/house/diamonds/resource.h"
#include "tests/support/earlier_run.h"
#include "tests/support/kill_sweep.h"
#include "tests/support/play_driver.h"
#include "tests/support/town.h"

using namespace engine;
using test::PlayDriver;

namespace {

Resource& Diamonds() {
    return *ResourceSystem::GetResource(ResourceType::Diamonds);
}

void OpenCollection(PlayDriver& play) {
    test::SkipTutorial();
    play.Start("Map");
    play.Tap("CollectionButton");
    // The packs fly in first, so the screen counts as open once the middle pack's button can be
    // reached.
    play.UntilReachable("CommonPack/Buy");
}

Ref<Banner> Pack(PlayDriver& play, const std::string& name) {
    return play.Find(name)->GetComponent<Banner>();
}

std::string TextOf(PlayDriver& play, const std::string& path) {
    return play.Find(path)->GetComponent<Text>()->GetText();
}

// A card is face up when its frame is active in the hierarchy, so a card below a hidden parent
// does not count.
int FacesUp(Ref<Banner> pack) {
    return static_cast<int>(std::ranges::count_if(
        pack->ItemViews(), [](const auto& card) { return card->FrameImage()->Owner()->IsActiveInHierarchy(); }));
}

/// By world units, of which the screen is 10 high.
void Swipe(PlayDriver& play, float distance) {
    const Vec2 from = play.AtShare(0.5f, 0.5f);
    // A tenth of the screen's height is one world unit, so a distance of 1.5 drags sideways by 15
    // percent of the height, whatever the resolution.
    play.Drag(from, from + Vec2(distance * play.AtShare(0.f, 0.1f).y, 0.f));
    play.Wait(1.f);
}

/// What a restart keeps of the collection: the diamonds, the free packs, each pack's draw and what has been opened.
std::string LookAtTheCollection() {
    PlayDriver play;
    play.Start();
    // The file is read directly below, so whatever the start has changed in memory must be written
    // out first. If there is no file, the result is an empty text.
    Prefs::Save();
    const Node settings = Node::ParseJson(Files::Read(Folders::Data() / "settings.json").value_or("{}"));
    std::string collection;
    for (std::size_t at = 0; at < settings.Size(); ++at) {
        const std::string& key = settings.Keys()[at];
        for (const char* kept :
             {"ResourceCount-Diamonds", "SidekickSystem-", "SIDEKICK_BANNER_", "SidekickPack-", "Content Item - "}) {
            // Keys are kept by prefix and written with their values into one text, so two states
            // can be compared as plain strings and unrelated settings do not disturb the result.
            if (key.starts_with(kept)) collection += key + "=" + settings.Items()[at].ToJson() + "\n";
        }
    }
    return collection;
}

}  // namespace

TEST(CardPacks, AKillAtAnyFileReplacementOfAPurchaseFindsItWholeOrNotBegun) {
    struct Purchase {
        const char* what;
        int diamonds;
        bool isWelcomePackUsed;
        const char* tap;
        bool isInTreeHouse = false;
    };
    const Purchase purchases[] = {{"the welcome pack", 0, false, "CommonPack/Buy"},
                                  {"a pack for diamonds", 10, true, "CommonPack/Buy"},
                                  {"a shuffle", 2, false, "CommonPack/Shuffle"},
                                  {"a toy", 100, false, "Pinata", true}};
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.what);
        // Starts from an empty folder, so that one purchase leaves nothing behind for the next.
        std::filesystem::remove_all(Folders::Data());
        std::unique_ptr<PlayDriver> play;
        const auto ready = [&] {
            Diamonds().SetCount(purchase.diamonds);
            play = std::make_unique<PlayDriver>();
            OpenCollection(*play);
            // Takes the free pack out of the stash, or the purchase would use that up and leave
            // the ten diamonds alone.
            if (purchase.isWelcomePackUsed) BannersStash::RemoveOneFromStash(BannerRarity::Common);
            if (purchase.isInTreeHouse) play->Tap("ToTreeHouse");
            // Saves the preparation before the purchase begins, so it is on disk when buy runs.
            Prefs::Save();
        };
        const auto buy = [&] {
            play->Tap(purchase.tap);
            play->Wait(1.5f);
        };
        const test::KillSweep sweep = test::KillAtEveryReplacement(ready, buy, LookAtTheCollection);
        // Without at least one kill the check for losses below would pass without having tested
        // anything.
        EXPECT_GE(sweep.kills, 1);
        EXPECT_EQ(sweep.lost, 0);
    }
}

TEST(CardPacks, TheWelcomePackIsFreeAndItsSidekicksAreStillThereAfterARestart) {
    // The first part plays as an earlier run of the game. The driver after it starts anew and has
    // to find the sidekicks in what was stored.
    test::EarlierRun([] {
        PlayDriver play;
        OpenCollection(play);
        const auto pack = Pack(play, "CommonPack");
        // Remembers the ids on offer before buying, because the pack shows other cards afterwards.
        // These are the ones that must be unlocked.
        const std::vector<int> shown = pack->ItemIDs();
        const ItemViewList cards = pack->ItemViews();
        EXPECT_EQ(TextOf(play, "CommonPack/Buy/Price"), "x1");
        EXPECT_TRUE(cards[0]->ItemImage()->GetMaterial());

        play.Tap("CommonPack/Buy");
        // While the cards are being revealed, neither the close button nor the map behind can be
        // reached.
        EXPECT_FALSE(play.CanReach("Shop/Close"));
        EXPECT_FALSE(play.CanReach("Places/TibloHouse"));
        // The pack takes on new views during the reveal. The old ones are still there at this
        // moment, uncovered and enlarged over their places.
        play.Await("the new cards", [&] { return pack->ItemViews() != cards; });
        EXPECT_TRUE(play.Heard("sfx_well_done_panel"));
        EXPECT_FALSE(cards[0]->ItemImage()->GetMaterial());
        EXPECT_NEAR(cards[2]->Owner()->Position().x, play.Find("Place3")->Position().x, 0.01f);
        EXPECT_FLOAT_EQ(cards[2]->Owner()->LocalScale().x, 3.5f);
        play.UntilReachable("CommonPack/Buy");
        // The reference turns empty once the old card has been destroyed at the end of the reveal.
        EXPECT_FALSE(cards[0]);
        EXPECT_EQ(FacesUp(pack), 3);
        for (const int id : shown) EXPECT_TRUE(SidekickSystem::IsUnlocked(id));

        // The label changes from the one free pack to the price in diamonds. There are none, so
        // the next tap gives the spoken hint and opens the shop.
        EXPECT_EQ(TextOf(play, "CommonPack/Buy/Price"), "10");
        play.Tap("CommonPack/Buy");
        EXPECT_TRUE(play.Heard("collection_need_diamonds"));
        play.Tap("Shop/Close");
        play.UntilReachable("Places/TibloHouse");
    });

    PlayDriver play;
    OpenCollection(play);
    EXPECT_EQ(SidekickSystem::GetUnlockedNumber(), 3);
    EXPECT_EQ(TextOf(play, "CommonPack/Buy/Price"), "10");
    play.Tap("ToTreeHouse");
    for (const auto& friendOrToy : play.Find("TreeHouse")->Children()) {
        // Taps the children that have a seat. The three unlocked sidekicks answer with their own
        // sounds, and the ones still locked stay silent.
        if (friendOrToy->Find("Seat")) play.Tap(friendOrToy);
    }
    EXPECT_EQ(std::ranges::count_if(play.Sounds(), [](const auto& name) { return name.starts_with("sidekick_"); }), 3);
    EXPECT_TRUE(play.Heard("collection_bell"));
    EXPECT_FALSE(play.Heard("collection_pinata"));
    play.Back();
    play.UntilReachable("Places/TibloHouse");
}

TEST(CardPacks, ThePacksFlyInWithTheSideOnesFaceDown) {
    test::SkipTutorial();
    PlayDriver play;
    play.Start("Map");
    play.Tap("CollectionButton");
    int sideFaces = 0;
    play.Await("the packs in their places", [&] {
        // This runs repeatedly while waiting, and at first the packs may not exist yet. Keeping
        // the maximum catches a side card that is face up for just a moment during the flight.
        if (play.Exists("RarePack")) {
            sideFaces = std::max({sideFaces, FacesUp(Pack(play, "RarePack")), FacesUp(Pack(play, "UncommonPack"))});
        }
        return play.CanReach("CommonPack/Buy");
    });
    EXPECT_EQ(sideFaces, 0);
    play.Wait(1.f);
    EXPECT_EQ(FacesUp(Pack(play, "CommonPack")), 3);
    EXPECT_EQ(FacesUp(Pack(play, "RarePack")), 0);
}

TEST(CardPacks, SwipeShuffleBuyAndSkipTheReveal) {
    // The 32 diamonds are exactly enough for one shuffle and the rare pack, so the counter reads 0
    // after both.
    Diamonds().SetCount(32);
    PlayDriver play;
    OpenCollection(play);
    const Vec3 mapCamera = Camera::Main()->Owner()->Position();
    const auto common = Pack(play, "CommonPack"), rare = Pack(play, "RarePack");

    // A drag of 0.6 units is too short to change packs, and the common one stays in the middle.
    // The later drag of 1.5 units brings the rare one there.
    Swipe(play, 0.6f);
    EXPECT_TRUE(common->IsInteractable());
    EXPECT_FALSE(play.CanReach("RarePack/Buy"));
    Swipe(play, 1.5f);
    EXPECT_NEAR(rare->Owner()->Position().x, 0.f, 0.01f);
    EXPECT_FALSE(common->IsInteractable());
    EXPECT_EQ(FacesUp(common), 0);
    EXPECT_EQ(FacesUp(rare), 3);
    // Dragging also moves the map, so the camera behind the collection must be where it was.
    EXPECT_EQ(Camera::Main()->Owner()->Position(), mapCamera);

    const auto oldCard = rare->ItemViews()[0];
    play.Tap("RarePack/Shuffle");
    // By now the old cards are turned over. A second later new ones lie face up, the old ones are
    // destroyed, and nothing has been unlocked by it.
    play.Wait(0.7f);
    EXPECT_EQ(FacesUp(rare), 0);
    play.Wait(1.f);
    EXPECT_FALSE(oldCard);
    EXPECT_EQ(FacesUp(rare), 3);
    EXPECT_EQ(SidekickSystem::GetUnlockedNumber(), 0);

    play.Tap("RarePack/Buy");
    EXPECT_EQ(TextOf(play, "Diamonds/Count"), "0");
    play.Wait(2.f);
    // This tap comes too early to end the reveal. The one after the next second does end it, and
    // the button is back within 0.6 seconds.
    play.Tap(play.AtShare(0.5f, 0.5f));
    play.Wait(1.f);
    EXPECT_FALSE(play.CanReach("RarePack/Buy")) << "a tap skipped cards that were still flying";
    play.Tap(play.AtShare(0.5f, 0.5f));
    play.UntilReachable("RarePack/Buy", 0.6f);
    EXPECT_EQ(SidekickSystem::GetUnlockedNumber(), 3);
    EXPECT_TRUE(play.Heard("Collect"));
}

TEST(CardPacks, AStashEmptiedByAnotherPackIsNoLongerOffered) {
    Diamonds().SetCount(10);
    PlayDriver play;
    OpenCollection(play);
    // The stash changes while the screen is already open, so the label must follow and the
    // purchase must cost ten diamonds instead of using a free pack.
    BannersStash::RemoveOneFromStash(BannerRarity::Common);
    EXPECT_EQ(TextOf(play, "CommonPack/Buy/Price"), "10");
    play.Tap("CommonPack/Buy");
    EXPECT_EQ(Diamonds().Count(), 0);
    EXPECT_EQ(SidekickSystem::GetUnlockedNumber(), 3);
}

TEST(CardPacks, AToyIsBoughtOnceAndTheScreenMayCloseUnderItsDiamonds) {
    Diamonds().SetCount(89);
    PlayDriver play;
    OpenCollection(play);
    play.Tap("ToTreeHouse");
    EXPECT_EQ(TextOf(play, "Unicorn/PriceTag/Amount"), "100");
    play.Tap("Pinata");
    // The shade is gone as soon as the toy is bought, while its price tag stays for the animation
    // and disappears later.
    EXPECT_FALSE(play.Exists("Pinata/Body/Picture/Shade"));
    EXPECT_TRUE(play.Exists("Pinata/PriceTag"));
    play.Wait(1.3f);
    EXPECT_FALSE(play.Exists("Pinata/PriceTag"));
    play.Tap("Pinata");
    EXPECT_EQ(play.TimesHeard("collection_pinata"), 1);

    play.Tap("Kitten");
    play.Tap("Bubbles");
    EXPECT_TRUE(play.Heard("collection_need_diamonds"));
    // The screen closes shortly after the kitten is bought. Its price must still be taken in full.
    play.Back();
    play.Wait(2.f);
    // The pinata and the kitten cost 60 of the 89 diamonds together. The 29 left were too few for
    // the bubbles.
    EXPECT_EQ(Diamonds().Count(), 29);
    // Drops the values in memory, so the checks below see what was really saved.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Content Item - sidekick-1"), 1);
    EXPECT_FALSE(Prefs::HasKey("Content Item - toy-bubbles"));
}

TEST(CardPacks, APackBoughtAsItSlidesAwayStillShowsItsSidekicks) {
    PlayDriver play;
    OpenCollection(play);
    const auto pack = Pack(play, "CommonPack");
    const ItemViewList cards = pack->ItemViews();
    play.Drag(play.AtShare(0.5f, 0.5f), play.AtShare(0.4f, 0.5f));
    // Waits just long enough for the pack to be on its way to the side when it is bought. Side
    // packs lie face down, yet the bought cards must be showing their faces.
    play.Wait(0.35f);
    play.Tap("CommonPack/Buy");
    play.Await("the new cards", [&] { return pack->ItemViews() != cards; });
    for (const auto& card : cards) EXPECT_TRUE(card->FrameImage()->Owner()->IsActiveInHierarchy());
}
