#pragma once

// Things that fall, bounce and swing. Moving a body's object by hand simply puts the body there.

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

ENGINE_ENUM(BodyType, Dynamic, Kinematic, Static);

/// Moves its object, with the colliders on it and below it, in the fixed steps.
class Rigidbody : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type) { _type = type; }
    bool IsKinematic() const { return _type == BodyType::Kinematic; }

    /// Exactly 0 along an axis on which the body rests.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    /// Degrees a second.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degrees) { _angularVelocity = degrees; }
    /// Changes the velocity at once. Like a force, it only acts on a dynamic body.
    void AddImpulse(Vec2 impulse);
    /// Pushes throughout the next fixed step.
    void AddForce(Vec2 force);

    float mass = 1.f;
    float gravityScale = 1.f;
    float linearDrag = 0.f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    /// For those of its colliders that have none of their own.
    std::shared_ptr<PhysicsMaterial> material;

private:
    friend class Dynamics;

    BodyType _type = BodyType::Dynamic;
    Vec2 _velocity{0.f, 0.f};
    float _angularVelocity = 0.f;
    Vec2 _force{0.f, 0.f};
};

/// Lets the Rigidbody on its object turn about `anchor` (local), which stays where it first was on `connected`, or in
/// the world.
class HingeJoint : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 anchor{0.f, 0.f};
    Ref<Rigidbody> connected;
    /// The least and the greatest angle, in degrees from the pose it began in.
    std::optional<Vec2> limits;
};

}  // namespace engine
