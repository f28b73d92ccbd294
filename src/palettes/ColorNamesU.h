// The names colours are spoken by: any colour takes the name of the nearest of a few
// well-known ones, so every palette's and the mixer's colours have one in every language.
#pragma once

#include "painting/PaintCommonU.h"

#include <array>

struct TNamedColor {
    const char* Key; // under [ColorName] in the language files, and its voice file
    TColor Color;
};

inline constexpr auto NamedColors = std::to_array<TNamedColor>({
    {"colRed", RGB(220, 45, 45)},           {"colDarkRed", RGB(140, 20, 20)},
    {"colOrange", RGB(250, 130, 10)},       {"colYellow", RGB(255, 235, 60)},
    {"colLightYellow", RGB(255, 245, 170)}, {"colGoldenYellow", RGB(250, 195, 25)},
    {"colLightGreen", RGB(165, 215, 110)},  {"colGreen", RGB(60, 160, 60)},
    {"colDarkGreen", RGB(40, 100, 35)},     {"colOlive", RGB(130, 120, 30)},
    {"colTurquoise", RGB(40, 175, 180)},    {"colLightBlue", RGB(135, 205, 245)},
    {"colBlue", RGB(30, 110, 210)},         {"colDarkBlue", RGB(40, 50, 140)},
    {"colPurple", RGB(140, 40, 170)},       {"colLilac", RGB(195, 175, 225)},
    {"colPink", RGB(245, 145, 180)},        {"colLightPink", RGB(255, 205, 220)},
    {"colDarkPink", RGB(215, 30, 100)},     {"colPeach", RGB(255, 175, 145)},
    {"colBeige", RGB(235, 210, 170)},       {"colLightBrown", RGB(200, 140, 70)},
    {"colBrown", RGB(140, 85, 40)},         {"colDarkBrown", RGB(75, 45, 25)},
    {"colWhite", RGB(255, 255, 255)},       {"colLightGrey", RGB(200, 200, 200)},
    {"colGrey", RGB(120, 120, 120)},        {"colBlack", RGB(30, 30, 30)},
});

// The key of the named colour nearest to Color (a system colour by its value).
const char* ColorNameKey(TColor Color);
