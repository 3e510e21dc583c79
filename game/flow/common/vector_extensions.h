#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

/// Each gives a changed copy. Those without a z take a `Vec2` or a `Vec3`.
namespace Game::Scripts::Common::VectorExtensions {

template <class Vector>
Vector SetX(Vector v, float x) {
    v.x = x;
    return v;
}
template <class Vector>
Vector SetY(Vector v, float y) {
    v.y = y;
    return v;
}
inline engine::Vec3 SetZ(engine::Vec3 v, float z) {
    return {v.x, v.y, z};
}
template <class Vector>
Vector AddX(Vector v, float xDelta) {
    return SetX(v, v.x + xDelta);
}
template <class Vector>
Vector AddY(Vector v, float yDelta) {
    return SetY(v, v.y + yDelta);
}

}  // namespace Game::Scripts::Common::VectorExtensions

namespace ExtensionsNailSalon::VectorExtensions {

/// What `to` shows at the place on the screen where `from` shows `coordinates`.
engine::Vec3 ConvertWorldCoordinates(engine::Vec3 coordinates, engine::Ref<engine::Camera> from,
                                     engine::Ref<engine::Camera> to);
/// The middle of the box round the positions; zero when there are none.
engine::Vec3 GetCenter(const std::vector<engine::Vec3>& positions);

}  // namespace ExtensionsNailSalon::VectorExtensions

namespace Vector3Extention {

inline engine::Vec3 AddConstToXY(engine::Vec3 vector, float value) {
    return vector + engine::Vec3(value, value, 0.f);
}
/// The earlier of two that are equally near. Throws when there are none.
engine::Ref<engine::SceneObject> GetClosestPoint(engine::Vec3 position,
                                                 const std::vector<engine::Ref<engine::SceneObject>>& points);

}  // namespace Vector3Extention

namespace Vector3Extentions {

inline engine::Vec3 SetSameCoordinates(float c) {
    return engine::Vec3(c);
}
inline engine::Vec3 SetSameCoordinates(engine::Vec3, float c) {
    return engine::Vec3(c);
}

}  // namespace Vector3Extentions

/// Turns an object so that its x axis points at something.
namespace LookAt2D {

void LookAt2d(engine::Ref<engine::SceneObject> me, engine::Vec2 screenPoint);
void LookAt2d(engine::Ref<engine::SceneObject> me, engine::Ref<engine::SceneObject> target);

}  // namespace LookAt2D

namespace RectTransformExtensions {

/// Whether the anchored position of `rect2` is strictly within half the size of `rect1` from that of `rect1`.
bool Contains(engine::Ref<engine::RectTransform> rect1, engine::Ref<engine::RectTransform> rect2);

}  // namespace RectTransformExtensions
