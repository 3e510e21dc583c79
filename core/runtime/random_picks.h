#pragma once

#include <cstdlib>
#include <vector>

#include "core/runtime/utils.h"

namespace WEQ::Utility {

/// Hands out its items in a shuffled cycle, so that none comes twice before all have come once.
template <class T>
class RandomList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(count - last_shuffled) >= 2) {
            Utils::ShuffleThis(*this);
            last_shuffled = count;
            index = 0;
        }
        index = (index + 1) % count;
        return this->at(index);
    }
    void ForceShuffle() { last_shuffled = kNeverShuffled; }

    /// Of the item handed out last.
    int index = 0;

private:
    static constexpr int kNeverShuffled = -3;
    int last_shuffled = kNeverShuffled;
};

}  // namespace WEQ::Utility

/// An index drawn in proportion to its weight.
class WeightedRandom {
public:
    static int RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
    /// The running share of the weights, ending in 1.
    static std::vector<float> CalcLookups(const std::vector<float>& weights);
    /// -1 when there is nothing to draw from.
    static int PrecalculatedRandomW(const std::vector<float>& lookups);
    /// The first entry that is not below `needle`, or the last.
    static int BinarySearch(float needle, const std::vector<float>& lookups);
};
