/*
 * Draws all its numbers from one shared Mersenne Twister, seeded from the system until Seed
 * replaces that state. Since the draws share it, their order affects the results.
 */
#include "engine/base/random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

// The standard distributions differ between libraries; the generator's own output does not.
std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales a 32-bit draw by the span and keeps the upper half: with a span of 10, a draw of 2^31
    // gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() * span >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr float kLargest24Bit = 16777215.f;
    return static_cast<float>(Generator()() >> 8) / kLargest24Bit;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * kPi);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace engine
