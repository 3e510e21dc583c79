#pragma once

#include <climits>
#include <random>

#include "game/flow/common/enumerable_extensions.h"

/// Shuffles with a generator of their own, so that using them leaves the game's random sequence undisturbed.
namespace VexoIC::EnumerableExtensions {

using ::EnumerableExtensions::ElementOf;

inline int Draw(int low, int high) {
    static std::minstd_rand m_Random(engine::Random::Range(1, INT_MAX));
    return std::uniform_int_distribution<int>(low, high - 1)(m_Random);
}

template <class Sequence, class T = ElementOf<Sequence>>
LazySequence<T> Randomize(const Sequence& sequence) {
    return LazySequence<T>(
        [list = ::EnumerableExtensions::ToList(sequence)] { return ::EnumerableExtensions::Shuffled(list, Draw); });
}

/// `last` comes exactly once, at the end.
template <class Sequence, class T = ElementOf<Sequence>>
LazySequence<T> Randomize(const Sequence& sequence, const ElementOf<Sequence>& last) {
    return LazySequence<T>([shuffle = Randomize(sequence), last] {
        std::vector<T> list = shuffle.ToList();
        std::erase_if(list, [&](const T& element) { return std::hash<T>{}(element) == std::hash<T>{}(last); });
        list.push_back(last);
        return list;
    });
}

/// Each other element once, then `last` as it is.
template <class Sequence, class T = ElementOf<Sequence>>
LazySequence<T> Randomize(const Sequence& sequence, const std::vector<ElementOf<Sequence>>& last) {
    return LazySequence<T>([shuffle = Randomize(sequence), last] {
        std::vector<T> list;
        for (const T& element : shuffle) {
            if (!std::ranges::count(last, element) && !std::ranges::count(list, element)) list.push_back(element);
        }
        list.insert(list.end(), last.begin(), last.end());
        return list;
    });
}

/// The position of the first element that hashes like `item`, or -1.
template <class Sequence>
int GetIndex(const Sequence& sequence, const ElementOf<Sequence>& item) {
    const std::hash<ElementOf<Sequence>> hash;
    int position = 0;
    for (const auto& element : sequence) {
        if (hash(element) == hash(item)) return position;
        ++position;
    }
    return -1;
}

}  // namespace VexoIC::EnumerableExtensions
