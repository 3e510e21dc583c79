// The meadow run and the puddle street.

#include <gtest/gtest.h>

#include <set>

#include "core/runtime/pause_manager.h"
#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/missions/framework/timer.h"
#include "game/missions/jumper/jumper_course.h"
#include "game/missions/runner/character_runner.h"
#include "game/missions/runner/runner.h"
#include "game/missions/runner/runner_course.h"
#include "game/missions/runner/sparkles.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// Plays the two running games in their real scenes with simulated taps and checks what the player
// sees, hears and scores. The fixture reads the runner's feet and points live, and its loop asks
// ten times per second of play whether to jump. The calling test supplies that rule, so one loop
// serves both skilled and idle runs. Restart loads the same scene anew, so references taken before
// it belong to the finished run.
constexpr float kWholeGame = 80.f;
// The play loop counts feet up to 0.1 above this height as landed, and spawned things are set down
// at it.
constexpr float kFloor = -3.5f;

class RunningGame : public testing::Test {
protected:
    Vec2 Feet() const { return play.Find<CharacterRunner>()->Owner()->Position(); }
    int Points() const { return play.Find<Runner>()->Points(); }
    bool IsOver() const { return play.Exists("Result/Panel"); }
    void Jump() { play.Tap(play.AtShare(0.8f, 0.1f)); }

    /// Whether a `T` that is ahead of the runner has come this near.
    template <class T>
    bool IsNear(float distance) const {
        const float x = Feet().x;
        return std::ranges::any_of(FindAll<T>(), [&](const Ref<T>& thing) {
            // Things already passed give a negative distance, so an obstacle just behind cannot
            // cause another jump.
            const float ahead = thing->Owner()->Position().x - x;
            return ahead > 0.f && ahead < distance;
        });
    }
    // The rule is asked only while the feet are on the floor, so whatever it records or checks is
    // skipped in mid-air. A run still going after 80 seconds fails, but the assertion leaves just
    // this helper, not the test.
    void PlayToTheEnd(const std::function<bool()>& shouldJump) {
        for (float seconds = 0.f; seconds < kWholeGame && !IsOver(); seconds += 0.1f) {
            if (Feet().y < kFloor + 0.1f && shouldJump()) Jump();
            play.Wait(0.1f);
        }
        ASSERT_TRUE(IsOver());
    }
    // Needs the result to be showing. Scene name and points are taken first, because the restart
    // zeroes the points.
    void ExpectResultThenRestartAndLeave() {
        const std::string scene = play.Scene();
        const int points = Points();
        play.Wait(6.f);
        EXPECT_EQ(play.Find("ScoreText")->GetComponent<Text>()->GetText(), std::to_string(points));
        EXPECT_EQ(Prefs::GetInt(scene), points);

        const Ref<Runner> finished = play.Find<Runner>();
        play.Tap("Card/Restart");
        // The scene keeps its name across a restart, so waiting for the name alone could pass at
        // once. The reference turning empty proves that the old run is gone.
        play.Await("a new game", [&] { return !finished; });
        play.UntilScene(scene);
        EXPECT_EQ(Points(), 0);
        play.Tap("Hud/Home");
        play.UntilScene("MiniGamesHub");
    }
    /// Lets the runner pass through everything of one kind on the course.
    template <class T>
    static void ClearAway() {
        // Inactive ones are included so that pieces of the course switched on later are harmless
        // too. Things spawned afterwards keep their colliders.
        for (const Ref<Component> thing : FindAll<T>(Inactive::Include))
            thing->GetComponent<Collider>()->SetEnabled(false);
    }
    Ref<SceneObject> PutAhead(const std::string& thing, float distance) {
        return test::Spawn(fmt::format("{{from: Running/{}, at: [{}, {}]}}", thing, Feet().x + distance, kFloor));
    }

    test::PlayDriver play;
};

}  // namespace

TEST_F(RunningGame, TibloClearsTheHurdlesAndCollectsStars) {
    play.Start("FunRunner");
    play.Wait(4.f);
    EXPECT_TRUE(play.Heard("tb_qv-143"));
    // The reading falls while the clock runs, as the pause test relies on; 1 is its untouched
    // start.
    EXPECT_FLOAT_EQ(Timer::instance->Seconds(), 1.f) << "the clock waits for the instruction";

    std::set<int> kinds;
    PlayToTheEnd([&] {
        for (const auto& chunk : FindAll<PatternLevel>()) kinds.insert(chunk->Index());
        const auto course = play.Find<Runner>()->Patterns();
        EXPECT_GT(course.back()->EndPatternPosition().x, Feet().x + 25.f) << "the course ran dry";
        // A moving obstacle gets the earlier jump: 4 units ahead triggers one for it, but not for
        // a standing obstacle.
        return IsNear<MovableObstacle>(4.5f) || IsNear<Obstacle>(3.2f);
    });
    EXPECT_GE(Points(), 30);
    EXPECT_LE(play.TimesHeard("runner_bump"), 4) << "only a balloon may be in the way of a jump";
    EXPECT_GE(kinds.size(), 4u);
    ExpectResultThenRestartAndLeave();
}

TEST_F(RunningGame, ARunLeftAloneGetsOnAndEnds) {
    play.Start("FunRunner");
    PlayToTheEnd([] { return false; });
    EXPECT_TRUE(play.Heard("runner_bump"));
    EXPECT_GT(Feet().x, 120.f);
    play.UntilReachable("Card/Continue");
    play.Wait(1.f);
    play.Tap("Card/Continue");
    play.UntilScene("MiniGamesHub");
}

TEST_F(RunningGame, ThePauseHoldsTheRunnerAndTheClock) {
    play.Start("FunRunner");
    play.Wait(15.f);
    play.Tap("PauseButton");
    play.Step(2);
    // Read after two steps, once the pause has taken hold, because the comparisons below are
    // exact.
    const float x = Feet().x, seconds = Timer::instance->Seconds();
    play.Wait(3.f);
    EXPECT_EQ(Feet().x, x);
    EXPECT_EQ(Timer::instance->Seconds(), seconds);
    play.Tap("Resume");
    play.Wait(1.f);
    EXPECT_LT(Timer::instance->Seconds(), seconds);
}

TEST_F(RunningGame, TapsOnThePausePanelNeitherScoreNorJump) {
    play.Start("FunRunner");
    ClearAway<CollectedItem>();
    ClearAway<Obstacle>();
    Jump();
    play.Wait(0.6f);
    PauseManager::SetPause(true);
    play.UntilReachable("Resume");
    // The opening jump has its own sound, which must not count against the taps that follow.
    play.ForgetSounds();
    play.Tap(play.PointOf(play.Find<Particles>()));
    play.Tap("Resume");
    play.Wait(2.f);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(play.Heard("runner_jump"));
}

TEST_F(RunningGame, ASecondTapJumpsHigherButAThirdDoesNot) {
    play.Start("FunRunner");
    ClearAway<Obstacle>();
    const auto heightWith = [&](int taps) {
        float highest = kFloor;
        for (int frame = 0; frame < 180; ++frame) {
            // Taps fall on frames 0, 30 and 60. With two taps, 60 / 30 = 2 is not below 2, so the
            // third is left out. The remaining frames let the runner land before the next
            // measurement.
            if (frame % 30 == 0 && frame / 30 < taps) Jump();
            play.Step();
            highest = std::max(highest, Feet().y);
        }
        return highest;
    };
    const float single = heightWith(1), twice = heightWith(2);
    EXPECT_GT(twice, single + 1.f);
    EXPECT_NEAR(heightWith(3), twice, 0.2f);
}

TEST_F(RunningGame, SparklesScoreWhenTappedAndMayRunOut) {
    play.Start("FunRunner");
    ClearAway<CollectedItem>();
    Jump();
    play.Wait(0.6f);
    play.Tap(play.PointOf(play.Find<Particles>()));
    EXPECT_EQ(Points(), 1);

    for (int spray = 0; spray < 40; ++spray) CustomParticleSystem::instance->Play();
    const std::size_t stock = FindAll<Particles>(Inactive::Include).size();
    EXPECT_GE(FindAll<Particles>().size(), stock - 1);
    play.Wait(3.f);
    EXPECT_TRUE(FindAll<Particles>().empty());
}

TEST_F(RunningGame, ABalloonKnocksBackFromTheSideAndPopsFromAbove) {
    play.Start("FunRunner");
    ClearAway<Obstacle>();
    // At 2 units the runner hits its side; the 5.5 units used later leave room to jump and come
    // down on top.
    const auto bumped = PutAhead("Meadow/Balloon", 2.f);
    play.Wait(0.5f);
    EXPECT_EQ(play.TimesHeard("runner_bump"), 1);
    EXPECT_TRUE(bumped->Find("Skin")->IsActiveSelf());
    Destroy(bumped);
    play.Wait(2.f);

    const auto popped = PutAhead("Meadow/Balloon", 5.5f);
    Jump();
    play.Await(
        "the pop", [&] { return !popped->Find("Skin")->IsActiveSelf(); }, 2.f);
    EXPECT_GT(play.Find<CharacterRunner>()->Velocity().y, 5.f);
    EXPECT_EQ(play.TimesHeard("runner_bump"), 1);

    // Switching it off and on stands for a chunk being reused; it goes far behind so the runner
    // cannot touch it again.
    popped->SetActive(false);
    popped->SetPositionXY({-50.f, 0.f});
    popped->SetActive(true);
    play.Wait(0.2f);
    EXPECT_TRUE(popped->Find("Skin")->IsActiveSelf()) << "it is whole again when its chunk comes back";
}

TEST_F(RunningGame, WithHealthTheLastBumpEndsTheRunOnce) {
    play.Start("FunRunner");
    *Fields::Of(*play.Find<Runner>()).Find<int>("m_Health") = 2;
    play.Await("the result", [&] { return IsOver(); });
    EXPECT_EQ(play.TimesHeard("runner_bump"), 2);
    // A whole game's time passes after the result, so a clock that still ran out would add a
    // second jingle.
    play.Wait(kWholeGame);
    EXPECT_EQ(play.TimesHeard("final jingle"), 1);
}

TEST_F(RunningGame, JumpingIntoPuddlesScores) {
    play.Start("JumperPuddle");
    PlayToTheEnd([&] { return IsNear<Puddle>(2.8f) || IsNear<MovableJumperItem>(2.9f); });
    EXPECT_TRUE(play.Heard("tb_qv-239"));
    EXPECT_GE(Points(), 22) << "more than there are puddles in the pool: they fill up again";
    EXPECT_EQ(play.TimesHeard("puddle_splash"), Points());
    EXPECT_FALSE(play.Heard("runner_bump"));
    ExpectResultThenRestartAndLeave();
}

TEST_F(RunningGame, RunningThroughPuddlesScoresNothingAndStillEnds) {
    play.Start("JumperPuddle");
    play.Await("a bump", [&] { return play.Heard("runner_bump"); });
    EXPECT_GT(Feet().x, 15.f) << "puddles do not hold her up";
    EXPECT_EQ(Points(), 0);
    PlayToTheEnd([] { return false; });
}
