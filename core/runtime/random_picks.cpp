/*
 * Turns weights into running shares and draws from them by binary search: weights 1 and 3 give
 * 0.25 and 1, so a draw of 0.6 picks index 1.
 */
#include "core/runtime/random_picks.h"

#include <numeric>

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    std::vector<float> lookups;
    float share = 0.f;
    for (const float weight : weights) lookups.push_back(share += total > 0.f ? weight / total : 0.f);
    return lookups;
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
    return lookups.empty() ? -1 : BinarySearch(engine::Random::Value(), lookups);
}

int WeightedRandom::BinarySearch(float needle, const std::vector<float>& lookups) {
    if (lookups.size() < 2) return 0;
    // The last entry is left out of the search, so a draw above a final share that rounding left
    // below 1 still gives a valid index.
    return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}
