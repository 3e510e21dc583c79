/*
 * Measures distances between convex point sets with a radius and prepares outlines for them.
 * GapBetween has Box2D find the nearest points of the bare outlines and takes the radii off
 * afterwards; Overlap and Cast are built on it and share the tolerance kTouching. ConvexPieces
 * cuts a concave outline into parts that these functions can take.
 */
#include "engine/physics/geometry.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace engine::geometry {
namespace {

constexpr float kTouching = 1e-4f;
constexpr int kMostCastSteps = 32;

b2DistanceProxy ProxyOf(ShapeView shape) {
    // The cast below reads Vec2 as b2Vec2, so the sizes have to agree. The proxy keeps the
    // pointer, so the points must outlive it.
    static_assert(sizeof(b2Vec2) == sizeof(Vec2));
    b2DistanceProxy proxy;
    proxy.Set(reinterpret_cast<const b2Vec2*>(shape.points.data()), static_cast<int>(shape.points.size()), 0.f);
    return proxy;
}

/// Positive when the way from a over b to c bends left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Gap GapBetween(ShapeView first, ShapeView second, Vec2 shift) {
    b2DistanceInput input{ProxyOf(first), ProxyOf(second), b2Transform({shift.x, shift.y}, b2Rot(0.f)),
                          b2Transform({0.f, 0.f}, b2Rot(0.f)), false};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const Vec2 onFirst(output.pointA.x, output.pointA.y), onSecond(output.pointB.x, output.pointB.y);
    // Points from the second shape to the first, and is zero when the outlines themselves meet,
    // where no direction can be told.
    const Vec2 normal = output.distance > kTouching ? (onFirst - onSecond) / output.distance : Vec2(0.f);
    // Centres 3 apart with radii 1 and 0.5 leave a gap of 1.5.
    return {std::max(output.distance - first.radius - second.radius, 0.f),
            onSecond + normal * std::min(second.radius, output.distance), normal};
}

bool Overlap(ShapeView first, ShapeView second) {
    return GapBetween(first, second).distance <= kTouching;
}

std::optional<Gap> Cast(ShapeView moving, Vec2 direction, float maxDistance, ShapeView target) {
    // Each step goes up to the line that separates the two shapes, which can never be too far.
    Gap hit{0.f, Vec2(0.f), -direction};
    for (int step = 0; step < kMostCastSteps; ++step) {
        const Gap gap = GapBetween(moving, target, direction * hit.distance);
        hit.point = gap.point;
        if (gap.distance <= kTouching) return hit;
        const float closing = -glm::dot(gap.normal, direction);
        // Moving along the separating line or away from it never closes the gap.
        if (closing <= 1e-6f) return std::nullopt;
        // Kept from the last step apart, because the normal may be zero on contact. A cast that
        // starts in touch keeps -direction.
        hit.normal = gap.normal;
        // A gap of 2 closing at 0.5 per unit allows 4 units.
        hit.distance += gap.distance / closing;
        if (hit.distance > maxDistance) return std::nullopt;
    }
    return hit;
}

Rect BoundsOf(ShapeView shape) {
    Vec2 min = shape.points.front(), max = min;
    for (const Vec2& point : shape.points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min - shape.radius, max + shape.radius);
}

bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width + kTouching && b.x <= a.x + a.width + kTouching && a.y <= b.y + b.height + kTouching &&
           b.y <= a.y + a.height + kTouching;
}

// Gives twice the area, positive for a counter-clockwise outline: the unit square yields 2.
float SignedArea(std::span<const Vec2> outline) {
    float area = 0.f;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline) {
    // Counter-clockwise from here on, so that a left bend means a convex corner.
    if (SignedArea(outline) < 0.f) std::reverse(outline.begin(), outline.end());
    const auto at = [&](std::size_t i) { return outline[i % outline.size()]; };
    const auto isConvex = [&] {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            if (Turn(at(i), at(i + 1), at(i + 2)) < -1e-6f) return false;
        }
        return true;
    };
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        // Points equal to a corner are passed over, so repeated points do not block an ear.
        return Turn(a, b, c) > 0.f && std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0.f && Turn(b, c, p) >= 0.f &&
                          Turn(c, a, p) >= 0.f;
               });
    };

    std::vector<std::vector<Vec2>> pieces;
    while (outline.size() > 3 && !isConvex()) {
        std::size_t i = 0;
        while (i < outline.size() && !isEar(at(i), at(i + 1), at(i + 2))) ++i;
        // Only an outline that crosses itself has no ear; what is left of it counts as its hull.
        if (i == outline.size()) break;
        pieces.push_back({at(i), at(i + 1), at(i + 2)});
        // Drops the ear's tip, which has index 0 when i is the last index.
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((i + 1) % outline.size()));
    }
    // An empty outline gives no pieces.
    if (!outline.empty()) pieces.push_back(std::move(outline));
    return pieces;
}

}  // namespace engine::geometry
