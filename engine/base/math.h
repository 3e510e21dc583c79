#pragma once

// Vectors, colours and the handful of functions a 2D game keeps needing. y is up and angles are in degrees.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;

/// Straight (not premultiplied) RGBA from 0 to 1; opaque white unless told otherwise.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1.f) {
        return {float(rgb >> 16 & 255) / 255.f, float(rgb >> 8 & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle from its lower left corner. Also serves as the bounds of a sprite or collider.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size * 0.5f, center + size * 0.5f); }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Extents() const { return {width * 0.5f, height * 0.5f}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

/// Where an object's axes and origin lie in the world.
struct Affine {
    Vec3 x{1.f, 0.f, 0.f}, y{0.f, 1.f, 0.f}, z{0.f, 0.f, 1.f}, origin{0.f, 0.f, 0.f};

    Vec3 Vector(Vec3 v) const;
    Vec3 Point(Vec3 p) const;
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& local) const;
    bool operator==(const Affine&) const = default;
};

/// A sum of counts that stops at the ends of an int instead of wrapping round.
constexpr int SaturatingAdd(int count, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(count, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}
template <class T>
T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Eases towards `target` like a critically damped spring; `velocity` carries over from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another.
float DeltaAngle(float from, float to);
/// Halves go to the even neighbour.
int RoundToInt(float value);
bool Approximately(float a, float b);
/// A unit vector, or zero for one too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Turns about z, then x, then y. 180 about y mirrors a picture.
Quat Euler(Vec3 degrees);
/// The reverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);

}  // namespace engine
