#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/random.h"

/// A sequence that is worked out anew each time it is walked: two walks over one shuffle give two orders.
/// Assign it to a vector to keep one result. It can be walked by one loop at a time.
template <class T>
class LazySequence {
public:
    explicit LazySequence(std::function<std::vector<T>()> produce) : _produce(std::move(produce)) {}

    std::vector<T> ToList() const { return _produce(); }
    operator std::vector<T>() const { return ToList(); }

    auto begin() const {
        _walk = _produce();
        return _walk.cbegin();
    }
    auto end() const { return _walk.cend(); }

private:
    std::function<std::vector<T>()> _produce;
    mutable std::vector<T> _walk;
};

/// Walking, shuffling and picking from any container.
namespace EnumerableExtensions {

template <class Sequence>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

template <class Sequence>
std::vector<ElementOf<Sequence>> ToList(const Sequence& sequence) {
    std::vector<ElementOf<Sequence>> list;
    for (const auto& element : sequence) list.push_back(element);
    return list;
}

/// Shuffles in place. `draw(low, high)` gives a number from `low` up to but not including `high`.
template <class T, class Draw>
std::vector<T> Shuffled(std::vector<T> list, Draw&& draw) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::iter_swap(list.begin() + i, list.begin() + draw(i, count));
    return list;
}

/// The action takes the element, or the element and its position.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action&& action) {
    [[maybe_unused]] int position = 0;
    for (auto&& element : sequence) {
        if constexpr (std::is_invocable_v<Action&, decltype(element), int>) {
            action(element, position++);
        } else {
            action(element);
        }
    }
}

template <class Sequence>
LazySequence<ElementOf<Sequence>> Randomize(const Sequence& sequence) {
    return LazySequence<ElementOf<Sequence>>([list = ToList(sequence)] {
        return Shuffled(list, [](int low, int high) { return engine::Random::Range(low, high); });
    });
}

/// The type's default value when there is nothing to pick.
template <class Sequence>
ElementOf<Sequence> GetRandomElement(const Sequence& sequence) {
    const auto list = ToList(sequence);
    if (list.empty()) return {};
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

template <class Sequence>
std::vector<ElementOf<Sequence>> TakeLast(const Sequence& sequence, int count) {
    auto list = ToList(sequence);
    list.erase(list.begin(), list.end() - std::clamp(count, 0, static_cast<int>(list.size())));
    return list;
}

/// Steps `position` on, from the last element round to the first, and gives the element there.
template <class Sequence>
ElementOf<Sequence> GetNext(const Sequence& sequence, int& position) {
    const auto list = ToList(sequence);
    if (++position == static_cast<int>(list.size())) position = 0;
    return list.at(position);
}

template <class Sequence>
ElementOf<Sequence> GetNextOrFirst(const Sequence& sequence, const ElementOf<Sequence>& current) {
    const auto list = ToList(sequence);
    const std::size_t next = std::ranges::find(list, current) - list.begin() + 1;
    return list.at(next < list.size() ? next : 0);
}

/// The component `T` of each ray-cast hit whose collider's object has one.
template <class T, class Hits>
auto CastToComponent(const Hits& hits) {
    using Found = decltype(std::begin(hits)->collider->template GetComponent<T>());
    return LazySequence<Found>([hits] {
        std::vector<Found> components;
        for (const auto& hit : hits) {
            if (!hit.collider) continue;
            if (Found component = hit.collider->template GetComponent<T>()) components.push_back(component);
        }
        return components;
    });
}

}  // namespace EnumerableExtensions
