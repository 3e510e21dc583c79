/*
 * Checks the family characters as the content builds them, and the camera that follows a target.
 * Character tests spawn a person, set off a cue by method or trigger, and then read the animator,
 * the state viewer or the events raised by the animation. Tiblo, Lupsi and the camera controller
 * are reached through a static instance, so the object has to be spawned before it is used.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/family_states.h"
#include "game/missions/family/family_members.h"
#include "game/missions/family/follow_camera.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Characters::Tiblo;
using test::RunSeconds;
using test::Spawn;

namespace {

// Cues are looked up by name among the fields of the person, the way content refers to them. A
// person who lacks a cue is passed over, so the list can be the union of what the family can do.
TEST(Family, EveryCueThatASceneCanWireMovesItsOwner) {
    for (const char* who : {"Tiblo", "FairyTiblo", "Lupsi", "Mom", "Dad", "Grandma", "Grandpa"}) {
        for (const char* cue : {"YesAnim",
                                "NoAnim",
                                "WakeUp",
                                "Reaction",
                                "WaitToyStart",
                                "WantToy",
                                "SitPlay",
                                "Dress",
                                "Yawn",
                                "JoySand",
                                "PlaySand",
                                "SetSoapBack",
                                "SetTowelBack",
                                "SetToothPasteBack",
                                "SetToothCleanBack",
                                "SetJoy",
                                "SetTowel",
                                "Bow",
                                "CatchFlowers",
                                "DressingShoes",
                                "DressingDress",
                                "DressingHat",
                                "SitDown",
                                "HandWork",
                                "BasketCatch",
                                "Joy",
                                "SetTapFruitAnim"}) {
            // A new person is made for every cue and destroyed at once afterwards, so that the
            // pose left by one cue cannot make the next one pass.
            const auto person = Instantiate(Resources::LoadTemplate<Character>(std::string("Family/") + who));
            const Fields fields = Fields::Of(*person);
            if (const auto* method = fields.FindMethod(cue)) {
                method->call({});
                // Gives the animator time to act on the cue. Still being in Idle afterwards means
                // that the cue leads nowhere.
                test::RunFrames(2);
                EXPECT_NE(person->Animator->CurrentState().name, "Idle") << who << " " << cue;
            }
            DestroyImmediate(person->Owner());
        }
    }
}

TEST(Family, TibloRaisesTheEventsThatTheGamesWaitFor) {
    Spawn("{from: Family/Tiblo}");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"No", {"OnEndNoAnimation"}},  {"A_Appearance", {"SeatToAttractionPlace", "ActivateAttraction"}},
        {"Magic", {"fairy_particle"}}, {"JoyConfetti", {"Confetti"}},
        {"PlaySand", {"SandDust"}},
    };
    // The keys are compared as a list, so their order counts: for A_Appearance the seat event must
    // come before the attraction is activated.
    for (const auto& [trigger, keys] : cases) {
        std::vector<std::string> raised;
        for (const std::string& key : keys) {
            Tiblo::instance->AnimationEventHandler->AddEventOnceExecution(key,
                                                                          [&raised, key] { raised.push_back(key); });
        }
        Tiblo::instance->Animator->SetTrigger(trigger);
        RunSeconds(2.f);
        EXPECT_EQ(raised, keys);
    }

    Tiblo::instance->JoySand();
    RunSeconds(2.f);
    // Two seconds are enough for the joy to play out, so it is found as the previous state and
    // Idle as the current one.
    EXPECT_EQ(Tiblo::instance->StateViewer->GetPrevState<TibloState>(), TibloState::Joy);
    EXPECT_EQ(Tiblo::instance->StateViewer->GetState<TibloState>(), TibloState::Idle);
}

// The first laugh is asked for while he stands, the second while he holds toy 2. Neither that one
// nor Reaction may pull him out of Playing. Clearing the play ID is what lets the same call work.
TEST(Family, TibloOnlyLaughsSittingAndWithoutAToy) {
    Spawn("{from: Family/Tiblo}");
    Tiblo& tiblo = *Tiblo::instance;
    tiblo.SitLaugh();
    tiblo.Sit(true);
    tiblo.SitPlay(2);
    tiblo.SitLaugh();
    tiblo.Reaction();
    RunSeconds(0.1f);
    EXPECT_EQ(tiblo.StateViewer->GetState<TibloState>(), TibloState::Playing);
    tiblo.ClearPlayID();
    tiblo.SitLaugh();
    RunSeconds(0.1f);
    EXPECT_EQ(tiblo.Animator->CurrentState().name, "SitLaugh");
}

TEST(Family, TheBowStaysOnItsSideThroughTurns) {
    const auto bow = Spawn("{from: Family/Lupsi}")->FindDeep("Bow");
    const Affine before = bow->LocalToWorld();
    for (int turn = 0; turn < 2; ++turn) {
        Characters::Lupsi::instance->FlipCharacter();
        // A point away from the origin is compared, because a mirrored bow would still have its
        // origin in the same place. The first turn checks the flipped pose and the second the way
        // back.
        EXPECT_EQ(bow->LocalToWorld().Point(Vec2(1.f, 1.f)), before.Point(Vec2(1.f, 1.f)));
    }
}

// The controller reference is taken from the static instance, so the object that sets it must stay
// declared above it.
class FollowCamera : public testing::Test {
protected:
    Ref<SceneObject> object = Spawn("{at: [0, 0, -10], Camera: {}, Quorvel.CameraController: {m_XOffset: -3}}");
    Quorvel::CameraController& controller = *Quorvel::CameraController::instance;
};

TEST_F(FollowCamera, CatchesUpButStaysAboveTheGround) {
    controller.SetTarget(Spawn("{at: [10, -4]}"));
    RunSeconds(3.f);
    // The offset of -3 is subtracted, which puts the camera at 13 for a target at 10. The target's
    // y of -4 is held at 0, and the camera keeps its own z of -10.
    EXPECT_LT(glm::distance(object->Position(), {13.f, 0.f, -10.f}), 0.01f);
    controller.m_Target->SetPositionXY({10.f, 2.f});
    RunSeconds(3.f);
    EXPECT_NEAR(object->Position().y, 2.f, 0.01f);
}

TEST_F(FollowCamera, ZoomsAtAnEvenPace) {
    int done = 0;
    controller.Zoom(3.f, 2.f, [&] { ++done; });
    RunSeconds(1.f);
    // Half of the time covers half of the way, and 4 is the middle between 5 and 3.
    EXPECT_NEAR(Camera::Main()->orthographicSize, 4.f, 0.04f);
    EXPECT_EQ(done, 0);
    RunSeconds(1.1f);
    // The view already has this size, so the callback must run within the call itself. No frame
    // passes before the count is checked.
    controller.Zoom(3.f, 2.f, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(FollowCamera, KeepsTheViewWithinTheBorders) {
    // At twice as wide as high, an orthographic size of 5 shows 10 to either side and 5 up and
    // down.
    Screen::SetSize(1000, 500);
    const auto near = [](Vec3 found, Vec2 expected) { return glm::distance(found, Vec3(expected, -10.f)) < 1e-3f; };
    // The view's edge has to stop at the border, so x is 20 - 10 = 10 and y is -8 + 5 = -3.
    EXPECT_TRUE(near(controller.SetToBorder({99.f, -99.f}, {-20.f, -8.f}, {20.f, 8.f}, true, true), {10.f, -3.f}));
    // Here the view reaches 2 up and down and so 4 to either side, giving 20 - 4 = 16. With the
    // last argument false, the y of -99 is not used.
    EXPECT_TRUE(near(controller.SetToBorder({99.f, -99.f}, {-20.f, -8.f}, {20.f, 8.f}, 2.f, false), {16.f, 0.f}));
    // Vertical borders 2 apart cannot hold a view 10 high. The limits cross, -1 + 5 = 4 against 1
    // - 5 = -4, and the one from the lower border wins.
    EXPECT_TRUE(near(controller.SetToBorder({0.f, 1.f}, {30.f, -1.f}, {90.f, 1.f}, true, true), {0.f, 4.f}));
}

}  // namespace
