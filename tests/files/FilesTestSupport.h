// Shared helpers of the files tests: pictures and hand-made GIF streams.
#pragma once

#include "TempFolder.h"
#include "files/ByteSourceU.h"
#include "painting/GraphicsUtilU.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
