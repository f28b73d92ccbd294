// Shared helpers of the files tests: temporary folders, pictures and hand-made GIF streams.
#pragma once

#include "files/ByteSourceU.h"
#include "painting/GraphicsUtilU.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A fresh folder removed again with the object.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    std::string Path(const std::string& Name = "") const;

private:
    std::filesystem::path FPath;
};

void WriteBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes);
std::vector<std::uint8_t> FileBytes(const std::string& FileName);

// Every pixel a different colour from a fixed seed.
TBitmap NumberedBitmap(int Width, int Height, std::uint32_t Seed = 1);

// One image block of a hand-made GIF stream.
struct TGifBlockSpec {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Interlaced = false;
    std::vector<TColor> LocalColors;   // empty: uses the global table
    std::vector<std::uint8_t> Indexes; // Width * Height, rows top to bottom
    int TransparentIndex = -1;         // -1: none
    int Delay = 0;                     // hundredths of a second
    bool WithControlBlock = false;
};

// A GIF stream written with giflib exactly as described, for reader tests.
std::vector<std::uint8_t> MakeGif(int ScreenWidth, int ScreenHeight,
                                  const std::vector<TColor>& GlobalColors,
                                  const std::vector<TGifBlockSpec>& Blocks);
