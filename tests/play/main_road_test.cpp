/*
 * Plays the doll house and the town map by touch and then looks at the scene, the stored settings
 * and the sounds heard. Each test owns a PlayDriver, and the settings it needs are written after
 * that driver is made and before the scene that uses them is opened. Small helpers skip the
 * tutorial, pull a doll off her card and carry her, so a test reads as a row of gestures with
 * waits between them. The waits matter: a check made straight after a drag would catch the doll or
 * thing still on its way.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/map/house_button.h"
#include "game/interaction/dolls/house/character_state_machine.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "tests/play/steps/town_steps.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"

using namespace engine;
using namespace Game::Character::StateMachine;
using test::PlayDriver;

namespace {

// The tutorial is marked complete before the start, as the scene that opens may already act on it.
// With no scene named, the game opens at the main menu.
void StartInFreePlay(PlayDriver& play, const std::string& scene = "") {
    TutorialKeys::MarkComplete();
    play.Start(scene);
}

/// Pulls the first doll off her card and lets go of her at a place in the world.
Ref<CharacterStateMachine> BringDollTo(PlayDriver& play, Ref<SceneObject> place) {
    // The button is tapped only when no card can be reached, so a second call with the panel still
    // open leaves it open.
    if (!play.CanReach(play.Find<CharacterCard>())) play.Tap("OpenButton");
    play.Wait(0.7f);
    play.Drag(play.Find<CharacterCard>(), play.AtWorld(place->Position()));
    play.Wait(1.f);
    // The doll listed last is taken for the new one. The list must not be empty here, so the drag
    // has to have made a doll.
    return FindAll<CharacterStateMachine>().back();
}

void Carry(PlayDriver& play, Ref<CharacterStateMachine> doll, Vec2 to) {
    // She is gripped one unit above her position, because that lies at her feet: a standing doll
    // has the height of the ground.
    play.Drag(play.AtWorld(Vec2(doll->Owner()->Position()) + Vec2(0.f, 1.f)), play.AtWorld(to));
    play.Wait(1.5f);
}

void GoToLivingRoom(PlayDriver& play) {
    StartInFreePlay(play);
    ASSERT_EQ(play.Scene(), "MainMenu");
    play.Tap("Play");
    play.UntilScene("Map");
    Visit(play, "Places/TibloHouse", "TibloHouseMap");
    play.Tap("LivingRoom");
    play.UntilScene("TibloHouseFirstFloor");
}

}  // namespace

TEST(MainRoad, ADollIsSeatedAndIsStillThereAfterARestart) {
    // The first visit runs in a process of its own, so only what it stored can reach the second
    // one below.
    test::EarlierRun([] {
        PlayDriver play;
        GoToLivingRoom(play);
        EXPECT_TRUE(BringDollTo(play, play.Find("Sofa0/Seat2"))->IsIn<SittingCharacterState>());
        play.Tap("Home");
        play.UntilScene("TibloHouseMap");
        play.Tap("Home");
        play.UntilScene("Map");
        // Heard once in the whole first run and not at all in the second: that it was spoken
        // outlasts the restart.
        EXPECT_EQ(play.TimesHeard("nar_tb_zv-25"), 1);
        play.Quit();
    });

    PlayDriver play;
    GoToLivingRoom(play);
    play.Wait(1.f);
    const auto dolls = FindAll<CharacterStateMachine>();
    // Exactly one, so she was neither lost nor made twice. It must hold before the first entry is
    // read.
    ASSERT_EQ(dolls.size(), 1u);
    EXPECT_NEAR(dolls[0]->Owner()->Position().x, play.Find("Sofa0/Seat2")->Position().x, 0.1f);
    EXPECT_FALSE(play.Heard("nar_tb_zv-25"));
}

TEST(TiblosHouse, ASeatIsKeptWhenTheDollIsJiggledAndFreedWhenSheLeaves) {
    PlayDriver play;
    StartInFreePlay(play, "TibloHouseFirstFloor");
    const auto seat = play.Find("Sofa0/Seat");
    const auto first = BringDollTo(play, seat);
    // Let go half a unit above her own seat, she drops back onto exactly the same point.
    Carry(play, first, Vec2(seat->Position()) + Vec2(0.f, 0.5f));
    EXPECT_TRUE(first->IsIn<SittingCharacterState>());
    EXPECT_EQ(first->Owner()->Position(), seat->Position());

    Carry(play, first, {-5.f, -1.f});
    EXPECT_TRUE(first->IsIn<IdleCharacterState>());
    EXPECT_NEAR(first->Owner()->Position().y, play.Find("Ground")->Position().y, 0.01f);

    BringDollTo(play, seat);
    // A seated doll is a child of her seat. One child that is not the first doll shows that the
    // seat was given up and taken anew.
    ASSERT_EQ(seat->ChildCount(), 1);
    EXPECT_NE(seat->Child(0), first->Owner());
}

TEST(TiblosHouse, ADollSleepsUpstairsAndIsCountedUntilSheGoesBackOnHerCard) {
    PlayDriver play;
    StartInFreePlay(play, "TibloHouseSecondFloor");
    EXPECT_TRUE(BringDollTo(play, play.Find("Bed0/Mattress"))->IsIn<SleepCharacterState>());
    play.Tap("Floor3");
    play.UntilScene("TibloHouseThirdFloor");
    // The plate marks a floor with a doll on it, seen here from another floor: one sleeps on the
    // second and none is on the third.
    EXPECT_TRUE(play.Exists("Floor2/Plate"));
    EXPECT_FALSE(play.Exists("Floor3/Plate"));

    play.Tap("Floor2");
    play.UntilScene("TibloHouseSecondFloor");
    play.Tap("OpenButton");
    play.Wait(1.f);
    // Dropped on the list she goes back to her card, and the plate of her floor must go with her.
    play.Drag(play.Find<CharacterStateMachine>(), "List");
    play.Tap("Floor1");
    play.UntilScene("TibloHouseFirstFloor");
    EXPECT_FALSE(play.Exists("Floor2/Plate"));
}

TEST(TiblosHouse, AThingWigglesAtATapLandsOnATableAndALampLights) {
    PlayDriver play;
    StartInFreePlay(play, "TibloHouseFirstFloor");
    const auto cake = play.Find("Cupcake");
    play.Tap(cake);
    float widest = 0.f;
    // The widest swing of thirty frames is kept, since a single frame could catch the cake just as
    // it passes upright.
    for (int frame = 0; frame < 30; ++frame, play.Step())
        widest = std::max(widest, std::abs(cake->LocalEulerAngles().z));
    EXPECT_GT(widest, 5.f) << "a tap must be seen as well as heard";
    play.Wait(1.f);
    EXPECT_NEAR(cake->LocalEulerAngles().z, 0.f, 0.01f);

    play.Drag(cake, play.AtWorld({-2.8f, 1.f}));
    play.Wait(1.5f);
    // What a thing lies on becomes its parent, so the parent tells the ground from the table top.
    EXPECT_EQ(cake->Parent()->Name(), "Ground");
    play.Drag(cake, play.AtWorld({4.f, 1.f}));
    play.Wait(1.5f);
    EXPECT_EQ(cake->Parent(), play.Find("Table0/Top"));

    play.Tap("Lamp0");
    play.Wait(0.6f);
    EXPECT_EQ(play.Find("Lamp0/Lit")->GetComponent<SpriteRenderer>()->color.a, 1.f);
}

TEST(TiblosHouse, EveryFloorIsReachedFromTheCutAwayAndSurvivesAToddler) {
    PlayDriver play;
    StartInFreePlay(play);
    // The stored number does not follow the floors: the bathroom on the second floor has 2, the
    // playroom on the third has 1.
    const struct {
        const char *room, *scene;
        int index;
    } rooms[] = {{"Kitchen", "TibloHouseFirstFloor", 0},
                 {"Bathroom", "TibloHouseSecondFloor", 2},
                 {"Playroom", "TibloHouseThirdFloor", 1}};
    for (const auto& [room, scene, index] : rooms) {
        play.Enter("TibloHouseMap");
        play.Tap(room);
        play.UntilScene(scene);
        // The default of -1 tells a key that was not written from the kitchen, whose number is 0.
        EXPECT_EQ(Prefs::GetInt("RoomSelect", -1), index);
        // With the Hud hidden, nothing on it can take the random touches meant for the room.
        play.Find("Hud")->SetActive(false);
        play.Monkey(15.f);
        play.Wait(3.f);
    }
}

TEST(TownMap, ASwipeOverAPlaceIsNoTapAndOnlyTheFirstTapCounts) {
    PlayDriver play;
    StartInFreePlay(play, "Map");
    const Vec2 house = play.PointOf("Places/TibloHouse");
    play.Drag(house, house - Vec2(150.f, 0.f));
    // Long enough for a swipe wrongly taken as a tap to have opened the house.
    play.Wait(3.f);
    ASSERT_EQ(play.Scene(), "Map");

    play.Tap("Places/TibloHouse");
    play.Tap("Places/PlayerHouse");
    play.Wait(0.8f);
    // Checked while the map is still open, as the camera and both places go with its scene.
    EXPECT_NEAR(Camera::Main()->Owner()->Position().x, play.Find("Places/TibloHouse")->Position().x, 1.f);
    play.UntilScene("TibloHouseMap");
}

TEST(TownMap, SeasonsGoRound) {
    PlayDriver play;
    StartInFreePlay(play, "Map");
    for (const char* tree : {"tree_autumn", "tree_winter", "tree_summer"}) {
        // The sky is read anew before each tap, so every season is compared with the one just
        // before it.
        const Color sky = Camera::Main()->backgroundColor;
        play.Tap("Season");
        EXPECT_EQ(play.Find("Land/Tree")->GetComponent<SpriteRenderer>()->sprite->Name(), tree);
        EXPECT_NE(Camera::Main()->backgroundColor, sky);
    }
}

TEST(TownMap, TheIdleHintPulsesTheNearestPlaceWithoutMakingItGrow) {
    PlayDriver play;
    StartInFreePlay(play, "Map");
    const auto house = play.Find("Places/TibloHouse");
    play.Await("the hint", [&] { return house->LocalScale().x > 1.05f; });
    // A pulse that started from the size the last one left would creep past 1.08 within this
    // minute.
    EXPECT_FALSE(play.RunUntil([&] { return house->LocalScale().x > 1.08f; }, 60.f));
    play.Tap(play.AtShare(0.5f, 0.97f));
    EXPECT_EQ(house->LocalScale().x, 1.f);
}

TEST(TownMap, TheTourLeavesOnlyTheNextPlaceToTap) {
    PlayDriver play;
    play.Start();
    const struct {
        int step;
        const char* place;
        Scenes scene;
    } tours[] = {{-1, "Salon", Scenes::BeautySalonRework},
                 {7, "Supermarket", Scenes::Supermarket},
                 {11, "PlayerHouse", Scenes::HouseTutorial}};
    for (const auto& [step, place, scene] : tours) {
        // A step of -1 leaves the progress of a fresh start alone; the other rounds jump ahead in
        // the tutorial.
        if (step >= 0) Prefs::SetInt(TutorialKeys::kStep, step);
        play.Enter("Map");
        const auto button = play.Find(std::string("Places/") + place)->GetComponent<HouseButton>();
        EXPECT_FALSE(button->isInteractive());
        play.Await("the end of the tour", [&] { return button->isInteractive(); });
        EXPECT_TRUE(play.CanReach(button));
        EXPECT_EQ(button->TargetScene(), scene);
        EXPECT_EQ(std::ranges::count_if(FindAll<HouseButton>(), [](auto other) { return other->isInteractive(); }), 1);
        // Leaving for another scene makes the next round open the map anew and begin its tour from
        // the start.
        play.Enter("TibloHouseMap");
    }
    EXPECT_EQ(play.TimesHeard("nar_tb_zv-2-1"), 1);
}

TEST(TownMap, AStoredFlagShowsTheWayToTheSupermarket) {
    PlayDriver play;
    Prefs::SetInt("CameraMapMovingKey", 1);
    StartInFreePlay(play, "Map");
    play.Tap("Places/TibloHouse");
    play.Wait(3.f);
    play.Tap("Places/Supermarket");
    EXPECT_EQ(play.Scene(), "Map");
    // The key is gone after one visit, so the way is shown once.
    EXPECT_FALSE(Prefs::HasKey("CameraMapMovingKey"));
}
