/*
 * Keeps the world-space convex shapes of a collider and answers touch and nearest-point queries
 * from them. Each of those queries goes through WorldShapes, which first takes over a changed
 * sprite's measures and then calls the subclass's Build, but only if the shapes were marked stale
 * or the object's transform differs from the last one used. Changing a size or offset therefore
 * just sets numbers and the stale flag. The cached values are mutable, so const queries can
 * refresh them.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

ENGINE_DATA(engine::PhysicsMaterial);
ENGINE_COMPONENT(engine::BoxCollider);
ENGINE_COMPONENT(engine::CircleCollider);
ENGINE_COMPONENT(engine::CapsuleCollider);
ENGINE_COMPONENT(engine::PolygonCollider);

namespace engine {
namespace {

// Lengths drop the sign of a mirrored axis: an x axis of (-2, 0) gives 2.
Vec2 ScaleOf(const Affine& toWorld) {
    return {glm::length(Vec2(toWorld.x)), glm::length(Vec2(toWorld.y))};
}

/// Makes `shapes` one shape, keeping its memory from the last time.
void SetSingle(std::vector<ConvexShape>& shapes, const Affine& toWorld, std::initializer_list<Vec2> points,
               float radius) {
    shapes.resize(1);
    shapes[0].radius = radius;
    shapes[0].points.clear();
    for (const Vec2& point : points) shapes[0].points.push_back(toWorld.Point(point));
}

}  // namespace

void PhysicsMaterial::Describe(Fields& fields) {
    fields.Optional("friction", friction);
    fields.Optional("bounciness", bounciness);
}

void Collider::Describe(Fields& fields) {
    fields.Optional("trigger", _trigger);
    fields.Optional("offset", _offset);
    fields.Optional("fit", _fit);
    fields.Optional("material", _material);
}

void Collider::OnEnable() {
    FindBody();
    PhysicsWorld::Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Remove(*this);
}
void Collider::OnParentChanged() {
    FindBody();
}
void Collider::FindBody() {
    _body = GetComponentInParent<Rigidbody>();
}

Vec2 Collider::Offset() const {
    FollowSprite();
    return _offset;
}

void Collider::SetOffset(Vec2 offset) {
    // Reshape comes first: it may still measure the sprite, which would overwrite an offset set
    // before it.
    Reshape();
    _offset = offset;
}

std::shared_ptr<PhysicsMaterial> Collider::GetMaterial() const {
    return _material || !_body ? _material : _body->material;
}

void Collider::FitToSprite() {
    _fit = Fit::sprite;
    // Forgetting the fitted sprite makes the next FollowSprite measure again, even if the sprite
    // is still the same.
    _fitted = nullptr;
}

void Collider::Reshape() {
    // One last look at the sprite, so that a size set by hand keeps the current sprite's offset,
    // and the other way round.
    FollowSprite();
    _fit = Fit::none;
    _stale = true;
}

void Collider::FollowSprite() const {
    if (_fit != Fit::sprite) return;
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    if (!_renderer || !_renderer->sprite) return;
    if (_renderer->sprite == _fitted && _renderer->LocalBounds() == _fittedBounds) return;
    _fitted = _renderer->sprite;
    _fittedBounds = _renderer->LocalBounds();
    // Measure also writes the subclass's own size, radius or points.
    _offset = Measure(*_renderer);
    _stale = true;
}

const std::vector<ConvexShape>& Collider::WorldShapes() const {
    FollowSprite();
    const Affine& toWorld = Owner()->LocalToWorld();
    if (!_stale && toWorld == _placedAt) return _shapes;
    _stale = false;
    _placedAt = toWorld;
    ++_version;

    Affine shifted = toWorld;
    // The offset is in the object's own units: at scale 2 an offset of (1, 0) moves the origin by
    // 2.
    shifted.origin = toWorld.Point(Vec3(_offset, 0.f));
    Build(shifted, _shapes);
    // A polygon may yield no shapes; its bounds then sit at the shifted origin.
    _bounds = _shapes.empty() ? Rect{shifted.origin.x, shifted.origin.y} : geometry::BoundsOf(_shapes.front());
    for (std::size_t i = 1; i < _shapes.size(); ++i) {
        const Rect more = geometry::BoundsOf(_shapes[i]);
        _bounds = Rect::FromMinMax(glm::min(_bounds.Min(), more.Min()), glm::max(_bounds.Max(), more.Max()));
    }
    return _shapes;
}

Rect Collider::Bounds() const {
    WorldShapes();
    return _bounds;
}

bool Collider::OverlapPoint(Vec2 point) const {
    return geometry::Touch(Bounds(), {point.x, point.y}) && std::ranges::any_of(_shapes, [&](const ConvexShape& shape) {
               return geometry::Overlap({{&point, 1}}, shape);
           });
}

bool Collider::Overlaps(const Collider& other) const {
    // Both calls of Bounds also refresh the shapes that the loops below read directly.
    if (!geometry::Touch(Bounds(), other.Bounds())) return false;
    for (const ConvexShape& mine : _shapes) {
        for (const ConvexShape& theirs : other._shapes) {
            if (geometry::Overlap(mine, theirs)) return true;
        }
    }
    return false;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    // With no shapes this start value survives, and the given point is returned.
    geometry::Gap nearest{std::numeric_limits<float>::max(), point, {}};
    for (const ConvexShape& shape : WorldShapes()) {
        const geometry::Gap gap = geometry::GapBetween({{&point, 1}}, shape);
        if (gap.distance < nearest.distance) nearest = gap;
    }
    return nearest.distance > 0.f ? nearest.point : point;
}

void SizedCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

Vec2 SizedCollider::Size() const {
    FollowSprite();
    return _size;
}

void SizedCollider::SetSize(Vec2 size) {
    Reshape();
    _size = size;
}

Vec2 SizedCollider::Measure(const SpriteRenderer& picture) const {
    _size = picture.LocalBounds().Size();
    return picture.LocalBounds().Center();
}

void BoxCollider::Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const {
    const Vec2 half = _size / 2.f;
    SetSingle(shapes, toWorld, {-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0.f);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
}

void CircleCollider::Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const {
    const Vec2 scale = ScaleOf(toWorld);
    // A radius is not transformed with the points, so it is scaled here: 0.5 under a scale of (2,
    // 3) becomes 1.5.
    SetSingle(shapes, toWorld, {Vec2(0.f)}, _radius * std::max(scale.x, scale.y));
}

Vec2 CircleCollider::Measure(const SpriteRenderer& picture) const {
    _radius = std::max(picture.LocalBounds().Size().x, picture.LocalBounds().Size().y) / 2.f;
    return picture.LocalBounds().Center();
}

void CapsuleCollider::Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const {
    // The floor keeps the division by the scale below finite when an axis is flattened to zero.
    const Vec2 scale = glm::max(ScaleOf(toWorld), 1e-6f);
    const Vec2 half = _size * scale / 2.f;
    const float radius = std::min(half.x, half.y);
    // Worked out in world units, then divided by the scale that SetSingle applies again. Size (1,
    // 2) at scale 1 gives radius 0.5 and ends 0.5 above and below the centre; at scale (2, 1) it
    // becomes a circle of radius 1.
    const Vec2 end = (half - radius) / scale;
    SetSingle(shapes, toWorld, {-end, end}, radius);
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("points", _points);
}

void PolygonCollider::Awake() {
    if (_points.empty()) FitToSprite();
}

void PolygonCollider::Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const {
    shapes.clear();
    for (std::vector<Vec2>& piece : geometry::ConvexPieces(_points)) {
        for (Vec2& point : piece) point = toWorld.Point(point);
        shapes.push_back({std::move(piece), 0.f});
    }
}

Vec2 PolygonCollider::Measure(const SpriteRenderer& picture) const {
    _points = picture.sprite->Outline();
    // The flips belong to the renderer, so they are applied to the outline here: (1, 2) becomes
    // (-1, 2) under flipX.
    for (Vec2& point : _points) point *= Vec2(picture.flipX ? -1.f : 1.f, picture.flipY ? -1.f : 1.f);
    return Vec2(0.f);
}

}  // namespace engine
