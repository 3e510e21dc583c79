#pragma once

// The enabled colliders and who touches whom. For the physics module only.

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Two colliders that overlap or collide. `first` is the one that was enabled earlier.
struct Touching {
    Ref<Collider> first, second;
    Vec2 point;
    /// From the first to the second.
    Vec2 normal;
};

class PhysicsWorld {
public:
    static void Add(Collider& collider);
    /// Ends its overlaps and collisions at once, while both sides can still be told.
    static void Remove(Collider& collider);
    /// In the order they were enabled.
    static const std::vector<Ref<Collider>>& Colliders();
    static std::uint32_t VersionOf(const Collider& collider) { return collider._version; }
    static std::uint64_t SerialOf(const Collider& collider) { return collider._serial; }

    /// One fixed step: moves the bodies, then tells of collisions and overlaps.
    static void Step();
};

}  // namespace engine
