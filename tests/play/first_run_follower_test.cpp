// A child who cannot read, doing only what the hint hand shows, gets through each part of the first run without
// being left waiting. The whole run at every window shape is registered from tests/CMakeLists.txt.

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "game/interaction/hints/finger.h"
#include "tests/play/steps/tutorial_steps.h"
#include "tests/support/play_game.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

constexpr float kLongestWait = 6.f;

class FirstRunFollower : public test::TutorialSteps {
protected:
    void StartAt(int step) {
        Prefs::SetInt(TutorialKeys::kStep, step);
        play.Start(kSalon);
    }

    /// Follows the hand until the scene is up, and says how it went.
    void FollowInto(const std::string& scene, float seconds) {
        const test::FollowReport report =
            play.Follow(seconds, [&] { return play.Scene() == scene && !play.IsCovered(); });
        fmt::print("{}\n", report.Summary());
        EXPECT_TRUE(report.finished) << "on the way to " << scene << ":\n" << report.Summary();
        EXPECT_LE(report.longestWait, kLongestWait) << report.Summary();
    }

    /// The hint hand's fingertip and the touch marks, as drawn now.
    static std::pair<std::vector<Vec2>, std::vector<Vec2>> DrawnHand() {
        std::pair<std::vector<Vec2>, std::vector<Vec2>> drawn;
        for (const SeenSprite& seen : ScenePainter::Shared().SeeScreen()) {
            if (!seen.sprite->Path().starts_with("common/hands/") || seen.alpha < 0.5f) continue;
            (seen.sprite->Name() == "ripple" ? drawn.second : drawn.first).push_back(seen.pivot);
        }
        return drawn;
    }
};

TEST_F(FirstRunFollower, TheHandComesAsTibloFinishesAskingForATapOnTheFirstVisitToTheSalon) {
    play.Start(kSalon);
    play.Await("her request", [&] { return play.Heard("nar_tb_zv-4"); });
    bool shownWhileSpeaking = false;
    play.RunUntil([&] {
        shownWhileSpeaking |= !DrawnHand().first.empty();
        return !test::game::IsSpeaking();
    });
    EXPECT_FALSE(shownWhileSpeaking) << "while she speaks, she is the guide";
    const float finished = Time::UnscaledNow();
    play.Await("the hand", [] { return !DrawnHand().first.empty(); });
    EXPECT_LT(Time::UnscaledNow() - finished, 0.5f) << "and the hand takes over at once";
}

TEST_F(FirstRunFollower, TheHandOnTheNewCardKeepsItsFingerDownAllTheWayUp) {
    StartAt(0);
    MakeDoll();
    // Where the touch mark is seen while the hand moves: a drag leaves it under the fingertip the whole way.
    std::vector<Vec2> marks;
    play.RunUntil(
        [&] {
            const auto [tips, touches] = DrawnHand();
            for (const Vec2& touch : touches)
                if (!tips.empty() && glm::distance(touch, tips.front()) < 20.f) marks.push_back(touch);
            return false;
        },
        3.f);
    ASSERT_FALSE(marks.empty()) << "no touch under the fingertip";
    const auto [low, high] = std::ranges::minmax(marks, {}, &Vec2::y);
    EXPECT_GT(high.y - low.y, play.AtShare(0.f, 0.15f).y) << "the finger should be down as it pulls the doll up";
}

TEST_F(FirstRunFollower, GetsFromTheMapIntoTheHairSalon) {
    Launch();
    FollowInto("HairSalon", 120.f);
}

TEST_F(FirstRunFollower, GetsFromTheHairdoThroughTheDressingRoomToTheShop) {
    StartAt(4);
    FollowInto("Supermarket", 120.f);
    EXPECT_EQ(StoredStep(), 7);
}

TEST_F(FirstRunFollower, GetsFromTheShoppingThroughTheNailRoomToThePainting) {
    StartAt(9);
    FollowInto("Paint", 120.f);
}

TEST_F(FirstRunFollower, GetsFromTheNailsThroughTheHouseIntoFreePlay) {
    StartAt(11);
    const test::FollowReport report = play.Follow(180.f);
    fmt::print("{}\n", report.Summary());
    EXPECT_TRUE(report.finished) << report.Summary();
    EXPECT_LE(report.longestWait, kLongestWait) << report.Summary();
}

/// The follower reads the gesture from the hand as drawn: the camera's view is 10 units high, 72 pixels to a unit.
TEST(HandFollower, ReadsEachGestureFromTheDrawnHandAlone) {
    struct Case {
        const char* hand;
        void (*show)(SceneObject& hand);
        const char* read;
    };
    const Case cases[] = {
        {"Hints/Hand", [](SceneObject& hand) { hand.GetComponent<Zelvaro::Finger>()->Show(FingerAnimation::Tap, 1); },
         "a tap at 640,360"},
        {"Hints/Hand",
         [](SceneObject& hand) {
             hand.GetComponent<Zelvaro::Finger>()->SwipeFinger({-3, 0, 0}, {3, 0, 0}, 0.5f, 1.f);
         },
         // It glides from the left to the right, bobbing a little as it waits in its idle pose.
         "to 856,357"},
        {"Hints/Hand", [](SceneObject& hand) { hand.GetComponent<Zelvaro::Finger>()->Show(FingerAnimation::Clean, 1); },
         "a rub at"},
        {"FingerTutorial/Prefabs/FingerPrefab",
         [](SceneObject& hand) {
             hand.GetComponent<WEQ_Tutorials::Finger>()->SetAnimation(FingerAnimations::Zoom_In, FingerAnimations::None,
                                                                      true);
         },
         "a pinch at 640,360"},
        // Idle, the hand only waits: there is nothing to do.
        {"Hints/Hand", [](SceneObject& hand) { hand.GetComponent<Zelvaro::Finger>()->Show(FingerAnimation::Idle, 1); },
         "the hand shows"},
    };
    test::PlayDriver play;
    test::Spawn("{name: Main Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 5}}");
    for (const Case& shown : cases) {
        const test::LogCapture log;
        const auto hand = test::Spawn(fmt::format("{{from: {}}}", shown.hand));
        shown.show(*hand);
        play.Follow(4.f, [] { return false; });
        EXPECT_EQ(log.Count(shown.read) > 0, &shown != &std::end(cases)[-1]) << shown.read;
        Destroy(hand);
        play.Step();
    }
}

/// A good carried along the belt is the game's own show, and no wait; a picture standing still, a car that was already
/// driving when it came into view, a wiggle in place and a swing that sets off again and again from where it stood
/// before (a doll's idle move, a looping tween) leave the child waiting.
TEST(HandFollower, CountsNoWaitWhileTheGameCarriesAPictureAcross) {
    struct Case {
        const char* name;
        Tween (*move)(Ref<SceneObject> good);
        bool isWait;
    };
    const Case cases[] = {
        {"standing", [](Ref<SceneObject>) { return Tween(); }, true},
        {"riding the belt, good after good",
         [](Ref<SceneObject> good) {
             good->SetPosition({-7, 0, 0});
             Tween belt = tween::Sequence(good);
             for (float x = -4.5f; x <= 8.f; x += 2.5f) belt.AppendInterval(1.f).Append(tween::MoveX(good, x, 1.f));
             return belt;
         },
         false},
        {"swinging to and fro from standing",
         [](Ref<SceneObject> good) {
             return tween::Sequence(good)
                 .AppendInterval(1.f)
                 .Append(tween::MoveX(good, 0.f, 1.f))
                 .AppendInterval(1.f)
                 .Append(tween::MoveX(good, -4.f, 1.f))
                 .SetLoops(-1);
         },
         true},
        {"driving by",
         [](Ref<SceneObject> good) { return tween::MoveX(good, 8.f, 4.f).SetEase(Ease::Linear).SetLoops(-1); }, true},
        {"wiggling",
         [](Ref<SceneObject> good) { return tween::MoveX(good, -3.7f, 0.25f).SetLoops(-1, LoopType::Yoyo); }, true},
    };
    test::PlayDriver play;
    test::Spawn("{name: Main Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 5}}");
    for (const Case& shown : cases) {
        const auto good = test::Spawn("{at: [-4, 0], SpriteRenderer: {sprite: supermarket/goods/banana}}");
        const Tween moving = shown.move(good);
        const test::FollowReport report = play.Follow(12.f, [] { return false; });
        EXPECT_EQ(report.longestWait > 6.f, shown.isWait) << shown.name << ": " << report.Summary();
        moving.Kill();
        Destroy(good);
        play.Step();
    }
}

/// A hand drawn on a canvas, as over the salon's arrows, is seen like any other: this one taps by swelling and
/// shrinking.
TEST(HandFollower, SeesAHandDrawnOnACanvas) {
    test::PlayDriver play;
    test::Spawn("{name: Main Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 5}}");
    const auto canvas = test::Spawn(
        "{Canvas: {mode: overlay}, children: [{RectTransform: {position: [100, 50]}, children: [{from: "
        "Salon/Hub/Beckoning}]}]}");
    const test::LogCapture log;
    play.Follow(3.f, [] { return false; });
    // Its fingertip is 110 canvas units right of the middle and 30 above; the canvas is 1000 units high.
    EXPECT_GT(log.Count("a tap at 719,338"), 0);
    Destroy(canvas);
    play.Step();
}

/// In a window narrower than the picture, the hand is seen and touched in the picture between the bars, and the
/// follower says where in the window's own points, as a script would.
TEST(HandFollower, TapsTheHandBetweenTheBarsOfATallWindow) {
    test::PlayDriver play;
    Screen::SetSize(720, 1280);
    test::Spawn("{name: Main Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 5, narrowest: [4, 3]}}");
    const auto hand = test::Spawn("{from: Hints/Hand, at: [1, 0]}");
    hand->GetComponent<Zelvaro::Finger>()->Show(FingerAnimation::Tap, 1);
    const test::LogCapture log;
    play.Follow(2.f, [] { return false; });
    // The picture is 720 x 540, 370 pixels above the window's bottom; a unit is 54 pixels.
    EXPECT_GT(log.Count("a tap at 414,640"), 0);
    EXPECT_NEAR(Input::PointerPosition().x, 414.f, 2.f);
    EXPECT_NEAR(Input::PointerPosition().y, 270.f, 2.f);
    Destroy(hand);
    Screen::SetSize(1280, 720);
}

}  // namespace
