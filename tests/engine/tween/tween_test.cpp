/*
 * Runs tweens through real application frames and compares a ball's position, scale and rotation
 * with values worked out by hand. The fixture supplies the ball, a linear slide along x, and
 * callbacks that each add one letter to a shared log, so one string shows which callbacks ran, how
 * often and in what order. A test sets up its tweens first, then lets time go by with Pass and
 * looks at the result. Times add up over a test: a second Pass goes on from where the first one
 * stopped.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/scene/application.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

class Tweens : public testing::Test {
protected:
    /// In steps that a float holds exactly.
    static void Pass(float seconds) {
        // Counting down by 1/32 reaches exactly zero for the quarter and half seconds used here,
        // so Pass(0.25f) is 8 frames. A step such as 0.1 would leave a rounding rest and could add
        // a frame, which would upset the exact comparisons below.
        for (; seconds > 0.f; seconds -= 1.f / 32.f) Application::RunFrame(1.f / 32.f);
    }
    float X() const { return ball->Position().x; }
    Callback Note(char mark) {
        return [this, mark] { log += mark; };
    }
    // Linear, so that the share of time gone by is also the share of the way: half of a slide from
    // 0 to 4 is 2.
    Tween Slide(float to, float seconds) const { return tween::MoveX(ball, to, seconds).SetEase(Ease::Linear); }

    Ref<SceneObject> ball = SceneObject::Create("Ball");
    std::string log;
};

TEST(Eases, JoinUpAndKeepTheirCharacter) {
    for (const Ease ease : EnumValues<Ease>()) {
        // The samples lie just inside the ends, so a curve that jumps to 0 or 1 only at the very
        // end is caught as well.
        EXPECT_NEAR(Eased(ease, 1e-5f), 0.f, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1.f - 1e-5f), 1.f, 0.01f) << EnumName(ease);
    }
    // 1 - 0.5² is 0.75, and below 4 · 0.25³ is 0.0625. InBack first swings below its start, and
    // OutBounce first touches its goal at 1/2.75 of the time.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0.f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.f / 2.75f), 1.f, 1e-4f);
}

TEST_F(Tweens, StartFromTheValueFoundAfterTheDelayAndLeaveOtherAxesAlone) {
    const Tween slide = Slide(6.f, 1.f).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    Pass(0.25f);
    // The move falls within the delay, so the slide has to start from 2 and not from 0. Half a
    // second after the delay it stands at 2 + (6 - 2) / 2 = 4; a start taken at creation would
    // give 3.
    ball->SetPosition({2.f, 0.f, 0.f});
    Pass(0.75f);
    EXPECT_FLOAT_EQ(X(), 4.f);
    // Y is changed while the slide runs and has to survive it, since the slide writes x alone.
    ball->SetPosition({4.f, 9.f, 0.f});
    Pass(0.5f);
    EXPECT_EQ(ball->Position(), Vec3(6.f, 9.f, 0.f));
    EXPECT_EQ(log, "sc");
    EXPECT_FALSE(slide.IsActive());
}

TEST_F(Tweens, LoopInThreeWays) {
    // A quarter into the second loop of a slide from 0 to 4, Restart is at 1, Yoyo is on its way
    // back at 4 - 1 = 3, and Incremental goes on from 4 to 5. They end at 4, 0 and 8.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1.f, 4.f}, {LoopType::Yoyo, 3.f, 0.f}, {LoopType::Incremental, 5.f, 8.f}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        ball->SetPosition({});
        log.clear();
        const Tween slide = Slide(4.f, 1.f).SetLoops(2, type).OnStepComplete(Note('l')).OnComplete(Note('c'));
        Pass(1.25f);
        EXPECT_FLOAT_EQ(X(), inSecondLoop) << EnumName(type);
        EXPECT_EQ(slide.CompletedLoops(), 1);
        Pass(1.f);
        EXPECT_FLOAT_EQ(X(), atEnd) << EnumName(type);
        // The last loop reports its own step too, before the completion.
        EXPECT_EQ(log, "llc");
    }
}

TEST_F(Tweens, ASequenceRunsItsPartsInOrderAndAgainInEachLoop) {
    // One loop lasts 2 seconds: the slide takes 0 to 1 with the scale beside its first half, the
    // interval lasts until 1.5, and the relative slide goes there and back in two quarters. The
    // callback inserted at 1.25 is added after 'd' but runs before it.
    tween::Sequence()
        .AppendCallback(Note('a'))
        .Append(Slide(2.f, 1.f).OnComplete(Note('b')))
        .Join(tween::Scale(ball, 3.f, 0.5f))
        .AppendInterval(0.5f)
        .Append(Slide(1.f, 0.25f).SetRelative().SetLoops(2, LoopType::Yoyo))
        .AppendCallback(Note('d'))
        .InsertCallback(1.25f, Note('c'))
        .SetLoops(2)
        .OnComplete(Note('!'));
    for (int loop = 0; loop < 2; ++loop) {
        Pass(0.25f);
        // Holds in the second loop as well, so the slide starts again from 0 although the first
        // loop left the ball at 2.
        EXPECT_FLOAT_EQ(X(), 0.5f);
        // The scale has no ease set. Halfway in time it has covered three quarters of the way from
        // 1 to 3, as OutQuad does.
        EXPECT_FLOAT_EQ(ball->LocalScale().x, 2.5f);
        Pass(1.5f);
        // At 1.75 seconds the relative slide is at its turning point, 2 + 1.
        EXPECT_FLOAT_EQ(X(), 3.f);
        Pass(0.25f);
    }
    EXPECT_FLOAT_EQ(X(), 2.f);
    EXPECT_EQ(log, "abcdabcd!");
}

TEST_F(Tweens, AJoinedTweenStartsWithWhatWasPutInLast) {
    // The slide fills 0.5 to 1 because of its delay, and the scale joined to it starts at 0.5 too.
    // The callback then counts as the last part put in, so the move along y starts at 2 seconds
    // and is halfway at 2.25.
    tween::Sequence()
        .Append(Slide(1.f, 0.5f).SetDelay(0.5f))
        .Join(tween::Scale(ball, 3.f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(2.f, Note('c'))
        .Join(tween::MoveY(ball, 2.f, 0.5f).SetEase(Ease::Linear));
    Pass(0.5f);
    EXPECT_FLOAT_EQ(ball->LocalScale().x, 1.f) << "it waits out the delay of the slide";
    Pass(0.25f);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_FLOAT_EQ(ball->LocalScale().x, 2.f);
    Pass(1.25f);
    EXPECT_EQ(log, "c");
    EXPECT_FLOAT_EQ(ball->Position().y, 0.f);
    Pass(0.25f);
    EXPECT_FLOAT_EQ(ball->Position().y, 1.f);
}

TEST_F(Tweens, AYoyoSequenceRetracesItsSteps) {
    tween::Sequence().Append(Slide(2.f, 1.f)).Append(Slide(10.f, 1.f)).SetLoops(-1, LoopType::Yoyo);
    // The samples fall at 0.5, 1.5, 2.5 seconds and so on. The way out gives 1 and 6, the way back
    // 6 and 1, and then it starts over.
    for (const float expected : {1.f, 6.f, 6.f, 1.f, 1.f, 6.f}) {
        Pass(0.5f);
        EXPECT_FLOAT_EQ(X(), expected);
        Pass(0.5f);
    }
}

TEST_F(Tweens, KillingStopsShortAndCompletingJumpsToTheEnd) {
    Slide(4.f, 1.f).OnComplete(Note('x'));
    Pass(0.5f);
    EXPECT_EQ(tween::Kill(ball), 1);
    Pass(1.f);
    EXPECT_FLOAT_EQ(X(), 2.f);

    // Declared before it is assigned because the completion callback captures it by reference and
    // puts a new tween into it.
    Tween next;
    next =
        tween::Sequence().Append(Slide(8.f, 1.f)).AppendCallback(Note('a')).OnComplete([&] { next = Slide(0.f, 1.f); });
    // No frame has run yet, so this one call does everything: it moves the ball to 8, runs the
    // callback still ahead and then the completion. That completion replaces the handle while Kill
    // is still at work on it, and the new tween must not be killed along with the old.
    next.Kill(true);
    EXPECT_FLOAT_EQ(X(), 8.f);
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(Tweens, DieQuietlyWithTheirTargetEvenInsideTheirOwnCallback) {
    // Each of the four tweens hangs on the ball in its own way: as its direct target, through a
    // part of a sequence, as the owner of a delayed call, and by a link alone. The first update
    // destroys the ball, so no 'x' may follow, and even the endless sequence has to go.
    Slide(4.f, 1.f).OnUpdate([this] { DestroyImmediate(ball); }).OnComplete(Note('x'));
    tween::Sequence().Append(tween::Scale(ball, 2.f, 0.25f)).AppendCallback(Note('x')).SetLoops(-1);
    tween::DelayedCall(ball, 0.5f, Note('x'));
    tween::Timer(nullptr, 0.5f).SetLink(ball).OnComplete(Note('x'));
    Pass(2.f);
    EXPECT_EQ(log, "");
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(Tweens, AKillFromInsideACallbackEndsItThere) {
    // Both handles are captured by reference. They are assigned before the first frame, so each
    // callback finds the tween it belongs to.
    Tween slide, sequence;
    slide = Slide(4.f, 1.f).OnUpdate([this, &slide] {
        log += 'u';
        slide.Kill();
    });
    slide.OnComplete(Note('x'));
    sequence = tween::Sequence()
                   .Append(tween::Scale(ball, 2.f, 0.5f).OnUpdate([this, &sequence] {
                       log += 'n';
                       sequence.Kill();
                   }))
                   .AppendCallback(Note('x'));
    Pass(1.f);
    EXPECT_EQ(log, "un");
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(Tweens, ACallbackThatThrowsIsAFaultAndTheRestGoOn) {
    const test::LogCapture capture;
    tween::DelayedCall(ball, 0.f, [] { throw std::runtime_error("oops"); });
    // Shares its frames with the call that throws and still has to arrive on time.
    Slide(1.f, 0.5f);
    Pass(0.5f);
    EXPECT_EQ(capture.Faults(), 1);
    EXPECT_FLOAT_EQ(X(), 1.f);
}

TEST_F(Tweens, OnlyRealTimeOnesRunWhileTimeStandsStillAndPausingHoldsAll) {
    Time::SetScale(0.f);
    Slide(1.f, 0.5f);
    tween::DelayedCall(ball, 0.5f, Note('r'));
    // The last argument takes this call off real time, so it waits with the slide while the scale
    // is 0.
    tween::DelayedCall(ball, 0.5f, Note('g'), false);
    Pass(1.f);
    EXPECT_EQ(log, "r");

    Time::SetScale(1.f);
    // Two are left to pause, the slide and the 'g' call, as the 'r' call has already run.
    EXPECT_EQ(tween::PauseAll(), 2);
    Pass(1.f);
    EXPECT_FLOAT_EQ(X(), 0.f);
    for (const Tween& paused : tween::PausedTweens()) paused.Play();
    Pass(0.5f);
    EXPECT_EQ(log, "rg");
}

TEST_F(Tweens, APathKeepsAnEvenSpeedAndReportsItsWaypoints) {
    const auto noteWaypoint = [this](int index) { log += std::to_string(index); };
    // With a speed base the 2 is units per second: the path is 3 + 1 = 4 long and takes 2 seconds.
    // After one second 2 units are done, which is x = 2 on the first leg.
    tween::Path(ball, {{3.f, 0.f, 0.f}, {3.f, 1.f, 0.f}}, 2.f)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnWaypointChange(noteWaypoint);
    Pass(1.f);
    EXPECT_FLOAT_EQ(X(), 2.f);
    Pass(1.f);
    EXPECT_EQ(log, "012");

    tween::Path(ball, {{5.f, 3.f, 0.f}, {7.f, 1.f, 0.f}}, 1.f, PathType::CatmullRom).SetEase(Ease::Linear);
    Pass(0.25f);
    // The straight line from (3, 1) to (5, 3) is y = x - 2, so y has to lie clearly above that.
    EXPECT_GT(ball->Position().y, X() - 2.f + 0.05f) << "it should bow out from the straight line";
    Pass(0.25f);
    // Both halves of the curve are equally long, so at an even speed half the time ends at the
    // middle waypoint.
    EXPECT_LT(glm::distance(ball->Position(), {5.f, 3.f, 0.f}), 0.01f);

    Pass(0.5f);
    log.clear();
    // The ball already stands on the first point, so the first leg has no length, yet its waypoint
    // must be reported.
    tween::Path(ball, {{7.f, 1.f, 0.f}, {8.f, 1.f, 0.f}}, 0.5f).OnWaypointChange(noteWaypoint);
    Pass(0.5f);
    EXPECT_EQ(log, "012") << "the start is waypoint 0, also where the path begins";
}

TEST_F(Tweens, RotationTakesTheShortWayUnlessRelative) {
    tween::Rotate(ball, {0.f, 0.f, 340.f}, 1.f).SetEase(Ease::Linear);
    Pass(0.5f);
    // From 0 to 340 the short way is 20 degrees backwards, so halfway is -10, or 350. The relative
    // turn below keeps its full -360, and a quarter of it leads from 340 to 250.
    EXPECT_NEAR(ball->EulerAngles().z, 350.f, 0.01f);
    Pass(0.5f);
    tween::Rotate(ball, {0.f, 0.f, -360.f}, 1.f).SetEase(Ease::Linear).SetRelative();
    Pass(0.25f);
    EXPECT_NEAR(ball->EulerAngles().z, 250.f, 0.01f);
}

TEST_F(Tweens, PunchesAndShakesLeaveAndComeBack) {
    // Functions rather than finished tweens, so that the shake is created only after the punch has
    // brought the ball back to the origin.
    const std::function<Tween()> motions[] = {
        [&] {
            return tween::PunchPosition(ball, {0.f, 1.f, 0.f}, 1.f, 2);
        },
        [&] { return tween::ShakePosition(ball, 1.f, 1.f, 2); },
    };
    for (const auto& motion : motions) {
        motion();
        Pass(0.25f);
        EXPECT_GT(glm::length(ball->Position()), 0.5f);
        Pass(0.75f);
        EXPECT_LT(glm::length(ball->Position()), 1e-5f);
    }
}

TEST_F(Tweens, AdditiveMovesAddUp) {
    tween::AdditiveMoveBy(ball, {4.f, -1.f, 0.f}, 1.f).SetEase(Ease::Linear);
    tween::AdditiveMoveBy(ball, {0.f, 3.f, 0.f}, 0.5f).SetLoops(2, LoopType::Yoyo);
    Pass(0.5f);
    // Half of the first move is (2, -0.5) and the second is at its peak of (0, 3), which adds up
    // to (2, 2.5). By the end the second has taken its share back and only the first remains.
    EXPECT_LT(glm::distance(ball->Position(), {2.f, 2.5f, 0.f}), 1e-4f);
    Pass(0.5f);
    EXPECT_LT(glm::distance(ball->Position(), {4.f, -1.f, 0.f}), 1e-4f);
}

}  // namespace
