/*
 * Builds curves out of timed keys and reads a value off them at a given moment. The constructors
 * sort the keys, and the one that takes a Join also works out tangents from the slopes on either
 * side of a key. Evaluate finds the segment that holds the time and blends its two ends using
 * those tangents. The codec chooses the constructor by whether the content is a map.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/text.h"

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.f;
}

/// Level at a peak, and never steep enough to carry the curve past a neighbour.
float SmoothTangent(float before, float after) {
    // The harmonic mean: slopes 1 and 3 give 1.5. A flat side or opposite signs give 0, which also
    // keeps the divisor off zero.
    return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
}

}  // namespace

void Curve::Key::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("value", value);
    fields.Optional("inTangent", inTangent);
    fields.Optional("outTangent", outTangent);
}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys of equal time keep their given order and Evaluate jumps to the last of them.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve::Curve(std::vector<Key> keys, Join join) : Curve(std::move(keys)) {
    _steps = join == Join::Step;
    if (_keys.size() < 2) return;
    const std::size_t last = _keys.size() - 1;
    const bool wraps = join == Join::SmoothLoop;
    for (std::size_t i = 0; i <= last; ++i) {
        const float before = i > 0 ? Slope(_keys[i - 1], _keys[i]) : wraps ? Slope(_keys[last - 1], _keys[last]) : 0.f;
        // When wrapping, the first and last keys see the same pair of slopes and so get the same
        // tangents.
        const float after = i < last ? Slope(_keys[i], _keys[i + 1]) : wraps ? Slope(_keys[0], _keys[1]) : 0.f;
        _keys[i].inTangent = join == Join::Linear ? before : SmoothTangent(before, after);
        _keys[i].outTangent = join == Join::Linear ? after : SmoothTangent(before, after);
    }
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({{fromTime, fromValue}, {toTime, toValue}}, Join::Linear);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    const Key* a = _keys.data();
    const Key* const last = a + _keys.size() - 1;
    while (a != last && a[1].time <= time) ++a;
    // Past this line time lies strictly between a and b, so the span cannot be zero.
    if (a == last || time <= a->time || _steps) return a->value;

    const Key* const b = a + 1;
    const float span = b->time - a->time, t = (time - a->time) / span, rest = 1.f - t;
    // A cubic Hermite: values 0 and 20 with level tangents give 10 halfway, and tangents equal to
    // the slope give a straight line.
    return a->value + (b->value - a->value) * t * t * (3.f - 2.f * t) +
           span * t * rest * (a->outTangent * rest - b->inTangent * t);
}

void Codec<Curve>::Read(Curve& curve, const Node& node, const ReadContext& context) {
    std::vector<Curve::Key> keys;
    if (!node.IsMap()) {
        Codec<std::vector<Curve::Key>>::Read(keys, node, context);
        curve = Curve(std::move(keys));
        return;
    }
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const auto time = ParseNumber(node.Keys()[i]);
        if (!time) node.Fail("'" + node.Keys()[i] + "' is not a time");
        keys.push_back({static_cast<float>(*time), node.Items()[i].AsFloat()});
    }
    curve = Curve(std::move(keys), Curve::Join::Smooth);
}

Node Codec<Curve>::Write(const Curve& curve) {
    return Codec<std::vector<Curve::Key>>::Write(curve.Keys());
}

}  // namespace engine
