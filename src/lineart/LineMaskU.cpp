// The byte mask and its distances: two passes over the picture, forwards and backwards.
#include "lineart/LineMaskU.h"

#include <algorithm>
#include <limits>

// Only exact clBlack becomes 1. A nearly black pixel becomes 0, and PaintMask would then paint it
// white.
TLineMask MaskOf(const TBitmap& LineArt) {
    TLineMask Mask{LineArt.Width(), LineArt.Height(), {}};
    Mask.Black.resize(std::size_t(Mask.Width) * Mask.Height);
    for (int Y = 0; Y < Mask.Height; ++Y)
        for (int X = 0; X < Mask.Width; ++X)
            Mask.At(X, Y) = LineArt.Pixel(X, Y) == clBlack;
    return Mask;
}

// Runs over the mask's size and does not resize LineArt, so the two should have the same
// dimensions.
void PaintMask(const TLineMask& Mask, TBitmap& LineArt) {
    for (int Y = 0; Y < Mask.Height; ++Y)
        for (int X = 0; X < Mask.Width; ++X)
            LineArt.SetPixel(X, Y, Mask.At(X, Y) ? clBlack : clWhite);
}

// Distance from each pixel to the nearest one holding Value, at 3 for a straight step and 4 for a
// diagonal one, so dividing by 3 gives roughly pixels: two across and one down is 4 + 3 = 7. If no
// pixel holds Value, every entry stays Far; the picture's edge does not count as Value.
std::vector<std::uint32_t> ChamferDistances(const TLineMask& Mask, std::uint8_t Value) {
    const int W = Mask.Width, H = Mask.Height;
    // Half the maximum, so that adding 3 or 4 to an unreached pixel cannot wrap round to a small
    // distance.
    constexpr std::uint32_t Far = std::numeric_limits<std::uint32_t>::max() / 2;
    std::vector<std::uint32_t> D(Mask.Black.size(), Far);
    auto At = [&](int X, int Y) -> std::uint32_t& { return D[std::size_t(Y) * W + X]; };
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            if (Mask.At(X, Y) == Value) {
                At(X, Y) = 0;
                continue;
            }
            // This pass reads only the left neighbour and the row above, which it has already
            // settled.
            std::uint32_t Best = At(X, Y);
            if (X > 0)
                Best = std::min(Best, At(X - 1, Y) + 3);
            if (Y > 0) {
                Best = std::min(Best, At(X, Y - 1) + 3);
                if (X > 0)
                    Best = std::min(Best, At(X - 1, Y - 1) + 4);
                if (X + 1 < W)
                    Best = std::min(Best, At(X + 1, Y - 1) + 4);
            }
            At(X, Y) = Best;
        }
    // The reverse order matters: it brings in distances from the right and from below, and builds
    // on the first pass's results.
    for (int Y = H - 1; Y >= 0; --Y)
        for (int X = W - 1; X >= 0; --X) {
            std::uint32_t Best = At(X, Y);
            if (X + 1 < W)
                Best = std::min(Best, At(X + 1, Y) + 3);
            if (Y + 1 < H) {
                Best = std::min(Best, At(X, Y + 1) + 3);
                if (X + 1 < W)
                    Best = std::min(Best, At(X + 1, Y + 1) + 4);
                if (X > 0)
                    Best = std::min(Best, At(X - 1, Y + 1) + 4);
            }
            At(X, Y) = Best;
        }
    return D;
}
