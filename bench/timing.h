#pragma once

// The clocks and figures that the benchmarks of whole frames share.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

/// With TIBLO_BENCH_CPU set, the processor time of all threads stands in for the clock: a busy machine changes it less.
inline double Now() {
    static const clockid_t clock = std::getenv("TIBLO_BENCH_CPU") ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC;
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

template <class Work>
double Milliseconds(Work work) {
    const double start = Now();
    work();
    return Now() - start;
}

inline double Percentile(std::vector<double> samples, std::size_t percent) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() * percent / 100];
}

/// TIBLO_BENCH_SHORT, as in CI, only shows that it all runs.
inline bool IsShort() {
    return std::getenv("TIBLO_BENCH_SHORT") != nullptr;
}
