// Timing helpers shared by the benchmarks: this thread's CPU time, so other programs on a
// busy machine count against neither side of a comparison, and the median of repeated runs.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

// A reference copy of Size bytes between two buffers that have been written before.
class TMemcpyReference {
public:
    explicit TMemcpyReference(std::size_t Size) : FFrom(Size, 0x5A), FTo(Size, 0) {}
    double Time() {
        const double T = SecondsOf([&] { std::memcpy(FTo.data(), FFrom.data(), FFrom.size()); });
        benchmark::DoNotOptimize(FTo.data());
        benchmark::ClobberMemory();
        return T;
    }

private:
    std::vector<std::uint8_t> FFrom, FTo;
};

// Times of an operation and of its reference, taken in turns in the same run.
struct TComparison {
    std::vector<double> Op, Ref;

    // Medians, so that a moment of contention does not decide the figure.
    void Report(benchmark::State& State, double Target, const char* Reference) const {
        const double OpSeconds = Median(Op), RefSeconds = Median(Ref);
        const double Ratio = OpSeconds / RefSeconds;
        State.counters["op_us"] = OpSeconds * 1e6;
        State.counters["ref_us"] = RefSeconds * 1e6;
        State.counters["ratio"] = Ratio;
        State.counters["target"] = Target;
        char Label[160];
        std::snprintf(Label, sizeof Label, "%.4fx %s (target %s %.4gx): %s", Ratio, Reference,
                      Target < 1 ? "<" : "<=", Target, Ratio <= Target ? "met" : "MISSED");
        State.SetLabel(Label);
    }
};
