/*
 * Glides a camera after a target, zooms it and works out where it may stand within borders.
 * LateUpdate moves the camera itself, while the SetToBorder methods only return a place and leave
 * the move to the caller. Zooming runs as a routine beside the following and changes nothing but
 * the orthographic size.
 */
#include "game/missions/family/follow_camera.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

using namespace engine;

ENGINE_COMPONENT(Quorvel::CameraController);

namespace Quorvel {
namespace {

constexpr float kSpeedMoveY = 5.f;
constexpr float kLowestHeight = 0.f;

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields.Optional("m_Target", m_Target);
    fields.Optional("m_NeedFollowY", m_NeedFollowY);
    fields.Optional("m_XOffset", m_XOffset);
    fields.Optional("m_YOffset", m_YOffset);
    fields.Optional("m_SpeedMoveX", m_SpeedMoveX);
    fields.Method("SetTarget", this, &CameraController::SetTarget);
}

void CameraController::Awake() {
    instance = this;
    m_Camera = GetComponent<Camera>();
}

void CameraController::LateUpdate() {
    if (!m_Target) return;
    // The offsets are subtracted, so a positive m_XOffset keeps the camera to the left of its
    // target.
    const Vec2 goal = Vec2(m_Target->Position()) - Vec2(m_XOffset, m_YOffset);
    Vec2 position = Owner()->Position();
    // Each frame covers a share of the remaining way: at speed 5 and a frame of 0.02 s, a tenth of
    // it. The glide therefore slows as it nears the goal.
    position.x = Lerp(position.x, goal.x, Time::Delta() * m_SpeedMoveX);
    if (m_NeedFollowY) position.y = std::max(Lerp(position.y, goal.y, Time::Delta() * kSpeedMoveY), kLowestHeight);
    Owner()->SetPositionXY(position);
}

void CameraController::Zoom(float orthographicSize, float duration, Callback OnComplete) {
    StartRoutine(Zooming(orthographicSize, duration, std::move(OnComplete)));
}

Routine CameraController::Zooming(float size, float duration, Callback done) {
    // Measured once, before the size changes, to keep the pace even: from 5 to 3 in 1 s, a frame
    // of 0.02 s takes 0.04. A duration of zero or less covers the whole way in one step.
    const float way = std::abs(m_Camera->orthographicSize - size);
    while (m_Camera->orthographicSize != size) {
        const float step = duration > 0.f ? way * Time::Delta() / duration : way;
        m_Camera->orthographicSize = MoveTowards(m_Camera->orthographicSize, size, step);
        co_await NextFrame();
    }
    done();
}

Vec3 CameraController::SetToBorder(Vec2 position, Vec2 borderMin, Vec2 borderMax, bool MoveY, bool MoveX) const {
    // From the centre to the top right corner is half the view at its present size. Borders from
    // -10 to 10 with a half width of 4 leave the centre -6 to 6.
    const Vec2 half = m_Camera->ViewportToWorld({1.f, 1.f}) - Vec2(Owner()->Position());
    // Within takes the x flag first, the reverse of this method's own order.
    return Within(position, borderMin + half, borderMax - half, MoveX, MoveY);
}

Vec3 CameraController::SetToBorder(Vec2 position, Vec2 borderMin, Vec2 borderMax, float targetOrthoSize,
                                   bool MoveY) const {
    // The orthographic size is half the view's height; times the aspect it gives half the width.
    const Vec2 half(Screen::Aspect() * targetOrthoSize, targetOrthoSize);
    return Within(position, borderMin + half, borderMax - half, true, MoveY);
}

Vec3 CameraController::Within(Vec2 position, Vec2 min, Vec2 max, bool moveX, bool moveY) const {
    Vec3 result = Owner()->Position();
    if (moveX && result.x != position.x) result.x = Clamp(position.x, min.x, max.x);
    if (moveY && result.y != position.y) result.y = Clamp(position.y, min.y, max.y);
    return result;
}

}  // namespace Quorvel
