/*
 * Works out angles between points, samples curves and arcs as lists of points, and tells when a
 * turning object has reached its goal. The functions keep no state; the turn counter belongs to
 * the caller. The arc builder relies on the sign convention of the angle function, so the two must
 * change together.
 */
#include "game/house/common/mathematics.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr float kFullTurn = 360.f;
constexpr float kHalfTurn = 180.f;
constexpr float kSamePoint = 1e-15f;
}  // namespace

float Mathematics::AngleBetweenVector2(Vec2 vec1, Vec2 vec2) {
    if (glm::distance(vec1, vec2) < kSamePoint) return 0.f;
    const float angle = std::abs(LookAt2D(vec1, vec2));
    // The sign is the reverse of the usual one: from (0, 0) to (1, 1) gives -45, and to (1, -1)
    // gives 45.
    return vec1.y < vec2.y ? -angle : angle;
}

float Mathematics::LookAt2D(Vec2 obj, Vec2 target) {
    return std::atan2(target.y - obj.y, target.x - obj.x) * kRadToDeg;
}

float Mathematics::WrapAngle(float angle) {
    const float rest = std::fmod(angle, kFullTurn);
    // 270 becomes -90, while exactly 180 stays 180.
    return rest > kHalfTurn ? rest - kFullTurn : rest;
}

float Mathematics::UnwrapAngle(float angle) {
    // Only negative angles are moved: -450 leaves 90 after fmod and gives 270, but 400 stays 400.
    return angle >= 0.f ? angle : kFullTurn - std::fmod(-angle, kFullTurn);
}

std::vector<Vec3> Mathematics::BezierCurve(int points, Vec3 current, Vec3 target, Vec3 currentControl,
                                           Vec3 targetControl) {
    // A count below one is taken as one, which gives just the start point. A negative step would
    // keep t below 1 for ever.
    const float step = 1.f / static_cast<float>(std::max(points, 1));
    std::vector<Vec3> curve;
    for (float t = 0.f; t < 1.f; t += step) {
        const float u = 1.f - t;
        curve.push_back(u * u * u * current + 3.f * t * u * u * currentControl + 3.f * t * t * u * targetControl +
                        t * t * t * target);
    }
    return curve;
}

std::vector<Vec3> Mathematics::CicularPoints(int points, Vec2 current, Vec2 target, float a, float b,
                                             RadialDirection direction) {
    if (points <= 0) return {};
    const bool isFirst = direction == RadialDirection::First;
    // Subtracting from a full turn undoes the reversed sign, which leaves the counterclockwise
    // direction from the first argument to the second.
    const float start =
        kFullTurn - (isFirst ? AngleBetweenVector2(current, target) : AngleBetweenVector2(target, current));
    const Vec2 middle = (current + target) * 0.5f;
    const float radius = glm::distance(current, target) * 0.5f;
    // Whole degrees only: 4 points lie 45 apart and end at 135, 7 points lie 25 apart and end at
    // 150.
    const int wholeDegreesApart = static_cast<int>(kHalfTurn) / points;

    std::vector<Vec3> arc;
    for (int i = 0; i < points; ++i) {
        const float angle = (start + static_cast<float>(i * wholeDegreesApart)) * kDegToRad;
        arc.emplace_back(middle + radius * Vec2(a * std::cos(angle), b * std::sin(angle)), 0.f);
    }
    // The first direction is built from the target backwards. From (0, 0) to (2, 0), unstretched,
    // it passes above and ends on the target; the second starts on the current point and passes
    // below.
    if (isFirst) std::reverse(arc.begin(), arc.end());
    return arc;
}

// Expects angles from 0 to 360 and steps of less than half a turn. The caller must keep the
// counter between calls and reset it for a new rotation.
bool Mathematics::DetectRotation(float before, float after, float target, float speed, int& counter) {
    const bool forwards = speed > 0.f;
    const bool backwards = speed < 0.f;
    // A jump across the half turn means that zero was passed, as from 350 to 10 when going
    // forwards.
    if ((forwards && before > kHalfTurn && after < kHalfTurn) ||
        (backwards && before < kHalfTurn && after > kHalfTurn)) {
        ++counter;
    }
    const int turns = static_cast<int>(target / kFullTurn);
    if (counter != turns) return false;
    // A target of 450 is one whole turn and a rest of 90, so going forwards it is reached at 90 or
    // more after zero has been passed once. A speed of zero never reaches it.
    const float rest = target - kFullTurn * static_cast<float>(turns);
    return (forwards && after >= rest) || (backwards && after <= rest);
}
