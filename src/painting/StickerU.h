// Stickers as the canvas uses them: a picture with its own coverage (premultiplied blue,
// green, red, alpha), fitted to a size once and then laid on the colour layer under the
// outline. Pure integer arithmetic, so a sticker placed again gives the same pixels.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"

#include <cstdint>
#include <vector>

class TStickerArt {
public:
    TStickerArt() = default;
    // Pixels left transparent.
    TStickerArt(int AWidth, int AHeight);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    // Four bytes a pixel: blue, green and red premultiplied by alpha, then alpha.
    std::uint8_t* Row(int Y) { return FData.data() + std::size_t(Y) * std::size_t(FWidth) * 4; }
    const std::uint8_t* Row(int Y) const {
        return FData.data() + std::size_t(Y) * std::size_t(FWidth) * 4;
    }
    // Straight (not premultiplied) colour and alpha 0 to 255.
    void SetPixel(int X, int Y, TColor C, int Alpha);

    friend bool operator==(const TStickerArt&, const TStickerArt&) = default;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint8_t> FData;
};

// The art fitted into a square of Side pixels, keeping its proportions: each pixel averages
// the art pixels it covers, so a large drawing shrinks with smooth edges. Side below 1 gives 1.
TStickerArt FitSticker(const TStickerArt& Art, int Side);

// Where the fitted sticker lands when centred on At (right and bottom exclusive).
TRect StickerRect(const TStickerArt& Fitted, TPoint At);

// Lays the fitted sticker centred on At over the colour layer, only on paintable pixels
// (1 in the mask): the outline stays on top. Clipped to the picture.
void StampSticker(TBitmap& Color, const TMonoBitmap& Mask, const TStickerArt& Fitted, TPoint At);
