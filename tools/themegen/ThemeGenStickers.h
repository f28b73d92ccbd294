// The sticker sheet's art: every sticker of painting/StickerTableU.h drawn in code, with a
// white die-cut border and a soft shadow so it stands out on any paint; the sheet's card for
// each theme copy.
#pragma once

#include "ThemeGenLayout.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace themegen {

// The sticker at Index as Side x Side ARGB with its border.
QImage StickerImage(int Index, int Side);
// Draws the sticker's art alone (no border) into the 100x100 design box.
void DrawStickerArt(QPainter& P, int Index);
// One "sticker-" + name + ".png" per sticker.
void WriteStickers(const QString& Folder);
// The sheet's card: the background under the sheet with a white card and a slot per sticker,
// drawn Ratio times as fine from a background as fine.
QImage StickerCard(const QImage& Background, const TThemeLayout& L, int Ratio);

} // namespace themegen
