/*
 * Drives the camera of the house with simulated touches and reads where it ends up. Most tests
 * share one scene with two borders and a CameraController, and press, move and release a pointer
 * while frames run. Others disable that controller and step a plain swipe or follow by hand, or
 * check zone arrows, zooming to a sprite and the fade screen. Expected positions follow from the
 * size of the view and the place of the borders.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/camera/camera_effects.h"
#include "game/house/camera/camera_zoom_to_sprite.h"
#include "game/house/camera/custom_camera.h"
#include "game/house/camera/pointers.h"
#include "game/house/camera/scene_borders.h"
#include "game/interaction/dolls/house/character_drag.h"
#include "game/interaction/drag/drag_item.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Zelvaro::Map::CameraController;

namespace {

/// A view 20 wide at 50 pixels to the unit, in a scene from -30 to 30.
class ScrollingCamera : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 500);
        scene = test::Spawn(R"(
            SceneBordersContainer: {_leftBorder: Left, _rightBorder: Right}
            children:
              - {name: Left, at: [-30, 0], Zelvaro.SceneBorder: {}}
              - {name: Right, at: [30, 0], Zelvaro.SceneBorder: {_offset: 1}}
              - {name: Till, at: [28, 0]}
              - {name: Switcher, active: false, BoxCollider: {}, PointerSwitcher: {_point: Till, _controller: Camera}}
              - name: Camera
                at: [0, 0, -10]
                Camera: {}
                Zelvaro.Map.CameraController: {_leftBorder: Left, _rightBorder: Right, _leftBorderCamera: L, _rightBorderCamera: R, _speed: 20}
                children: [{name: L}, {name: R}]
        )");
        camera = scene->GetComponentInChildren<CameraController>();
        test::RunFrames(2);
    }

    // Leaves the pointer pressed, so a test can go on moving it. The list must not be empty, as
    // its first entry is where the press happens. Two frames per position let the camera see every
    // stop on the way.
    static void Hold(std::initializer_list<float> screenXs) {
        InputFeed::Press({*screenXs.begin(), 250});
        for (const float x : screenXs) {
            InputFeed::Move({x, 250});
            test::RunFrames(2);
        }
    }
    // The second after the release gives the camera time to settle before its position is read.
    static void Swipe(std::initializer_list<float> screenXs) {
        Hold(screenXs);
        InputFeed::Release();
        test::RunSeconds(1.f);
    }
    float X() const { return camera->Owner()->Position().x; }

    Ref<SceneObject> scene;
    Ref<CameraController> camera;
};

}  // namespace

TEST_F(ScrollingCamera, FollowsASwipeAndAnnouncesItOnce) {
    int swipes = 0;
    CameraController::OnSwipeStart += [&] { ++swipes; };
    Swipe({500, 520});
    EXPECT_EQ(swipes, 0);

    // Turning back halfway does not start a second swipe, as the finger stays down. Dragging to
    // the left moves the camera to the right, and 5 units are 250 pixels.
    Swipe({500, 300, 500, 230});
    EXPECT_EQ(swipes, 1);
    EXPECT_NEAR(X(), 5.f, 0.01f);
    EXPECT_FALSE(CameraController::IsMoving());
}

TEST_F(ScrollingCamera, StopsHalfAScreenInsideTheBordersAndUnderTheLock) {
    for (int i = 0; i < 3; ++i) Swipe({990, 10});
    // Three swipes of 980 pixels ask for far more than the way to the border. Half the view is 10
    // units, so the centre stops at 30 - 10 = 20. The offset of 1 on the right border does not
    // count here.
    EXPECT_NEAR(X(), 20.f, 0.01f);
    camera->SetCameraPosition({-100, 3, -10});
    // Setting a position obeys the same limit and changes x alone: the y of 3 is ignored and z
    // stays.
    EXPECT_EQ(camera->Owner()->Position(), Vec3(-20, 0, -10));

    GlobalSceneInteractionController::DisableSceneInteractionStatic();
    Swipe({990, 10});
    EXPECT_EQ(X(), -20.f);
}

TEST_F(ScrollingCamera, CarriesAnItemToTheBorderAndLetsGoOfItThere) {
    const auto item = test::Spawn("{BoxCollider: {size: [2, 2]}, SortingGroup: {}, DragItem: {}}");
    std::vector<bool> sides;
    camera->DragItemReachSceneBorder += [&](Ref<DragItem>, Ref<SceneObject> border, bool isRight) {
        EXPECT_EQ(border->Name(), "Right");
        sides.push_back(isRight);
    };
    Hold({500});
    camera->SetMoveWithCamera(item, CameraState::NonMovable);
    // Near the right edge of the screen the held item makes the camera scroll by itself. It is
    // halfway to its limit of 20 after a second, and no border has been reported yet.
    InputFeed::Move({960, 250});
    test::RunSeconds(1.f);
    EXPECT_NEAR(X(), 10.f, 0.5f);
    EXPECT_TRUE(sides.empty());

    test::RunSeconds(2.f);
    ASSERT_FALSE(sides.empty());
    EXPECT_TRUE(sides.front());
    // With the camera at 20, pixel 960 lies over 20 + 460 / 50 = 29.2, but the item was let go
    // before that and stays inside the border.
    EXPECT_NEAR(item->Position().x, 27.f, 0.5f);
}

TEST_F(ScrollingCamera, BordersFollowARecalculation) {
    scene->Find("Right")->SetPosition({40, 0, 0});
    camera->CalculateBordersZeroPos();
    // Right at 40 less its offset of 1 gives 39. Left has no offset written in the scene and still
    // ends up 3 units inside its -30.
    EXPECT_EQ(SceneBordersContainer::minX(), -27.f);
    EXPECT_EQ(SceneBordersContainer::maxX(), 39.f);
}

TEST_F(ScrollingCamera, AnArrowPointsToAZoneUntilItFillsTheScreen) {
    const auto zone = test::Spawn(R"(
        ZonePointer: {_leftPointZone: From, _rightPointZone: To, _leftCameraBorder: L, _rightCameraBorder: R, _leftPointer: GoLeft, _rightPointer: GoRight}
        children:
          - {name: From, at: [12, 0]}
          - {name: To, at: [40, 0]}
          - {name: View, children: [{name: L, at: [-10, 0]}, {name: R, at: [10, 0]}]}
          - {name: GoLeft}
          - {name: GoRight}
    )");
    // The zone runs from 12 to 40 and the view reaches 10 to each side. At 10 it shows 0 to 20 and
    // the right arrow stays, though part of the zone is visible. At 25 and 45 its left edge is
    // inside the zone and both arrows are off. At 55 it shows 45 to 65, past the zone, and the
    // left arrow appears.
    const struct {
        float viewX;
        bool left, right;
    } walk[] = {{0, false, true}, {10, false, true}, {25, false, false}, {45, false, false}, {55, true, false}};
    for (const auto& step : walk) {
        zone->Find("View")->SetPosition({step.viewX, 0, 0});
        test::RunFrames();
        EXPECT_EQ(zone->Find("GoLeft")->IsActiveSelf(), step.left) << step.viewX;
        EXPECT_EQ(zone->Find("GoRight")->IsActiveSelf(), step.right) << step.viewX;
    }
}

TEST_F(ScrollingCamera, ASwitcherTakesTheTrolleyFurtherThanTheCamera) {
    // The switcher is inactive in the shared scene so that presses in other tests do not hit it.
    scene->Find("Switcher")->SetActive(true);
    const auto doll = test::Spawn("{at: [0, -3]}");
    PointerBase::SetCharacter(doll);
    Swipe({500});
    EXPECT_EQ(X(), 20.f);
    // The camera is held at its limit of 20, while the doll goes all the way to Till at 28 and
    // keeps its own y and z.
    EXPECT_EQ(doll->Position(), Vec3(28, -3, 0));
}

TEST_F(ScrollingCamera, ZoomFitsASpriteIntoItsFrame) {
    const auto frame = test::Spawn(R"(
        CameraZoomToSprite: {_screenContainer: Frame, _canvas: Canvas, _sprite: Picture}
        children:
          - {name: Picture, at: [3, 1], SpriteRenderer: {sprite: common/ui/square, size: [2, 4]}}
          - {name: Canvas, RectTransform: {}, Canvas: {}, children: [{name: Frame, RectTransform: {position: [500, 0], size: [500, 500]}}]}
    )");
    test::RunFrames();
    const auto zoom = frame->GetComponent<CameraZoomToSprite>()->ZoomEditor();
    EXPECT_NEAR(zoom.Size, 4.f, 0.01f);
    // A size of 4 makes the view 8 units high on 500 pixels. The middle of the right half is 250
    // pixels from the centre, or 4 units, so the camera stands at 3 - 4 = -1 to show the picture
    // there.
    EXPECT_LT(glm::distance(zoom.Position, Vec3(-1, 1, -10)), 0.01f);
}

TEST_F(ScrollingCamera, ThePlainSwipeKeepsThePressedSpotUnderTheFinger) {
    // Otherwise the controller would move the same camera as the swipe under test.
    camera->SetEnabled(false);
    Zelvaro::CustomCamera::SwipeCamera swipe;
    swipe.Init(Camera::Main());
    swipe.Interact(true);
    InputFeed::Press({500, 250});
    for (int frame = 0; frame < 60; ++frame) {
        test::RunFrames();
        swipe.LateUpdate();
        // Moving after LateUpdate lets the swipe first see the pointer at 500. The way of 200
        // pixels is then 4 units.
        InputFeed::Move({300, 250});
    }
    EXPECT_NEAR(X(), 4.f, 0.01f);
}

TEST_F(ScrollingCamera, ThePlainFollowStopsAtTheBorder) {
    camera->SetEnabled(false);
    // The target hangs on the right edge of the view and moves along with the camera, so following
    // never catches up and the border alone can stop it.
    const auto doll = SceneObject::Create("Doll", camera->rightBorderCamera());
    Zelvaro::CustomCamera::CameraFollow follow;
    follow.Init(Camera::Main());
    follow.SetBorders({-30, 0, 0}, {30, 0, 0}, camera->leftBorderCamera(), camera->rightBorderCamera());
    follow.SetTarget(doll->AddComponent<Game::Character::StateMachine::CharacterDrag>());
    for (int frame = 0; frame < 120; ++frame) follow.CheckNeededMove();
    EXPECT_NEAR(X(), 20.f, 0.4f);
}

TEST(FadeScreen, ShowsAndThenHides) {
    const auto object = test::Spawn("{Image: {alpha: 0, enabled: false}, FadeScreen: {_screen: .}}");
    const auto image = object->GetComponent<Image>();
    object->GetComponent<FadeScreen>()->ShowHideFade(1.f, 1.f);
    test::RunSeconds(0.9f);
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_GT(image->GetColor().a, 0.9f);
    // This makes 2.2 s in all, past the second for showing and the one for hiding.
    test::RunSeconds(1.3f);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_EQ(image->GetColor().a, 0.f);
}
