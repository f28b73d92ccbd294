// The cards of a screen laid out as a grid: the chooser's pictures, the children's cards.
#pragma once

#include <QRect>

// Card Index of a Columns x Rows grid filling Grid, Gap between neighbours (half of it at
// the edges), counted along the rows.
inline QRect GridCardRect(const QRect& Grid, int Columns, int Rows, int Gap, int Index) {
    const int W = Grid.width() / Columns;
    const int H = Grid.height() / Rows;
    const int Half = Gap / 2;
    return QRect(Grid.left() + (Index % Columns) * W + Half,
                 Grid.top() + (Index / Columns) * H + Half, W - Gap, H - Gap);
}
