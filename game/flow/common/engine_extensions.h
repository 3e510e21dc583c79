#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Rigidbody;
class ScrollView;
}  // namespace engine

namespace SafeTweenExtensions {
inline void KillIfValid(const engine::Tween& tween) {
    tween.Kill();
}
}  // namespace SafeTweenExtensions

namespace Rigidbody2DExtensions {

/// Throws the body in an arc towards `target`, leaving at `angle` degrees. Out of reach at that angle, it stays.
void JumpTo(engine::Ref<engine::Rigidbody> body, engine::Vec2 target, float angle);
/// Pushes the body away from `position` for one step. Beyond the radius the push becomes a pull.
void AddExplosionForce(engine::Ref<engine::Rigidbody> body, float force, engine::Vec3 position, float radius);

}  // namespace Rigidbody2DExtensions

namespace CameraExtensions {

bool IsVector2InCameraView(engine::Ref<engine::Camera> camera, engine::Vec2 point);
/// Despite the name, any overlap will do.
bool IsRectFullyInCameraView(engine::Ref<engine::Camera> camera, engine::Rect rect);
engine::Vec2 GetCameraSize(engine::Ref<engine::Camera> camera);
std::vector<engine::RaycastHit> GetRaycastHits2DMousePosition(engine::Ref<engine::Camera> camera);

}  // namespace CameraExtensions

namespace ScrollRectExtensions {

/// Shows that a list scrolls, by moving its content there and back within `duration`.
engine::Tween ShowContentAnchored(engine::Ref<engine::ScrollView> list, engine::Vec2 anchoredPosition, float duration,
                                  engine::Ease ease);

}  // namespace ScrollRectExtensions

namespace PointerUtils {

/// Whether a touch at the pointer would hit anything at all, a collider included.
bool IsPointerOverUIObject();

}  // namespace PointerUtils

namespace SizeConversionExtensions {

enum class SizeUnits { Byte, KB, MB, GB, TB, PB, EB, ZB, YB };

/// With two decimals.
std::string ToSize(std::int64_t value, SizeUnits unit);

}  // namespace SizeConversionExtensions
