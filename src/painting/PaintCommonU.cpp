// Resolution of system colour references to plain RGB values.
#include "painting/PaintCommonU.h"

#include <array>

namespace {

// Our own fixed scheme of the platform's system colours, indexed by the reference's low
// byte: a light desktop with dark text and a blue selection.
constexpr std::array<TColor, 31> SystemColors = {
    RGB(200, 200, 200), // 0 scroll bar
    RGB(58, 110, 165),  // 1 desktop
    RGB(0, 84, 166),    // 2 active caption
    RGB(160, 170, 182), // 3 inactive caption
    RGB(240, 240, 240), // 4 menu
    RGB(255, 255, 255), // 5 window
    RGB(100, 100, 100), // 6 window frame
    RGB(0, 0, 0),       // 7 menu text
    RGB(0, 0, 0),       // 8 window text
    RGB(255, 255, 255), // 9 caption text
    RGB(180, 180, 180), // 10 active border
    RGB(220, 220, 220), // 11 inactive border
    RGB(171, 171, 171), // 12 application workspace
    RGB(0, 110, 210),   // 13 highlight
    RGB(255, 255, 255), // 14 highlight text
    RGB(240, 240, 240), // 15 button face
    RGB(160, 160, 160), // 16 button shadow
    RGB(110, 110, 110), // 17 grey text
    RGB(0, 0, 0),       // 18 button text
    RGB(60, 60, 60),    // 19 inactive caption text
    RGB(255, 255, 255), // 20 button highlight
    RGB(64, 64, 64),    // 21 3D dark shadow
    RGB(227, 227, 227), // 22 3D light
    RGB(0, 0, 0),       // 23 info text
    RGB(255, 255, 225), // 24 info background
    RGB(181, 181, 181), // 25 (unused slot)
    RGB(0, 102, 204),   // 26 hot light
    RGB(140, 185, 230), // 27 gradient active caption
    RGB(200, 215, 230), // 28 gradient inactive caption
    RGB(0, 110, 210),   // 29 menu highlight
    RGB(240, 240, 240), // 30 menu bar
};

} // namespace

TColor ResolveColor(TColor C) {
    if ((C & 0x80000000u) == 0)
        return C;
    const unsigned Index = C & 0xFF;
    return Index < SystemColors.size() ? SystemColors[Index] : clBlack;
}
