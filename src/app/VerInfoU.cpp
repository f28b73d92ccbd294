// The file version compiled in from the build.
#include "app/VerInfoU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"

#include <algorithm>
#include <charconv>

#ifndef TINTWICK_VERSION
#error "TINTWICK_VERSION comes from the project version in CMake"
#endif

namespace {

// Answers version questions from the text compiled in by the build. A file name is first matched
// against the running executable, and only then does the text pass through NormalizeVersion, which
// has ParsePart read each piece.
constexpr int VersionParts = 4;
constexpr unsigned PartLimit = 0xFFFF;

// The whole piece must be a number: "7b" and "" give 0, "70000" is cut to 65535, and a number too
// big for unsigned gives 0.
unsigned ParsePart(const std::string& Text) {
    unsigned Value = 0;
    auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size())
        return 0;
    return std::min(Value, PartLimit);
}

bool IsRunningProgram(const std::string& FileName) {
    std::string Path = FileName.find('/') == std::string::npos
                           ? ExtractFileDir(ExeFileName()) + "/" + FileName
                           : FileName;
    return ExpandFileName(ResolvePath(Path)) == ExeFileName();
}

} // namespace

std::string NormalizeVersion(const std::string& Version) {
    std::string Result;
    std::size_t Start = 0;
    for (int Part = 0; Part < VersionParts; ++Part) {
        std::size_t Dot = Version.find('.', Start);
        std::string Text = Start <= Version.size() ? Version.substr(Start, Dot - Start) : "";
        Start = Dot == std::string::npos ? Version.size() + 1 : Dot + 1;
        if (Part > 0)
            Result += '.';
        Result += std::to_string(ParsePart(Text));
    }
    return Result;
}

std::string FileVersionText(const std::string& FileName) {
    if (!FileName.empty() && !IsRunningProgram(FileName))
        return {};
    return NormalizeVersion(TINTWICK_VERSION);
}
