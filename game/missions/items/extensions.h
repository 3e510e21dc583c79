#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {
class SpriteRenderer;
}

/// Small helpers of the mini-games.
namespace Extensions {

/// Whether the first finger, or with `startFromObject` the given world point, is on the component's object.
/// Without `raycastAll` its collider has to be the topmost there.
bool IsHit(engine::Ref<engine::Component> object, bool raycastAll = false, engine::Vec2 startPoint = {},
           bool startFromObject = false);
/// Whether the topmost collider at a world point is on a `T`.
template <class T>
bool IsHitType(engine::Vec2 point) {
    const auto collider = engine::Physics::OverlapPoint(point);
    return collider && collider->GetComponent<T>();
}
bool IsPointerOverUIObject();

/// The nearest position at which the whole sprite is in view.
engine::Vec3 CheckBorders(engine::Ref<engine::SpriteRenderer> sprite);
/// In degrees, of the way from `to` back to `from`.
float GetAngle(engine::Ref<engine::SceneObject> from, engine::Ref<engine::SceneObject> to);

constexpr int DecrementIndexRange(int source, int from, int to) {
    return source - 1 < from ? to : source - 1;
}
constexpr int IncrementIndexRange(int source, int from, int to) {
    return source + 1 > to ? from : source + 1;
}
constexpr bool isEven(int number) {
    return (number & 1) == 0;
}
inline void IfTrue(bool condition, const engine::Callback& action) {
    if (condition) action();
}

/// -1 when nothing suits.
template <class T>
int FindIndex(const std::vector<T>& items, const std::type_identity_t<std::function<bool(const T&)>>& predicate) {
    if (!predicate) throw std::invalid_argument("FindIndex needs a predicate");
    const auto found = std::ranges::find_if(items, predicate);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
template <class T>
int IndexOf(const std::vector<T>& items, const std::type_identity_t<T>& item) {
    return FindIndex(items, [&](const T& other) { return other == item; });
}
template <class T>
std::vector<T> Flip(const std::vector<T>& items) {
    return {items.rbegin(), items.rend()};
}

}  // namespace Extensions
