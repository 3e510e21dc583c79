#pragma once

// The shape of an object for touches, queries, triggers and collisions. It follows its object's transform, mirrors
// and scale included, and needs no Rigidbody unless it is to fall or be pushed.

#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Rigidbody;
class Sprite;
class SpriteRenderer;

class PhysicsMaterial : public DataAsset {
public:
    void Describe(Fields& fields) override;

    float friction = 0.4f;
    float bounciness = 0.f;
};

/// Everything within `radius` of the convex outline through `points`: one point makes a circle, two a capsule.
struct ConvexShape {
    std::vector<Vec2> points;
    float radius = 0.f;
};

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Vec2 point;
    /// Away from the other one.
    Vec2 normal;
};

class Collider : public Component {
public:
    ENGINE_NESTED_ENUM(Fit, none, sprite);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    bool IsTrigger() const { return _trigger; }
    void SetIsTrigger(bool trigger) { _trigger = trigger; }
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// Its own, or else its body's. May be empty.
    std::shared_ptr<PhysicsMaterial> GetMaterial() const;
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { _material = std::move(material); }
    /// The nearest Rigidbody on this object or above it.
    Ref<Rigidbody> AttachedRigidbody() const { return _body; }

    /// Takes the shape of the object's sprite from now on, also when the sprite changes.
    void FitToSprite();

    // In the world. They answer for a collider that is switched off as well.
    Rect Bounds() const;
    bool OverlapPoint(Vec2 point) const;
    bool Overlaps(const Collider& other) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    const std::vector<ConvexShape>& WorldShapes() const;

protected:
    /// Fills `shapes` with the collider as `toWorld` places it; `toWorld` has the offset in it.
    virtual void Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const = 0;
    /// Takes the sprite's measures and returns the offset that goes with them.
    virtual Vec2 Measure(const SpriteRenderer& picture) const = 0;
    /// The measures have been set by hand.
    void Reshape();
    void FollowSprite() const;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    void FindBody();

    bool _trigger = false;
    Fit _fit = Fit::none;
    mutable Vec2 _offset{0.f, 0.f};
    std::shared_ptr<PhysicsMaterial> _material;
    Ref<Rigidbody> _body;

    mutable Ref<SpriteRenderer> _renderer;
    mutable std::shared_ptr<const Sprite> _fitted;
    mutable Rect _fittedBounds;

    mutable bool _stale = true;
    mutable Affine _placedAt;
    mutable std::vector<ConvexShape> _shapes;
    mutable Rect _bounds;
    /// Goes up whenever the shapes change.
    mutable std::uint32_t _version = 0;
    /// Its place in the order of enabling, which is the order in which contacts are told.
    std::uint64_t _serial = 0;
};

/// A shape given by its width and height, which a sprite gives it when fitted.
class SizedCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Vec2 Size() const;
    void SetSize(Vec2 size);

protected:
    explicit SizedCollider(Vec2 size) : _size(size) {}
    Vec2 Measure(const SpriteRenderer& picture) const override;

    mutable Vec2 _size;
};

class BoxCollider : public SizedCollider {
public:
    BoxCollider() : SizedCollider({1.f, 1.f}) {}

protected:
    void Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const override;
};

/// Stays round: under an uneven scale it takes the larger one.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

protected:
    void Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const override;
    Vec2 Measure(const SpriteRenderer& picture) const override;

private:
    mutable float _radius = 0.5f;
};

/// A box whose shorter sides are half circles.
class CapsuleCollider : public SizedCollider {
public:
    CapsuleCollider() : SizedCollider({1.f, 2.f}) {}

protected:
    void Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const override;
};

/// A closed outline, which may be concave. Without points it fits the sprite.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

protected:
    void Build(const Affine& toWorld, std::vector<ConvexShape>& shapes) const override;
    Vec2 Measure(const SpriteRenderer& picture) const override;

private:
    mutable std::vector<Vec2> _points;
};

}  // namespace engine
