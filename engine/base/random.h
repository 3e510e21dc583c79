#pragma once

// The one source of chance in the game: one seed gives one run.

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// Both ends included.
    static float Range(float min, float max);
    /// From 0 to 1, both included.
    static float Value();
    static Vec2 InsideUnitCircle();
};

}  // namespace engine
