#include "game/supermarket/scene/aisle.h"

#include "engine/physics/physics.h"
#include "game/house/camera/scene_borders.h"

using namespace engine;

namespace {

/// Whatever is let go comes to rest between these heights.
constexpr float YMin = -5.f;
constexpr float YMax = -2.f;
constexpr float kDropSeconds = 0.5f;

}  // namespace

Vec3 Aisle::RestingPlace(Vec3 point) {
    return {point.x, Clamp(point.y, YMin, YMax), 0.f};
}

Tween Aisle::DropToFloor(Ref<SceneObject> object) {
    return tween::Move(object, RestingPlace(object->Position()), kDropSeconds).SetEase(Ease::OutBounce);
}

Ref<Zelvaro::SceneBorder> Aisle::BorderToTheLeft(Vec2 from, float distance) {
    // All hits, because the ray starts inside the collider of whoever is asking.
    for (const RaycastHit& hit : Physics::RaycastAll(from, {-1.f, 0.f}, distance)) {
        if (const auto border = hit.collider->GetComponent<Zelvaro::SceneBorder>()) return border;
    }
    return nullptr;
}
