/*
 * Checks keyed animation by what it leaves on scene objects: curves alone, a state graph read from
 * text, a player of queued clips and a timeline that blends playables. The graph tests share a
 * fixture that registers a controller and spawns an animated kitten before each test. A test then
 * sets parameters, runs game time and reads the state name and the tail. Time adds up within a
 * test, so an expected number depends on the runs before it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/scene_test.h"

using namespace engine;
using test::RunFrames;
using test::RunSeconds;

namespace {

// The tail rests at x = 2 and "x+" adds to that, so Idle moves it from 2 towards 3 each second.
// Order matters: Sleep stands before Walk and wins when both are set.
constexpr char kKitten[] = R"(
class: AnimatorController
fade: 0
states:
  Idle: {loop: true, keys: {Tail.x+ linear: [0, 1]}, events: {0: Begin, 0.5: Half}}
  Sleep: {while: Sleep, fade: 1, keys: {Body/Tail.y: 5, Tail.active: false}}
  Walk: {while: Walk, loop: true, speed: Pace, keys: {scale*: {0: 1, 2: [3, 1]}}}
  Purr: {on: Stroke, keys: {Tail.color: {0: "#000000", 1: "#FF0000"}, "Tail:SpriteRenderer.flipX": true}}
  Hiss: {on: Poke and Mood < 0, like: Purr, then: Sulk}
  Sulk: {clip: Idle, to: [home if Mood > 2 at end]}
)";

// Hears an event by two routes: its key comes to OnAnimationEvent, and a key that names a
// described method, here Half, also calls that method.
struct Ear : Component, IAnimationListener {
    void Describe(Fields& fields) override { fields.Method("Half", this, &Ear::Half); }
    void Half() { ++halves; }
    void OnAnimationEvent(const std::string& key) override {
        heard += key;
        // Comes after the logging because the callback may destroy this component.
        onEvent();
    }
    std::string heard;
    int halves = 0;
    Callback onEvent;
};

class Animators : public testing::Test {
protected:
    void SetUp() override {
        Content::AddResource("Kitten", kKitten);
        kitten = test::Spawn(
            "{Animator: {controller: Kitten}, children: [{name: Body, children: [{name: Tail, at: [2, 1], "
            "SpriteRenderer: {}}]}]}");
        animator = kitten->GetComponent<Animator>();
        tail = kitten->FindDeep("Tail");
    }
    // Runs the game before it reads the state, so calls in a row add up their seconds.
    std::string StateAfter(float seconds) const {
        RunSeconds(seconds);
        return std::string(animator->CurrentState().name);
    }

    Ref<SceneObject> kitten, tail;
    Ref<Animator> animator;
};

TEST(Curves, PassThroughTheirKeysWithoutOvershoot) {
    const Curve curve({{0.f, 0.f}, {0.1f, 10.f}, {2.f, 11.f}, {3.f, 0.f}}, Curve::Join::Smooth);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 10.f);
    // The band is 0 to 11, the lowest and highest key, and the times reach past both ends of the
    // curve.
    for (float time = -1.f; time < 4.f; time += 0.01f) EXPECT_NEAR(curve.Evaluate(time), 5.5f, 5.5001f);
    EXPECT_FLOAT_EQ(Curve::Linear(0.f, 0.f, 2.f, 1.f).Evaluate(0.5f), 0.25f);
}

TEST_F(Animators, KeyFromTheRestPoseAndGiveItBack) {
    // 1.25 s is a quarter into the second loop: 2 + 0.25.
    RunSeconds(1.25f);
    EXPECT_NEAR(tail->LocalPosition().x, 2.25f, 0.02f);

    const auto fur = tail->GetComponent<SpriteRenderer>();
    animator->SetTrigger("Stroke");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(tail->LocalPosition().x, 2.f);
    EXPECT_NEAR(fur->color.r, 0.5f, 0.03f);
    EXPECT_TRUE(fur->flipX);

    // Purr lasts 1 s by its colour keys, so 0.5 + 0.6 s is past its end, and colour and flip must
    // be back at their rest values.
    EXPECT_EQ(StateAfter(0.6f), "Idle");
    EXPECT_EQ(fur->color, Color::White());
    EXPECT_FALSE(fur->flipX);
    fur->color = Color::Black();
    RunFrames();
    EXPECT_EQ(fur->color, Color::Black()) << "what is not keyed belongs to the game";
}

TEST_F(Animators, CrossFadeNumbersAndSwitchTheRestAtOnce) {
    RunFrames();
    animator->SetBool("Sleep", true);
    RunSeconds(0.5f);
    // Idle leaves y alone, so the fade starts from the rest value: halfway from 1 to 5 is 3. A
    // bool has no halfway and switches as the fade begins.
    EXPECT_NEAR(tail->LocalPosition().y, 3.f, 0.15f);
    EXPECT_FALSE(tail->IsActiveSelf());
}

TEST_F(Animators, GoHomeToTheFirstStateWhoseConditionHolds) {
    animator->SetBool("Walk", true);
    animator->SetFloat("Pace", 4.f);
    EXPECT_EQ(StateAfter(0.25f), "Walk");
    // Pace multiplies clip time: 0.25 s at 4 is 1 s, halfway from scale 1 to 3.
    EXPECT_NEAR(kitten->LocalScale().x, 2.f, 0.1f);
    animator->SetTrigger("Stroke");
    animator->SetBool("Sleep", true);
    // Purr plays out its second although Sleep is already set; only at its end are the conditions
    // tried in order.
    EXPECT_EQ(StateAfter(0.9f), "Purr");
    EXPECT_EQ(StateAfter(0.2f), "Sleep");

    kitten->SetActive(false);
    animator->SetBool("Walk", true);
    animator->Play("Purr");
    kitten->SetActive(true);
    EXPECT_EQ(StateAfter(0.1f), "Idle") << "what was asked while it was away is forgotten";
    EXPECT_TRUE(tail->IsActiveSelf());
}

TEST_F(Animators, ATriggerWaitsUntilATransitionUsesIt) {
    // Poke alone is not enough while Mood is 0, so it stays pending. A trigger the graph does not
    // use changes nothing.
    animator->SetTrigger("Poke");
    animator->SetTrigger("NoSuchThing");
    EXPECT_EQ(StateAfter(0.2f), "Idle");
    animator->SetInteger("Mood", -1);
    EXPECT_EQ(StateAfter(0.2f), "Hiss");
    // Hiss borrows Purr's 1 s, so after 0.2 + 0.9 s Sulk is about 0.1 s in. Its exit waits for the
    // end of Idle's 1 s clip: 0.6 s is too early, 1.2 s is past it.
    EXPECT_EQ(StateAfter(0.9f), "Sulk");
    animator->SetInteger("Mood", 3);
    EXPECT_EQ(StateAfter(0.5f), "Sulk");
    EXPECT_EQ(StateAfter(0.6f), "Idle");
}

TEST_F(Animators, SendEachEventOnceALoopAndSurviveWhatItDoes) {
    const auto ear = kitten->AddComponent<Ear>();
    // Events fall at 0, 0.5, 1 and 1.5 s; the next is due at 2 s.
    RunSeconds(1.9f);
    EXPECT_EQ(ear->heard, "BeginHalfBeginHalf");
    EXPECT_EQ(ear->halves, 2);
    // Destroys the animator while it is sending an event, along with the component whose callback
    // is running.
    ear->onEvent = [this] { DestroyImmediate(kitten); };
    RunSeconds(1.f);
    EXPECT_FALSE(kitten);
}

TEST_F(Animators, AnOverrideKeepsTheGraphAndALayerWins) {
    // Tiger gives Sleep new keys only; its condition and its 1 s fade still come from Kitten.
    Content::AddResource("Tiger",
                         "{class: AnimatorController, base: Kitten, states: {Sleep: {keys: {Tail.y: -7, Tail.x: 0}}},"
                         " layers: [{states: {Wag: {keys: {Tail.x: 9}}}}]}");
    animator->SetController(Resources::Load<AnimatorController>("Tiger"));
    animator->SetBool("Sleep", true);
    animator->SetUnscaled(true);
    Time::SetScale(0.f);
    // Scaled time stands still, yet 1.1 s of unscaled time completes the fade. The layer's x = 9
    // beats the 0 that Sleep keys.
    RunSeconds(1.1f);
    EXPECT_EQ(tail->LocalPosition(), Vec3(9.f, -7.f, 0.f));
}

TEST(AnimatorGraphs, MistakesAreReportedWithTheirLine) {
    const char* mistakes[] = {
        "to: [Nowhere]", "keys: {Tail.wobble: 1}",        "like: A", "keys: {x: {soon: 1}}", "on: Tap or Poke",
        "lop: true",     "keys: {sprite: no/such/sprite}"};
    int count = 0;
    for (const char* mistake : mistakes) {
        const std::string name = fmt::format("Broken{}", ++count);
        // Puts the mistake on the third line, the one the log must name exactly once.
        Content::AddResource(name, fmt::format("class: AnimatorController\nstates:\n  A: {{{}}}", mistake));
        const test::LogCapture capture;
        Resources::LoadData(name);
        EXPECT_EQ(capture.Count(name + ":3"), 1) << mistake;
    }
}

TEST(ClipPlayers, PlayTheQueueInTurnAndCanBeFrozen) {
    const auto hand = test::Spawn(
        "{ClipPlayer: {fade: 0, clips: {clips: {Down: {keys: {y: {0: 0, 0.5: -1}}}, Rub: {keys: {x linear: [0, "
        "1]}}}}}}");
    const auto player = hand->GetComponent<ClipPlayer>();
    EXPECT_FLOAT_EQ(player->Duration("Down"), 0.5f);
    player->Play("Down", false);
    player->Queue("Rub", true);
    // Down takes 0.5 s, which leaves Rub 1.25 s; looping puts it at 0.25, and freezing must hold
    // it there. Down's y is given back to rest.
    RunSeconds(1.75f);
    player->SetTimeScale(0.f);
    RunSeconds(0.5f);
    EXPECT_EQ(player->CurrentClip(), "Rub");
    EXPECT_NEAR(hand->Position().x, 0.25f, 0.04f);
    EXPECT_FLOAT_EQ(hand->Position().y, 0.f);
}

TEST(Timelines, BlendOverlappingClipsAndOnlySampleWhenScrubbed) {
    struct Lamp : PlayableBehaviour {
        void OnBehaviourPlay(const FrameData& frame) override { starts += frame.isPlayback ? 1 : 0; }
        void PrepareFrame(const FrameData& frame) override { last = frame; }
        void OnBehaviourPause(const FrameData&) override { last.weight = 0.f; }
        int starts = 0;
        FrameData last;
    };
    struct LampClip : PlayableAsset {
        std::shared_ptr<PlayableBehaviour> CreatePlayable(const PlayableGraph&, Ref<SceneObject>) override {
            return lamp;
        }
        // Handed out by CreatePlayable, so the test can read the very object the director drives.
        std::shared_ptr<Lamp> lamp = std::make_shared<Lamp>();
    };
    const auto first = std::make_shared<LampClip>(), second = std::make_shared<LampClip>();
    const auto director = SceneObject::Create("Stage")->AddComponent<Director>();
    director->timeline = std::make_shared<Timeline>();
    director->timeline->tracks = {std::make_shared<TrackAsset>()};
    // The numbers are start, length, offset into the clip and speed.
    director->timeline->tracks[0]->clips = {{first, "", 0., 2.}, {second, "", 1., 2., 10., 2.}};

    // The clips overlap from 1 to 2 s, so at 1.25 the second has a quarter of the weight and
    // stands at 10 + 0.25 * 2 = 10.5.
    director->Evaluate(1.25);
    EXPECT_FLOAT_EQ(first->lamp->last.weight, 0.75f);
    EXPECT_FLOAT_EQ(second->lamp->last.weight, 0.25f);
    EXPECT_DOUBLE_EQ(second->lamp->last.time, 10.5);
    EXPECT_EQ(second->lamp->starts, 0);

    // Play goes on from 1.25, so 2 s more runs past the end at 3 s.
    director->Play();
    RunSeconds(2.f);
    EXPECT_EQ(second->lamp->starts, 1);
    EXPECT_EQ(second->lamp->last.weight, 0.f);
    EXPECT_FALSE(director->IsPlaying());
}

}  // namespace
