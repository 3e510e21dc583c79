/*
 * Moves the main camera sideways by two routes. A swipe only sets `_targetPosition` in Update, and
 * FixedUpdate eases the camera towards it; a dragged item near the view's edge moves the camera
 * directly, step by step, in Update. Update then clamps either result to the scene's limits. Those
 * depend on half the view's width, so Start works them out once it has the main camera, and Update
 * rescales them when the window's shape changes. `_cameraState` picks the route, and the methods
 * that place the camera from outside also reset the target, lest the easing pull it back.
 */
#include "game/house/camera/camera_controller.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/house/camera/camera_depth.h"
#include "game/house/common/checker_on_ui_hit.h"
#include "game/interaction/drag/drag_item.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::Map::CameraController);

namespace Zelvaro::Map {

namespace {
constexpr float kAtRestDistance = 0.1f;
/// A dragged thing this near the screen's edge scrolls the scene.
constexpr float kEdgeReach = 2.f;
constexpr float kEdgeScrollSpeed = 10.f;
/// This near the end of the scene, the finger loses it.
constexpr float kBorderReach = 3.f;
}  // namespace

void CameraController::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("_leftBorder", _leftBorder);
    fields.Required("_rightBorder", _rightBorder);
    fields.Required("_leftBorderCamera", _leftBorderCamera);
    fields.Required("_rightBorderCamera", _rightBorderCamera);
    fields.Optional("_globalSceneInteractionController", _globalSceneInteractionController);
    fields.Optional("_speed", _speed);
    fields.Optional("_swipeSensitivity", _swipeSensitivity);
    fields.Optional("_swipeStartActionTreshold", _swipeStartActionTreshold);
    fields.Optional("pos", pos);
}

void CameraController::Start() {
    TakeMainCamera();
    CalculateBordersZeroPos();
    _targetPosition = CameraX();
}

void CameraController::TakeMainCamera() {
    _cameraMain = Camera::Main();
    _cameraMainTransform = _cameraMain->Owner();
}

void CameraController::CalculateBordersZeroPos() {
    // Both events fire before anything is measured, so a listener that moves the borders has its
    // change counted in the limits.
    OnCalculateBorders();
    CalculateBorders();

    // The screen's far corner in world space, less the camera's x, is half the view's width: a
    // corner at 13 and a camera at 4 give 9.
    _stageDimensions = _cameraMain->ScreenToWorldPoint({Screen::Size(), 0.f});
    SetViewHalfWidth(_stageDimensions.x - CameraX());
}

void CameraController::SetViewHalfWidth(float halfWidth) {
    _aspect = Screen::Aspect();
    _rightX = halfWidth;
    _leftX = -_rightX;
    // The camera's centre must stop half a view short of the border: with the border at -20 and a
    // half width of 9, the limit is -11.
    _maxLeftPosition = {_leftBorder->Position().x + std::abs(_leftX), _cameraMainTransform->Position().y, kCameraDepth};
    CalculateMapBorders();
    _rightBorderCamera->SetLocalPosition({_rightX, 0.f, 0.f});
    _leftBorderCamera->SetLocalPosition({_leftX, 0.f, 0.f});
}

void CameraController::CalculateMapBorders() {
    _maxRightPosition = {_rightBorder->Position().x - std::abs(_rightX), _cameraMainTransform->Position().y,
                         kCameraDepth};
}

void CameraController::Update() {
    // Scaled, not measured again: the window may be resized in the middle of a close-up.
    if (_aspect != Screen::Aspect()) SetViewHalfWidth(_rightX * Screen::Aspect() / _aspect);
    // The lock is tested after the resize check, so the limits follow the window's shape even
    // while input is locked.
    if (!isInteractive()) return;
    // States other than NonMovable go to the swipe branch, so a press ends `Freaze` by making the
    // state Movable.
    if (_cameraState == ::CameraState::NonMovable) {
        FollowDraggedItem();
    } else {
        FollowSwipe();
        CheckDirection();
    }
    ClampToLimits();
}

void CameraController::FixedUpdate() {
    // Cleared before the lock is tested, so a locked camera does not count as moving.
    _isMoving = false;
    if (!isInteractive()) return;
    // Each step covers a share of the remaining gap, so the camera slows as it arrives: with a
    // share of 0.1, a gap of 10 becomes 9, then 8.1.
    if (_cameraState == ::CameraState::Movable)
        SetCameraX(Lerp(CameraX(), _targetPosition, _speed * Time::kFixedDelta));
    _isMoving = std::abs(Owner()->Position().x - _targetPosition) > kAtRestDistance;
}

void CameraController::FollowSwipe() {
    if (Input::PointerDown()) {
        _cameraState = ::CameraState::Movable;
        _startMouseScreen = Input::PointerPosition();
        _startDragCameraX = CameraX();
        wasSwipeTriggered = false;
        return;
    }
    if (!Input::PointerHeld() || CheckerOnUIHit::CheckOnUIHit()) return;

    // Turns the finger's path into world units. An orthographic size of 5 and an aspect of 1.6
    // show 16 units; dragging right over a quarter of the screen at sensitivity 1 gives 4, and a
    // camera that started at 3 aims for -1, so the scene goes with the finger.
    const float viewWidth = 2.f * _cameraMain->OrthographicSize() * _cameraMain->Aspect();
    const float screens = (Input::PointerPosition().x - _startMouseScreen.x) / static_cast<float>(Screen::Width());
    const float distance = _swipeSensitivity * viewWidth * screens;
    if (!wasSwipeTriggered && std::abs(distance) > _swipeStartActionTreshold) {
        wasSwipeTriggered = true;
        Log::Info("On Camera Swipe Start!!");
        OnSwipeStart();
    }
    _targetPosition = Clamp(_startDragCameraX - distance, _leftBorder->Position().x, _rightBorder->Position().x);
}

void CameraController::FollowDraggedItem() {
    const Ref<DragItem> item = _cameraFollower ? _cameraFollower->GetComponent<DragItem>() : nullptr;
    if (!item) return;
    const auto isAt = [&](Ref<SceneObject> edge) {
        return std::abs(_cameraFollower->Position().x - edge->Position().x) < kEdgeReach;
    };
    // The left edge is tested first, so an item within reach of both edges scrolls left.
    const bool isRight = !isAt(_leftBorderCamera);
    if (isRight && !isAt(_rightBorderCamera)) return;

    MoveCamera(isRight);
    const Ref<SceneObject> border = isRight ? _rightBorder : _leftBorder;
    // The sign is turned below so that the distance left counts as positive on either side. With
    // the right border at 20, an item at 16 stays with the pointer, since 4 exceeds 3; at 17.5 the
    // drag is reset and the events fire.
    const float toBorder = border->Position().x - item->Owner()->Position().x;
    if ((isRight ? toBorder : -toBorder) > kBorderReach) {
        item->SetPointerPosition();
        return;
    }
    item->ResetPointerDrag();
    OnDragItemReachSceneBorder(item, border, isRight);
    DragItemReachSceneBorder(item, border, isRight);
}

void CameraController::MoveCamera(bool isRight) {
    const Vec3 camera = _cameraMainTransform->Position();
    const Vec3 border{(isRight ? _rightBorder : _leftBorder)->Position().x, camera.y, kCameraDepth};
    _cameraMainTransform->SetPosition(MoveTowards(camera, border, kEdgeScrollSpeed * Time::Delta()));
}

void CameraController::ClampToLimits() {
    // The target is pulled back along with the camera, or the easing would push against the limit
    // again. The left check runs last and so decides in a scene narrower than the view.
    if (CameraX() > _maxRightPosition.x) SetCameraX(_targetPosition = _maxRightPosition.x);
    if (CameraX() < _maxLeftPosition.x) SetCameraX(_targetPosition = _maxLeftPosition.x);
}

void CameraController::SetMoveWithCamera(Ref<SceneObject> follower, ::CameraState state) {
    _cameraFollower = follower;
    _cameraState = state;
    // Without this, a later return to Movable would ease the camera back to an old target.
    _targetPosition = CameraX();
}

Tween CameraController::MoveTo(Vec3 point, float duration) {
    // Ends the earlier move first, as two tweens would both write the camera's position.
    _cameraMove.Kill();
    // A sideways move leaves the height alone: the card panel may be changing it meanwhile.
    const Vec3 from = _cameraMainTransform->Position();
    _cameraMove = point.y == from.y && point.z == from.z ? tween::MoveX(_cameraMainTransform, point.x, duration)
                                                         : tween::Move(_cameraMainTransform, point, duration);
    _cameraMove.SetEase(Ease::Linear);
    _targetPosition = point.x;
    return _cameraMove;
}

Tween CameraController::OrthoSize(float size, float duration) {
    _cameraScale.Kill();
    _cameraScale = tween::OrthoSize(_cameraMain, size, duration).SetEase(Ease::Linear);
    return _cameraScale;
}

void CameraController::SetCameraPosition(Vec3 point) {
    _cameraState = ::CameraState::Freaze;
    if (point.x > _maxRightPosition.x) {
        // The whole point is replaced, so the height too comes from when the limit was last worked
        // out, not from the caller.
        point = _maxRightPosition;
    } else if (point.x < _maxLeftPosition.x) {
        point = _maxLeftPosition;
    }
    _cameraMainTransform->SetPosition(point);
    _targetPosition = point.x;
}

float CameraController::CameraX() const {
    return _cameraMainTransform->Position().x;
}

void CameraController::SetCameraX(float x) {
    _cameraMainTransform->SetPositionXY({x, _cameraMainTransform->Position().y});
}

}  // namespace Zelvaro::Map
