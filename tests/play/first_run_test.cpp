#include "engine/render/screen.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/panels/panel_controller.h"
#include "game/salon/hub/scene_transition.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/game/supermarket/shopper.h"
#include "tests/play/tutorial_steps.h"
#include "tests/support/earlier_run.h"

using namespace engine;

namespace {

class FirstRun : public test::TutorialSteps {
protected:
    void StartAt(int step) {
        Prefs::SetInt(TutorialKeys::kStep, step);
        play.Start(kSalon);
    }
    void Resume(const std::string& scene) {
        Prefs::Reload();
        play.Start();
        play.Tap("Play");
        play.UntilScene(scene);
    }
    static int Coins() { return GetService<IPersistentProgressService>()->Progress().Player.CoinsBank.Coins(); }
};

TEST_F(FirstRun, LeadsFromAnEmptyFolderToTheMapWithAShoppingList) {
    PlayUpToShopping();

    EXPECT_EQ(StoredStep(), 7);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Prefs::GetInt("OrderSupermarket"), 4);
    EXPECT_EQ(Prefs::GetString("OrderSupermarket0"), "green_apple");
    EXPECT_EQ(Prefs::GetString("OrderSupermarket3"), "watermelon");
    EXPECT_FALSE(Prefs::HasKey("OrderSupermarket4"));
    const auto& dolls = test::SavedDolls().Containers;
    EXPECT_EQ(Prefs::GetInt("CurrentCharacterBeautySalon"), dolls.back().UniqID());
    EXPECT_EQ(dolls.back().PositionOnBeautySalon, Vector3Data());
    for (const int line : {3, 4, 5, 7, 8, 17, 9})
        EXPECT_EQ(play.TimesHeard("nar_tb_zv-" + std::to_string(line)), 1) << line;
}

TEST_F(FirstRun, GoesOnAfterAKillAtEveryStoredStep) {
    const auto killedAfter = [](const std::function<void()>& run) { test::EarlierRun(run, test::Ending::Kill); };
    killedAfter([&] {
        StartFirstRun();
        Hint();
        play.SwitchAway();
    });
    killedAfter([&] {
        Resume(kSalon);
        EXPECT_EQ(StoredStep(), 0);
        MakeDoll();
    });
    killedAfter([&] {
        Resume(kSalon);
        EXPECT_EQ(StoredStep(), 1);
        BringDollIn();
        TakeDollTo("HairDoor", "HairSalon");
    });
    killedAfter([&] {
        Resume(kSalon);
        EXPECT_EQ(StoredStep(), 2);
        VisitHairSalon();
    });
    killedAfter([&] {
        Resume(kSalon);
        EXPECT_EQ(StoredStep(), 4);
        CollectPrize();
        TakeDollTo("DressDoor", "Dressing");
    });
    killedAfter([&] {
        Resume(kSalon);
        EXPECT_EQ(StoredStep(), 7);
        LeaveByFrontDoor();
        // As the supermarket's checkout does.
        Prefs::SetInt(TutorialKeys::kStep, 9);
        Prefs::Save();
    });
    killedAfter([&] {
        Resume(kSalon);
        TakeDollTo("NailDoor", "NailSalonPrepare");
    });
    Resume("Map");
    EXPECT_EQ(StoredStep(), 11);
    EXPECT_EQ(Coins(), 20);
}

TEST_F(FirstRun, TheSalonsListIsBoughtAndTheNailsComeNext) {
    PlayUpToShopping();
    GoTo("Supermarket", "Supermarket");
    test::Shopper child(play);
    child.FollowTutorial(child.List());
    play.Tap("CheckoutButton");
    child.Pay();
    play.UntilScene(kSalon);
    VisitNailSalon();
}

TEST_F(FirstRun, AfterTheShoppingComeTheNailsAndThenTheWayHome) {
    StartAt(9);
    VisitNailSalon();
    play.Wait(5.f);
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
    EXPECT_FALSE(panel->IsShown() || play.Exists("Hud/Home") || play.Exists("Mirror"));

    play.Tap(Hint());
    play.Wait(0.7f);
    play.Tap("AddCharacter");
    play.Tap("OpenButton");
    play.Tap(play.AtShare(0.5f, 0.9f));
    play.Drag(play.Find<CharacterCard>(), play.AtShare(0.5f, 0.7f));
    Hint();
    EXPECT_EQ(play.Scene(), kSalon);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(FindFirst<DollyBeautySalon>());
}

TEST_F(FirstRun, TheLastCardAndTheDoorAreInReachOnANarrowScreen) {
    Screen::SetSize(960, 720);
    StartAt(0);
    MakeDoll();
    BringDollIn();
    TakeDollTo("HairDoor", "HairSalon");
}

TEST_F(FirstRun, ATapOnTheNewCardIsNotYetAPullIntoTheRoom) {
    Screen::SetSize(960, 720);
    StartAt(0);
    MakeDoll();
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
    play.Find("NailDoor")->SetPosition({11.f, -3.9f, 0.f});
    play.Find("HairChair")->SetActive(false);
    play.Tap("Onward/Arrow");
    const auto doll = play.Find<DollyBeautySalon>();
    Hint();

    play.Drag(doll, "NailDoor");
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
    play.Find("QuitButton")->Parent()->SetActive(false);
    // The doors stay shut meanwhile, so that the mischief is all done in the salon.
    play.Find("HairDoor")->SetActive(false);
    play.Monkey(40.f);
    play.Wait(3.f);
    play.Find("HairRoom")->Find("HairDoor")->SetActive(true);
    if (play.Exists("Onward/Arrow")) play.Tap("Onward/Arrow");
    play.Wait(1.f);
    play.Drag(play.Find<DollyBeautySalon>(), "HairDoor");
    play.UntilScene("HairSalon");
}

TEST_F(FirstRun, AStepPastTheLastStagePlaysNothing) {
    StartAt(13);
    EXPECT_FALSE(play.Find("Tutorial")->GetComponent<SceneController>()->CurrentStage());
}

}  // namespace
