#pragma once

// Mirrors bodies, solid colliders and hinges into Box2D and moves their objects. It rests while no body can move.
// For the physics module only.

#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {

class HingeJoint;

class Dynamics {
public:
    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    static void Add(HingeJoint& hinge);
    static void Remove(HingeJoint& hinge);

    /// Appends the pairs of solid colliders that touch after the step.
    static void Step(std::vector<Touching>& touching);

    /// Frames and fixed steps do not keep time with each other. From just before the late update until the next
    /// frame begins, a body's object is therefore shown between its last two poses.
    static void ShowBetweenSteps();
    static void ShowTruePoses();
};

}  // namespace engine
