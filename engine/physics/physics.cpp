/*
 * Answers overlap, ray and box queries by turning each into a cast of one convex shape against the
 * enabled colliders. An overlap is a cast of length zero, and a point is a circle of radius zero.
 * The queries for a single result run the full one and take its first entry, so they cost the same
 * and rely on its sorting.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

using geometry::ShapeView;

/// Stands in for an unlimited cast: far beyond any scene, and still exact enough in a float.
constexpr float kFarthest = 1e5f;

// Anticlockwise from the lower left for a positive size. A size of (4, 2) turned by 90 degrees
// about the origin gives (1, -2), (1, 2), (-1, 2), (-1, -2).
std::array<Vec2, 4> Corners(Vec2 center, Vec2 size, float degrees) {
    const Vec2 along(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    const Vec2 x = along * size.x / 2.f, y = Vec2(-along.y, along.x) * size.y / 2.f;
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

// `center` must be where `shape` starts, as the hit points are reckoned from it.
std::vector<RaycastHit> CastAll(ShapeView shape, Vec2 center, Vec2 direction, float distance, LayerMask layers) {
    direction = Normalized(direction);
    // Capped before the multiplication below: infinity times a zero component of the direction
    // would be NaN and spoil the swept bounds. A negative distance becomes 0.
    distance = direction == Vec2(0.f) ? 0.f : Clamp(distance, 0.f, kFarthest);
    const Rect start = geometry::BoundsOf(shape);
    const Vec2 way = direction * distance;
    // Stretches the bounds only towards the travel: a way of (3, -2) moves the minimum by (0, -2)
    // and the maximum by (3, 0).
    const Rect swept = Rect::FromMinMax(start.Min() + glm::min(way, 0.f), start.Max() + glm::max(way, 0.f));

    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : PhysicsWorld::Colliders()) {
        // Cheap tests first, so that world shapes are fetched only for colliders near the path.
        if (!(layers >> collider->Owner()->Layer() & 1) || !geometry::Touch(swept, collider->Bounds())) continue;
        std::optional<geometry::Gap> nearest;
        for (const ConvexShape& target : collider->WorldShapes()) {
            const auto hit = geometry::Cast(shape, direction, distance, target);
            // A collider of several convex pieces yields one hit, at its nearest piece.
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
        if (!nearest) continue;
        const Vec2 reached = center + direction * nearest->distance;
        const Vec2 point = shape.points.size() == 1 ? reached : collider->ClosestPoint(reached);
        hits.push_back({collider, point, nearest->normal, nearest->distance});
    }
    // Of two that rank the same, the later is drawn over the earlier.
    std::ranges::reverse(hits);
    std::ranges::stable_sort(hits, [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : RankOf(*a.collider->Owner()) > RankOf(*b.collider->Owner());
    });
    return hits;
}

std::vector<Ref<Collider>> OverlapAll(ShapeView shape, Vec2 center, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (const RaycastHit& hit : CastAll(shape, center, Vec2(0.f), 0.f, layers)) found.push_back(hit.collider);
    return found;
}

template <class T>
T FirstOf(const std::vector<T>& all) {
    // With nothing found, a null reference or a hit that converts to false.
    return all.empty() ? T() : all.front();
}

}  // namespace

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return FirstOf(OverlapPointAll(point, layers));
}

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, LayerMask layers) {
    return OverlapCircleAll(point, 0.f, layers);
}

Ref<Collider> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return FirstOf(OverlapCircleAll(center, radius, layers));
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
    // The view borrows this function's own copy of `center`, which outlives the call.
    return OverlapAll({{&center, 1}, radius}, center, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    // The temporary corners last until the full expression ends, so the view must not be kept
    // beyond it.
    return OverlapAll({Corners(center, size, degrees)}, center, layers);
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return FirstOf(RaycastAll(origin, direction, distance, layers));
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CastAll({{&origin, 1}}, origin, direction, distance, layers);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec2 center, Vec2 size, float degrees, Vec2 direction, float distance,
                                            LayerMask layers) {
    return CastAll({Corners(center, size, degrees)}, center, direction, distance, layers);
}

}  // namespace engine
