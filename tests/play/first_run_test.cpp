/*
 * Plays the tutorial with simulated taps, drags and scrubs, and checks the stored step, the coins,
 * the dolls and the voice lines that result. A test either launches and plays on, or stores a step
 * and opens the salon, which reaches a late stage without playing the earlier ones. Many moves
 * take their target from the hint on screen, so the guide is tried along with the game. Tests for
 * other screen shapes set the size before a scene opens.
 */
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/panels/panel_controller.h"
#include "game/salon/hub/scene_transition.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/play/steps/hand_watcher.h"
#include "tests/play/steps/tutorial_steps.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_game.h"

using namespace engine;

namespace {

class FirstRun : public test::TutorialSteps {
protected:
    // The step has to be stored before the salon opens, or the scene would start without it.
    void StartAt(int step) {
        Prefs::SetInt(TutorialKeys::kStep, step);
        play.Start(kSalon);
    }
    /// Watches the hand carry something, and does the same. The finger stays down.
    void CopyTheHand() {
        // Read before the wait, because the hand leaves this point as it moves.
        const Vec2 from = Hint();
        const auto hand = play.Find<Zelvaro::Finger>()->Owner();
        // A scale of zero marks the end of the move. The hand then still stands at its goal, which
        // is read before the finger goes down.
        play.Await("the end of the hand's move", [&] { return hand->LocalScale().x == 0.f; });
        const Vec2 to = play.AtWorld(hand->Position());
        play.Press(from);
        play.MoveTo(to);
        // The finger is held still for a moment, in which the hand must hide itself; it may not go
        // on pointing while the child is carrying.
        play.Wait(0.1f);
        EXPECT_FALSE(hand->IsActiveSelf());
    }
};

TEST_F(FirstRun, LeadsFromAnEmptyFolderThroughTheWholeTownToFreePlay) {
    Launch();
    PlayUntil("Map", 7);
    EXPECT_EQ(Purse().Coins(), 30);
    // The order is stored as a count and keys numbered from 0, so four goods fill 0 to 3 and key 4
    // must be absent.
    EXPECT_EQ(Prefs::GetInt("OrderSupermarket"), 4);
    EXPECT_EQ(Prefs::GetString("OrderSupermarket0"), "green_apple");
    EXPECT_EQ(Prefs::GetString("OrderSupermarket3"), "watermelon");
    EXPECT_FALSE(Prefs::HasKey("OrderSupermarket4"));
    const auto& dolls = test::SavedDolls().Containers;
    EXPECT_EQ(Prefs::GetInt("CurrentCharacterBeautySalon"), dolls.back().UniqID());
    EXPECT_EQ(dolls.back().PositionOnBeautySalon, Vector3Data());

    PlayToTheEnd();
    play.Wait(10.f);
    EXPECT_TRUE(TutorialKeys::IsComplete());
    EXPECT_FALSE(Prefs::HasKey("OrderSupermarket"));
    EXPECT_EQ(Purse().Coins(), 50);
    for (const int line : {1, 2, 3, 4, 5, 7, 8, 17, 9, 10, 11, 14, 15, 16, 18, 19, 20, 21, 24, 25, 26})
        EXPECT_EQ(play.TimesHeard("nar_tb_zv-" + std::to_string(line)), 1) << line;
    Visit(play, "Places/PlayerHouse", "PlayerHouseFirstFloor");
}

/// A scene of the tutorial, and the step that is stored when it opens.
struct Stop {
    std::string scene;
    int step;
};

// In the order of play. Two neighbours may share a step, as Dressing and Supermarket do with 7, so
// a run killed in the first must still find its way to the second.
const Stop kStops[] = {{"Map", -1},
                       {"CharacterSelect", 0},
                       {"BeautySalonRework", 1},
                       {"HairSalon", 2},
                       {"BeautySalonRework", 4},
                       {"Dressing", 7},
                       {"Supermarket", 7},
                       {"BeautySalonRework", 9},
                       {"Paint", 11},
                       {"HouseTutorial", 11},
                       {"Map", TutorialKeys::kFinishedStep}};

TEST_F(FirstRun, EndsThoughTheGameIsKilledAtEveryStoredStep) {
    // Empty on the first lap, when no run has been killed yet and there is no step to compare.
    std::optional<int> storedAtKill;
    for (const Stop& stop : kStops) {
        SCOPED_TRACE(fmt::format("on the way to {} at step {}", stop.scene, stop.step));
        test::EarlierRun(
            [&] {
                Launch();
                if (storedAtKill) {
                    // Launching alone must neither lose nor advance the step that the killed run
                    // left.
                    EXPECT_EQ(StoredStep(), *storedAtKill);
                }
                PlayUntil(stop.scene, stop.step);
            },
            test::Ending::Kill);
        // The laps build on one another, so a failed one ends the test here instead of failing
        // again at every later stop.
        ASSERT_FALSE(HasFailure());
        storedAtKill = stop.step;
    }
    Launch();
    EXPECT_EQ(play.Scene(), "Map");
    EXPECT_TRUE(TutorialKeys::IsComplete());
    EXPECT_TRUE(test::SavedDolls().Find(5)) << "her own doll";
    // After eleven killed runs there is still no doll under the next id.
    EXPECT_FALSE(test::SavedDolls().Find(6));
    EXPECT_EQ(Purse().Coins(), 20) << "only the hair was finished, and it is paid for once";
}

TEST_F(FirstRun, AfterTheShoppingComeTheNailsAndThenTheWayHome) {
    StartAt(9);
    PlayUntil(kSalon, 11);
    play.Wait(5.f);
    // The silence is checked after five seconds with the prize uncollected; the same line must
    // then come once the prize is taken.
    EXPECT_FALSE(play.Heard("nar_tb_zv-19")) << "not over the win panel";
    CollectPrize();
    play.Await("Tiblo", [&] { return play.Heard("nar_tb_zv-19"); });
    EXPECT_FALSE(play.Exists("GoOut"));
    LeaveByFrontDoor();
    EXPECT_EQ(StoredStep(), 11);
}

TEST_F(FirstRun, NothingButTheNextThingAnswersDuringTheWelcome) {
    play.Start(kSalon);
    const auto panel = play.Find<PanelController>();
    play.Tap("OpenButton");
    // Tapped right after the start, before any hint was followed, so the tap must have opened
    // nothing.
    EXPECT_FALSE(panel->IsShown() || play.Exists("Hud/Home") || play.Exists("Mirror"));

    // This is the one tap that is asked for, and it opens the panel. The four actions after it are
    // all out of turn and must change neither the scene nor the panel, nor bring a doll in.
    play.Tap(Hint());
    play.Wait(0.7f);
    play.Tap("AddCharacter");
    play.Tap("OpenButton");
    play.Tap(play.AtShare(0.5f, 0.9f));
    play.Drag(play.Find<CharacterCard>(), play.AtShare(0.5f, 0.7f));
    // The point is not needed; the call waits for the hand, which must still come after the
    // mischief.
    Hint();
    EXPECT_EQ(play.Scene(), kSalon);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(FindFirst<DollyBeautySalon>());
}

TEST_F(FirstRun, TheCardPanelOpensOnlyOnceTibloHasAskedForTheTap) {
    play.Start(kSalon);
    const auto panel = play.Find<PanelController>();
    play.Await("her request", [&] { return play.Heard("nar_tb_zv-4"); });
    // Her request has begun but is not over, so this tap comes too early. The 0.6 seconds after it
    // are the same as after the good tap below, which shows that they are enough for the panel to
    // open.
    play.Wait(1.1f);
    play.Tap("OpenButton");
    play.Wait(0.6f);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(play.Heard("nar_tb_zv-5"));

    Hint();
    EXPECT_FALSE(test::game::IsSpeaking()) << "the hand comes once she has finished";
    play.Tap("OpenButton");
    play.Wait(0.6f);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(play.Heard("nar_tb_zv-5"));
}

TEST_F(FirstRun, TheLastCardAndTheDoorAreInReachOnANarrowScreen) {
    Screen::SetSize(960, 720);
    StartAt(0);
    MakeDoll();
    BringDollIn();
    TakeDollTo("HairDoor", "HairSalon");
}

/// A phone held upright, and the widest of phones.
class FirstRunInAWindow : public FirstRun, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FirstRunInAWindow, LeadsToFreePlay) {
    Screen::SetSize(GetParam().first, GetParam().second);
    Launch();
    PlayToTheEnd();
    play.Wait(10.f);
    EXPECT_TRUE(TutorialKeys::IsComplete());
}

// The name is built from the size, such as 720x1280, because GoogleTest takes only letters, digits
// and underscores in it.
INSTANTIATE_TEST_SUITE_P(Shapes, FirstRunInAWindow, testing::Values(std::pair{720, 1280}, std::pair{1680, 720}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });

TEST_F(FirstRun, ATapOnTheNewCardIsNotYetAPullIntoTheRoom) {
    Screen::SetSize(960, 720);
    StartAt(0);
    MakeDoll();
    // Tapping the card where the hand points must leave step 1 in place; pulling the doll in is
    // what stores step 2.
    for (int taps = 0; taps < 2; ++taps) {
        play.Tap(Hint());
        play.Wait(1.f);
        EXPECT_FALSE(FindFirst<DollyBeautySalon>());
        EXPECT_EQ(StoredStep(), 1);
    }
    BringDollIn();
    EXPECT_EQ(StoredStep(), 2);
    TakeDollTo("HairDoor", "HairSalon");
}

TEST_F(FirstRun, OnlyTheRightDoorKeepsTheDoll) {
    StartAt(2);
    // Put at a known x, so that the check below can tell that the doll really was dropped at this
    // door.
    play.Find("NailDoor")->SetPosition({11.f, -3.9f, 0.f});
    play.Find("HairChair")->SetActive(false);
    play.Tap("Onward/Arrow");
    const auto doll = play.Find<DollyBeautySalon>();
    Hint();

    play.Drag(doll, "NailDoor");
    // Asserted first: had the drag missed the door, a doll that is still interactive would prove
    // nothing.
    ASSERT_EQ(doll->Owner()->Position().x, 11.f);
    EXPECT_TRUE(doll->isInteractive());

    play.Drag(doll, "HairDoor");
    play.Wait(0.5f);
    EXPECT_FALSE(doll->isInteractive());
    EXPECT_FALSE(FindFirst<Zelvaro::Finger>() || play.Exists("HairDoor/Outline"));
    play.UntilScene("HairSalon");
}

TEST_F(FirstRun, AToddlerCannotLoseTheWay) {
    StartAt(2);
    // Random taps could otherwise hit the quit button and end the run.
    play.Find("QuitButton")->Parent()->SetActive(false);
    // The doors stay shut meanwhile, so that the mischief is all done in the salon.
    play.Find("HairDoor")->SetActive(false);
    play.Monkey(40.f);
    play.Wait(3.f);
    // The door is inactive by now and is looked up through its room.
    play.Find("HairRoom")->Find("HairDoor")->SetActive(true);
    // The random taps may have used the arrow already, so it is tapped only if it is still there.
    if (play.Exists("Onward/Arrow")) play.Tap("Onward/Arrow");
    play.Wait(1.f);
    play.Drag(play.Find<DollyBeautySalon>(), "HairDoor");
    play.UntilScene("HairSalon");
}

TEST_F(FirstRun, AChildWhoOnlyCopiesTheHandGetsThroughTheHairAndTheNails) {
    StartAt(2);
    TakeDollTo("HairDoor", "HairSalon");
    play.Tap(Hint());
    play.Wait(0.5f);
    play.Tap(Hint());
    for (int tools = 0; tools < 4; ++tools) {
        CopyTheHand();
        // The finger is still down from the copied move, so the tool is scrubbed without being
        // picked up again.
        play.Scrub("HairArea", 8.f);
        play.Release();
    }
    for (int curlers = 0; curlers < 4; ++curlers) {
        CopyTheHand();
        play.Release();
    }
    CopyTheHand();
    play.Scrub("HairArea", 4.f);
    play.Release();
    play.UntilScene(kSalon);
    EXPECT_EQ(play.TimesHeard("hint_curlers"), 1);

    play.Enter("NailSalonPrepare");
    // One move for the cream and five each for the file and the clippers make 11.
    constexpr int kCreamFileAndClippers = 1 + 5 + 5;
    for (int moves = 0; moves < kCreamFileAndClippers; ++moves) {
        CopyTheHand();
        play.Release();
    }
    play.Rub(Hint(), 1.2f);
    play.UntilScene("Paint");

    TutorialKeys::MarkComplete();
    play.Enter("NailSalonPrepare");
    // Once the tutorial is complete the hand must stay away: the wait has to run its full ten
    // seconds in vain.
    EXPECT_FALSE(play.RunUntil([] { return static_cast<bool>(FindFirst<Zelvaro::Finger>()); }, 10.f));
}

TEST_F(FirstRun, AChildWhoOnlyFollowsTheHandDoesTheHair) {
    StartAt(2);
    TakeDollTo("HairDoor", "HairSalon");
    const auto brush = play.Find("Brush");
    // At most 20 hints are followed, so a guide that repeats itself cannot keep the test going for
    // ever.
    for (int hints = 0; hints < 20; ++hints) {
        const auto shown = test::WatchTheHand(play);
        if (!shown) break;
        // A way that starts within 80 of the active brush is taken for the dyeing, the last thing
        // to be copied here.
        const bool dyeing =
            brush->IsActiveInHierarchy() && glm::distance(shown->way.front(), play.PointOf(brush)) < 80.f;
        test::DoAsShown(play, *shown);
        play.Release();
        if (dyeing) break;
    }
    play.UntilScene(kSalon);
    EXPECT_EQ(StoredStep(), 4);
}

TEST_F(FirstRun, TheHandWaitsForAToolThatIsStillSlidingIn) {
    StartAt(2);
    TakeDollTo("HairDoor", "HairSalon");
    play.Tap(Hint());
    play.Wait(0.5f);
    play.Tap(Hint());
    const auto hand = play.Find("Helper")->Child(0);
    const auto isShown = [&] { return hand->IsActiveInHierarchy() && hand->LocalScale().x > 0.f; };
    play.Await("the hand on the shower", isShown);

    const auto tray = play.Find("ShowerTray");
    const Vec3 dock = tray->Position();
    tray->SetPosition(dock + Vec3(4.f, 0.f, 0.f));
    tween::Move(tray, dock, 3.f).SetEase(Ease::Linear);
    // The hand was showing a moment ago. Without these two steps the next check could still see it
    // and fail at once.
    play.Step(2);
    // 2.8 seconds end just short of the tray's 3 second slide; the 1.5 seconds after that reach
    // past it.
    EXPECT_FALSE(play.RunUntil(isShown, 2.8f)) << "a hand on a moving tool points where it no longer is";
    play.Await("the hand once the tray is in", isShown, 1.5f);
    EXPECT_EQ(hand->Position(), play.Find("Shower")->Position());
}

TEST_F(FirstRun, AStepPastTheLastStagePlaysNothing) {
    StartAt(13);
    EXPECT_FALSE(play.Find("Tutorial")->GetComponent<SceneController>()->CurrentStage());
}

}  // namespace
