// The tool cursors, one per pointer of the tool table (mask and colour bitmaps with a hot spot and
// a tint point) and the three cursor files for the hand, the arrow and the no-entry sign.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <string>
#include <vector>

namespace themegen {

struct TCursorSpec {
    std::string Name; // file stem: Name + "M.bmp", Name + "C.bmp"
    QImage Image;     // 32x32 ARGB; fully transparent or fully opaque pixels only
    QPoint HotSpot;
    QPoint ColorPoint; // inside one flat-coloured area that the program re-colours
};

std::vector<TCursorSpec> MakeToolCursors();
// Writes two bitmaps per tool cursor and the three .cur files into Folder.
void WriteCursors(const std::vector<TCursorSpec>& Cursors, const QString& Folder);
void WriteCursorPreview(const std::vector<TCursorSpec>& Cursors, const QString& FileName);

} // namespace themegen
