/*
 * Checks how a doll's poses are timed and when their callbacks run. Two tests use a small
 * controller with clips of known length, so each wait can be worked out from the numbers in its
 * YAML. The last goes through the real rig and makes sure that each pose has a clip of its own
 * name.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "tests/support/scene_test.h"

using namespace engine;
using enum AnimatorParameters;

namespace {

Ref<CharacterAnimatorController> SpawnDriver() {
    Content::AddResource("Poses", R"(
class: AnimatorController
states:
  Idle1: {while: Idle1, loop: true, length: 1}
  Drink: {while: Drink, loop: true, length: 1.5}
  Joi: {while: Joi, loop: true, length: 1}
)");
    return test::Spawn("{Animator: {controller: Poses}, CharacterAnimatorController: {parameter: Idle1, _animator: .}}")
        ->GetComponent<CharacterAnimatorController>();
}

}  // namespace

TEST(DollPoses, CallsBackOnceAfterSoManyClipsNotCountingPauses) {
    const auto driver = SpawnDriver();
    int calls = 0;
    // Two rounds of the 1.5 s Drink clip make 3 s. The waits below add up to 2.9 s of play before
    // the first check and 3.1 s before the second, with the 5 s pause left out.
    driver->SetAnimation(Drink, 2)->animationCallback = [&] { ++calls; };
    EXPECT_FALSE(driver->animator()->GetBool("Idle1"));
    EXPECT_EQ(driver->prevParameter, Idle1);

    test::RunSeconds(1);
    driver->Pause(true);
    test::RunSeconds(5);
    driver->Pause(false);
    test::RunSeconds(1.9f);
    EXPECT_EQ(calls, 0);
    test::RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    // The pose goes on looping, but the callback must not run again.
    test::RunSeconds(5);
    EXPECT_EQ(calls, 1);
}

TEST(DollPoses, ASkippedPoseLeavesItsTimeToTheNextWhoseCallbackMayChain) {
    const auto driver = SpawnDriver();
    std::string heard;
    driver->SetAnimation(Drink)->animationCallback = [&] { heard += "skipped"; };
    test::RunSeconds(0.7f);
    // The skipped Drink had run for 0.7 s, and this time counts for the pose that follows. Joi
    // lasts 1 s and so ends 0.3 s later, within the 0.4 s wait.
    driver->SkipCurrentAnimation();
    driver->SetAnimation(Joi)->animationCallback = [&] {
        heard += "joy ";
        // A callback may start the next pose and give it a callback of its own. The driver must
        // not clear this new one when the old one returns.
        driver->SetAnimation(Drink)->animationCallback = [&] { heard += "drink"; };
    };
    test::RunSeconds(0.4f);
    EXPECT_EQ(heard, "joy ");
    test::RunSeconds(1.6f);
    EXPECT_EQ(heard, "joy drink");

    test::LogCapture log;
    // Poses has no state for Sleep, so the length is 0 and the lack is logged once.
    EXPECT_EQ(driver->GetClipLength(Sleep), 0.f);
    EXPECT_EQ(log.Count("Animation clip for parameter 'Sleep' not found."), 1);
}

TEST(DollPoses, TheRigPlaysAClipOfItsOwnForEveryPose) {
    const auto driver = test::Spawn("{from: Characters/DollBase}")->GetComponent<CharacterAnimatorController>();
    for (const AnimatorParameters pose : EnumValues<AnimatorParameters>()) {
        if (pose == None) continue;
        driver->SetAnimation(pose);
        test::RunSeconds(0.3f);
        EXPECT_GT(driver->GetClipLength(pose), 0.f);
        EXPECT_EQ(driver->animator()->CurrentClip()->name, EnumName(pose));
    }
}
