#pragma once

#include <vector>

#include "engine/base/math.h"

/// Geometry in the XY plane. Angles are in degrees.
class Mathematics {
public:
    enum class RadialDirection { First, Second };

    /// The angle between the X axis and the way from `vec1` to `vec2`; negative when that way leads up.
    static float AngleBetweenVector2(engine::Vec2 vec1, engine::Vec2 vec2);
    static float LookAt2D(engine::Vec2 obj, engine::Vec2 target);
    static float WrapAngle(float angle);
    static float UnwrapAngle(float angle);

    /// Samples a cubic curve from `current` up to, but not including, `target`.
    static std::vector<engine::Vec3> BezierCurve(int points, engine::Vec3 current, engine::Vec3 target,
                                                 engine::Vec3 currentControl, engine::Vec3 targetControl);
    /// Half an ellipse between two points; `a` and `b` stretch it along x and y.
    static std::vector<engine::Vec3> CicularPoints(int points, engine::Vec2 current, engine::Vec2 target, float a,
                                                   float b, RadialDirection direction);
    /// Whether a step from `before` to `after` has reached `target`. Whole turns are counted in `counter`.
    static bool DetectRotation(float before, float after, float target, float speed, int& counter);
};
