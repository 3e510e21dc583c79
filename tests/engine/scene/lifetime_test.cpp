// Nothing may dangle, whatever game code does to itself. These earn their keep under the sanitizers.

#include <gtest/gtest.h>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"
#include "engine/tween/tween.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// Shared by the whole file: each Bystander callback appends its owner's name and the event, so one
// string comparison checks order and count together.
std::string story;

class Bystander : public Component {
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

// Clears the story after the component is added, so what adding it told is dropped. Whatever later
// frames tell has to be cleared by the test itself.
Ref<Bystander> MakeBystander(const std::string& name) {
    const auto bystander = SceneObject::Create(name)->AddComponent<Bystander>();
    story.clear();
    return bystander;
}

// The text after the second wait tells whether the routine outlived its callback: "went on "
// appears a frame later only if the routine still runs.
Routine After(Wait wait, Callback callback) {
    co_await wait;
    callback();
    co_await NextFrame();
    story += "went on ";
}

// Waits a frame first, so the exception is thrown when Catching is already suspended on this
// routine.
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

ENGINE_COMPONENT(Bystander);

TEST(Lifetime, ARefOutlivesItsObjectAndNeverTakesItsSuccessor) {
    const Ref<Bystander> bystander = MakeBystander("A");
    Destroy(bystander->Owner());
    // Destroy takes effect only as the frame runs, so the ref still holds right after it.
    EXPECT_TRUE(bystander);
    test::RunFrames();
    const Ref<Bystander> successor = MakeBystander("B");
    EXPECT_FALSE(bystander);
    EXPECT_TRUE(bystander.WasSet());
    EXPECT_FALSE(bystander == successor);
    // A call through a ref whose object is gone throws instead of reaching freed memory.
    EXPECT_THROW(bystander->Hear(), std::logic_error);
}

// The expected story holds neither "heard" nor "went on": once its object is destroyed, neither
// the later handler nor the rest of the routine may run.
TEST(Lifetime, AnObjectMayDestroyItselfInItsOwnEventRoutineOrTween) {
    const std::function<void(Ref<Bystander>, Callback)> occasions[] = {
        [](Ref<Bystander> bystander, Callback end) {
            bystander->own += end;
            // Comes after the destroying handler in the same raise, so it must be skipped although
            // it was subscribed when the raise began.
            bystander->own += {bystander, &Bystander::Hear};
            bystander->own();
        },
        [](Ref<Bystander> bystander, Callback end) { bystander->StartRoutine(After(NextFrame(), end)); },
        [](Ref<Bystander> bystander, Callback end) {
            tween::Move(bystander->Owner(), Vec3(1.f), 0.01f).OnComplete(end);
        }};
    for (const auto& arrange : occasions) {
        const auto bystander = MakeBystander("A");
        test::RunFrames();
        story.clear();
        arrange(bystander, {bystander, [bystander] { DestroyImmediate(bystander->Owner()); }});
        // The routine waits a frame and the tween lasts 0.01 s, so several frames pass before the
        // story is compared.
        test::RunFrames(4);
        EXPECT_EQ(story, "A.disable A.destroy ");
    }
}

TEST(Lifetime, ARaiseGoesOverASnapshotAndSurvivesAHandlerThatThrows) {
    const test::LogCapture log;
    const auto a = MakeBystander("A");
    const auto b = MakeBystander("B");
    Event<> event;
    event += [&] {
        // In the first raise A is removed and B added, yet A is heard and B is not. In the second,
        // B is heard once, whatever this handler adds meanwhile.
        event -= {a, &Bystander::Hear};
        event += {b, &Bystander::Hear};
        throw std::runtime_error("oops");
    };
    event += {a, &Bystander::Hear};
    event();
    EXPECT_EQ(story, "A.heard ");
    EXPECT_EQ(log.Faults(), 1);
    event();
    EXPECT_EQ(story, "A.heard B.heard ");
}

TEST(Lifetime, TheOldSceneIsAllDisabledThenFreedBeforeTheNewOneWakes) {
    Content::AddScene("Old", "[{name: A, Bystander: {}}, {name: B, Bystander: {}}]");
    Content::AddScene("New", "[{name: C, Bystander: {}}, {name: D, active: false, Bystander: {}}]");
    SceneManager::LoadScene("Old");
    test::RunFrames();
    const auto leaving = FindFirst<Bystander>();
    Event<> outlives;
    // The event outlives its handler's component: raising it after the change of scene must call
    // nothing.
    outlives += {leaving, &Bystander::Hear};
    // This routine and the tween below would end 0.1 s on, well within the 0.5 s run later, so
    // their absence from the story shows that they went with the old scene.
    leaving->StartRoutine(After(Seconds(0.1f), {leaving, &Bystander::Hear}));
    tween::Move(leaving->Owner(), Vec3(1.f), 0.1f).OnComplete([] { story += "tween "; });

    story.clear();
    SceneManager::LoadScene("New");
    // LoadScene only asks for the change; nothing is disabled until a frame runs.
    EXPECT_EQ(story, "");
    test::RunSeconds(0.5f);
    outlives();
    EXPECT_EQ(story, "A.disable B.disable A.destroy B.destroy C.awake C.enable C.start ");
}

TEST(Routines, GameTimeStopsWithThePauseAndRealTimeDoesNot) {
    const auto game = MakeBystander("game");
    const auto real = MakeBystander("real");
    test::RunFrames();
    story.clear();
    game->CallAfter(0.5f, {game, &Bystander::Hear});
    real->StartRoutine(After(RealSeconds(0.5f), {real, &Bystander::Hear}));
    // With the scale at zero a whole second passes for the real wait only. The game wait still has
    // its full 0.5 s to go when the scale returns to one.
    Time::SetScale(0.f);
    test::RunSeconds(1.f);
    EXPECT_EQ(story, "real.heard went on ");
    Time::SetScale(1.f);
    test::RunSeconds(0.5f);
    EXPECT_EQ(story, "real.heard went on game.heard ");
}

TEST(Routines, EndWithTheirObjectsActivityButNotWithTheirComponents) {
    const auto bystander = MakeBystander("A");
    const RoutineHandle routine = bystander->StartRoutine(After(Seconds(9.f), nullptr));
    bystander->SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());
    bystander->Owner()->SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    // An inactive object starts no routine: the handle that comes back is false.
    EXPECT_FALSE(bystander->StartRoutine(Catching()));
}

TEST(Routines, AnInnerFailureReachesTheOuterRoutine) {
    const auto bystander = MakeBystander("A");
    test::RunFrames();
    story.clear();
    bystander->StartRoutine(Catching());
    test::RunFrames();
    EXPECT_EQ(story, "inner");
}

TEST(Transforms, ReparentingKeepsThePoseUnderMirrorsAndFlatScales) {
    // A zero z scale leaves the parent's matrix without an inverse, so the child's local pose
    // cannot come from simply inverting it.
    const auto parent = test::Spawn("{at: [3, 1], rotation: [0, 180, 30], scale: [2, 2, 0]}");
    const auto child = test::Spawn("{at: [-1, 4]}");
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(-1.f, 4.f, 0.f)), 1e-4f);
    EXPECT_FLOAT_EQ(child->WorldScale().x, 1.f);
    // The same rotation can be written with other angles, so the ones that were set must be read
    // back.
    EXPECT_EQ(parent->LocalEulerAngles(), Vec3(0.f, 180.f, 30.f));
}
