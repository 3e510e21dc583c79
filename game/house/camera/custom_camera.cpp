/*
 * Offers two ways to move a camera handed over through Init, each working only while its
 * interaction flag is on. The follower scrolls when a dragged character nears an edge of the view,
 * and needs SetBorders before its first check with a target. The swiper runs every LateUpdate and
 * pulls the camera after the pointer.
 */
#include "game/house/camera/custom_camera.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/house/camera/camera_depth.h"
#include "game/house/common/checker_on_ui_hit.h"
#include "game/interaction/dolls/house/character_drag.h"

using namespace engine;

namespace {
constexpr float kEdgeReach = 1.f;
constexpr float kFollowSpeed = 20.f;
constexpr float kSwipeSharePerFrame = 0.2f;
}  // namespace

void BaseCameraComponent::Describe(Fields& fields) {
    fields.Optional("_speed", _speed);
}

void BaseCameraComponent::Init(Ref<Camera> camera) {
    _cameraMain = camera;
    _cameraTransform = camera->Owner();
}

void BaseCameraComponent::Interact(bool isInteraction) {
    // Stored before the hook runs, so an override that reads the flag finds the new value.
    _isInteraction = isInteraction;
    OnInteractChange(isInteraction);
}

namespace Zelvaro::CustomCamera {

void CameraFollow::SetTarget(Ref<Game::Character::StateMachine::CharacterDrag> drag) {
    _currentTarget = drag;
    Interact(true);
}

void CameraFollow::UnSelectTarget() {
    _currentTarget = nullptr;
    Interact(false);
}

void CameraFollow::SetBorders(Vec3 leftSceneBorder, Vec3 rightSceneBorder, Ref<SceneObject> leftCameraBorder,
                              Ref<SceneObject> rightCameraBorder) {
    // The scene's borders are taken by value, so moving them later needs another call; the
    // camera's borders are objects whose positions are read afresh at each check.
    _leftSceneBorder = leftSceneBorder;
    _rightSceneBorder = rightSceneBorder;
    _leftCameraBorder = leftCameraBorder;
    _rightCameraBorder = rightCameraBorder;
}

void CameraFollow::CheckNeededMove() {
    if (!IsInteraction() || !_currentTarget) return;
    const float x = _currentTarget->Owner()->Position().x;
    const float left = _leftCameraBorder->Position().x;
    const float right = _rightCameraBorder->Position().x;
    if (std::abs(x - left) < kEdgeReach) {
        MoveTowardsBorder(_leftSceneBorder.x, left <= _leftSceneBorder.x);
    } else if (std::abs(right - x) < kEdgeReach) {
        MoveTowardsBorder(_rightSceneBorder.x, right >= _rightSceneBorder.x);
    }
}

void CameraFollow::MoveTowardsBorder(float borderX, bool isAlreadyThere) {
    if (!isAlreadyThere) {
        const Vec3 camera = _cameraTransform->Position();
        // At 20 units a second, a frame of 0.02 s moves the camera 0.4 units, and MoveTowards
        // stops at the border without passing it.
        _prewiePositionCamera = {MoveTowards(camera.x, borderX, kFollowSpeed * Time::Delta()), camera.y, kCameraDepth};
    }
    _cameraTransform->SetPosition(_prewiePositionCamera);
}

void SwipeCamera::LateUpdate() {
    if (!IsInteraction()) return;
    const Vec2 pointer = _cameraMain->PointerInWorld();
    if (Input::PointerDown()) {
        _startPosition = pointer;
        _isClickedOnUI = false;
    }
    if (CheckerOnUIHit::CheckOnUIHit()) {
        // Stays set until the next press, so a drag that touches the UI cannot resume the swipe by
        // sliding off it.
        _isClickedOnUI = true;
        return;
    }
    // The pointer is measured in the world and so shifts with the camera, which closes the gap by
    // a fifth per frame: a gap of 2 moves the camera 0.4 and leaves 1.6 if the finger rests.
    const float toGoal = Input::PointerHeld() && !_isClickedOnUI ? _startPosition.x - pointer.x : 0.f;
    const Vec3 camera = _cameraTransform->Position();
    _cameraTransform->SetPosition({camera.x + toGoal * kSwipeSharePerFrame, camera.y, kCameraDepth});
}

}  // namespace Zelvaro::CustomCamera
