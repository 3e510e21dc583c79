/*
 * Covers actions tied to animation events, scenery that animates itself, and the state record kept
 * by FSM. Events are either raised directly by name or come from real clips as time runs. Where a
 * start value is random, the tests check its range, and where two objects must match, they compare
 * the values exactly.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/interaction/animation/animated_scenery.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/family_states.h"
#include "tests/support/scene_test.h"

using namespace engine;
using test::RunSeconds;
using test::Spawn;

namespace {

TEST(AnimationEvents, ARepeatingActionHidesTheOnceOnlyOne) {
    const auto handler = Spawn("{AnimationEventHandler: {}}")->GetComponent<AnimationEventHandler>();
    std::string log;
    handler->AddEventOnceExecution("Tap", [&] { log += "replaced"; });
    // A second once-only action under the same name replaces the first, so "replaced" must never
    // show up in the log.
    handler->AddEventOnceExecution("Tap", [&] { log += "once"; });
    handler->AddEvent("Tap", [&] { log += "r"; });
    // While the repeating action is registered, both events go to it and the once-only one waits.
    // After RemoveEvent the third event runs and uses up the waiting action, and the fourth finds
    // nothing, which gives "rr" and then "once".
    handler->EventHandler("Tap");
    handler->EventHandler("Tap");
    handler->RemoveEvent("Tap");
    handler->EventHandler("Tap");
    handler->EventHandler("Tap");
    EXPECT_EQ(log, "rronce");
}

TEST(AnimationEvents, ReachEveryHandlerAndNotOnlyTheFirst) {
    // Tiblo is placed first so that the bird's handler is not the only one in the scene, nor the
    // first. The event must still reach the bird, and exactly once.
    Spawn("{from: Family/Tiblo}");
    RunSeconds(0.1f);
    const auto bird = Spawn("{from: Family/Bird}");
    int gone = 0;
    bird->GetComponent<AnimationEventHandler>()->AddEvent("BirdGoFromScreen", [&] { ++gone; });
    bird->GetComponent<BirdController>()->GetOut();
    RunSeconds(5.f);
    EXPECT_EQ(gone, 1);
}

TEST(AnimatedScenery, TheBirdDoesSomethingAfterEverySecondIdleLoop) {
    const auto animator = Spawn("{from: Family/Bird}")->GetComponent<Animator>();
    // The length is taken from the clip itself, so the timing holds if the animation is changed.
    const float loop = animator->FindClip("Idle")->length;
    // The extra 0.2 s puts each check safely past the end of a loop: after one the bird still
    // idles, after two it must have begun something else.
    RunSeconds(loop + 0.2f);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    RunSeconds(loop);
    EXPECT_NE(animator->CurrentState().name, "Idle");
}

TEST(AnimatedScenery, StartValuesLieInTheirRange) {
    const auto animator = Spawn(R"({Animator: {controller: {parameters: {Offset: 0.0, Go: trigger}}},
        AnimatorInitParams: {m_Animator: ., m_Parameters: [{m_Name: Offset}, {m_Name: Go, m_ParameterType: Trigger}]}})")
                              ->GetComponent<Animator>();
    test::RunFrames();
    // The value may lie from 0.5 to 1, so the 0.0 set in the controller would fail.
    EXPECT_NEAR(animator->GetFloat("Offset"), 0.75f, 0.25f);
    EXPECT_TRUE(animator->GetBool("Go"));
}

TEST(AnimatedScenery, AStarAndItsTwinLookTheSame) {
    const auto stars = Spawn(R"(children:
      - {SpriteRenderer: {}, Animator: {}, SkyStar: {m_SpriteRenderer: ., m_Amimator: ., m_Colors: ["#FFD45E"], m_DublicateInSecondBackground: Twin}}
      - {name: Twin, SpriteRenderer: {}, Animator: {}, SkyStar: {m_SpriteRenderer: ., m_Amimator: ., m_IsDublicate: true}})")
                           ->GetComponentsInChildren<SkyStar>();
    EXPECT_NEAR(stars[1]->AnimationSpeed(), 0.3f, 0.2f);
    EXPECT_NEAR(stars[1]->Scale().x, 0.4f, 0.1f);
    // Speed and scale are random, so exact equality shows that one star took its values from the
    // other and did not draw its own.
    EXPECT_EQ(stars[1]->AnimationSpeed(), stars[0]->AnimationSpeed());
    EXPECT_EQ(stars[1]->Scale(), stars[0]->Scale());
    // Twin lists no colours, so this one can only have come from the first star.
    EXPECT_EQ(stars[1]->Color(), Color::Hex(0xFFD45E));
}

TEST(StateMirror, KeepsEnumerationsApartAndForgetsAReachedState) {
    const auto fsm = Spawn("{FSM: {}}")->GetComponent<FSM>();
    fsm->SetState(MomState::Idle);
    fsm->SetNextState(MomState::Bow);
    // Going to Walk on the way does not cancel the planned Bow. Only reaching Bow clears it, as
    // the last expectation shows.
    fsm->SetState(MomState::Walk);
    // Each enumeration has its own record, so setting a MomState leaves TibloState at None.
    EXPECT_EQ(fsm->GetState<TibloState>(), TibloState::None);
    EXPECT_EQ(fsm->GetNextState<MomState>(), MomState::Bow);
    fsm->SetState(MomState::Bow);
    EXPECT_EQ(fsm->GetPrevState<MomState>(), MomState::Walk);
    EXPECT_EQ(fsm->GetNextState<MomState>(), MomState::None);
}

}  // namespace
