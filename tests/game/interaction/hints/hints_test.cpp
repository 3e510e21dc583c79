/*
 * Runs the pointing-hand hints at three levels and checks when the hand is shown, where it is and
 * which clip it plays. The lowest level is a single hand that repeats a gesture or swipes. Above
 * it, a FingerTutorial plays a chain of steps with a finger taken from FingerManager and gives it
 * back at the end. The static helpers show a finger after a delay and must clean up when they are
 * hidden or when the scene changes.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/hints/finger_manager.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/hints/primitives.h"
#include "game/interaction/hints/simple_hints.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;
using std::make_shared;
using WEQ_Tutorials::FingerTutorial;

namespace {

constexpr Vec3 kHere{0, 0, 0}, kThere{3, -3, 0};

bool IsShown(const FingerTutorial& hint) {
    return hint.GetFinger()->Owner()->IsActiveSelf();
}

TEST(HintHand, RepeatsEveryTwoSecondsAtItsOwnSizeUntilHidden) {
    const auto hand = test::Spawn("{from: Hints/Hand, scale: 0.8}");
    const auto finger = hand->GetComponent<Zelvaro::Finger>();
    finger->ShowRepeatly(FingerAnimation::Shake, 2);
    // A second call replaces the first, so the two must not run side by side.
    finger->ShowRepeatly(FingerAnimation::Tap, 2);
    // The waits add up to checks at 1.5, 1.8 and 2.2 s: the hand vanishes shortly before its 2 s
    // round ends and is back in the next one.
    for (const auto& [seconds, isShown] : {std::pair{1.5f, true}, {0.3f, false}, {0.4f, true}}) {
        test::RunSeconds(seconds);
        EXPECT_EQ(hand->IsActiveSelf(), isShown);
    }
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 0.8f);

    finger->Hide();
    // Without Hide the hand would be in a visible part of its round by now, 4.7 s after the start.
    test::RunSeconds(2.5f);
    EXPECT_FALSE(hand->IsActiveSelf());
}

TEST(HintHand, HasEveryGesture) {
    const auto hand = test::Spawn("{from: Hints/Hand}");
    const auto finger = hand->GetComponent<Zelvaro::Finger>();
    // The gesture names double as clip names, so a new enum value without a clip fails here.
    for (const auto gesture : EnumValues<FingerAnimation>()) {
        finger->Show(gesture, Zelvaro::Finger::kNoWaiting);
        test::RunFrames(2);
        const auto animator = hand->GetComponentInChildren<Animator>();
        EXPECT_EQ(animator->CurrentClip(), animator->FindClip(EnumName(gesture))) << EnumName(gesture);
    }
}

/// Each round of a swipe: the hand comes back to its size, jumps to the start, glides to the end and vanishes there
/// until the next round. Frames of a millisecond show each step apart.
TEST(HintHand, SwipesAtItsSizeFromTheStartToTheEndForEver) {
    // Far from both ends of the swipe, so that growing in the old place can be told from the jump
    // to the start.
    constexpr Vec3 kBefore{-5, 4, 0};
    // The parts are growing, the jump, the glide, shrinking and the interval: 1.521 s in all.
    constexpr float kRound = 0.01f + 0.001f + 0.5f + 0.01f + 1.f;
    const auto hand = test::Spawn("{from: Hints/Hand, scale: 0.8}");
    const auto finger = hand->GetComponent<Zelvaro::Finger>();
    finger->Show(FingerAnimation::Tap, Zelvaro::Finger::kNoWaiting);
    hand->SetPosition(kBefore);
    finger->SwipeFinger(kHere, kThere, 0.5f, 1.f);
    // The swipe drops the tap gesture that was set before it.
    EXPECT_EQ(finger->parameter, FingerAnimation::Idle);
    EXPECT_TRUE(hand->IsActiveSelf());
    float elapsed = 0;
    // Time carries over between calls, so targets count from the start of the swipe and must not
    // decrease. The small margin keeps rounding in the summed frames from adding one frame too
    // many.
    const auto runTo = [&](float time) {
        for (; elapsed < time - 1e-4f; elapsed += 0.001f) Application::RunFrame(0.001f);
    };
    for (int round = 0; round < 2; ++round) {
        const float begins = kRound * static_cast<float>(round);
        runTo(begins + 0.005f);
        EXPECT_GT(hand->LocalScale().x, 0.f) << "round " << round;
        EXPECT_GT(glm::distance(hand->Position(), kHere), 1.f) << "round " << round << ": it grows before it moves";
        runTo(begins + 0.0115f);
        // The glide covers about 4.24 units in 0.5 s, or 0.0085 a frame, so 0.02 leaves room for
        // about two frames.
        EXPECT_LT(glm::distance(hand->Position(), kHere), 0.02f) << "round " << round;
        EXPECT_FLOAT_EQ(hand->LocalScale().x, 0.8f);
        runTo(begins + 0.26f);
        EXPECT_GT(hand->Position().x, 0.5f);
        EXPECT_LT(hand->Position().x, 2.9f);
        // The glide ends at 0.511 s and the shrinking at 0.521 s, so the hand has just vanished at
        // the end point.
        runTo(begins + 0.525f);
        EXPECT_EQ(hand->Position(), kThere);
        EXPECT_EQ(hand->LocalScale().x, 0.f);
        runTo(begins + kRound - 0.005f);
        EXPECT_EQ(hand->LocalScale().x, 0.f) << "it rests for the interval";
    }
    // Hidden during the rest, when its scale is 0, the hand must still get its 0.8 back.
    finger->Hide();
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 0.8f);
}

TEST(FingerChain, MakesItsPassesAndThenGivesTheHandBack) {
    int taps = 0, ends = 0;
    const auto tap = make_shared<Tap>(kHere);
    tap->OnStart([&] { ++taps; });
    FingerTutorial hint({tap, make_shared<DragNDrop>(kHere, kThere, 0.5f)});
    hint.SetLoops(3).OnComplete([&] { ++ends; }).Play();
    // A finger in use is not offered to others; once the chain is complete the same finger is
    // available again.
    EXPECT_NE(FingerManager::GetAvaliableFinger(), hint.GetFinger());
    test::RunSeconds(10.f);
    // Three loops run the whole chain three times, so the tap starts three times while the chain
    // completes once.
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hint.GetFinger()->Owner()->Position(), kThere);
    EXPECT_EQ(FingerManager::GetAvaliableFinger(), hint.GetFinger());
}

TEST(FingerChain, StoppingADragAndDropDoesNotStartTheNextStep) {
    FingerTutorial hint({make_shared<DragNDrop>(kHere, kThere, 1.f), make_shared<Shake>(kHere)});
    hint.Play();
    test::RunSeconds(0.5f);
    // Stopped halfway through a 1 s drag. If stopping counted as finishing the step, the shake
    // would bring the hand back.
    hint.Stop();
    test::RunSeconds(0.2f);
    EXPECT_FALSE(IsShown(hint));
}

TEST(FingerChain, AnEndlessStepWaitsToBeMovedOn) {
    const auto swipe = make_shared<Swipe>(kHere, kThere);
    // A loop count of -1 never finishes by itself, so after 5 s the chain is still at its first
    // step.
    swipe->SetLoops(-1);
    FingerTutorial hint({swipe, make_shared<Twist>(kHere, RotationType::CounterClockWise)});
    hint.Play();
    test::RunSeconds(5.f);
    // The clip follows the direction of the swipe, here from x = 0 to x = 3.
    EXPECT_EQ(hint.GetFinger()->skeleton->CurrentClip(), "Swipe_Right_Stationary");
    hint.NextStep();
    EXPECT_EQ(hint.GetFinger()->skeleton->CurrentClip(), "Twist_CounterClockWise");
    // Moving on from the last step ends the chain and frees the finger at once, with no frame in
    // between.
    hint.NextStep();
    EXPECT_TRUE(hint.GetFinger()->isAvaliable());
}

TEST(FingerChain, EveryGestureHasItsClip) {
    const auto finger = FingerManager::CreateNewFinger();
    for (const auto clip : EnumValues<FingerAnimations>())
        EXPECT_EQ(finger->skeleton->Duration(EnumName(clip)) > 0.f, clip != FingerAnimations::None) << EnumName(clip);
    // A clip that a step asks for in vain would be reported as missing content.
    test::Spawn("{EXAMPLE: {}}");
    test::RunSeconds(35.f);
}

TEST(SimpleHints, EndWithTheirCallerOrTheirScene) {
    test::PlayDriver play;
    play.Start();
    FingerHelper::Show(0.5f, kHere, 0.f, 1.f);
    // Hidden before any time has passed, so the delayed hint must not turn up during the following
    // second.
    FingerHelper::Hide();
    play.Wait(1.f);
    EXPECT_FALSE(play.Heard("pulse kolonka"));

    HelperTutorial::Show(0.1f, HelperType::DragNDrop, "", "pulse kolonka", "OverAll", {kHere, kThere});
    play.Wait(1.f);
    EXPECT_TRUE(play.Exists("FingerPrefab"));
    EXPECT_TRUE(play.Heard("pulse kolonka"));
    play.Enter("MainMenu");
    // The flag is static and would outlive the scene, so the change of scene has to reset it.
    EXPECT_FALSE(HelperTutorial::IsActive);

    FingerHelper::Show(0.f, kHere, 0.f, 1.f);
    // The second call takes over from the first, so the finger ends up at the second place.
    FingerHelper::Show(0.f, kThere, 0.f, 1.f);
    play.Wait(0.2f);
    EXPECT_EQ(play.Find("FingerPrefab")->Position(), kThere);
}

}  // namespace
