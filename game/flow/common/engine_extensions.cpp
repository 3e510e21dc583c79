/*
 * Independent helpers for physics, cameras, scroll lists, the pointer and size formatting. They
 * share no state and need no order of calls.
 */
#include "game/flow/common/engine_extensions.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"

using namespace engine;

void Rigidbody2DExtensions::JumpTo(Ref<Rigidbody> body, Vec2 target, float angle) {
    constexpr float kGravity = 9.81f;
    const Vec2 way = target - Vec2(body->Owner()->Position());
    const float radians = angle * kDegToRad;
    const float across = std::abs(way.x);
    // This is the range formula for a throw, with the range adjusted by the height difference. A
    // level target 10 units away at 45 degrees gives the root of 98.1, about 9.9. Gravity is the
    // constant above, not the body's own setting.
    const float speed = std::sqrt((across + way.y / std::tan(radians)) * kGravity / std::sin(2.f * radians));
    // A target too far below makes the root negative: 1 across and 2 down at 45 degrees gives NaN,
    // and the body gets no impulse. Multiplying by the mass makes the resulting speed independent
    // of it.
    if (std::isfinite(speed))
        body->AddImpulse(body->mass * speed * Normalized(Vec2(way.x, across * std::tan(radians))));
}

void Rigidbody2DExtensions::AddExplosionForce(Ref<Rigidbody> body, float force, Vec3 position, float radius) {
    const Vec3 away = body->Owner()->Position() - position;
    // The push fades in a straight line from the centre to `radius`: at distance 1 of 4 it is 0.75
    // of `force`. Depth counts towards the distance, but its share of the direction is dropped.
    body->AddForce((1.f - glm::length(away) / radius) * force * Vec2(Normalized(away)));
}

bool CameraExtensions::IsVector2InCameraView(Ref<Camera> camera, Vec2 point) {
    // Viewport coordinates run from 0 to 1 on both axes, so the unit rectangle is the whole view.
    return Rect{0.f, 0.f, 1.f, 1.f}.Contains(camera->WorldToViewport(point));
}

bool CameraExtensions::IsRectFullyInCameraView(Ref<Camera> camera, Rect rect) {
    return camera->WorldRect().Overlaps(rect);
}

Vec2 CameraExtensions::GetCameraSize(Ref<Camera> camera) {
    return camera->WorldRect().Size();
}

std::vector<RaycastHit> CameraExtensions::GetRaycastHits2DMousePosition(Ref<Camera> camera) {
    return Physics::RaycastAll(camera->PointerInWorld(), Vec2(0.f));
}

Tween ScrollRectExtensions::ShowContentAnchored(Ref<ScrollView> list, Vec2 anchoredPosition, float duration,
                                                Ease ease) {
    // The two yoyo loops go to the position and back again, each in half the time, so the whole
    // trip takes `duration`.
    return tween::AnchorPos(list->content, anchoredPosition, duration / 2.f).SetLoops(2, LoopType::Yoyo).SetEase(ease);
}

bool PointerUtils::IsPointerOverUIObject() {
    return !EventSystem::RaycastAll(Input::PointerPosition()).empty();
}

std::string SizeConversionExtensions::ToSize(std::int64_t value, SizeUnits unit) {
    // The unit's numeric value is the power of 1024 to divide by: a unit of value 1 turns 1536
    // into "1.50".
    return fmt::format("{:.2f}", static_cast<double>(value) / std::pow(1024., static_cast<int>(unit)));
}
