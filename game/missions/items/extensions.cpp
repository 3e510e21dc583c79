/*
 * Works out what a finger or a point touches, where a sprite must sit to stay in view, and the
 * angle between two objects, without moving anything.
 */
#include "game/missions/items/extensions.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"

using namespace engine;

namespace {
float KeepWithin(float middle, float half, float min, float max) {
    // In a view from 0 to 10 with a half of 1, 0.5 becomes 1 and 9.5 becomes 9. Something wider
    // than the view is set against the lower border if it sticks out there.
    if (middle - half < min) return min + half;
    return middle + half > max ? max - half : middle;
}
}  // namespace

bool Extensions::IsHit(Ref<Component> object, bool raycastAll, Vec2 startPoint, bool startFromObject) {
    if (!startFromObject) {
        if (Input::TouchCount() == 0) return false;
        startPoint = Camera::Main()->ScreenToWorld(Input::GetTouch(0).position);
    }
    for (const auto& collider : Physics::OverlapPointAll(startPoint)) {
        if (collider->Owner() == object->Owner()) return true;
        if (!raycastAll) break;
    }
    return false;
}

bool Extensions::IsPointerOverUIObject() {
    return EventSystem::IsOverUi(Input::PointerPosition());
}

Vec3 Extensions::CheckBorders(Ref<SpriteRenderer> sprite) {
    const Rect view = Camera::Main()->WorldRect();
    const Vec2 half = sprite->Bounds().Extents();
    const Vec3 at = sprite->Owner()->Position();
    return {KeepWithin(at.x, half.x, view.Min().x, view.Max().x), KeepWithin(at.y, half.y, view.Min().y, view.Max().y),
            at.z};
}

float Extensions::GetAngle(Ref<SceneObject> from, Ref<SceneObject> to) {
    // An object straight to the right of `to` gives 0 degrees, one straight above it 90.
    const Vec3 way = from->Position() - to->Position();
    return std::atan2(way.y, way.x) * kRadToDeg;
}
