#pragma once

// Asking the world what is where. Queries see every enabled collider, triggers too, where its object is now.
// Hits come nearest first; among equals, what is drawn on top comes first.

#include <limits>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Bit N stands for the objects of layer N.
using LayerMask = int;
inline constexpr LayerMask kAllLayers = ~0;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    /// 0 for a collider that the cast began in.
    float distance = 0.f;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics {
public:
    static inline Vec2 gravity{0.f, -9.81f};

    static Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers = kAllLayers);
    static std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask layers = kAllLayers);
    static Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
    static std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = kAllLayers);
    static std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees = 0.f,
                                                    LayerMask layers = kAllLayers);

    /// With no direction, these find what is at the origin.
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited, LayerMask layers = kAllLayers);
    static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                              LayerMask layers = kAllLayers);
    static std::vector<RaycastHit> BoxCastAll(Vec2 center, Vec2 size, float degrees, Vec2 direction,
                                              float distance = kUnlimited, LayerMask layers = kAllLayers);
};

}  // namespace engine
