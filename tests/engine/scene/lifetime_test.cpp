// Nothing may dangle, whatever game code does to itself. These earn their keep under the sanitizers.

#include <gtest/gtest.h>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"
#include "engine/tween/tween.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

std::string story;

class Witness : public Component {
public:
    void Awake() override { Tell("awake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void Hear() { Tell("heard"); }

    Event<> own;

private:
    void Tell(const char* what) const { story += Owner()->Name() + "." + what + " "; }
};

Ref<Witness> MakeWitness(const std::string& name) {
    const auto witness = SceneObject::Create(name)->AddComponent<Witness>();
    story.clear();
    return witness;
}

Routine After(Wait wait, Callback callback) {
    co_await wait;
    callback();
    co_await NextFrame();
    story += "went on ";
}

Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine Catching() {
    try {
        co_await Failing();
    } catch (const std::runtime_error& error) {
        story += error.what();
    }
}

}  // namespace

ENGINE_COMPONENT(Witness);

TEST(Lifetime, ARefOutlivesItsObjectAndNeverTakesItsSuccessor) {
    const Ref<Witness> witness = MakeWitness("A");
    Destroy(witness->Owner());
    EXPECT_TRUE(witness);
    test::RunFrames();
    const Ref<Witness> successor = MakeWitness("B");
    EXPECT_FALSE(witness);
    EXPECT_TRUE(witness.WasSet());
    EXPECT_FALSE(witness == successor);
    EXPECT_THROW(witness->Hear(), std::logic_error);
}

TEST(Lifetime, AnObjectMayDestroyItselfInItsOwnEventRoutineOrTween) {
    const std::function<void(Ref<Witness>, Callback)> occasions[] = {
        [](Ref<Witness> witness, Callback end) {
            witness->own += end;
            witness->own += {witness, &Witness::Hear};
            witness->own();
        },
        [](Ref<Witness> witness, Callback end) { witness->StartRoutine(After(NextFrame(), end)); },
        [](Ref<Witness> witness, Callback end) { tween::Move(witness->Owner(), Vec3(1.f), 0.01f).OnComplete(end); }};
    for (const auto& arrange : occasions) {
        const auto witness = MakeWitness("A");
        test::RunFrames();
        story.clear();
        arrange(witness, {witness, [witness] { DestroyImmediate(witness->Owner()); }});
        test::RunFrames(4);
        EXPECT_EQ(story, "A.disable A.destroy ");
    }
}

TEST(Lifetime, ARaiseGoesOverASnapshotAndSurvivesAHandlerThatThrows) {
    const test::LogCapture log;
    const auto a = MakeWitness("A");
    const auto b = MakeWitness("B");
    Event<> event;
    event += [&] {
        event -= {a, &Witness::Hear};
        event += {b, &Witness::Hear};
        throw std::runtime_error("oops");
    };
    event += {a, &Witness::Hear};
    event();
    EXPECT_EQ(story, "A.heard ");
    EXPECT_EQ(log.Faults(), 1);
    event();
    EXPECT_EQ(story, "A.heard B.heard ");
}

TEST(Lifetime, TheOldSceneIsAllDisabledThenFreedBeforeTheNewOneWakes) {
    Content::AddScene("Old", "[{name: A, Witness: {}}, {name: B, Witness: {}}]");
    Content::AddScene("New", "[{name: C, Witness: {}}, {name: D, active: false, Witness: {}}]");
    SceneManager::LoadScene("Old");
    test::RunFrames();
    const auto leaving = FindFirst<Witness>();
    Event<> outlives;
    outlives += {leaving, &Witness::Hear};
    leaving->StartRoutine(After(Seconds(0.1f), {leaving, &Witness::Hear}));
    tween::Move(leaving->Owner(), Vec3(1.f), 0.1f).OnComplete([] { story += "tween "; });

    story.clear();
    SceneManager::LoadScene("New");
    EXPECT_EQ(story, "");
    test::RunSeconds(0.5f);
    outlives();
    EXPECT_EQ(story, "A.disable B.disable A.destroy B.destroy C.awake C.enable C.start ");
}

TEST(Routines, GameTimeStopsWithThePauseAndRealTimeDoesNot) {
    const auto game = MakeWitness("game");
    const auto real = MakeWitness("real");
    test::RunFrames();
    story.clear();
    game->CallAfter(0.5f, {game, &Witness::Hear});
    real->StartRoutine(After(RealSeconds(0.5f), {real, &Witness::Hear}));
    Time::SetScale(0.f);
    test::RunSeconds(1.f);
    EXPECT_EQ(story, "real.heard went on ");
    Time::SetScale(1.f);
    test::RunSeconds(0.5f);
    EXPECT_EQ(story, "real.heard went on game.heard ");
}

TEST(Routines, EndWithTheirObjectsActivityButNotWithTheirComponents) {
    const auto witness = MakeWitness("A");
    const RoutineHandle routine = witness->StartRoutine(After(Seconds(9.f), nullptr));
    witness->SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());
    witness->Owner()->SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(witness->StartRoutine(Catching()));
}

TEST(Routines, AnInnerFailureReachesTheOuterRoutine) {
    const auto witness = MakeWitness("A");
    test::RunFrames();
    story.clear();
    witness->StartRoutine(Catching());
    test::RunFrames();
    EXPECT_EQ(story, "inner");
}

TEST(Transforms, ReparentingKeepsThePoseUnderMirrorsAndFlatScales) {
    const auto parent = test::Spawn("{at: [3, 1], rotation: [0, 180, 30], scale: [2, 2, 0]}");
    const auto child = test::Spawn("{at: [-1, 4]}");
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(-1.f, 4.f, 0.f)), 1e-4f);
    EXPECT_FLOAT_EQ(child->WorldScale().x, 1.f);
    EXPECT_EQ(parent->LocalEulerAngles(), Vec3(0.f, 180.f, 30.f));
}
