/*
 * Enters bodies and hinges in Dynamics while they are enabled, and names the fields that content
 * may set. Pushes only change numbers kept on the body, which Dynamics, as a friend, can reach.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/fields.h"
#include "engine/physics/dynamics.h"

ENGINE_COMPONENT(engine::Rigidbody);
ENGINE_COMPONENT(engine::HingeJoint);

namespace engine {

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("type", _type);
    fields.Optional("mass", mass);
    fields.Optional("gravityScale", gravityScale);
    fields.Optional("linearDrag", linearDrag);
    fields.Optional("angularDrag", angularDrag);
    fields.Optional("freezeRotation", freezeRotation);
    fields.Optional("material", material);
}

void Rigidbody::OnEnable() {
    for (const auto& collider : GetComponentsInChildren<Collider>()) collider->FindBody();
    Dynamics::Add(*this);
}

void Rigidbody::OnDisable() {
    Dynamics::Remove(*this);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // The impulse is divided by the mass, so 6 on a mass of 2 adds 3 to the velocity.
    if (_type == BodyType::Dynamic) _velocity += impulse / mass;
}

void Rigidbody::AddForce(Vec2 force) {
    // Calls add up rather than replace one another, and the velocity is not touched here.
    if (_type == BodyType::Dynamic) _force += force;
}

void HingeJoint::Describe(Fields& fields) {
    fields.Optional("anchor", anchor);
    fields.Optional("connected", connected);
    fields.Optional("limits", limits);
}

void HingeJoint::OnEnable() {
    Dynamics::Add(*this);
}
void HingeJoint::OnDisable() {
    Dynamics::Remove(*this);
}

}  // namespace engine
