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
    QImage Image;     // 32x32 ARGB (64x64 at 2x); fully transparent or fully opaque pixels only
    QPoint HotSpot;
    QPoint ColorPoint; // inside one flat-coloured area that the program re-colours
};

// Ratio: drawn that many times as fine (2 for HiDPI screens), hot spots and tint points too.
std::vector<TCursorSpec> MakeToolCursors(int Ratio = 1);
// Writes two bitmaps per tool cursor and the three .cur files into Folder; cursors made at a
// Ratio above 1 go under the same names with "@2x".
void WriteCursors(const std::vector<TCursorSpec>& Cursors, const QString& Folder, int Ratio = 1);
void WriteCursorPreview(const std::vector<TCursorSpec>& Cursors, const QString& FileName);

} // namespace themegen
