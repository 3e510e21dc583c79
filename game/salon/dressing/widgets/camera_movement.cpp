/*
 * Tweens the main camera's position and orthographic size, both linearly. Start records the values
 * the camera has at that moment, and SetStartPosNSize, also reachable by name as a described
 * method, returns to them.
 */
#include "game/salon/dressing/widgets/camera_movement.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"

using namespace engine;

ENGINE_COMPONENT(CameraMovement);

namespace {

constexpr float kCameraZ = -10.f;

}  // namespace

void CameraMovement::Describe(Fields& fields) {
    fields.Method("SetStartPosNSize", this, &CameraMovement::SetStartPosNSize);
}

void CameraMovement::Start() {
    _startPos = MainCamera()->Owner()->Position();
    _startSclae = MainCamera()->OrthographicSize();
}

void CameraMovement::MoveTo(Ref<SceneObject> target, float duration) {
    MoveTo(target->Position(), duration);
}

Tween CameraMovement::MoveTo(Vec3 point, float duration) {
    // Only x and y come from the target. The depth is fixed, so a target at z 0 does not pull the
    // camera into the plane it is looking at.
    return tween::Move(MainCamera()->Owner(), {point.x, point.y, kCameraZ}, duration).SetEase(Ease::Linear);
}

Tween CameraMovement::ScaleTo(float size, float duration) {
    return tween::OrthoSize(MainCamera(), size, duration).SetEase(Ease::Linear);
}

void CameraMovement::SetStartPosNSize(float duration) {
    // Both tweens start together and last equally long. Before Start has run they would head for
    // the defaults, the origin and size 5.
    tween::Move(MainCamera()->Owner(), _startPos, duration).SetEase(Ease::Linear);
    ScaleTo(_startSclae, duration);
}

Ref<Camera> CameraMovement::MainCamera() {
    // Looked up on first use and then kept, so calls made before Start work too.
    if (!_mainCamera) _mainCamera = Camera::Main();
    return _mainCamera;
}
