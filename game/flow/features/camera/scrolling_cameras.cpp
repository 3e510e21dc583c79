/*
 * Moves a house's camera sideways within the borders of its scene. The base receives its services
 * by injection and collects four border objects in Initialize, and without all four the views do
 * not scroll. One component turns a finger's slide into a target and glides there in steps. The
 * other slides the view when a dragged thing nears an edge. Both ask the drag service in each late
 * update, and the swipe gives way while something is being dragged.
 */
#include "game/flow/features/camera/scrolling_cameras.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/house/common/checker_on_ui_hit.h"
#include "services/remote/remote_value.h"

using namespace engine;

ENGINE_COMPONENT(Game::Features::Camera::SwipeCamera);
ENGINE_COMPONENT(Game::Features::Camera::CameraFollow);

namespace Game::Features::Camera {
namespace {

constexpr float kCameraDepth = -10.f;
/// The share of the way to the finger's target that the view covers in each frame.
constexpr float kGlide = 0.2f;
/// A dragged thing this near the edge of the view pulls the view along, up to a margin from the scene's end.
constexpr float kEdgeZone = 1.f;
constexpr float kEndMargin = 0.5f;
constexpr float kFollowSpeed = 20.f;

float XOf(Ref<SceneObject> object) {
    return object->Position().x;
}

}  // namespace

void BorderedCamera::Describe(Fields& fields) {
    fields.Inject(this, &BorderedCamera::Construct);
}

void BorderedCamera::Construct(Ref<IDragService> dragService, Ref<ISceneBorderProvider> sceneBorderProvider,
                               Ref<ICameraProvider> cameraProvider) {
    _dragService = dragService;
    _sceneBorderProvider = sceneBorderProvider;
    _cameraProvider = cameraProvider;
}

void BorderedCamera::Initialize() {
    _leftSceneBorder = _sceneBorderProvider->GetLeftBorder();
    _rightSceneBorder = _sceneBorderProvider->GetRightBorder();
    _leftCameraBorder = _cameraProvider->GetLeftCameraBorder();
    _rightCameraBorder = _cameraProvider->GetRightCameraBorder();
}

bool BorderedCamera::HasBorders() const {
    return _leftSceneBorder && _rightSceneBorder && _leftCameraBorder && _rightCameraBorder;
}

float BorderedCamera::RoomToTheLeft() const {
    // With the scene's border at -20 and the view's at -8, the room is -12. A positive result
    // means that the view already shows the outside on this side.
    return XOf(_leftSceneBorder) - XOf(_leftCameraBorder);
}

float BorderedCamera::RoomToTheRight() const {
    return XOf(_rightSceneBorder) - XOf(_rightCameraBorder);
}

void BorderedCamera::MoveCameraTo(float x) {
    // Height is kept, while depth is set to the same constant on every move.
    Owner()->SetPosition({x, Owner()->Position().y, kCameraDepth});
}

void SwipeCamera::Describe(Fields& fields) {
    BorderedCamera::Describe(fields);
    fields.Optional("_swipeSensitivity", _swipeSensitivity);
}

void SwipeCamera::Initialize() {
    BorderedCamera::Initialize();
    if (HasBorders()) StepInsideBorders();
}

// A place saved or reached in a narrower window can show the outside in this one.
void SwipeCamera::StepInsideBorders() {
    _aspect = Screen::Aspect();
    // The test fails when the scene is narrower than the view. A view of 16 centred on a scene of
    // 10 has rooms of 3 and -3, so no place fits and the camera stays. Otherwise the clamp gives
    // the smallest move inside: rooms of 2 and 10 move it by 2.
    if (RoomToTheLeft() <= RoomToTheRight()) {
        MoveCameraTo(XOf(Owner()) + Clamp(0.f, RoomToTheLeft(), RoomToTheRight()));
    }
}

void SwipeCamera::LateUpdate() {
    if (!_cameraProvider) return;
    const auto camera = _cameraProvider->GetCamera();
    if (!camera) return Log::Error("The swipe camera has no camera, and stops");
    if (!HasBorders()) return;
    // A new window shape changes the width of the view, so the camera's borders are set again
    // before any room is measured from them. The step inside also stores the new aspect, so this
    // runs once per change.
    if (_aspect != Screen::Aspect()) {
        _cameraProvider->SetCameraBorder(_leftCameraBorder, _rightCameraBorder, _cameraProvider->GetTopCameraBorder(),
                                         _cameraProvider->GetBottomCameraBorder());
        StepInsideBorders();
    }

    if (_dragService->GetCurrentDrag()) {
        _targetPosition.reset();
        // If the item is let go while the finger stays down, the rest of that press must not swipe
        // from an old starting point.
        _isClickedOnUI = true;
        return;
    }
    if (Input::PointerDown()) {
        // The finger's and the camera's starting places are taken together, and the whole slide is
        // measured from them, so rounding does not add up from frame to frame.
        _startMousePosition = Input::PointerPosition();
        _startCameraPositionX = XOf(Owner());
        _isClickedOnUI = false;
    }
    // Without a finger the look under it only decides whether a glide goes on, so a view at rest skips it: it walks
    // every control on the screen.
    const bool hasFinger = Input::PointerHeld() || Input::PointerUp();
    // Exact equality does occur: without a target, at a border where the clamp leaves no step, and
    // when a step is too small to change the float.
    if (!hasFinger && GlidedX() == XOf(Owner())) return;
    if (CheckerOnUIHit::CheckOnUIHit()) {
        // This spoils the press until the next one, but keeps the target, so a glide goes on once
        // the check turns false.
        _isClickedOnUI = true;
        return;
    }
    if (Input::PointerHeld() && !_isClickedOnUI) FollowFinger(*camera);
    Glide();
}

void SwipeCamera::FollowFinger(const engine::Camera& camera) {
    const float screens = (Input::PointerPosition().x - _startMousePosition.x) / Screen::Size().x;
    const float sensitivity = _swipeSensitivity ? _swipeSensitivity->Value() : 1.f;
    // The view moves against the finger. A slide of 300 pixels to the left on a screen 1200 wide
    // is -0.25 screens, so a view 16 units wide heads 4 units to the right at a sensitivity of 1.
    // The target may lie outside the scene, as the limit is applied to each step.
    _targetPosition = _startCameraPositionX - screens * camera.WorldRect().width * sensitivity;
}

float SwipeCamera::GlidedX() const {
    if (!_targetPosition) return XOf(Owner());
    const float step = (*_targetPosition - XOf(Owner())) * kGlide;
    // Taking in 0 keeps the limits in order even when the view already shows the outside. A left
    // room of 3 becomes 0, which bars further steps to the left without forcing one to the right.
    return XOf(Owner()) + Clamp(step, std::min(RoomToTheLeft(), 0.f), std::max(RoomToTheRight(), 0.f));
}

void SwipeCamera::Glide() {
    if (_targetPosition) MoveCameraTo(GlidedX());
}

void CameraFollow::SetBorders(Ref<SceneObject> leftBorder, Ref<SceneObject> rightBorder) {
    _leftSceneBorder = leftBorder;
    _rightSceneBorder = rightBorder;
}

void CameraFollow::LateUpdate() {
    if (!_dragService) return;
    _currentTarget = _dragService->GetCurrentDrag();
    if (!_currentTarget || !HasBorders()) return;

    const float x = XOf(_currentTarget->Owner());
    // The distance counts on both sides of the edge: with the edge at -8, a thing between -9 and
    // -7 pulls the view, and one farther out does not.
    if (std::abs(x - XOf(_leftCameraBorder)) < kEdgeZone) {
        MoveTowardsSide(false);
    } else if (std::abs(XOf(_rightCameraBorder) - x) < kEdgeZone) {
        MoveTowardsSide(true);
    }
}

void CameraFollow::MoveTowardsSide(bool isRight) {
    const float end = XOf(isRight ? _rightSceneBorder : _leftSceneBorder);
    const float step = kFollowSpeed * Time::Delta();
    // The left room is negative, so its sign is turned and one test serves both sides.
    const float room = isRight ? RoomToTheRight() : -RoomToTheLeft();
    // The step is capped by the room, so a long frame cannot carry the view past the scene's
    // border. At 0.1 seconds the step is 2, but a room of 1.2 allows only 1.2.
    if (room >= kEndMargin) MoveCameraTo(MoveTowards(XOf(Owner()), end, std::min(step, room)));

    const Ref<SceneObject> target = _currentTarget->Owner();
    const Vec3 at = target->Position();
    // The thing goes on to the scene's border even after the view has stopped at its margin. One
    // already beyond the border is not pulled back.
    if (isRight ? at.x < end : at.x > end) target->SetPosition({MoveTowards(at.x, end, step), at.y, 0.f});
}

}  // namespace Game::Features::Camera
