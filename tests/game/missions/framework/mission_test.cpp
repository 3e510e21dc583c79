/*
 * Tests the framework that missions share: the controller that runs steps in turn, the countdown
 * clock and the item counter. Two small step types stand in for real missions and count how often
 * they are started. The clock and the counter come from game content and are driven by calls
 * followed by stretches of game time.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/switching/scene_switcher.h"
#include "game/missions/framework/indications.h"
#include "game/missions/framework/mission_controller.h"
#include "game/missions/framework/timer.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace mission_test {
// Kept in a named namespace because the content below refers to the type as mission_test.Step.
struct Step : MissionBase {
    void Mission() override { ++starts; }
    int starts = 0;
};
struct SpecialStep : Step {};
}  // namespace mission_test
using namespace mission_test;

ENGINE_COMPONENT(mission_test::Step);
ENGINE_COMPONENT(mission_test::SpecialStep);

TEST(MissionController, RunsTheStepsInTurnAndThenLeaves) {
    std::vector<Scenes> loaded;
    SceneSwitcher::LoadScene += [&](Scenes scene) { loaded.push_back(scene); };
    test::Spawn(R"(
        MissionController: {m_Sequence: [A, B], nextScene: None}
        children:
          - {name: A, active: false, mission_test.SpecialStep: {}}
          - {name: B, active: false, mission_test.Step: {}})");
    // The special step is first in the sequence and derives from Step. A lookup that accepted
    // subclasses would return it for both calls.
    const auto first = MissionController::Instance->GetMission<SpecialStep>();
    const auto second = MissionController::Instance->GetMission<Step>();
    EXPECT_EQ(second->Owner()->Name(), "B") << "a subclass is not a match";

    test::RunFrames();
    EXPECT_EQ(first->starts, 1);
    EXPECT_FALSE(second->Owner()->IsActiveSelf());

    first->End();
    EXPECT_TRUE(first->IsEnd);
    EXPECT_FALSE(first->Owner()->IsActiveSelf());
    // The next step starts inside End() itself, with no frame in between.
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(MissionController::Instance->GetCurrentMissionType(), typeid(Step));
    EXPECT_TRUE(loaded.empty());

    second->End();
    // With nextScene set to None, ending the last step leads to the main menu.
    EXPECT_EQ(loaded, std::vector{Scenes::MainMenu});
}

class Countdown : public testing::Test {
protected:
    Countdown() {
        clock->OnComplete([this] { ++ends; });
    }

    // Spawning the hud sets Timer::instance, so this member must stay above the clock that reads
    // it.
    Ref<SceneObject> hud = test::Spawn("{Canvas: {}, children: [{from: Games/Timer}]}");
    Ref<Timer> clock = Timer::instance;
    int ends = 0;
};

TEST_F(Countdown, StopsResumesAndEndsOnce) {
    // The clock can hold 4 s and starts with 2. One second later 1 s is left, and the 3 s spent
    // stopped must not change that.
    clock->Show().StartTimer(4.f, 2.f);
    test::RunSeconds(1.f);
    clock->StopTimer();
    test::RunSeconds(3.f);
    EXPECT_NEAR(clock->Seconds(), 1.f, 0.05f);

    clock->StartTimer();
    test::RunSeconds(0.9f);
    EXPECT_EQ(ends, 0);
    test::RunSeconds(0.2f);
    EXPECT_EQ(ends, 1);

    // Resuming a clock that has already ended must not report the end again.
    clock->StopTimer().StartTimer();
    test::RunSeconds(1.f);
    EXPECT_EQ(ends, 1);
}

TEST_F(Countdown, StoppedJustAsItEmptiesItStillEndsWhenResumed) {
    // The clock stops working in the frame that empties it, before the end is reported. Stopping
    // it in that gap must delay the report, not lose it.
    clock->StartTimer(1.f, 0.f);
    while (clock->IsWork()) test::RunFrames();
    ASSERT_EQ(ends, 0);
    clock->StopTimer().StartTimer();
    test::RunSeconds(0.1f);
    EXPECT_EQ(ends, 1);
}

TEST_F(Countdown, WaitsForABonusAndNeverOverfills) {
    // The 0.5 s run out long before the 2 s are over, but the end is held back while a bonus is
    // awaited.
    clock->StartTimer(2.f, 0.5f).WaitAddTime();
    test::RunSeconds(2.f);
    EXPECT_EQ(ends, 0);

    clock->StopTimer().AddTime(10.f);
    test::RunSeconds(1.1f);
    // Adding 10 s to an empty clock fills it to its limit of 2 s, so the bar is exactly full.
    EXPECT_FLOAT_EQ(clock->Seconds(), 2.f);
    EXPECT_FLOAT_EQ(hud->Find("Timer/Left")->GetComponent<Image>()->FillAmount(), 1.f);

    clock->StartTimer();
    test::RunSeconds(2.1f);
    EXPECT_EQ(ends, 1);
}

TEST(ItemIndication, ACountArrivesWithItsParticleButNeverReplacesANewerOne) {
    const auto hud = test::Spawn(R"({Canvas: {}, children: [{from: Games/Score, ItemIndication: {m_SoundFX: ""}}]})");
    const auto score = hud->GetComponentInChildren<ItemIndication>();
    const auto text = hud->GetComponentInChildren<Text>();
    int arrivals = 0;
    score->m_OnParticleFlyComplete += [&] { ++arrivals; };

    score->CollectItem(1, true);
    test::RunSeconds(0.5f);
    EXPECT_EQ(text->GetText(), "0");
    test::RunSeconds(0.6f);
    EXPECT_EQ(text->GetText(), "1");

    score->CollectItem(2, true);
    // This count has no particle and shows at once, while the particle carrying 2 is still flying.
    // When that one lands, the text must stay at 3.
    score->CollectItem(3, false);
    test::RunSeconds(1.1f);
    EXPECT_EQ(text->GetText(), "3");
    // The particles for 1 and 2 both report their arrival, even though the second changed no text.
    EXPECT_EQ(arrivals, 2);
}
