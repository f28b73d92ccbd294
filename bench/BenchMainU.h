// The benchmarks' entry: Google Benchmark's options, and anything else refused with a usage
// on stderr and exit code 2 before a benchmark runs.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

inline int RunBenchmarks(int Argc, char** Argv) {
    benchmark::Initialize(&Argc, Argv); // takes its own options; --help lists them and ends
    if (Argc > 1) {
        std::fprintf(stderr,
                     "%s: unknown option \"%s\"\n\n"
                     "Usage: %s [--benchmark_filter=<regex>] [--benchmark_repetitions=<n>]\n"
                     "       [--benchmark_format=<console|json|csv>] [--benchmark_out=<file>]\n"
                     "       [--help for every option]\n",
                     Argv[0], Argv[1], Argv[0]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
