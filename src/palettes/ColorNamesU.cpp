// Nearest by the eye's weights of red, green and blue, which keeps greens and greys apart
// better than plain distance.
#include "palettes/ColorNamesU.h"

#include <limits>

namespace {

long Distance(TColor A, TColor B) {
    const long R = long(GetRValue(A)) - GetRValue(B);
    const long G = long(GetGValue(A)) - GetGValue(B);
    const long Bl = long(GetBValue(A)) - GetBValue(B);
    return 3 * R * R + 4 * G * G + 2 * Bl * Bl;
}

} // namespace

const char* ColorNameKey(TColor Color) {
    const TColor Rgb = ResolveColor(Color);
    const char* Best = NamedColors[0].Key;
    long BestDistance = std::numeric_limits<long>::max();
    for (const TNamedColor& Named : NamedColors) {
        if (const long D = Distance(Rgb, Named.Color); D < BestDistance) {
            BestDistance = D;
            Best = Named.Key;
        }
    }
    return Best;
}
