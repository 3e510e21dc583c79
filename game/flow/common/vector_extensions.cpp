/*
 * Works out positions, angles and closeness from world, screen and anchored coordinates, keeping
 * no state between calls. Both `LookAt2d` overloads turn their target into a world point and leave
 * the rotation to `TurnTowards`.
 */
#include "game/flow/common/vector_extensions.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

void TurnTowards(SceneObject& me, Vec2 point) {
    const Vec2 way = point - Vec2(me.Position());
    // A point straight above gives 90 degrees, one to the left 180. Any x or y rotation is reset
    // to 0.
    me.SetEulerAngles({0.f, 0.f, std::atan2(way.y, way.x) * kRadToDeg});
}

}  // namespace

Vec3 ExtensionsNailSalon::VectorExtensions::ConvertWorldCoordinates(Vec3 coordinates, Ref<Camera> from,
                                                                    Ref<Camera> to) {
    return to->ScreenToWorldPoint(from->WorldToScreenPoint(coordinates));
}

Vec3 ExtensionsNailSalon::VectorExtensions::GetCenter(const std::vector<Vec3>& positions) {
    if (positions.empty()) return Vec3(0.f);
    Vec3 low = positions.front();
    Vec3 high = low;
    for (const Vec3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // Only the extremes count: x values of 0, 0 and 10 give 5, not their mean.
    return (low + high) / 2.f;
}

Ref<SceneObject> Vector3Extention::GetClosestPoint(Vec3 position, const std::vector<Ref<SceneObject>>& points) {
    const auto distance = [position](const Ref<SceneObject>& point) {
        return glm::distance(point->Position(), position);
    };
    // For an empty list the index is 0, so `at` throws.
    return points.at(std::ranges::min_element(points, {}, distance) - points.begin());
}

void LookAt2D::LookAt2d(Ref<SceneObject> me, Vec2 screenPoint) {
    TurnTowards(*me, Camera::Main()->ScreenToWorld(screenPoint));
}

void LookAt2D::LookAt2d(Ref<SceneObject> me, Ref<SceneObject> target) {
    TurnTowards(*me, target->Position());
}

bool RectTransformExtensions::Contains(Ref<RectTransform> rect1, Ref<RectTransform> rect2) {
    const Vec2 apart = glm::abs(rect2->AnchoredPosition() - rect1->AnchoredPosition());
    // With a width of 100, 49 apart passes and 50 does not. The size of `rect2` plays no part.
    return apart.x < rect1->Size().x / 2.f && apart.y < rect1->Size().y / 2.f;
}
