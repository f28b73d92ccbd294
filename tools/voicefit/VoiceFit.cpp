// Fits the spoken voices for shipping: espeak-ng writes 22050 Hz 16-bit mono with silence at
// both ends, twice what speech needs. Each WAV of the folder given is trimmed to its sound
// (with a short margin), halved to 11025 Hz through a small low-pass and rewritten in place.
// A file of any other kind is left as it is.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t InputRate = 22050;
constexpr int Quiet = 192;                      // below this a sample counts as silence
constexpr std::size_t Margin = InputRate / 25;  // 40 ms kept round the sound
constexpr std::size_t Shortest = InputRate / 4; // a voice lasts at least 0.25 s

void Usage(std::ostream& Out) {
    Out << "usage: voicefit FOLDER\n"
           "Trims every 22050 Hz 16-bit mono WAV file in FOLDER to its sound and rewrites it\n"
           "at 11025 Hz.\n";
}

std::uint32_t Le32(const std::uint8_t* P) {
    return std::uint32_t(P[0]) | std::uint32_t(P[1]) << 8 | std::uint32_t(P[2]) << 16 |
           std::uint32_t(P[3]) << 24;
}

std::uint16_t Le16(const std::uint8_t* P) {
    return std::uint16_t(P[0] | P[1] << 8);
}

// The samples of a plain 22050 Hz 16-bit mono WAV; none for any other file.
std::optional<std::vector<std::int16_t>> ReadSamples(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    const std::vector<std::uint8_t> Bytes(std::istreambuf_iterator<char>(In), {});
    if (Bytes.size() < 12 || std::memcmp(Bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(Bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    bool FormatOk = false;
    for (std::size_t At = 12; At + 8 <= Bytes.size();) {
        const std::uint32_t Size = Le32(Bytes.data() + At + 4);
        const std::uint8_t* Body = Bytes.data() + At + 8;
        const std::size_t Left = Bytes.size() - At - 8;
        if (std::memcmp(Bytes.data() + At, "fmt ", 4) == 0 && Size >= 16 && Left >= 16)
            FormatOk = Le16(Body) == 1 && Le16(Body + 2) == 1 && Le32(Body + 4) == InputRate &&
                       Le16(Body + 14) == 16;
        if (std::memcmp(Bytes.data() + At, "data", 4) == 0 && FormatOk) {
            const std::size_t Count = std::min<std::size_t>(Size, Left) / 2;
            std::vector<std::int16_t> Samples(Count);
            for (std::size_t I = 0; I < Count; ++I)
                Samples[I] = std::int16_t(Le16(Body + 2 * I));
            return Samples;
        }
        At += 8 + std::size_t(Size) + (Size & 1);
    }
    return std::nullopt;
}

// The sound with its margins, at least Shortest long (padded with silence at the end).
std::vector<std::int16_t> Trimmed(const std::vector<std::int16_t>& Samples) {
    auto Loud = [](std::int16_t S) { return std::abs(int(S)) >= Quiet; };
    std::size_t First = 0, End = Samples.size();
    while (First < End && !Loud(Samples[First]))
        ++First;
    while (End > First && !Loud(Samples[End - 1]))
        --End;
    First = First > Margin ? First - Margin : 0;
    End = std::min(Samples.size(), End + Margin);
    std::vector<std::int16_t> Kept(Samples.begin() + std::ptrdiff_t(First),
                                   Samples.begin() + std::ptrdiff_t(End));
    if (Kept.size() < Shortest)
        Kept.resize(Shortest, 0);
    return Kept;
}

// Every second sample through a [1 2 1] / 4 low-pass, so nothing above the new limit folds back.
std::vector<std::int16_t> Halved(const std::vector<std::int16_t>& Samples) {
    std::vector<std::int16_t> Out;
    Out.reserve(Samples.size() / 2 + 1);
    for (std::size_t I = 0; I < Samples.size(); I += 2) {
        const int Before = I > 0 ? Samples[I - 1] : Samples[I];
        const int After = I + 1 < Samples.size() ? Samples[I + 1] : Samples[I];
        Out.push_back(std::int16_t((Before + 2 * Samples[I] + After) / 4));
    }
    return Out;
}

void Put32(std::vector<std::uint8_t>& Out, std::uint32_t V) {
    for (int I = 0; I < 4; ++I)
        Out.push_back(std::uint8_t(V >> (8 * I)));
}

void Put16(std::vector<std::uint8_t>& Out, std::uint16_t V) {
    Out.push_back(std::uint8_t(V));
    Out.push_back(std::uint8_t(V >> 8));
}

// Written beside the file and renamed over it, so a stopped build leaves no half voice.
bool WriteWave(const fs::path& File, const std::vector<std::int16_t>& Samples) {
    constexpr std::uint32_t Rate = InputRate / 2;
    const auto DataBytes = std::uint32_t(Samples.size() * 2);
    std::vector<std::uint8_t> Out;
    Out.insert(Out.end(), {'R', 'I', 'F', 'F'});
    Put32(Out, 36 + DataBytes);
    Out.insert(Out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(Out, 16);
    Put16(Out, 1); // PCM
    Put16(Out, 1); // mono
    Put32(Out, Rate);
    Put32(Out, Rate * 2);
    Put16(Out, 2);
    Put16(Out, 16);
    Out.insert(Out.end(), {'d', 'a', 't', 'a'});
    Put32(Out, DataBytes);
    for (std::int16_t S : Samples)
        Put16(Out, std::uint16_t(S));
    fs::path Temporary = File;
    Temporary += ".fitting";
    {
        std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
        Stream.write(reinterpret_cast<const char*>(Out.data()), std::streamsize(Out.size()));
        if (!Stream)
            return false;
    }
    std::error_code Error;
    fs::rename(Temporary, File, Error);
    return !Error;
}

} // namespace

int main(int Argc, char** Argv) {
    if (Argc == 2 && std::strcmp(Argv[1], "--help") == 0) {
        Usage(std::cout);
        return 0;
    }
    if (Argc != 2 || Argv[1][0] == '-') {
        Usage(std::cerr);
        return 2;
    }
    const fs::path Folder = Argv[1];
    std::error_code Error;
    if (!fs::is_directory(Folder, Error)) {
        std::cerr << "voicefit: " << Folder.string() << " is not a folder\n";
        return 1;
    }
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
        if (Entry.path().extension() != ".wav")
            continue;
        const std::optional<std::vector<std::int16_t>> Samples = ReadSamples(Entry.path());
        if (Samples && !WriteWave(Entry.path(), Halved(Trimmed(*Samples)))) {
            std::cerr << "voicefit: could not write " << Entry.path().string() << "\n";
            return 1;
        }
    }
    return 0;
}
