// The magic palette page: a swatch for each magic paint of painting/MagicPaintU.h, painted by
// the engine's own magic paints so it shows each as it will look, the mark of the chosen one,
// and their places in theme.ini.
#pragma once

#include "ThemeGenFiles.h"
#include "ThemeGenLayout.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace themegen {

// The swatches' rectangles inside the page's image, which lies where the palette does: five
// in the first row and the rest sharing the second, each with a chip two blobs by one in
// its middle, on a tray over the palette's wells.
std::vector<QRect> MagicSwatchRects(const TBlobGrid& Pal);
// frmPaintMagic.gif and frmPaintMagicMark.gif into the theme copy's folder, drawn Ratio times as
// fine (named @2x at 2) for HiDPI screens.
void WriteMagicPage(const TThemeLayout& L, const QString& Folder, int Ratio);
// [frmPaintMagic] and one section per swatch.
void MagicKeys(TIniText& Ini, const TThemeLayout& L);
// The page as the paint screen shows it with swatch Marked chosen, for the previews.
QImage MagicPagePreview(const QString& Folder, int Marked, const TBlobGrid& Pal);

} // namespace themegen
