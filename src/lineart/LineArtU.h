// Line-art cleaning: any image becomes pure black outlines on pure white, because the fill
// stops only at pure black and leaks through the smallest gap in an outline.
#pragma once

#include "files/ImageFilesU.h"

// How far the "fewer / more lines" control reaches each way from the automatic cut.
inline constexpr int MaxLinesStep = 5;

// The steps applied, in this order: fit; a cut that follows the light, each pixel against the
// paper round it, so uneven light and tinted paper make no dark corners; specks removed;
// every line brought to the drawing's usual width; gaps closed; lines thickened.
struct TLineArtCleaning {
    int Lines = 0;     // -MaxLinesStep (fewer, only the darkest) to MaxLinesStep (more, fainter)
    int CloseGaps = 2; // the widest gap in an outline, in pixels, that is closed
    int Thicken = 0;   // pixels added to each side of every line
    // The box the picture is scaled into, keeping its proportions; 0 by 0 keeps its size.
    int FitWidth = 0;
    int FitHeight = 0;
};

// The largest gap and thickening the cleaning takes; larger values are cut to it.
inline constexpr int MaxLineArtSteps = 32;

// Pure black where the brightness is below Threshold, pure white elsewhere and where the
// image is transparent: one cut for the whole picture.
TBitmap MakeLineArt(const TGifImage& Image, int Threshold);
// Pure black where a pixel is darker than the paper round it by what Lines asks, pure white
// elsewhere; specks of dirt and noise removed, tiny holes in the lines filled.
TBitmap FollowLightLineArt(const TBitmap& Image, int Lines);
// On black-and-white line art: every line redrawn along its middle at the width most of the
// drawing's lines have; areas much thicker than that (solid shapes) stay as they are.
void EvenLineWidth(TBitmap& LineArt);
// The image's own colours, with transparent parts white.
TBitmap FlattenOnWhite(const TGifImage& Image);
// Bitmap scaled to fit Width x Height with its proportions kept, each pixel the average of
// the pixels it covers; unchanged when the box is empty or it fits exactly.
TBitmap FitBitmap(const TBitmap& Bitmap, int Width, int Height);

// Every step of Cleaning over Image.
TBitmap CleanLineArt(const TGifImage& Image, const TLineArtCleaning& Cleaning);

// On black-and-white line art: closes every gap of up to Gap pixels between black lines (a
// closing with a square: lines grow by half the gap and shrink back, so what they bridged
// stays black). White areas no wider than the gap close as well.
void CloseLineGaps(TBitmap& LineArt, int Gap);
// On black-and-white line art: every line grows by Pixels on each side.
void ThickenLines(TBitmap& LineArt, int Pixels);
