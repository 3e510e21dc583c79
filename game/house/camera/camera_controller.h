#pragma once

#include "engine/base/enum.h"
#include "engine/tween/tween.h"
#include "game/interaction/touch/interactive_object.h"

namespace engine {
class Camera;
}
class DragItem;

/// Who drives the scrolling camera: the swipe (`Movable`), a dragged thing (`NonMovable`) or nobody (`Freaze`).
ENGINE_ENUM(CameraState, None, Movable, NonMovable, Freaze);

namespace Zelvaro::Map {

/// Scrolls the main camera sideways over a wide scene: after a swipe, or with a thing dragged to the screen's edge.
/// It belongs on the camera's object, and stands still under the scene-wide input lock.
class CameraController : public InteractiveObject {
public:
    /// The item, the border that it reached, and whether that is the right one.
    using BorderEvent = engine::Event<engine::Ref<DragItem>, engine::Ref<engine::SceneObject>, bool>;

    /// Once a press, when it turns out to be a swipe and not a tap.
    static inline engine::Event<> OnSwipeStart;
    static inline BorderEvent OnDragItemReachSceneBorder;
    static inline engine::Event<> OnCalculateBorders;
    BorderEvent DragItemReachSceneBorder;
    engine::Event<> CalculateBorders;

    /// The camera is still on its way to where it was swiped.
    static bool IsMoving() { return _isMoving; }

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// Works the limits out afresh; call it after moving or zooming the camera.
    void CalculateBordersZeroPos();
    /// The right limit only, for a scene that grows.
    void CalculateMapBorders();

    void SetTargetPos(engine::Vec3 point) { _targetPosition = point.x; }
    void SetDragItemStaus(::CameraState state) { _cameraState = state; }
    void SetMoveWithCamera(engine::Ref<engine::SceneObject> follower, ::CameraState state);
    engine::Tween MoveTo(engine::Vec3 point, float duration);
    engine::Tween OrthoSize(float size, float duration);
    /// Jumps there, or as near as the limits allow, and rests.
    void SetCameraPosition(engine::Vec3 point);
    /// One frame's step towards a border.
    void MoveCamera(bool isRight);
    void MoveCamerWithObj(bool isRight, engine::Ref<engine::SceneObject>) { MoveCamera(isRight); }
    void CheckDirection() { _isMoveRight = !(pos > 0.f); }

    bool IsMoveRight() const { return _isMoveRight; }
    ::CameraState CameraState() const { return _cameraState; }
    engine::Ref<engine::SceneObject> leftBorder() const { return _leftBorder; }
    engine::Ref<engine::SceneObject> rightBorder() const { return _rightBorder; }
    engine::Ref<engine::SceneObject> leftBorderCamera() const { return _leftBorderCamera; }
    engine::Ref<engine::SceneObject> rightBorderCamera() const { return _rightBorderCamera; }
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed < 0.f ? 0.f : speed; }
    float swipeSensitivity() const { return _swipeSensitivity; }
    void SetSwipeSensitivity(float sensitivity) { _swipeSensitivity = sensitivity < 0.f ? 1.f : sensitivity; }

protected:
    engine::Ref<GlobalSceneInteractionController> _globalSceneInteractionController;
    engine::Ref<engine::Camera> _cameraMain;
    engine::Ref<engine::SceneObject> _cameraMainTransform;

private:
    void TakeMainCamera();
    void SetViewHalfWidth(float halfWidth);
    void FollowSwipe();
    void FollowDraggedItem();
    void ClampToLimits();
    float CameraX() const;
    void SetCameraX(float x);

    static inline bool _isMoving = false;

    engine::Ref<engine::SceneObject> _leftBorder, _rightBorder;
    engine::Ref<engine::SceneObject> _leftBorderCamera, _rightBorderCamera;
    float _speed = 0.f;
    float _swipeSensitivity = 1.f;
    float _swipeStartActionTreshold = 1.f;
    float pos = 0.f;

    /// The shape of the window that the limits were worked out for.
    float _aspect = 1.f;
    float _rightX = 0.f, _leftX = 0.f;
    engine::Vec3 _stageDimensions{0.f};
    engine::Vec3 _maxLeftPosition{0.f}, _maxRightPosition{0.f};
    engine::Vec2 _startMouseScreen{0.f};
    float _startDragCameraX = 0.f;
    float _targetPosition = 0.f;
    engine::Ref<engine::SceneObject> _cameraFollower;
    ::CameraState _cameraState = ::CameraState::Freaze;
    engine::Tween _cameraMove, _cameraScale;
    bool _isMoveRight = false;
    bool wasSwipeTriggered = false;
};

}  // namespace Zelvaro::Map
