/*
 * Implements the geometry, easing and angle functions on plain values, with no state kept between
 * calls. The public MoveTowards and Normalized overloads share one template each, and the angle
 * functions rest on Repeat for wrapping. SmoothDamp is the one function that needs memory, which
 * the caller holds in the velocity it passes by reference.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>

namespace engine {
namespace {

constexpr float kShortestVector = 1e-5f;

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Landing exactly on the target avoids overshoot, and the zero test avoids a division by zero
    // when maxStep is negative. From 0 to 10 with a step of 3 gives 0 + 10 * 0.3 = 3.
    return distance <= maxStep || distance == 0.f ? to : from + (to - from) * (maxStep / distance);
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortestVector ? v / length : Vector(0.f);
}

}  // namespace

Vec3 Affine::Vector(Vec3 v) const {
    return x * v.x + y * v.y + z * v.z;
}

Vec3 Affine::Point(Vec3 p) const {
    return Vector(p) + origin;
}

Rect Affine::Bounds(const Rect& local) const {
    // Absolute values make each axis add its full reach whichever way it points: a 4 by 2
    // rectangle turned 90 degrees gives (0, 4) + (2, 0), so 2 by 4.
    const Vec2 size = glm::abs(Vec2(x) * local.width) + glm::abs(Vec2(y) * local.height);
    return Rect::FromCenter(Point(local.Center()), size);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2.f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    // This is the closed solution of the spring over the whole step, not a small-step estimate, so
    // long frames stay stable. Velocity is updated from the old offset and drift.
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    const float newOffset = (offset + drift) * decay;
    // A change of sign means the target was passed, so the motion stops there instead of swinging
    // back.
    if (offset * newOffset >= 0.f) return target + newOffset;
    velocity = 0.f;
    return target;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can push a tiny negative value up to length itself, which is outside the range and
    // becomes 0. A length of 0 yields NaN, which fails both tests and also gives 0.
    return wrapped >= 0.f && wrapped < length ? wrapped : 0.f;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.f);
    // From 10 to 350 wraps to 340 and becomes -20; an exact half turn stays +180.
    return turn > 180.f ? turn - 360.f : turn;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0.f, 0.f, 1.f));
    if (degrees.x == 0.f && degrees.y == 0.f) return roll;
    return glm::angleAxis(radians.y, Vec3(0.f, 1.f, 0.f)) * glm::angleAxis(radians.x, Vec3(1.f, 0.f, 0.f)) * roll;
}

Vec3 EulerAngles(Quat q) {
    // Rounding may carry the sine slightly past 1, where asin would return NaN.
    const float sinPitch = Clamp(2.f * (q.w * q.x - q.y * q.z), -1.f, 1.f);
    Vec3 radians(std::asin(sinPitch), 0.f, 0.f);
    if (std::abs(sinPitch) < 0.99999f) {
        radians.y = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y));
        radians.z = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down, y and z turn about the same line, so z stays 0 and y takes
        // the whole turn.
        radians.y = std::atan2(2.f * (q.w * q.y - q.x * q.z), 1.f - 2.f * (q.y * q.y + q.z * q.z));
    }
    // Rounded, so that a half turn reads back as exactly 180 and no turn as 0 rather than 359.9999.
    const auto toDegrees = [](float angle) { return Repeat(std::round(angle * kRadToDeg * 1000.f) / 1000.f, 360.f); };
    return {toDegrees(radians.x), toDegrees(radians.y), toDegrees(radians.z)};
}

Quat Inverse(Quat rotation) {
    // The conjugate equals the inverse only for unit quaternions.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
