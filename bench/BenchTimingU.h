// Timing helpers shared by the benchmarks: this thread's CPU time, so other programs on a
// busy machine count against neither side of a comparison, and the median of repeated runs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

inline double ThreadSeconds() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) * 1e-9;
}

template <class F> double SecondsOf(F&& Work) {
    const double Start = ThreadSeconds();
    Work();
    return ThreadSeconds() - Start;
}

inline double Median(std::vector<double> Times) {
    if (Times.empty())
        return 0;
    std::nth_element(Times.begin(), Times.begin() + std::ptrdiff_t(Times.size() / 2), Times.end());
    return Times[Times.size() / 2];
}
