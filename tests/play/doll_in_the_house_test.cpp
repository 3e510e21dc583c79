// A doll's day in Tiblo's house, by touch.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/interaction/dolls/house/character_state_machine.h"
#include "game/interaction/dolls/house/falling_character_on_floor.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "tests/game/interaction/dolls/playroom.h"
#include "tests/support/earlier_run.h"

using namespace engine;
using namespace Game::Character::StateMachine;

namespace {

// The height at which the doll stands, the same on both floors of the house.
constexpr float kGround = -3.9f;

// Holds the doll under test and a running record of her events. It is also an Object so that it
// can be named as the subscriber when Note attaches a handler.
class DollInTheHouse : public testing::Test, public Object {
protected:
    void SetUp() override { TutorialKeys::MarkComplete(); }

    void OpenDrawer() {
        play.Tap("OpenButton");
        play.Wait(0.7f);
    }
    /// Presses the first card, and keeps the finger down.
    void PullOutDoll() {
        // The doll is looked up by her card's id before the card is pressed, because the handlers
        // must be in place when that press raises the first event. Afterwards the finger is still
        // down, so a LetGoAt or a release has to follow.
        OpenDrawer();
        const auto panel = play.Find<CharacterPanel>();
        const auto card = panel->CharacterCards().front();
        doll = GetService<ICharacterProvider>()->GetCharacter(card->UniqId);
        const auto drag = doll->GetComponent<CharacterDrag>();
        Note(panel->OnTakePers, "taken");
        Note(drag->OnStartMoving, "picked");
        Note(drag->OnClickUpCharacterDrag, "released");
        Note(drag->OnStopMoving, "stopped");
        Note(drag->EnterInPanel, "panel");
        Note(doll->GetComponent<FallingCharacterOnFloor>()->OnMoveComplete, "landed");
        play.Press(card);
    }
    template <class... Args>
    void Note(Event<Args...>& event, std::string what) {
        // The handler takes no arguments, whatever the event passes, so one helper serves events
        // of different signatures. The space after each word is part of the record and of the
        // strings compared with it.
        event += {this, [this, what] { _events += what + " "; }};
    }
    // Hands over the record and empties it, so a check sees just what happened since the previous
    // one. Calling it twice in a row gives an empty string the second time.
    std::string Events() { return std::exchange(_events, ""); }

    // Needs a finger already down on the doll. The wait after the release leaves time for a fall
    // and for the pose that follows.
    void LetGoAt(Vec2 world) {
        play.MoveTo(play.AtWorld(world));
        play.Wait(0.1f);
        play.Release();
        play.Wait(1.2f);
    }
    void CarryTo(Vec2 world) {
        play.Press(doll);
        LetGoAt(world);
    }
    std::string Pose() const { return doll->GetComponent<Animator>()->CurrentClip()->name; }
    Vec2 Place() const { return doll->Owner()->Position(); }

    test::PlayDriver play;
    Ref<RandomCharacter> doll;

private:
    std::string _events;
};

}  // namespace

TEST_F(DollInTheHouse, IsDroppedSeatedGivenACupcakeAndPutAway) {
    play.Start("TibloHouseFirstFloor");
    PullOutDoll();
    play.MoveTo(play.AtWorld({-3.5f, -2}));
    EXPECT_EQ(Pose(), "Held");
    LetGoAt({-3.5f, -2});
    // Coming from a card she is "taken" and not "picked". Let go over bare floor, she also has to
    // land.
    EXPECT_EQ(Events(), "taken released stopped landed ");
    EXPECT_NEAR(Place().y, kGround, 0.02f);
    EXPECT_EQ(Pose(), "Idle2");
    EXPECT_EQ(play.TimesHeard("SFX_put_character"), 1);

    CarryTo({-0.9f, -1});
    // The seat catches her, so there is no "landed". She becomes a child of the seat and sits
    // within 0.01 of its position.
    EXPECT_EQ(Events(), "picked released stopped ");
    EXPECT_EQ(Pose(), "SitDown");
    EXPECT_LT(glm::distance(Place(), Vec2(doll->Owner()->Parent()->Position())), 0.01f);
    EXPECT_TRUE(play.Heard("SFX_character_to_furniture"));

    const auto hand = doll->Owner()->FindDeep("HandPoint"), cupcake = play.Find("Cupcake");
    play.Drag(cupcake, hand, 1.f);
    play.Wait(1.f);
    EXPECT_EQ(cupcake->Parent(), hand);

    CarryTo({-3.5f, -2});
    EXPECT_EQ(Events(), "picked released stopped landed ");
    EXPECT_EQ(Pose(), "Idle1");
    // The cupcake must stay in her hand through the carrying and the fall.
    EXPECT_EQ(cupcake->Parent(), hand);

    // The drawer may still be open from the start, so it is tapped only if what lies in it cannot
    // be reached.
    if (!play.CanReach("AddCharacter")) OpenDrawer();
    play.Drag(doll, "Drawer/List");
    // Over the list the drag ends in "panel", with neither "stopped" nor "landed". She is then
    // switched off, and her card is the last one.
    EXPECT_EQ(Events(), "picked released panel ");
    EXPECT_FALSE(doll->Owner()->IsActiveSelf());
    EXPECT_EQ(play.Find<CharacterPanel>()->CharacterCards().back()->UniqId, doll->UniqID());
}

TEST_F(DollInTheHouse, GoesToBedAndGetsUpAgain) {
    play.Start("TibloHouseSecondFloor");
    PullOutDoll();
    LetGoAt({-2.5f, -1});
    EXPECT_EQ(Pose(), "Sleep");
    EXPECT_TRUE(play.Exists("EyesClosed"));

    // By the head, which lies far from where she stands.
    play.Press(play.AtWorld(doll->Owner()->FindDeep("Face")->Position()));
    LetGoAt({2.5f, -2.5f});
    EXPECT_EQ(Pose(), "Idle1");
    EXPECT_NEAR(Place().y, kGround, 0.02f);
    // Besides looking right, she must have let go of the bed in her own state.
    EXPECT_FALSE(doll->GetComponent<CharacterStateMachine>()->CharacterInZone);
}

TEST_F(DollInTheHouse, IsFoundInHerChairOrBedAndCanGetUp) {
    const struct {
        const char *scene, *pose;
        Vec2 over, away;
    } places[] = {{"TibloHouseFirstFloor", "SitDown", {-0.9f, -1}, {-3.5f, -2}},
                  {"TibloHouseSecondFloor", "Sleep", {-2.5f, -1}, {2.5f, -2.5f}}};
    for (const auto& place : places) {
        // The first run leaves her in place and the second starts the scene anew, so she can be
        // there only if her place was kept.
        test::EarlierRun([&] {
            play.Start(place.scene);
            PullOutDoll();
            LetGoAt(place.over);
        });
        test::EarlierRun([&] {
            play.Start(place.scene);
            play.Wait(1.f);
            // No card is pulled in this run, so the doll has to be set here before Pose, Place or
            // LetGoAt can be used.
            doll = play.Find<CharacterStateMachine>()->GetComponent<RandomCharacter>();
            EXPECT_EQ(Pose(), place.pose);
            EXPECT_LT(glm::distance(Place(), Vec2(doll->Owner()->Parent()->Position())), 0.01f);
            play.Press(play.AtWorld(doll->Owner()->FindDeep("Face")->Position()));
            LetGoAt(place.away);
            EXPECT_EQ(Pose(), "Idle1");
            EXPECT_NEAR(Place().y, kGround, 0.02f);
        });
    }
}

TEST_F(DollInTheHouse, DancesOnTheMatAndIsNeverLeftHangingByIt) {
    play.Start("TibloHouseFirstFloor");
    // Brought in from the hall, so that the camera need not scroll and no seat lies on the way.
    const Vec2 mat{5.5f, kGround}, away{3.f, -2};
    play.Find("DanceMat")->SetPositionXY(mat);
    // Compares both ways, so a dance that fails to stop is caught as well as one that fails to
    // start. On the mat she is moved to its middle: let go at x 5.8, she must end at 5.5.
    const auto expectDancing = [&](bool dancing) {
        EXPECT_EQ(Pose() == "Joi", dancing);
        EXPECT_EQ(play.Exists("DanceMat/Cloud1"), dancing);
        EXPECT_NEAR(Place().x, dancing ? mat.x : away.x, 0.02f);
        EXPECT_NEAR(Place().y, kGround, 0.02f);
    };
    PullOutDoll();
    LetGoAt(away);

    // Let go just over the mat, and then from high enough to fall onto it.
    for (const float height : {0.8f, 3.f}) {
        SCOPED_TRACE(height);
        CarryTo(mat + Vec2(0.3f, height));
        expectDancing(true);
        CarryTo(away);
        expectDancing(false);
    }

    // Held over the mat for a while but not released there, then carried off: the mat must not
    // keep her or leave her dancing.
    play.Press(doll);
    play.MoveTo(play.AtWorld(mat + Vec2(0.f, 0.5f)));
    play.Wait(0.5f);
    LetGoAt(away);
    expectDancing(false);

    // The scene changes while she is on the mat, so the change itself is the test here.
    CarryTo(mat + Vec2(0.f, 0.5f));
    play.Enter("TibloHouseSecondFloor");
}

TEST_F(DollInTheHouse, NothingSticksAfterASecondFingerAReleaseOffScreenOrASceneChange) {
    play.Start("TibloHouseFirstFloor");
    const auto drags = GetService<IDragService>();
    PullOutDoll();
    play.MoveTo(play.AtWorld({-3.5f, -2}));
    // Finger 1 touches another card while finger 0 holds the doll. It must raise no event and
    // leave her held.
    InputFeed::Press(play.PointOf(play.Find<CharacterPanel>()->CharacterCards().front()), 1);
    play.Step(3);
    InputFeed::Release(1);
    play.Step(3);
    EXPECT_EQ(Events(), "taken ");
    EXPECT_EQ(Pose(), "Held");

    // Shares of 1.3 and -0.3 lie 30% of the height beyond the two edges of the screen.
    for (const Vec2& edge : {Vec2(0.2f, 1.3f), Vec2(0.2f, -0.3f)}) {
        play.MoveTo(play.AtShare(edge.x, edge.y));
        play.Release();
        play.Wait(3.f);
        EXPECT_FALSE(drags->GetCurrentDrag());
        EXPECT_TRUE(play.Find<CharacterPanel>()->GetComponentInChildren<ScrollView>()->IsEnabled());
        // She may have stayed in the room or gone back to the panel, and either is accepted. Both
        // branches leave the finger down on her, for the next edge or for the scene change below.
        if (doll->Owner()->IsActiveSelf()) {
            play.Press(doll);
        } else {
            play.Press(play.Find<CharacterPanel>()->CharacterCards().back());
        }
    }

    play.MoveTo(play.AtWorld({-3.5f, -2}));
    // The scene goes away under a finger that is still down, and the release comes in the new one.
    // The drag must have ended, and a new doll must be able to be pulled out as usual.
    play.Enter("TibloHouseSecondFloor");
    play.Release();
    EXPECT_FALSE(drags->GetCurrentDrag());
    PullOutDoll();
    LetGoAt({2.5f, -2.5f});
    EXPECT_NEAR(Place().y, kGround, 0.02f);
}
