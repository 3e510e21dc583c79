#pragma once

// Distances and casts between convex shapes. For the physics module only.

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine::geometry {

/// A ConvexShape that borrows its points, so that a query need not allocate.
struct ShapeView {
    ShapeView(const ConvexShape& shape) : points(shape.points), radius(shape.radius) {}
    ShapeView(std::span<const Vec2> corners, float rounding = 0.f) : points(corners), radius(rounding) {}

    std::span<const Vec2> points;
    float radius;
};

struct Gap {
    /// 0 when the shapes touch or overlap.
    float distance;
    /// On the second shape, and pointing from it to the first; the normal is zero when they overlap deeply.
    Vec2 point, normal;
};

/// With the first shape shifted by `shift`.
Gap GapBetween(ShapeView first, ShapeView second, Vec2 shift = Vec2(0.f));
bool Overlap(ShapeView first, ShapeView second);
/// Slides `moving` along the unit vector until it meets `target`. The result's distance is how far it went.
std::optional<Gap> Cast(ShapeView moving, Vec2 direction, float maxDistance, ShapeView target);

Rect BoundsOf(ShapeView shape);
/// Unlike Rect::Overlaps, true for rectangles that merely touch or have no area.
bool Touch(const Rect& a, const Rect& b);
/// Twice the area; positive for an anticlockwise outline.
float SignedArea(std::span<const Vec2> outline);
/// Cuts triangles off the outline until what is left is convex.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline);

}  // namespace engine::geometry
