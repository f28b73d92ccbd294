// The command line of twkpack, parsed into options without touching any file.
#pragma once

#include "lineart/LineArtU.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class TTwkPackCommand { Help, Version, Pack, Unpack, Info };

struct TTwkPackOptions {
    TTwkPackCommand Command = TTwkPackCommand::Help;
    std::string Input;                // the image (pack) or the picture file (unpack, info)
    std::string Output;               // -o
    std::optional<std::string> Title; // default: the image's name without extension
    std::string Author;
    std::string Description;
    int Lines = 0; // fewer (below 0) or more (above 0) lines than the automatic cut
    int CloseGaps = TLineArtCleaning{}.CloseGaps; // the widest gap closed, in pixels
    bool KeepColours = false;
};

// A command line that makes no sense; the text says what is wrong.
class ETwkPackUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Args without the program name. Throws ETwkPackUsage.
TTwkPackOptions ParseTwkPackArgs(const std::vector<std::string>& Args);
std::string TwkPackUsage();
