// The theme's drawing: pictograms a child who cannot read understands, and the faces of
// buttons in their three states (normal, under the pointer, pressed or selected).
#pragma once

#include "ThemeGenLayout.h"

#include "painting/PaintCommonU.h"

#include <QPainter>

namespace themegen {

// The colour a pictogram's paint is shown in (the bucket's paint, the brush tip...).
inline const QColor PictoPaint(0xFF, 0x4F, 0x6D);

// The pictogram on a tool's button.
TPicto ToolPicto(TPaintMode Mode);
// Draws the pictogram centred in Box; a Size pictogram is a dot of DotSize pixels.
void DrawPictogram(QPainter& P, TPicto Picto, const QRectF& Box, int DotSize = 0);
// Draws a whole button, face and pictogram, into its rectangle for State 0, 1 or 2.
void DrawButton(QPainter& P, const THotSpotSpec& Spot, int State, double U);

// Shared shapes for backgrounds and cursors.
QPainterPath TeardropPath(QPointF Centre, double R);
QPainterPath SplatPath(QPointF Centre, double R, int Seed);

} // namespace themegen
