// Stickers on the canvas: fitted to their size, laid only on paintable pixels so the outline
// stays on top, as one undo step, and never as pure black (where fills stop).
#include "PainterCanvas.h"

#include "painting/StickerU.h"

#include <gtest/gtest.h>

namespace {

// An opaque square of one colour with a clear column down its left edge.
TStickerArt SquareArt(int Side, TColor C) {
    TStickerArt Art(Side, Side);
    for (int Y = 0; Y < Side; ++Y)
        for (int X = 1; X < Side; ++X)
            Art.SetPixel(X, Y, C, 255);
    return Art;
}

} // namespace

TEST(Sticker, FittingAveragesCoverageAndKeepsProportions) {
    TStickerArt Art(4, 2);
    Art.SetPixel(0, 0, Red, 255);
    Art.SetPixel(1, 0, Red, 255); // the left half of the top row opaque red
    const TStickerArt Half = FitSticker(Art, 2);
    ASSERT_EQ(Half.Width(), 2);
    ASSERT_EQ(Half.Height(), 1);
    const std::uint8_t* P = Half.Row(0);
    EXPECT_EQ(P[3], 128);             // half of its four pixels covered
    EXPECT_EQ(P[2], 128);             // red, premultiplied
    EXPECT_EQ(Half.Row(0)[4 + 3], 0); // the right half stays clear
    EXPECT_TRUE(FitSticker(TStickerArt{}, 10).Empty());
}

TEST(Sticker, StampLiesUnderTheOutlineAsOneUndoStep) {
    TCanvas C;
    const TBitmap Before = C.Painter.ColorLayer();
    C.Painter.SetPaintMode(pmSticker);
    C.Painter.SetSticker(SquareArt(40, Blue));
    C.Painter.SetStickerSize(8); // an 8 x 8 square centred on the press, over the middle line
    C.Painter.ToolDown({5, 3});
    ASSERT_EQ(C.Clicks.size(), 1u);
    EXPECT_EQ(C.Painter.HistoryCount(), 1);
    for (int Y = 0; Y < 6; ++Y)
        for (int X = 0; X < 11; ++X) {
            SCOPED_TRACE(testing::Message() << X << "," << Y);
            const bool Line = TwoAreas[std::size_t(Y)][std::size_t(X)] == '#';
            const TColor Shown = C.Painter.ColorAt({X, Y});
            if (X == 1 && !Line) { // the art's clear edge, shrunk into this column: blended
                EXPECT_NE(Shown, Blue);
                EXPECT_NE(Shown, clWhite);
                continue;
            }
            const bool Covered = X >= 2 && X < 9; // the square spans x 1 to 8, y -1 to 6
            EXPECT_EQ(Shown, Line ? clBlack : Covered ? Blue : clWhite);
        }
    C.Painter.Undo();
    EXPECT_EQ(C.Painter.ColorLayer(), Before);
}

TEST(Sticker, NothingIsLaidWithoutArtOrOffThePicture) {
    TCanvas C;
    C.Painter.SetPaintMode(pmSticker);
    C.Painter.ToolDown({3, 3}); // no art chosen
    C.Painter.SetSticker(SquareArt(8, Blue));
    C.Painter.ToolDown({-1, 3});
    C.Painter.ToolDown({3, 60});
    EXPECT_TRUE(C.Clicks.empty());
    EXPECT_EQ(C.Painter.HistoryCount(), 0);
}

TEST(Sticker, BlackArtIsLaidAsAlmostBlack) {
    TCanvas C;
    C.Painter.SetPaintMode(pmSticker);
    C.Painter.SetSticker(SquareArt(4, clBlack));
    C.Painter.SetStickerSize(4);
    C.Painter.ToolDown({3, 3});
    EXPECT_EQ(C.Painter.ColorAt({3, 3}), RGB(1, 0, 0));
    EXPECT_TRUE(C.Painter.FillAt({3, 2})); // still paintable: a fill goes through it
}
