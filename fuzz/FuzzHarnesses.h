// The fuzz harnesses: each feeds one input to one family of readers. The libFuzzer targets
// call them, and the reliability tests replay every input that ever made one fail.
#pragma once

#include "files/PlatformServicesU.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One harness. Run may not throw what the readers throw on bad data (it catches their
// refusals); anything else that escapes, and every crash, is a finding.
struct TFuzzHarness {
    const char* Name; // the corpus folder name, and "fuzz_" + Name is the target
    void (*Run)(const std::uint8_t* Data, std::size_t Size);
};

// Every harness, in a fixed order.
const std::vector<TFuzzHarness>& FuzzHarnesses();
// Null when there is no harness of that name.
const TFuzzHarness* FindFuzzHarness(std::string_view Name);

// Refusals show warnings; a fuzzer makes millions of them, so they go nowhere. Installs a
// platform that drops them and shows Display as the screen.
void SilenceWarnings(TScreenMode Display = TScreenMode{1024, 768, 32, 60});

// Inputs made of several files (settings, palettes) hold them one after another, separated
// by this line.
inline constexpr std::string_view FuzzFileSeparator = "\n;;--\n";
std::vector<std::string_view> SplitFuzzFiles(const std::uint8_t* Data, std::size_t Size);
std::string JoinFuzzFiles(const std::vector<std::string>& Files);
