// Reading a card grid from the theme, and where its cards lie.
#include "app/CardGridU.h"

#include <algorithm>

// Reads a grid's look from a theme section, with Defaults filling in for keys, and works out from
// it where a card lies. Columns and rows are kept between 1 and 12, so GridCardRect can divide by
// them.
TCardGridLook ReadCardGridKeys(const TIniFile& Theme, const std::string& Section,
                               TCardGridLook Defaults) {
    TCardGridLook Look = Defaults;
    Look.Columns = std::clamp(Theme.ReadInteger(Section, "Cols", Look.Columns), 1, 12);
    Look.Rows = std::clamp(Theme.ReadInteger(Section, "Rows", Look.Rows), 1, 12);
    Look.Gap = std::max(0, Theme.ReadInteger(Section, "Gap", Look.Gap));
    Look.Padding = std::max(0, Theme.ReadInteger(Section, "Padding", Look.Padding));
    Look.Radius = std::max(0, Theme.ReadInteger(Section, "Radius", Look.Radius));
    Look.CardColor = TColor(Theme.ReadInteger(Section, "CardColor", int(Look.CardColor)));
    Look.MarkColor = TColor(Theme.ReadInteger(Section, "MarkColor", int(Look.MarkColor)));
    Look.MarkWidth = std::max(1, Theme.ReadInteger(Section, "MarkWidth", Look.MarkWidth));
    return Look;
}

QRect GridCardRect(const TCardGridLook& Look, int Index) {
    // Whole division leaves any remainder unused at the right and bottom. A width of 400 in 3
    // columns with a gap of 8 gives cells of 133: card 1 starts at 133 + 4 = 137 and is 125 wide.
    const int W = Look.Rect.width() / Look.Columns;
    const int H = Look.Rect.height() / Look.Rows;
    const int Half = Look.Gap / 2;
    return QRect(Look.Rect.left() + (Index % Look.Columns) * W + Half,
                 Look.Rect.top() + (Index / Look.Columns) * H + Half, W - Look.Gap, H - Look.Gap);
}
