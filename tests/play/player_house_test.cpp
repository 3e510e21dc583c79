// Furnishing the player's house, by touch.

#include <gtest/gtest.h>

#include <cmath>

#include "core/ads/ads_interop.h"
#include "core/analytics/analytics_front.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/features/camera/scrolling_cameras.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/editor/editor_item_parts.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/house/editor/item_panel.h"
#include "game/house/interior/interior_item_factory.h"
#include "game/house/interior/interior_item_so.h"
#include "game/house/interior/room.h"
#include "game/house/locks/house_button_purchase_handler.h"
#include "game/house/locks/shopping_service.h"
#include "game/house/map/house_button.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/hints/hint_hand.h"
#include "services/ads/ads_manager.h"
#include "tests/support/earlier_run.h"
#include "tests/support/kill_sweep.h"
#include "tests/support/play_driver.h"

using namespace engine;
using Kind = TypeInteriorItem;

namespace {

constexpr const char* kFirstEditor = "PlayerHouseFirstFloorCreator";
// Two world points in the middle room, one in the zone of its wall and one in that of its floor. A
// piece let go in the zone that is not its own is thrown away.
constexpr Vec2 kOnWall{-1.f, 2.5f};
constexpr Vec2 kOnFloor{-1.f, -4.f};

// Adds the gestures of the furniture editor to the driver. Pull and LetGoAt are the two halves of
// one drag, with the finger down in between; Put joins them, and CanPull only asks whether a piece
// would come.
class Decorator : public test::PlayDriver {
public:
    void StartFreePlay(const std::string& scene) {
        // Must come before Start, so that the scene already finds the tutorial done when it loads.
        TutorialKeys::MarkComplete();
        Start(scene);
    }
    void Go(const std::string& button, const std::string& scene) {
        Tap(button);
        UntilScene(scene);
    }
    // Without a kind the tab shows the one it was last left on, or its first.
    void Open(const std::string& room, const std::string& kind = "") {
        Tap(room + "Tab");
        Wait(0.4f);
        if (!kind.empty()) Tap(room + "Kinds/" + kind);
        Step(2);
    }
    // Looks the list up at each call, because opening another tab or kind changes the icons.
    // Places count from 0.
    Ref<InteriorPanelElement> Icon(int place) { return Find<InteriorItemPanelUI>()->PanelElements().at(place); }
    /// Moves the finger from an icon by so many pixels, and says whether a piece came out. The finger stays down.
    bool Pull(int place, Vec2 by = {-60.f, 0.f}) {
        // A piece has come out when there are more of them than before, whichever kind it is.
        const std::size_t before = FindAll<EditorBaseItem>().size();
        const Vec2 from = PointOf(Icon(place));
        Press(Icon(place));
        MoveTo(from + by, 0.f);
        Step(2);
        return FindAll<EditorBaseItem>().size() > before;
    }
    // Expects the finger to be down already, as Pull or Press leaves it.
    void LetGoAt(Vec2 world) {
        MoveTo(AtWorld(world));
        Wait(0.1f);
        Release();
        Wait(0.5f);
    }
    void Put(int place, Vec2 world) {
        // In gtest a fatal failure leaves only the function it stands in, so the test itself goes
        // on after a Put that brought nothing out.
        ASSERT_TRUE(Pull(place));
        LetGoAt(world);
    }
    bool CanPull(int place) {
        const bool cameOut = Pull(place);
        // Let go in either case, so that no finger is still down at the next gesture.
        Release();
        Wait(0.5f);
        return cameOut;
    }
    void ScrollToEnd() {
        // Each swipe covers 0.65 of the screen's height, so three make almost two screens; the
        // wait lets the list come to rest before an icon is tapped.
        for (int swipe = 0; swipe < 3; ++swipe) Drag(AtShare(0.92f, 0.1f), AtShare(0.92f, 0.75f));
        Wait(1.5f);
    }
    Ref<Room> MiddleRoom() { return Find("MiddleRoom")->GetComponent<Room>(); }
    /// In the house of the tutorial, which offers a single piece at a time.
    void TapTheHintedTab() {
        Await("the hand", [] { return static_cast<bool>(FindFirst<Zelvaro::Finger>()); });
        // The tab is taken from where the hand points, so the tests need not know which comes
        // next. With a single icon in the list, place 0 is the only one to put.
        Tap(AtWorld(Find<Zelvaro::Finger>()->Owner()->Position()));
        Wait(0.35f);
        EXPECT_EQ(FindAll<InteriorPanelElement>().size(), 1u);
    }
};

// Stored as the tutorial's step before the start, it makes the house on the map lead to
// HouseTutorial.
constexpr int kHouseStep = 11;

// The first match, or null when there is none; the tests use the null to tell that a piece is
// gone.
Ref<BaseInteriorItem> Piece(Kind kind, int index) {
    for (const auto& piece : FindAll<BaseInteriorItem>()) {
        if (piece->Type == kind && piece->Index == index) return piece;
    }
    return nullptr;
}

long Chairs() {
    return std::ranges::count_if(FindAll<BaseInteriorItem>(),
                                 [](const auto& piece) { return piece->Type == Kind::Chair; });
}

// The piece must exist, as its owner is read without a check.
Vec2 PlaceOf(Kind kind, int index) {
    return Piece(kind, index)->Owner()->Position();
}

// A reference into the live progress, so setting coins here changes what the game itself spends
// from.
CoinsBank& Purse() {
    return GetService<IPersistentProgressService>()->Progress().Player.CoinsBank;
}

}  // namespace

TEST(PlayerHouse, EveryFloorAndItsEditorIsReachedFromTheMapAndLeftAgain) {
    Decorator play;
    play.StartFreePlay("Map");
    // Swipes until the house comes into view. The finger goes against the direction sought: for a
    // house to the right of the middle it moves from 0.5 to 0.2.
    while (!play.CanReach("Places/PlayerHouse")) {
        const bool isToTheRight = play.PointOf("Places/PlayerHouse").x > play.AtShare(0.5f, 0.f).x;
        play.Drag(play.AtShare(0.5f, 0.1f), play.AtShare(isToTheRight ? 0.2f : 0.8f, 0.1f));
        play.Wait(1.f);
    }
    play.Go("Places/PlayerHouse", "PlayerHouseFirstFloor");
    // The first floor comes last because the walk begins on it, so every button really changes the
    // floor.
    for (const auto& [button, floor] : {std::pair{"Floor2", "Second"}, {"Floor3", "Third"}, {"Floor1", "First"}}) {
        const std::string scene = fmt::format("PlayerHouse{}Floor", floor);
        play.Go(button, scene);
        const std::size_t pieces = FindAll<BaseInteriorItem>().size();
        EXPECT_GT(pieces, 0u);
        for (int visit = 0; visit < 2; ++visit) {
            play.Go("Hud/Edit", scene + "Creator");
            EXPECT_EQ(FindAll<EditorBaseItem>().size(), pieces);
            play.Go("Hud/Done", scene);
            EXPECT_EQ(FindAll<BaseInteriorItem>().size(), pieces) << "a visit has added to the saved furniture";
        }
    }
    play.Go("Hud/Home", "Map");
}

TEST(PlayerHouse, IsFoundAsItWasLeftAfterARestart) {
    test::EarlierRun([] {
        Decorator play;
        play.StartFreePlay(kFirstEditor);
        play.Open("LivingRoom", "ArmChair");
        play.Put(2, {6.f, -2.f});
        play.Drag(play.AtWorld({-4.f, 2.f}), play.AtWorld({4.f, 1.f}));
        // A tap selects the bed, and the bin then takes away whatever is selected.
        play.Tap(Piece(Kind::Bed, 0));
        play.Tap("Bin");
        play.Wait(0.5f);
        play.Open("Wall");
        play.Put(2, kOnWall);
        play.Open("Wall", "Floor");
        play.Put(2, kOnFloor);
        play.Go("Hud/Done", "PlayerHouseFirstFloor");
    });
    // The second run sets nothing up, so all it finds was kept by the first: a piece added, one
    // moved, one thrown away, a wallpaper and a floor.
    Decorator play;
    play.Start("PlayerHouseFirstFloor");
    EXPECT_NEAR(PlaceOf(Kind::ArmChair, 2).x, 6.f, 0.1f);
    EXPECT_LT(glm::distance(PlaceOf(Kind::Painting, 0), {4.f, 1.f}), 0.1f);
    EXPECT_FALSE(Piece(Kind::Bed, 0));
    EXPECT_EQ(play.MiddleRoom()->GetWall()->WallIndex, 2);
    EXPECT_EQ(play.MiddleRoom()->GetFloor()->FloorIndex, 2);
}

TEST(PlayerHouse, KeepsAVisitThatEndsWithTheWindowClosedOrHidden) {
    for (const auto ending : {test::Ending::Quit, test::Ending::Kill}) {
        // Each way of ending starts from an empty folder, or the second would pass on what the
        // first has saved.
        std::filesystem::remove_all(Folders::Data());
        test::EarlierRun(
            [&] {
                Decorator play;
                play.StartFreePlay(kFirstEditor);
                // The bed costs 40, so 45 - 40 = 5 coins must be left in the next run.
                Purse().SetCoins(45);
                play.Open("BedRoom");
                play.Tap(play.Icon(1));
                play.Put(1, {3.f, -2.f});
                play.Open("Wall");
                // The wallpaper is out of the list but not let go when the run ends.
                ASSERT_TRUE(play.Pull(2));
                // A kill gives no chance to save, so the pause that comes with a hidden window has
                // to do it. The run that quits gets no such pause.
                if (ending == test::Ending::Kill) Application::SetPaused(true);
            },
            ending);
        test::EarlierRun([] {
            Decorator play;
            play.Start(kFirstEditor);
            EXPECT_EQ(Purse().Coins(), 5);
            EXPECT_NEAR(PlaceOf(Kind::Bed, 1).x, 3.f, 0.1f);
            EXPECT_FALSE(Piece(Kind::Wall, 2)) << "the wallpaper in her hand has become furniture";
        });
    }
}

TEST(PlayerHouse, ADollSitsOnTheSofaThatTheChildPutThere) {
    Decorator play;
    play.StartFreePlay("PlayerHouseThirdFloorCreator");
    play.Open("LivingRoom");
    play.Put(2, {3.f, -1.6f});
    play.Go("Hud/Done", "PlayerHouseThirdFloor");
    play.Tap("OpenButton");
    play.Wait(0.7f);
    play.Press(play.Find<CharacterCard>());
    // Let go a whole unit left of where the sofa was put and a little higher, and the doll must
    // still find her seat.
    play.LetGoAt({2.f, -1.f});
    play.Wait(1.f);
    EXPECT_TRUE(play.Find<RandomCharacter>()->Owner()->IsChildOf(Piece(Kind::Sofa, 2)->Owner()));
}

// With no finger down the view skips its look under the finger, but only once a glide is over.
TEST(PlayerHouse, TheViewGlidesOnAfterASwipeAndThenRests) {
    Decorator play;
    play.StartFreePlay("PlayerHouseFirstFloor");
    play.Wait(1.f);
    const auto viewX = [] { return Camera::Main()->Owner()->Position().x; };
    const float before = viewX();
    play.Press(play.AtShare(0.9f, 0.5f));
    // Half a screen in a single jump, followed by one frame and the release, so the finger is
    // still fast when it lifts.
    play.MoveTo(play.AtShare(0.4f, 0.5f), 0.f);
    play.Step(1);
    play.Release();
    const float atRelease = viewX();
    play.Wait(0.5f);
    const float glided = viewX();
    EXPECT_GT(atRelease, before);
    // The view has to travel more than a unit after the finger is gone, which only the glide can
    // do.
    EXPECT_GT(glided, atRelease + 1.f);
    play.Wait(1.5f);
    const float settled = viewX();
    play.Wait(0.5f);
    // Compared exactly, since a view at rest must not creep at all.
    EXPECT_EQ(viewX(), settled);
}

// A finger that came down while the view was switched off is no swipe, however far it is from where the last swipe
// began.
TEST(PlayerHouse, AFingerDownBeforeTheViewIsSwitchedOnMovesNothing) {
    Decorator play;
    play.StartFreePlay("PlayerHouseFirstFloor");
    play.Wait(1.f);
    const auto viewX = [] { return Camera::Main()->Owner()->Position().x; };
    // Every swipe goes the way that has room, wherever the view was left.
    const float away = viewX() > 0.f ? 0.1f : -0.1f;
    // Leaves the middle of the screen as the place where the last swipe began.
    play.Drag(play.AtShare(0.5f, 0.5f), play.AtShare(0.5f + away, 0.5f));
    play.Wait(2.f);
    const float rested = viewX();
    const auto swipe = Camera::Main()->Owner()->GetComponent<Game::Features::Camera::SwipeCamera>();
    swipe->SetEnabled(false);
    // With a view right of the centre, away is 0.1, so this finger comes down at 0.9, far from the
    // old start at 0.5, and then moves to 0.8. Measured from the old start that would be a long
    // swipe.
    play.Press(play.AtShare(0.5f + 4.f * away, 0.5f));
    play.Step(2);
    swipe->SetEnabled(true);
    play.Step(5);
    play.MoveTo(play.AtShare(0.5f + 3.f * away, 0.5f), 0.f);
    play.Step(5);
    EXPECT_EQ(viewX(), rested);
    play.Release();

    play.Drag(play.AtShare(0.5f, 0.5f), play.AtShare(0.5f + 2.f * away, 0.5f));
    play.Wait(1.f);
    EXPECT_GT(std::abs(viewX() - rested), 1.f) << "the next press swipes";
}

TEST(PlayerHouse, EveryRowOfTheCatalogueHasAButtonAndCanBeMade) {
    Decorator play;
    play.StartFreePlay(kFirstEditor);
    const auto factory = GetService<IInteriorItemFactory>();
    // The buttons of closed tabs are inactive, and a search without them would miss most kinds.
    const auto buttons = FindAll<ButtonObjectInterior>(Inactive::Include);
    std::set<std::string> ids;
    std::map<Kind, int> rows;
    for (const auto& row : GetService<IStaticDataService>()->InteriorItems()) {
        SCOPED_TRACE(row->PaidConfig.Index);
        ++rows[row->Type];
        // Insert reports false for an id that is already there, so two rows with one id fail here.
        EXPECT_TRUE(ids.insert(row->PaidConfig.Index).second);
        EXPECT_EQ(std::ranges::count(buttons, row->Type, &ButtonObjectInterior::TypeInteriorItem), 1);
        EXPECT_TRUE(factory->CreateEditorInteriorItem(row->Type, row->Index, Vec3(0.f))->Visual()->sprite);
        // A wallpaper or a floor is worn by the room, as WallIndex and FloorIndex show, and is not
        // set out as a piece of its own.
        if (row->Type == Kind::Wall || row->Type == Kind::Floor) continue;
        EXPECT_TRUE(factory->CreatePlayInteriorItem("", row->Type, row->Index, Vec3(0.f)));
    }
    // A kind without rows reads as 0 and fails. With at least three rows in each, places 0 to 2
    // can be used for any kind.
    for (const Kind kind : EnumValues<Kind>()) EXPECT_TRUE(kind == Kind::None || rows[kind] >= 3) << EnumName(kind);
}

TEST(FurnitureEditor, OnlyAPullToTheLeftBringsAPieceOutAndATabRemembersItsKind) {
    Decorator play;
    play.StartFreePlay(kFirstEditor);
    play.Open("Kitchen", "Chair");
    // One goes as far up as left, one goes right and one is too short. The pull further down, 25
    // to the left and only 10 up, does bring the chair out.
    for (const Vec2& by : {Vec2(-25.f, 25.f), Vec2(40.f, 0.f), Vec2(-15.f, 0.f)}) {
        EXPECT_FALSE(play.Pull(0, by));
        play.Release();
        play.Wait(1.f);
    }
    EXPECT_TRUE(play.Pull(0, {-25.f, 10.f}));
    play.LetGoAt(kOnFloor);
    EXPECT_FALSE(play.CanReach("List"));

    play.Open("BedRoom");
    EXPECT_EQ(play.Icon(0)->Type(), Kind::Bed);
    // No kind is named here, so the chairs show that the kitchen kept its kind while the bedroom
    // was open.
    play.Open("Kitchen");
    EXPECT_EQ(play.Icon(0)->Type(), Kind::Chair);
    play.Tap(play.AtWorld(kOnWall));
    play.Wait(0.5f);
    EXPECT_FALSE(play.CanReach("List"));
}

// However many pieces a floor's save holds, every one is set out, and the editor hands out more: the piece the child
// places is there the next time. A record naming a row the catalogue no longer has sets nothing out and stays saved.
TEST(FurnitureEditor, SetsOutEverySavedPieceAndHandsOutMore) {
    Decorator play;
    play.StartFreePlay("Map");
    auto& saved = GetService<IPersistentProgressService>()->Progress().Interior.FindOrAdd("PlayerHouseFirstFloor");
    const std::size_t furnished = saved.DataItems.size();
    // No row has the index 99, so this record stands for a piece that can no longer be made.
    saved.AddElement({"gone", {0.f, -4.f, 0.f}, Kind::Bed, 99});
    constexpr std::size_t kBeds = 250;
    for (std::size_t piece = 0; piece < kBeds; ++piece) {
        // The beds are spread over x from -16 to 16 and then start over: bed 40 stands at -16 + 40
        // % 33 = -9. Each has its own name, as records are told apart by it.
        saved.AddElement({fmt::format("bed-{}", piece), {-16.f + piece % 33, -4.f, 0.f}, Kind::Bed, 0});
    }
    play.Enter(kFirstEditor);
    // The 250 beds are there on top of the furniture, and the record without a row has added
    // nothing.
    ASSERT_EQ(FindAll<BaseInteriorItem>().size(), furnished + kBeds);
    play.Open("Kitchen", "Chair");
    ASSERT_TRUE(play.Pull(0));
    play.LetGoAt(kOnFloor);

    play.Enter("PlayerHouseFirstFloor");
    EXPECT_EQ(FindAll<BaseInteriorItem>().size(), furnished + kBeds + 1);
    EXPECT_EQ(Chairs(), 2) << "the chair of the first furnishing and the one just placed";
    EXPECT_EQ(GetService<IPersistentProgressService>()
                  ->Progress()
                  .Interior.FindOrAdd("PlayerHouseFirstFloor")
                  .DataItems.size(),
              furnished + kBeds + 2)
        << "the gone row's record too";
}

// A save from before a floor was furnished, or a damaged one, may hold no record of it; the floor is then bare, but
// what the child puts on it or up on its walls is hers as on any other floor.
TEST(FurnitureEditor, APiecePlacedOnAFloorTheSaveHoldsNoRecordOfIsThereTheNextTime) {
    Decorator play;
    play.StartFreePlay("Map");
    // Done from the map, before the floor is entered, so that the editor meets a save without the
    // record.
    std::erase_if(GetService<IPersistentProgressService>()->Progress().Interior.InteriorSceneSaved,
                  [](const auto& floor) { return floor.SceneName == "PlayerHouseFirstFloor"; });
    play.Enter(kFirstEditor);
    play.Open("Kitchen", "Chair");
    play.Put(0, kOnFloor);
    // Only the new chair: the floor has come up bare, without its first furnishing.
    ASSERT_EQ(Chairs(), 1);
    play.Open("Wall");
    play.Put(2, kOnWall);

    // The editor is left without a tap on Done, so the pieces must have been saved without it.
    play.Enter("PlayerHouseFirstFloor");
    EXPECT_EQ(Chairs(), 1) << "the chair she placed is there";
    EXPECT_EQ(play.MiddleRoom()->GetWall()->WallIndex, 2) << "and so is the wallpaper she put up";
}

// A piece whose record lost its name is set out under a new one; going in and out again must not multiply it.
TEST(FurnitureEditor, APieceWhoseRecordLostItsNameIsSetOutOnceOnEveryVisit) {
    Decorator play;
    play.StartFreePlay("Map");
    auto& saved = GetService<IPersistentProgressService>()->Progress().Interior.FindOrAdd("PlayerHouseFirstFloor");
    saved.Clear();
    saved.AddElement({"", {-1.f, -4.f, 0.f}, Kind::Chair, 0});
    for (int visit = 0; visit < 3; ++visit) {
        // The visits go floor, map, floor. The last one has to end on the floor, where the chairs
        // are counted.
        play.Enter(visit % 2 ? "Map" : "PlayerHouseFirstFloor");
    }
    EXPECT_EQ(Chairs(), 1) << "one chair, however often the floor was visited";
}

TEST(FurnitureEditor, APieceInTheWrongZoneTurnsRedAndIsThrownAway) {
    Decorator play;
    play.StartFreePlay(kFirstEditor);
    const Ref<EditorBaseItem> bed = Piece(Kind::Bed, 0)->GetComponent<EditorBaseItem>();
    // With no red in the sprite, a tint found by dividing by its colour would be infinite. The
    // check below wants a red that is full and finite.
    bed->Visual()->color.r = 0.f;
    play.Press(bed);
    play.MoveTo(play.AtWorld(kOnWall));
    const Color tint = bed->Visual()->OwnMaterial().color;
    EXPECT_TRUE(tint.g == 0.f && tint.r >= 1.f && std::isfinite(tint.r));
    play.LetGoAt(kOnWall);
    // The reference reads false once the bed has been destroyed.
    EXPECT_FALSE(bed);

    play.Open("Wall");
    play.Put(1, kOnFloor);
    play.Open("Wall", "Floor");
    play.Put(1, kOnWall);
    EXPECT_FALSE(Piece(Kind::Wall, 1) || Piece(Kind::Floor, 1));
    // Neither drop was in its own zone, so the room still wears the first wallpaper and the first
    // floor.
    EXPECT_EQ(play.MiddleRoom()->GetWall()->WallIndex, 0);
    EXPECT_EQ(play.MiddleRoom()->GetFloor()->FloorIndex, 0);
}

TEST(FurnitureEditor, ATapSelectsOnlyThePieceInFrontAndLeavesItWhereItIs) {
    Decorator play;
    play.StartFreePlay(kFirstEditor);
    play.Open("BedRoom", "Closet");
    // Put over the bed, so that the tap below falls on both pieces.
    play.Put(0, {-3.f, -1.f});
    const Vec2 place = PlaceOf(Kind::Closet, 0);

    // Here the wardrobe is over the bed, and the release comes in the very next frame.
    play.Press(play.AtWorld({-3.f, -1.5f}));
    play.Release();
    play.Wait(0.5f);
    ASSERT_TRUE(Piece(Kind::Closet, 0) && Piece(Kind::Bed, 0));
    EXPECT_LT(glm::distance(PlaceOf(Kind::Closet, 0), place), 0.01f);
    for (const auto& piece : FindAll<EditorBaseItem>()) {
        // Only the wardrobe may have its controls open, and once the finger is up no piece keeps a
        // raised sorting order.
        EXPECT_EQ(piece->Canvas()->IsInteraction(), piece->Type == Kind::Closet);
        EXPECT_EQ(piece->Visual()->sortingOrder, 0);
    }
    // A tap beside all pieces ends the selection, and the bin goes with it.
    play.Tap(play.AtWorld({4.f, 2.5f}));
    EXPECT_FALSE(play.Exists("Bin"));
}

TEST(FurnitureEditor, APricedPieceIsRefusedWithoutCoinsAndBoughtForGoodWithThem) {
    test::EarlierRun([] {
        Decorator play;
        play.StartFreePlay(kFirstEditor);
        // One coin short of the price of 40.
        Purse().SetCoins(39);
        play.Open("BedRoom");
        play.Tap(play.Icon(1));
        EXPECT_TRUE(play.Exists("ForCoins"));
        EXPECT_TRUE(play.Heard("too_few_coins"));
        const auto tag = play.Icon(1)->Owner()->FindDeep("ForCoins");
        // The price tag shakes when the purchase is refused. It has to start within 0.2 s and hang
        // straight again after the later taps, without being left askew.
        const auto isTilted = [&] { return std::abs(tag->Rotation().z) > 0.001f; };
        EXPECT_TRUE(play.RunUntil(isTilted, 0.2f));
        play.Tap(play.Icon(1));
        EXPECT_FALSE(play.CanPull(1));
        EXPECT_FALSE(isTilted());
        EXPECT_EQ(Purse().Coins(), 39);

        Purse().SetCoins(45);
        play.Tap(play.Icon(1));
        // The first tap buys and the second must not charge again: the next run finds 45 - 40 = 5
        // coins.
        play.Tap(play.Icon(1));
        EXPECT_FALSE(play.Exists("ForCoins"));
        play.Go("Hud/Done", "PlayerHouseFirstFloor");
    });
    Decorator play;
    play.Start(kFirstEditor);
    EXPECT_EQ(Purse().Coins(), 5);
    play.Open("BedRoom");
    EXPECT_TRUE(play.CanPull(1));
}

TEST(FurnitureEditor, AKillAtAnyFileReplacementOfDoneNeitherSpendsWithoutBuyingNorLosesFurniture) {
    std::unique_ptr<Decorator> play;
    const auto buyTwoBeds = [&] {
        play = std::make_unique<Decorator>();
        play->StartFreePlay(kFirstEditor);
        Purse().SetCoins(5000);
        // Puts the coins on the disk before the sweep begins, so that a kill while they are being
        // spent can be held against a known state.
        GetService<ISaveLoadService>()->SaveAllProgress();
        play->Open("BedRoom");
        for (const int bed : {1, 2}) {
            play->Tap(play->Icon(bed));
            play->Tap(play->Icon(bed));
        }
        ASSERT_LT(Purse().Coins(), 5000);
    };
    const auto furnish = [&] {
        play = std::make_unique<Decorator>();
        play->StartFreePlay(kFirstEditor);
        play->Open("LivingRoom", "ArmChair");
        play->Put(2, {6.f, -2.f});
        play->Open("Wall");
        play->Put(2, kOnWall);
    };
    const auto tapDone = [&] {
        play->Go("Hud/Done", "PlayerHouseFirstFloor");
        play->Wait(0.5f);
    };
    // Two different lambdas cannot share one list, so both are wrapped in the same function type.
    // Each starts the sweep from an empty folder.
    for (const auto& ready : {std::function<void()>(buyTwoBeds), std::function<void()>(furnish)}) {
        std::filesystem::remove_all(Folders::Data());
        const test::KillSweep sweep = test::KillAtEveryReplacement(ready, tapDone);
        // Guards against a sweep that hardly killed at all, for which the two checks below would
        // hold without proving much.
        EXPECT_GE(sweep.kills, 4);
        EXPECT_EQ(sweep.whole, sweep.kills);
        EXPECT_EQ(sweep.lost, 0);
    }
}

TEST(FurnitureEditor, AnAdvertOpensAWallpaperOnlyWhenWatchedToItsEnd) {
    constexpr int kLastPaper = 7;
    Decorator play;
    play.StartFreePlay(kFirstEditor);
    // The advert loads in its own time, and a tap before it is ready would test something else.
    play.Await("an advert", [] { return AdsManager::IsRewardedReady(); });
    play.Open("Wall");
    play.ScrollToEnd();
    // The closed advert comes first: once the paper is open it stays so, and the other order could
    // not show a refusal.
    for (const bool isWatched : {false, true}) {
        play.Tap(play.Icon(kLastPaper));
        play.UntilReachable("AdvertCard/Close");
        if (!isWatched) play.Tap("AdvertCard/Close");
        // The advert that is not closed runs to its own end here.
        play.Await("the advert's end", [] { return !AdsInterop::isFullscreenAdVisible(); });
        play.Wait(0.5f);
        EXPECT_EQ(play.CanPull(kLastPaper), isWatched);
    }
}

TEST(HouseTutorial, TheHandLeadsThroughFourPiecesAndEndsTheFirstRun) {
    std::string logged;
    // Gathers the tutorial's events in the order they come, each followed by a space, so a step
    // that is missing, doubled or out of turn shows in one comparison.
    WEQ::AnalyticsManager::OnLogEvent += [&logged](const std::string& name, const auto& fields) {
        if (name == "Tutorial") logged += std::get<std::string>(fields.at(0).second) + " ";
    };
    Prefs::SetInt(TutorialKeys::kStep, kHouseStep);
    Decorator play;
    play.Start("Map");
    play.Wait(6.f);
    play.Go("Places/PlayerHouse", "HouseTutorial");
    const auto tapTheHintedTab = [&] { play.TapTheHintedTab(); };

    play.Open("BedRoom");
    // Only the tab the hand points at opens the list; the child's own choice does nothing yet.
    EXPECT_FALSE(play.CanReach("List"));
    tapTheHintedTab();
    // On the wall, and before the narrator has finished.
    play.Put(0, kOnWall);
    // Compared exactly: the bed goes to its appointed place wherever it was let go, even over the
    // wall.
    EXPECT_EQ(PlaceOf(Kind::Bed, 0), Vec2(-2.6f, -3.f));

    tapTheHintedTab();
    EXPECT_FALSE(play.Exists("BedPlace"));
    // This second piece belongs on the wall. Let go over the floor it does not count, and so the
    // log still holds only the bed until it is put again.
    play.Put(0, kOnFloor);
    play.Wait(2.f);
    EXPECT_EQ(logged, "HouseSetBed ");
    play.Put(0, kOnWall);

    // No other kind is offered, and closing the list does not get the child stuck.
    tapTheHintedTab();
    EXPECT_FALSE(play.CanReach("BedRoomKinds/Closet"));
    play.Tap("Shelf/Close");
    play.Wait(0.5f);
    play.Tap("ShowButton");
    play.Wait(0.5f);
    // The step goes on where it was: the same place is still marked after the list was closed and
    // opened again.
    EXPECT_TRUE(play.Exists("RugPlace"));
    play.Put(0, kOnWall);
    EXPECT_EQ(PlaceOf(Kind::Rug, 0), Vec2(1.2f, -4.f));

    tapTheHintedTab();
    play.Put(0, kOnFloor);
    // A piece that has been set stays put; dragging it away must not undo the step.
    play.Drag(play.PointOf(Piece(Kind::WashStand, 0)), play.AtWorld(kOnWall));
    EXPECT_EQ(PlaceOf(Kind::WashStand, 0), Vec2(4.2f, -3.f));

    play.UntilScene("Map");
    EXPECT_TRUE(TutorialKeys::IsComplete());
    EXPECT_EQ(logged, "HouseSetBed HouseSetWall HouseSetTable HouseSetWashStand HouseTutorialFinish TutorialFinish ");
    // What is set out in the tutorial is not thereby bought.
    EXPECT_FALSE(GetService<IShoppingService>()->ItemPurchased("Interior_WashStand_0"));
}

TEST(HouseTutorial, AKillAtAnyFileReplacementOfItsEndLosesNothing) {
    std::unique_ptr<Decorator> play;
    const auto furnishAllButTheLast = [&] {
        Prefs::SetInt(TutorialKeys::kStep, kHouseStep);
        play = std::make_unique<Decorator>();
        play->Start("Map");
        play->Wait(6.f);
        play->Go("Places/PlayerHouse", "HouseTutorial");
        play->Open("BedRoom");
        for (int piece = 0; piece < 3; ++piece) {
            play->TapTheHintedTab();
            // One point serves for all three, as the second piece belongs on the wall and the
            // others go to their own places from anywhere.
            play->Put(0, kOnWall);
        }
        // The list is already open when the sweep begins, which leaves only the last drop and the
        // end of the tutorial to be cut short.
        play->TapTheHintedTab();
    };
    const auto putTheLast = [&] {
        play->Put(0, kOnFloor);
        play->UntilScene("Map");
        play->Wait(0.5f);
    };
    const test::KillSweep sweep = test::KillAtEveryReplacement(furnishAllButTheLast, putTheLast);
    EXPECT_GE(sweep.kills, 4);
    EXPECT_EQ(sweep.whole, sweep.kills);
    EXPECT_EQ(sweep.lost, 0);
}

TEST(PlaceOnTheMap, ALockedOneIsBoughtByATapAndNotByASwipe) {
    Decorator play;
    play.StartFreePlay("Map");
    const auto handlers = FindAll<HouseButtonPurchaseHandler>();
    // Takes a place already in view, so that a tap reaches it without a swipe first.
    const auto place = *std::ranges::find_if(handlers, [&](const auto& handler) { return play.CanReach(handler); });
    GetService<IShoppingService>()->AddItemsOnScene(place,
                                                    {.Index = "shut", .IsUnlockedByDefault = false, .Price = 10});
    Purse().SetCoins(0);
    play.Tap(place);
    play.Wait(3.f);
    EXPECT_EQ(play.Scene(), "Map");
    EXPECT_TRUE(play.Exists("ForCoins"));

    Purse().SetCoins(10);
    const Vec2 start = play.PointOf(place);
    play.Press(place);
    play.MoveTo(start + Vec2(150.f, 0.f));
    // Back on the very point it started from. Comparing only press and release would take this for
    // a tap, so the way in between has to count.
    play.MoveTo(start);
    play.Release();
    play.Wait(1.f);
    EXPECT_FALSE(place->IsUnlocked);
    play.Tap(place);
    EXPECT_TRUE(place->IsUnlocked);
    EXPECT_EQ(Purse().Coins(), 0);
}

TEST(PlaceOnTheMap, OneWithoutALockEntryIsOpen) {
    Decorator play;
    play.StartFreePlay("Map");
    const auto place = play.Find<HouseButtonPurchaseHandler>();
    // Locked first, so that being open afterwards can only come from the injection, which finds no
    // lock entry for the scene it now leads to.
    place->Lock();
    place->GetComponent<HouseButton>()->SetTargetScene(Scenes::HouseTutorial);
    DiContainer::Container().TryInjectInto(place);
    EXPECT_TRUE(place->IsUnlocked && place->GetComponent<HouseButton>()->isInteractive());
}
