/*
 * Bends a motion's share of time into its share of the way. `Eased` splits an `Ease` into a curve
 * family and a direction, and derives Out and InOut from the family's In curve in `EaseIn`.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

/// In the order of Ease, where each comes as In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four pieces of one parabola, which meet at height 1: at t = 1 / 2.75 the first gives 1, and the
// second 0.25 + 0.75.
float Bouncing(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1.f / 2.75f) return arc(0.f, 0.f);
    if (t < 2.f / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t) {
    switch (family) {
        case Family::Sine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10.f * (t - 1.f));
        case Family::Circ:
            return 1.f - std::sqrt(1.f - t * t);
        case Family::Elastic:
            return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * kPi / kElasticPeriod);
        // Dips below 0 first: about -0.088 at t = 0.5.
        case Family::Back:
            return t * t * ((kOvershoot + 1.f) * t - kOvershoot);
        case Family::Bounce:
            return 1.f - Bouncing(1.f - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because some curves miss them: Expo would give 2^-10 at 0.
    if (t <= 0.f || t >= 1.f || ease <= Ease::Linear) return Clamp01(t);
    // OutQuad has index 4, so family 1 (Quad) and remainder 1 (Out); at t = 0.25 it gives 1 - 0.75
    // * 0.75 = 0.4375.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t);
    if (index % 3 == 1) return 1.f - EaseIn(family, 1.f - t);
    return t < 0.5f ? EaseIn(family, 2.f * t) / 2.f : 1.f - EaseIn(family, 2.f - 2.f * t) / 2.f;
}

}  // namespace engine
