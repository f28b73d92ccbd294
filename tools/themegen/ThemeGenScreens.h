// Makes one resolution copy of the default theme: backgrounds, the three images of every
// button cut from its background, the blob templates and theme.ini; and preview sheets.
#pragma once

#include "ThemeGenCursors.h"
#include "ThemeGenLayout.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace themegen {

struct TPaletteSpec {
    std::string Name;
    std::vector<QColor> Colors; // 20
};

const std::vector<TPaletteSpec>& DefaultPalettes();
void WritePalettes(const QString& DataDir);

// Writes themes/default_<res>/ below DataDir.
void WriteThemeCopy(const TThemeLayout& L, const std::vector<TCursorSpec>& Cursors,
                    const QString& DataDir);
// Writes the copy's screens drawn twice as fine, "<name>@2x" beside each background and
// button, for screens of two device pixels to a screen pixel.
void WriteHiDpiArt(const TThemeLayout& L, const QString& DataDir);
// Composite pictures of every screen with its buttons in each state, into PreviewDir.
void WritePreviews(const TThemeLayout& L, const QString& DataDir, const QString& PreviewDir);

} // namespace themegen
