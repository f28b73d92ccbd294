// The core's pointers in the Qt cursor table, and pointer files over the standard pointers.
#include "LittleEndian.h"
#include "ServicesTests.h"
#include "TempFolder.h"

#include "palettes/ColorCursorU.h"
#include "platform/CursorTableU.h"
#include "platform/CursorsU.h"

#include <QPixmap>
#include <QTest>

#include <cstdint>

namespace {

// A 24-bit 3 x 2 cursor file: green on top, blue below, the bottom-right pixel transparent,
// hot spot (1, 1).
std::string CursorFile() {
    // The bitmap header takes 40 bytes: three 32-bit fields, two 16-bit ones and six more 32-bit
    // ones, left zero.
    std::string Dib;
    Put32(Dib, 40);
    Put32(Dib, 3);
    // Twice the height of 2, since the mask's rows are stacked with the colour rows.
    Put32(Dib, 4); // colour and mask rows
    Put16(Dib, 1);
    Put16(Dib, 24);
    for (int I = 0; I < 6; ++I)
        Put32(Dib, 0);
    // Pixels are stored as blue, green, red. The lengths are given because the bytes include
    // zeros, at which a plain literal would end. Three pixels take 9 bytes, and Pad fills the row
    // up to the 12 that the format's multiple of four asks for.
    const std::string Blue("\xFF\x00\x00", 3), Green("\x00\xFF\x00", 3), Pad(3, '\0');
    Dib += Blue + Blue + Pad + Pad; // bottom row first: blue, blue, a transparent black
    Dib += Green + Green + Green + Pad;
    // Mask rows are also four bytes long. The low byte comes first, so 0x20, binary 00100000,
    // marks the third pixel.
    Put32(Dib, 0x20); // bottom mask row: the bit of x = 2 (most significant first)
    Put32(Dib, 0);
    std::string File;
    Put16(File, 0);
    Put16(File, 2);
    Put16(File, 1);
    // Width 3, height 2, no palette and a reserved zero, each in one byte.
    File += std::string("\x03\x02\x00\x00", 4);
    Put16(File, 1);
    Put16(File, 1);
    Put32(File, std::uint32_t(Dib.size()));
    // The bitmap starts after the 6-byte file header and one 16-byte entry.
    Put32(File, 22);
    return File + Dib;
}

class TCursorsTests : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void builtPointersGoIntoTheTable();
    void aPointerForHiDpiScreensShowsAtHalfItsSize();
    void pointerFilesReplaceStandardPointers();
    void missingOrDamagedFilesKeepTheStandardPointers();

private:
    TTempFolder FFolder;
};

// The table is shared by the whole program, so the ids used here are taken out again. Otherwise a
// replaced pointer would still be there when the next test expects a standard shape.
void TCursorsTests::cleanup() {
    for (int Id : {7, int(crHandPoint), int(crArrow), int(crNo)})
        TCursorTable::Instance().Remove(Id);
}

void TCursorsTests::builtPointersGoIntoTheTable() {
    TColorCursor Cursor(7);
    // The bits start out false, which lets the colour show, and the colour picture has the same
    // size as the mask.
    TMonoBitmap Mask(4, 4, false);
    Mask.SetBit(0, 0, true); // white in the mask: see-through
    Cursor.SetMaskImage(Mask);
    TBitmap Colour(4, 4);
    Colour.Fill(RGB(255, 0, 0));
    Cursor.SetColorImage(Colour);
    Cursor.SetHotspot(TPoint{2, 1});
    // The table is read only after Rebuild, which makes the pointer from the images and the hot
    // spot set above.
    Cursor.Rebuild();

    const QCursor Pointer = TCursorTable::Instance().Cursor(7);
    QCOMPARE(Pointer.shape(), Qt::BitmapCursor);
    QCOMPARE(Pointer.hotSpot(), QPoint(2, 1));
    // Converted to a fixed format, so that the alpha can be read whatever format the pixmap uses.
    const QImage Image = Pointer.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(Image.size(), QSize(4, 4));
    QCOMPARE(qAlpha(Image.pixel(0, 0)), 0);
    QCOMPARE(Image.pixel(1, 1), qRgba(255, 0, 0, 255));

    // The table is read again without another Rebuild here: Tint itself has to put the changed
    // pointer there.
    Cursor.Tint(TPoint{3, 3}, RGB(0, 0, 255), true);
    const QImage Tinted = TCursorTable::Instance().Cursor(7).pixmap().toImage().convertToFormat(
        QImage::Format_ARGB32);
    QCOMPARE(Tinted.pixel(3, 3), qRgba(0, 0, 255, 255));
}

// Drawn twice as fine: all its pixels kept, shown at half its size with the hot spot where
// it lies in the picture.
void TCursorsTests::aPointerForHiDpiScreensShowsAtHalfItsSize() {
    TColorCursor Cursor(7);
    Cursor.SetMaskImage(TMonoBitmap(8, 6, false));
    TBitmap Colour(8, 6);
    Colour.Fill(RGB(255, 0, 0));
    Cursor.SetColorImage(Colour);
    Cursor.SetHotspot(TPoint{4, 2});
    // The sizes and the hot spot above are in picture pixels. At ratio 2 the 8 x 6 picture shows
    // as 4 x 3, and the hot spot (4, 2) becomes (2, 1).
    Cursor.SetRatio(2);
    Cursor.Rebuild();
    const QCursor Pointer = TCursorTable::Instance().Cursor(7);
    QCOMPARE(Pointer.pixmap().size(), QSize(8, 6));
    QCOMPARE(Pointer.pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(Pointer.pixmap().deviceIndependentSize(), QSizeF(4, 3));
    QCOMPARE(Pointer.hotSpot(), QPoint(2, 1));

    FFolder.Write("vx_hand@2x.cur", CursorFile());
    ReplaceStandardCursor(crHandPoint, FFolder.Path("vx_hand@2x.cur"), 2);
    QCOMPARE(TCursorTable::Instance().Cursor(crHandPoint).pixmap().devicePixelRatio(), 2.0);
}

void TCursorsTests::pointerFilesReplaceStandardPointers() {
    FFolder.Write("vx_hand.cur", CursorFile());
    // The file was written in lower case, so on a file system that tells cases apart the name has
    // to be matched without regard to case.
    ReplaceStandardCursor(crHandPoint, FFolder.Path("VX_Hand.cur")); // any case
    const QCursor Hand = TCursorTable::Instance().Cursor(crHandPoint);
    QCOMPARE(Hand.shape(), Qt::BitmapCursor);
    QCOMPARE(Hand.hotSpot(), QPoint(1, 1));
    const QImage Image = Hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The file stores its bottom row first, so green on top and blue below also shows that the
    // rows were turned round.
    QCOMPARE(Image.pixel(0, 0), qRgba(0, 255, 0, 255));
    QCOMPARE(Image.pixel(0, 1), qRgba(0, 0, 255, 255));
    QCOMPARE(qAlpha(Image.pixel(2, 1)), 0);
    // Replacing one pointer leaves the others standard.
    QCOMPARE(TCursorTable::Instance().Cursor(crNo).shape(), Qt::ForbiddenCursor);
}

void TCursorsTests::missingOrDamagedFilesKeepTheStandardPointers() {
    // 30 bytes hold the 22 bytes of headers and only 8 of the bitmap header's 40, so the file
    // looks like a cursor at first and then breaks off.
    FFolder.Write("vx_arrow.cur", CursorFile().substr(0, 30));
    ReplaceStandardCursor(crArrow, FFolder.Path("vx_arrow.cur"));
    // This file is never written. Neither call may throw, and the table goes on giving the
    // standard shape.
    ReplaceStandardCursor(crNo, FFolder.Path("vx_no.cur"));
    QCOMPARE(TCursorTable::Instance().Cursor(crArrow).shape(), Qt::ArrowCursor);
    QCOMPARE(TCursorTable::Instance().Cursor(crNo).shape(), Qt::ForbiddenCursor);
}

} // namespace

// The class is local to this file, so the test is handed out as a plain QObject that the caller
// owns.
std::unique_ptr<QObject> MakeCursorsTests() {
    return std::make_unique<TCursorsTests>();
}

#include "CursorsTest.moc"
