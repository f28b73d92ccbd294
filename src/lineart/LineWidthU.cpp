// Even line width: the lines are thinned to their middles (Zhang and Suen's thinning, which
// keeps every line joined and every area closed), and the middles are drawn again at the
// width most lines had, so a line that came out thick in the shadow and thin in the light
// looks as drawn with one pen.
#include "lineart/LineArtU.h"
#include "lineart/LineMaskU.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// One half-step of the thinning: removes the line pixels on one side of every line that
// can go without breaking it. Returns whether any went.
bool ThinStep(TLineMask& Mask, bool First, std::vector<std::size_t>& Gone) {
    const int W = Mask.Width, H = Mask.Height;
    Gone.clear();
    for (int Y = 1; Y + 1 < H; ++Y)
        for (int X = 1; X + 1 < W; ++X) {
            if (!Mask.At(X, Y))
                continue;
            // The neighbours clockwise from the one above.
            const int P[8] = {Mask.At(X, Y - 1),     Mask.At(X + 1, Y - 1), Mask.At(X + 1, Y),
                              Mask.At(X + 1, Y + 1), Mask.At(X, Y + 1),     Mask.At(X - 1, Y + 1),
                              Mask.At(X - 1, Y),     Mask.At(X - 1, Y - 1)};
            int Count = 0, Turns = 0;
            for (int I = 0; I < 8; ++I) {
                Count += P[I];
                Turns += !P[I] && P[(I + 1) % 8];
            }
            if (Count < 2 || Count > 6 || Turns != 1)
                continue;
            const bool Side = First ? !(P[0] && P[2] && P[4]) && !(P[2] && P[4] && P[6])
                                    : !(P[0] && P[2] && P[6]) && !(P[0] && P[4] && P[6]);
            if (Side)
                Gone.push_back(std::size_t(Y) * W + X);
        }
    for (const std::size_t I : Gone)
        Mask.Black[I] = 0;
    return !Gone.empty();
}

TLineMask Middles(TLineMask Mask) {
    std::vector<std::size_t> Gone;
    for (bool Changed = true; Changed;) {
        Changed = ThinStep(Mask, true, Gone);
        Changed = ThinStep(Mask, false, Gone) || Changed;
    }
    return Mask;
}

} // namespace

void EvenLineWidth(TBitmap& LineArt) {
    TLineMask Mask = MaskOf(LineArt);
    const TLineMask Middle = Middles(Mask);
    const std::vector<std::uint32_t> ToPaper = ChamferDistances(Mask, 0);
    std::vector<std::uint32_t> Depths;
    for (std::size_t I = 0; I < Middle.Black.size(); ++I)
        if (Middle.Black[I])
            Depths.push_back(ToPaper[I]);
    if (Depths.empty())
        return;
    std::nth_element(Depths.begin(), Depths.begin() + std::ptrdiff_t(Depths.size() / 2),
                     Depths.end());
    // How far the usual line reaches from its middle to its last black pixel.
    const std::uint32_t Reach = Depths[Depths.size() / 2] - 3;
    // Solid shapes: what stays black after the lines are shrunk by well over their width.
    const std::uint32_t Solid = 3 * (Reach + 3);
    TLineMask Core{Mask.Width, Mask.Height, std::vector<std::uint8_t>(Mask.Black.size())};
    for (std::size_t I = 0; I < Mask.Black.size(); ++I)
        Core.Black[I] = ToPaper[I] > Solid;
    const std::vector<std::uint32_t> ToMiddle = ChamferDistances(Middle, 1);
    const std::vector<std::uint32_t> ToCore = ChamferDistances(Core, 1);
    for (std::size_t I = 0; I < Mask.Black.size(); ++I)
        Mask.Black[I] = ToMiddle[I] <= Reach + 1 || (ToCore[I] <= Solid && Mask.Black[I]);
    PaintMask(Mask, LineArt);
}
