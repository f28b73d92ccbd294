// The cards of a screen laid out as a grid: the chooser's pictures, the children's cards.
#pragma once

#include "files/IniFileU.h"
#include "painting/GraphicsUtilU.h"

#include <QRect>

#include <string>

struct TCardGridLook {
    QRect Rect;
    int Columns = 4;
    int Rows = 3;
    int Gap = 8;     // between cards
    int Padding = 6; // inside a card, round what it shows
    int Radius = 10;
    TColor CardColor = clWhite;
    TColor MarkColor = RGB(255, 143, 0);
    int MarkWidth = 5;
};

// The grid's keys of Section in the theme over Defaults; Rect stays as given, since each
// screen places its grid its own way.
TCardGridLook ReadCardGridKeys(const TIniFile& Theme, const std::string& Section,
                               TCardGridLook Defaults);

// Card Index of the grid, Gap between neighbours (half of it at the edges), counted along
// the rows.
QRect GridCardRect(const TCardGridLook& Look, int Index);
