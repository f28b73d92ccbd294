// The libFuzzer entry of one target: the harness named by TINTWICK_FUZZ_HARNESS.
#include "FuzzHarnesses.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const TFuzzHarness* const Harness = FindFuzzHarness(TINTWICK_FUZZ_HARNESS);
    if (!Harness) {
        std::fprintf(stderr, "No fuzz harness named %s\n", TINTWICK_FUZZ_HARNESS);
        std::abort();
    }
    Harness->Run(Data, Size);
    return 0;
}
