// The canvas's tools, mix modes, events, pointer mapping and rendering.
#include "PainterCanvas.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TColor ColorOf(const TPainter& P, int X, int Y) {
    return P.ColorAt({X, Y});
}

} // namespace

// ---- Fill --------------------------------------------------------------------------------

TEST(PainterFill, FillsTheWholeAreaUpToPureBlackAndNothingElse) {
    // The r and b pixels are coloured but not black, so the fill must run over them as it does
    // over white.
    TCanvas C({
        "#######",
        "#.r.b.#",
        "#.....#",
        "#######",
    });
    C.Painter.FillAt({1, 1});
    for (int X = 1; X < 6; ++X) {
        EXPECT_EQ(ColorOf(C.Painter, X, 1), Red);
        EXPECT_EQ(ColorOf(C.Painter, X, 2), Red);
    }
    EXPECT_EQ(ColorOf(C.Painter, 0, 0), clBlack);
    EXPECT_EQ(C.Painter.HistoryCount(), 1);
    ASSERT_EQ(C.Repaints.size(), 1u);
    EXPECT_EQ(C.Repaints[0], (TRect{1, 1, 6, 3})); // what the fill changed, not the page
}

TEST(PainterFill, APressOnOutlineOrBeyondThePictureChangesAndRecordsNothing) {
    // In turn: the outline's corner, the wall between the two areas, a point past the right edge
    // and one below the bottom.
    for (const TPoint P : {TPoint{0, 0}, TPoint{5, 2}, TPoint{11, 2}, TPoint{3, 6}}) {
        TCanvas C;
        const TBitmap Before = C.Painter.ColorLayer();
        C.Painter.ToolDown(P);
        EXPECT_EQ(C.Painter.ColorLayer(), Before);
        EXPECT_FALSE(C.Painter.CanUndo());
        EXPECT_TRUE(C.Clicks.empty());
    }
}

// Two different tests guard a fill. The line mask decides whether a press may start one, and pure
// black in the colour layer decides where it stops. A grey of 80 is outline to the first but no
// border to the second.
TEST(PainterFill, GreyOutlineIsOutlineInTheMaskButOnlyBlackStopsTheFill) {
    TBitmap Picture = ImageFromText({"....", "....", "...."});
    for (int Y = 0; Y < 3; ++Y)
        Picture.SetPixel(2, Y, RGB(80, 80, 80));
    TPainter P;
    P.LoadBitmap(Picture, true);
    P.SetPaintColor(Blue);
    // A clear mask bit means outline, a set bit means paintable.
    EXPECT_FALSE(P.LineMask().Bit(2, 1));
    EXPECT_FALSE(P.FillAt({2, 1})); // pressed on the grey line
    EXPECT_TRUE(P.FillAt({0, 0}));
    EXPECT_EQ(P.ColorAt({3, 2}), Blue); // through the grey
}

TEST(PainterFill, AFillFromAPixelDarkenedToBlackRecordsAStepYetPaintsNothing) {
    TCanvas C;
    C.Painter.SetMixMode(mmDarken);
    // Darkening flips the lowest bit of each channel of the paint and ANDs it with the old colour,
    // so 1 becomes 0 and white turns into pure black.
    C.Painter.SetPaintColor(RGB(1, 1, 1)); // darkens with 0
    C.Painter.FillAt({1, 1});
    ASSERT_EQ(ColorOf(C.Painter, 1, 1), clBlack);
    const TBitmap Before = C.Painter.ColorLayer();
    // The mask still calls this pixel paintable, since a fill leaves the mask alone, so the press
    // is accepted and gets its undo step. The search then meets black at its very first pixel and
    // changes nothing.
    C.Painter.ToolDown({2, 2});
    EXPECT_EQ(C.Painter.ColorLayer(), Before);
    EXPECT_EQ(C.Painter.HistoryCount(), 2);
    EXPECT_EQ(C.Clicks.size(), 1u);
}

namespace {

// Corridors a one-pixel opening apart, so the search runs down one and up the next past many
// batches of spans, over dots that darkening with cyan turns black.
TBitmap Serpentine() {
    TBitmap Picture(301, 157);
    Picture.Fill(clWhite);
    for (int X = 20, Wall = 0; X < Picture.Width(); X += 20, ++Wall) {
        // Even walls open at the bottom row and odd ones at the top row, so the only way from one
        // corridor to the next is along its full height.
        const int Gap = Wall % 2 ? 0 : Picture.Height() - 1;
        for (int Y = 0; Y < Picture.Height(); ++Y)
            if (Y != Gap)
                Picture.SetPixel(X, Y, clBlack);
    }
    // The start column shifts from row to row, 5 for row 3 and 11 for row 10, so the dots are
    // staggered. Darkening cyan has a red channel of 1, and 254 AND 1 is 0; a red of 255 would
    // leave 1 and not turn black. The test for white keeps the walls whole.
    for (int Y = 3; Y < Picture.Height(); Y += 7)
        for (int X = (Y * 13) % 17; X < Picture.Width(); X += 17)
            if (Picture.Pixel(X, Y) == clWhite)
                Picture.SetPixel(X, Y, RGB(254, 0, 0));
    return Picture;
}

} // namespace

// The fill saves and paints spans while it still searches. Whatever the picture and the mode,
// it must paint what finding the whole region first and painting it after paints, and undo
// and redo must give back the layers byte for byte.
TEST(PainterFill, PaintsAndUndoesExactlyAsFindingTheWholeRegionFirst) {
    // Each picture is filled from Seed, which has to be a paintable pixel because the test asserts
    // that FillAt succeeds.
    struct TCase {
        const char* Name;
        TBitmap Picture;
        TPoint Seed;
    };
    const TCase Cases[] = {
        {"holes and a coloured island",
         ImageFromText(
             {"..........", ".###..###.", ".#.#..#.#.", ".###..###.", "....r.....", "...rrr...."}),
         {0, 0}},
        {"a one-pixel passage between two rooms",
         ImageFromText({"############", "#....#.....#", "#....#.....#", "#...........",
                        "#....#.....#", "############"}),
         {1, 1}},
        {"a diagonal line, which does not let the paint through",
         ImageFromText({"....#.....", "...#......", "..#.......", ".#........", "#........."}),
         {0, 0}},
        {"every edge of the picture, from its last pixel",
         ImageFromText({"..#......", "..#..#...", ".....#...", "##...#..c"}),
         {7, 3}},
        {"corridors over many batches", Serpentine(), {0, 0}},
    };
    for (const TCase& Case : Cases)
        for (const TPaintMixMode Mode : {mmOver, mmDarken, mmLighten}) {
            SCOPED_TRACE(std::string(Case.Name) + ", mode " + std::to_string(int(Mode)));
            TPainter P;
            P.LoadBitmap(Case.Picture, true);
            P.SetMixMode(Mode);
            P.SetPaintColor(Cyan);
            const TBitmap Before = P.ColorLayer();
            const TMonoBitmap MaskBefore = P.LineMask();
            // The reference is worked out on a copy taken before the fill, so both fills start
            // from the same pixels.
            TBitmap Expected = Before; // darkening paints cyan with its lowest bits flipped
            FloodFillBorder(Expected, Case.Seed, clBlack, Mode == mmDarken ? Cyan ^ 0x010101 : Cyan,
                            Mode);

            ASSERT_TRUE(P.FillAt(Case.Seed));
            EXPECT_EQ(P.ColorLayer(), Expected);
            P.Undo();
            EXPECT_EQ(P.ColorLayer(), Before);
            // A fill must not touch the mask, even where darkening has turned pixels of the colour
            // layer black. Comparing it after both undo and redo shows that neither step rebuilds
            // it from the colours.
            EXPECT_EQ(P.LineMask(), MaskBefore);
            P.Redo();
            EXPECT_EQ(P.ColorLayer(), Expected);
            EXPECT_EQ(P.LineMask(), MaskBefore);
        }
}

// ---- Mix modes ---------------------------------------------------------------------------

TEST(PainterMix, EachModeCombinesPaintWithWhatIsThere) {
    // Darkening is an AND with the paint's lowest bits flipped: yellow (255, 255, 0) becomes (254,
    // 254, 1), and over cyan (0, 255, 255) that gives (0, 254, 1). Because of the flip, red over
    // pure cyan gives (0, 1, 1) rather than the pure black that would stop a later fill.
    // Lightening is an OR, so white stays white.
    const struct {
        TPaintMixMode Mode;
        TColor Paint, Old, Result;
    } Cases[] = {
        {mmOver, Red, Blue, Red},
        {mmDarken, Yellow, clWhite, RGB(254, 254, 1)},
        {mmDarken, Yellow, Cyan, RGB(0, 254, 1)},
        {mmLighten, Red, Blue, RGB(255, 0, 255)},
        {mmLighten, Red, clWhite, clWhite},
    };
    for (const auto& Case : Cases)
        for (const TPaintMode Tool : {pmFill, pmBrush}) {
            // A paintable 3 x 3 picture whose colour layer holds the old colour.
            TBitmap Old(3, 3);
            // The old colour goes in by a second load that replaces just the colour layer. The
            // mask still comes from the white picture, so the pixel stays paintable whatever the
            // old colour is.
            Old.Fill(Case.Old);
            TPainter P;
            P.LoadBitmap(ImageFromText({"...", "...", "..."}), true);
            P.LoadBitmap(Old, false);
            P.SetMixMode(Case.Mode);
            P.SetPaintColor(Case.Paint);
            P.SetPaintMode(Tool);
            P.ToolDown({1, 1});
            P.EndStroke();
            EXPECT_EQ(P.ColorAt({1, 1}), Case.Result)
                << "mode " << int(Case.Mode) << " tool " << int(Tool);
            EXPECT_EQ(P.PaintColor(), Case.Paint); // the colour itself is kept
        }
}

// Overwriting, AND and OR all give the same result when applied again with the same paint. Strokes
// rely on this, because the discs and segments of one stroke overlap.
TEST(PainterMix, PaintingTwiceIsLikePaintingOnceInEveryMode) {
    for (const TPaintMixMode Mode : {mmOver, mmDarken, mmLighten}) {
        TCanvas Once, Twice;
        for (TCanvas* C : {&Once, &Twice}) {
            C->Painter.SetMixMode(Mode);
            C->Painter.SetPaintColor(RGB(200, 100, 50));
            C->Painter.SetPaintMode(pmBrush);
            C->Painter.SetBrushSize(3);
        }
        Once.Stroke({{2, 2}, {3, 3}});
        Twice.Stroke({{2, 2}, {3, 3}});
        // This goes back over the same segment in both directions, so it also needs a line to
        // cover the same pixels whichever end it starts from.
        Twice.Stroke({{3, 3}, {2, 2}, {3, 3}});
        EXPECT_EQ(Once.Painter.ColorLayer(), Twice.Painter.ColorLayer()) << int(Mode);
    }
}

TEST(PainterMix, TheModeStaysInForceAfterANewPictureIsLoaded) {
    TCanvas C;
    C.Painter.SetMixMode(mmDarken);
    C.Painter.LoadBitmap(ImageFromText({"....", "...."}), true);
    C.Painter.LoadBitmap(ImageFromText({"cccc", "cccc"}), false);
    C.Painter.SetPaintMode(pmBrush);
    C.Painter.SetPaintColor(Yellow);
    C.Stroke({{1, 1}});
    // Yellow darkened into cyan. A mode reset by either load would leave plain yellow here.
    EXPECT_EQ(ColorOf(C.Painter, 1, 1), RGB(0, 254, 1));
}

// ---- Setters and events ------------------------------------------------------------------

TEST(PainterSetters, ColourAndSizeAreStoredAsTheToolsNeedThem) {
    TCanvas C;
    // Forgets colours reported earlier, so the list below holds just the three that follow.
    C.ColorsSet.clear();
    // Black is stored as 1, which is RGB(1, 0, 0), because pure black is the colour that stops a
    // fill. System colours are resolved to a real colour before they are reported.
    C.Painter.SetPaintColor(clBlack);
    C.Painter.SetPaintColor(RGB(255, 0, 0));
    C.Painter.SetPaintColor(0x80000005); // the window colour of the system
    EXPECT_EQ(C.ColorsSet, (std::vector<TColor>{1, RGB(255, 0, 0), clWhite}));

    // The size is raised to at least 1, and the radius is half of it, rounded down: 5 gives 2 and
    // 1 gives 0.
    const struct {
        int Set, Size, Radius;
    } Sizes[] = {{12, 12, 6}, {5, 5, 2}, {1, 1, 0}, {0, 1, 0}, {-4, 1, 0}};
    for (const auto& S : Sizes) {
        C.Painter.SetBrushSize(S.Set);
        EXPECT_EQ(C.Painter.BrushSize(), S.Size);
        EXPECT_EQ(C.Painter.BrushRadius(), S.Radius);
    }
    C.Painter.SetBrushSize(12);
    // The square runs from centre - radius to centre + radius + 1, the right and bottom edges
    // being exclusive. At size 12 that is 10 - 6 = 4 to 10 + 6 + 1 = 17, so it is 13 pixels wide,
    // one more than the size.
    EXPECT_EQ(C.Painter.BrushRect({10, 10}), (TRect{4, 4, 17, 17}));
}

TEST(PainterSetters, TheModeHandlerMayOverruleTheModeAndAChangeEndsTheStroke) {
    TCanvas C;
    C.Painter.SetPaintMode(pmBrush);
    C.Painter.ToolDown({2, 2});
    ASSERT_TRUE(C.Painter.Drawing());
    // The handler gets the mode by reference, and the value it leaves there is the one that takes
    // effect.
    C.Painter.OnSetPaintMode = [](TPainter*, TPaintMode& M) {
        if (M == pmTap)
            M = pmDropper;
    };
    C.Painter.SetPaintMode(pmTap);
    EXPECT_EQ(C.Painter.PaintMode(), pmDropper);
    EXPECT_FALSE(C.Painter.Drawing());
    // Taken after the mode change, so the comparison covers just the move that follows. With the
    // stroke ended, that move must not go on painting from the old position.
    const TBitmap Before = C.Painter.ColorLayer();
    C.Painter.MouseMove({}, 8, 3);
    EXPECT_EQ(C.Painter.ColorLayer(), Before);
}

TEST(PainterEvents, DropperAndTapReportThePressAndPaintNothing) {
    for (const TPaintMode Mode : {pmDropper, pmTap}) {
        TCanvas C;
        C.Painter.SetPaintMode(Mode);
        const TBitmap Before = C.Painter.ColorLayer();
        // The corner is outline. Dropper and tap report it all the same, whereas a fill ignores
        // such a press.
        C.Painter.ToolDown({0, 0});
        C.Painter.ToolDown({11, 0}); // beyond the right edge: no colour there to take
        EXPECT_EQ(C.Clicks, (std::vector<TPoint>{{0, 0}}));
        EXPECT_EQ(C.Painter.ColorLayer(), Before);
        EXPECT_FALSE(C.Painter.CanUndo());
    }
}

// ---- Brushes, marker, eraser -------------------------------------------------------------

TEST(PainterStroke, APressWithoutMovingPaintsOneDiscAndRecordsOneStep) {
    TBitmap White(30, 30);
    White.Fill(clWhite);
    TPainter P;
    P.LoadBitmap(White, true);
    P.SetPaintColor(Red);
    P.SetPaintMode(pmBrush);
    P.ToolDown({15, 15});
    P.EndStroke();
    EXPECT_EQ(P.HistoryCount(), 1);
    int Painted = 0;
    for (int Y = 0; Y < 30; ++Y)
        for (int X = 0; X < 30; ++X)
            Painted += P.ColorAt({X, Y}) == Red;
    // The expected count comes from the ellipse helper on the same brush square, so the press must
    // paint exactly one disc's worth of pixels.
    TSpans Disc;
    AddEllipseSpans(Disc, P.BrushRect({15, 15}), TRect{0, 0, 30, 30});
    EXPECT_EQ(Painted, CountTrue(SpansToTable(Disc, 30, 30)));
    EXPECT_EQ(P.ColorAt({15, 9}), Red);
    EXPECT_EQ(P.ColorAt({15, 8}), clWhite);
}

TEST(PainterStroke, TheBrushKeepsOutlineBlackAndRepaintsOnlyAroundTheSegment) {
    TCanvas C;
    C.Painter.SetScale(2);
    // Drops the repaints caused by zooming, so that index 0 below is the press and index 1 the
    // move.
    C.Repaints.clear();
    C.Painter.SetPaintMode(pmBrush);
    C.Painter.SetBrushSize(3);
    C.Stroke({{2, 2}, {7, 2}});
    // The plain brush crosses the wall and paints on the other side, but the outline itself must
    // stay black.
    EXPECT_EQ(ColorOf(C.Painter, 5, 2), clBlack); // crossed outline
    EXPECT_EQ(ColorOf(C.Painter, 6, 2), Red);
    ASSERT_EQ(C.Repaints.size(), 2u);
    // Size 3 has radius 1, so the square at (2, 2) is {1, 1, 4, 4} in picture pixels. Joined with
    // the one at (7, 2) it becomes {1, 1, 9, 4}. Repaint areas are in control pixels, hence the
    // factor of 2.
    EXPECT_EQ(C.Repaints[0], (TRect{2, 2, 8, 8}));  // brush square at (2, 2), doubled
    EXPECT_EQ(C.Repaints[1], (TRect{2, 2, 18, 8})); // both squares of the segment
}

// The area is settled by the press at (3, 2), left of the wall in column 5. Later points lie on
// the right, and nothing there may change although the brush passes over it.
TEST(PainterStroke, TheMaskedBrushPaintsOnlyTheAreaWhereItStarted) {
    TCanvas C;
    C.Painter.SetPaintMode(pmMBrush);
    C.Painter.SetBrushSize(5);
    C.Stroke({{3, 2}, {8, 3}, {9, 4}});
    EXPECT_EQ(ColorOf(C.Painter, 3, 2), Red);
    EXPECT_EQ(ColorOf(C.Painter, 4, 4), Red);
    for (int Y = 1; Y < 5; ++Y)
        for (int X = 6; X < 10; ++X)
            EXPECT_EQ(ColorOf(C.Painter, X, Y), clWhite) << X << "," << Y;
    EXPECT_EQ(ColorOf(C.Painter, 5, 2), clBlack);
    EXPECT_EQ(C.Clicks.size(), 1u);

    // A start on outline has no area to paint in, so the press must begin no stroke, record no
    // undo step and report no click.
    TCanvas OnLine;
    OnLine.Painter.SetPaintMode(pmMBrush);
    OnLine.Painter.ToolDown({5, 2});
    EXPECT_FALSE(OnLine.Painter.Drawing());
    EXPECT_FALSE(OnLine.Painter.CanUndo());
    EXPECT_TRUE(OnLine.Clicks.empty());
}

// The marker writes to both layers: it clears mask bits and paints black whatever the paint
// colour. The stroke down column 2 spans the height of the left area, so a fill from (1, 1) is
// held in column 1.
TEST(PainterStroke, MarkerLineStopsALaterFill) {
    TCanvas C;
    C.Painter.SetPaintMode(pmMarker);
    C.Painter.SetBrushSize(1);
    C.Stroke({{2, 1}, {2, 4}});
    EXPECT_FALSE(C.Painter.LineMask().Bit(2, 3));
    EXPECT_EQ(ColorOf(C.Painter, 2, 3), clBlack);
    C.Painter.SetPaintMode(pmFill);
    C.Painter.ToolDown({1, 1});
    EXPECT_EQ(ColorOf(C.Painter, 1, 4), Red);
    EXPECT_EQ(ColorOf(C.Painter, 3, 1), clWhite);
}

// The eraser sets mask bits and writes white directly. Were it to go through the mix mode,
// darkening would leave the outline black.
TEST(PainterStroke, EraserRubsOutlineAndColourToWhiteInEveryModeSoFillsPassThrough) {
    for (const TPaintMixMode Mode : {mmOver, mmDarken, mmLighten}) {
        TCanvas C;
        C.Painter.FillAt({1, 1});
        C.Painter.SetMixMode(Mode);
        C.Painter.SetPaintMode(pmEraser);
        C.Painter.SetBrushSize(1);
        // Rubs a one-pixel hole through the wall at column 5, which joins the two areas.
        C.Stroke({{4, 2}, {6, 2}});
        EXPECT_TRUE(C.Painter.LineMask().Bit(5, 2)) << int(Mode);
        EXPECT_EQ(ColorOf(C.Painter, 5, 2), clWhite) << int(Mode);
        EXPECT_EQ(ColorOf(C.Painter, 4, 2), clWhite) << int(Mode);
        C.Painter.SetPaintMode(pmFill);
        // Back to plain overwriting, because blue mixed into the red laid down earlier would not
        // come out as blue at (1, 1).
        C.Painter.SetMixMode(mmOver);
        C.Painter.SetPaintColor(Blue);
        // Pressed in the right area; blue can reach (1, 1) on the left through the rubbed hole.
        C.Painter.ToolDown({8, 4});
        EXPECT_EQ(ColorOf(C.Painter, 1, 1), Blue) << int(Mode);
    }
}

// The masked brush against the layer compositing it stands for: a scratch copy of the
// colour layer takes the stroke, and within the brush squares every pixel that is 0 in the
// region mask takes the scratch value.
TEST(PainterStroke, MaskedBrushMatchesScratchLayerCompositingOnRandomStrokes) {
    // A fixed seed makes every run draw the same pictures and strokes, so the round number in a
    // failure is enough to repeat it.
    std::mt19937 Rng(11);
    for (int Round = 0; Round < 60; ++Round) {
        const int W = 20 + int(Rng() % 30), H = 15 + int(Rng() % 20);
        const TBitmap Picture = Round % 2 ? RandomLineArt(Rng, W, H)
                                          : RandomImage(Rng, W, H, 3 /* black, white, red */);
        const auto Mode = TPaintMixMode(Rng() % 3);
        const int Size = 1 + int(Rng() % 9);
        // Setting the lowest bit of red rules out pure black, which SetPaintColor would store as
        // another colour than the one the reference paints with.
        const TColor Paint = RGB(int(Rng() % 256), int(Rng() % 256), int(Rng() % 256)) | 1;

        TPainter P;
        P.LoadBitmap(Picture, true);
        P.SetMixMode(Mode);
        P.SetPaintColor(Paint);
        P.SetBrushSize(Size);
        P.SetPaintMode(pmMBrush);

        // Reference state.
        const TMonoBitmap Lines = ColorToMono(Picture);
        TBitmap Color = Picture;
        // Points range from 5 pixels before the picture to 4 past its far edge, so strokes also
        // leave and re-enter it.
        std::vector<TPoint> Points;
        for (int I = 0; I < 6; ++I)
            Points.push_back(
                {int(Rng() % unsigned(W + 10)) - 5, int(Rng() % unsigned(H + 10)) - 5});
        // Draws again until the start is paintable, because the masked brush refuses to start on
        // outline. The loop needs a picture with at least one such pixel.
        TPoint Start;
        do
            Start = {int(Rng() % unsigned(W)), int(Rng() % unsigned(H))};
        while (!Lines.Bit(Start.x, Start.y));
        // Region ends up 0 in the started area and on outline, and 1 in the other paintable areas.
        // The outline needs no bit of its own here, as the last blit blackens it again.
        TMonoBitmap Region = Lines;
        const auto Area =
            ReferenceRegion(W, H, Start, [&](int X, int Y) { return Lines.Bit(X, Y); });
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                if (Area[std::size_t(Y) * W + X])
                    Region.SetBit(X, Y, false);
        TBitmap Scratch = Color;
        const TColor MixColor = Mode == mmDarken ? Paint ^ 0x010101 : Paint;
        TPoint Last = Start;
        // Follows one stroke segment on the reference layers. Last starts out equal to the first
        // point, so the press draws a disc and no line, just as ToolDown does.
        auto RefStrokeTo = [&](TPoint Pt) {
            TRect Dirty = P.BrushRect(Pt);
            if (Pt != Last)
                Dirty = UnionRect(Dirty, P.BrushRect(Last));
            // Brush squares can hang over the edge, so the blits are limited to the picture.
            Dirty = IntersectRect(Dirty, TRect{0, 0, W, H});
            if (Pt != Last)
                DrawLine(Scratch, Last, Pt, Size, MixColor, Mode);
            DrawEllipse(Scratch, P.BrushRect(Pt), MixColor, Mode);
            const int L = Dirty.Left, T = Dirty.Top, DW = Dirty.Width(), DH = Dirty.Height();
            // Four blits choose between the layers without a branch. The first whitens Scratch
            // where Region is 1, the second whitens Color where Region is 0, and the AND then
            // keeps whichever is not white. In the started area that is white AND scratch =
            // scratch, in another area colour AND white = colour. The last AND blackens the
            // outline. Whitening has to come before the ANDs, or the two layers would mix.
            BitBlt(Scratch, L, T, DW, DH, Region, L, T, TRasterOp::SrcPaint);
            BitBlt(Color, L, T, DW, DH, Region, L, T, TRasterOp::MergePaint);
            BitBlt(Color, L, T, DW, DH, Scratch, L, T, TRasterOp::SrcAnd);
            BitBlt(Color, L, T, DW, DH, Lines, L, T, TRasterOp::SrcAnd);
            Last = Pt;
        };

        P.ToolDown(Start);
        RefStrokeTo(Start);
        for (TPoint Pt : Points) {
            P.StrokeTo(Pt);
            RefStrokeTo(Pt);
        }
        // Compared without ending the stroke: the colour layer must already hold the whole stroke
        // while it is still going on.
        ASSERT_EQ(P.ColorLayer(), Color) << "round " << Round;
    }
}

// ---- Zoom, pointer mapping, rendering ----------------------------------------------------

TEST(PainterZoom, ControlPointsMapToPicturePointsByRoundedDivision) {
    // Halves round up, as in (X + Scale / 2) / Scale. At scale 4, 397 gives 399 / 4 = 99 and 398
    // gives 400 / 4 = 100. No picture is loaded, so the mapping depends on the scale alone and
    // does not clamp.
    const struct {
        int Scale, X, Y;
        TPoint Expected;
    } Cases[] = {
        {1, 7, 3, {7, 3}},    {2, 3, 5, {2, 3}},     {2, 1, 1, {1, 1}},     {2, 0, 2, {0, 1}},
        {4, 397, 0, {99, 0}}, {4, 398, 0, {100, 0}}, {4, 399, 1, {100, 0}}, {4, 2, 6, {1, 2}},
    };
    for (const auto& Case : Cases) {
        TPainter P;
        P.SetScale(Case.Scale);
        EXPECT_EQ(P.ControlToPicture(Case.X, Case.Y), Case.Expected)
            << Case.Scale << ": " << Case.X << "," << Case.Y;
    }
}

// Because of the rounding, the last two control pixels in each direction at scale 4 map one past
// the picture: 398 and 399 to column 100, 78 and 79 to row 20. A press there lies inside the
// control but must do nothing.
TEST(PainterZoom, PressesActAtTheMappedPointAndPastTheEdgeCountAsOutline) {
    TBitmap Picture(100, 20);
    Picture.Fill(clWhite);
    TCanvas C;
    C.Painter.LoadBitmap(Picture, true);
    C.Painter.SetScale(4);
    EXPECT_EQ(C.Painter.Width(), 400);
    EXPECT_EQ(C.Painter.Height(), 80);
    C.Painter.SetPaintMode(pmDropper);
    // Maps to (99, 2): 399 / 4 = 99 and (9 + 2) / 4 = 2.
    C.Painter.MouseDown(TMouseButton::Left, {}, 397, 9);
    C.Painter.MouseDown(TMouseButton::Left, {}, 398, 9); // picture x 100: off the picture
    EXPECT_EQ(C.Clicks, (std::vector<TPoint>{{99, 2}}));

    C.Painter.SetPaintMode(pmFill);
    C.Painter.MouseDown(TMouseButton::Left, {}, 399, 40);
    C.Painter.MouseDown(TMouseButton::Left, {}, 40, 79); // picture y 20
    EXPECT_FALSE(C.Painter.CanUndo());
    // Still the one click of the dropper, so neither fill press was reported.
    EXPECT_EQ(C.Clicks.size(), 1u);
}

TEST(PainterZoom, MouseEventsReachTheHostFirstAndDriveTheStroke) {
    TCanvas C;
    std::vector<int> Order;
    std::vector<bool> Captures;
    C.Painter.OnMouseDown = [&](TWindowlessControl*, TMouseButton, TShiftState, int, int) {
        // Notes how many undo steps exist when the host is told of the press. A 0 means that the
        // tool has not acted yet.
        Order.push_back(C.Painter.HistoryCount());
    };
    C.Painter.OnCapturePointer = [&](bool On) { Captures.push_back(On); };
    C.Painter.SetScale(2);
    C.Painter.SetPaintMode(pmBrush);
    C.Painter.SetBrushSize(1);
    // At scale 2, (3, 3) maps to picture point (2, 2) and (7, 3) to (4, 2), so (3, 2) is painted
    // by the segment between them.
    C.Painter.MouseDown(TMouseButton::Left, {}, 3, 3);
    C.Painter.MouseMove({}, 7, 3);
    C.Painter.MouseUp(TMouseButton::Left, {}, 7, 3);
    // Maps to (4, 4) but comes after the button was released, so it must paint nothing.
    C.Painter.MouseMove({}, 7, 7);
    EXPECT_EQ(Order, (std::vector<int>{0})); // before the undo step of the stroke
    EXPECT_EQ(Captures, (std::vector<bool>{true, false}));
    EXPECT_EQ(ColorOf(C.Painter, 3, 2), Red);
    EXPECT_EQ(ColorOf(C.Painter, 4, 2), Red);
    EXPECT_EQ(ColorOf(C.Painter, 4, 4), clWhite);
}

namespace {

// Renders View of P into a buffer of its size; outside the view the buffer keeps Fill.
std::vector<std::uint32_t> RenderView(TPainter& P, const TRect& Area) {
    // The filler has an alpha of 0x12 while expected pixels have 0xFF, so a pixel that Paint skips
    // cannot pass for a right one.
    std::vector<std::uint32_t> Pixels(std::size_t(Area.Width()) * Area.Height(), 0x12345678);
    // The view's first pixel is the top left of Area, not of the control, and its row length is
    // the width of Area.
    TPixelView32 View{Pixels.data(), Area.Width(), Area};
    P.Paint(View);
    return Pixels;
}

// Drawing divides by the scale rounding down, so each picture pixel becomes a full Scale x Scale
// block; the pointer mapping rounds to nearest instead.
std::uint32_t Expected32(const TPainter& P, int X, int Y) {
    const TColor C = P.ColorAt({X / P.Scale(), Y / P.Scale()});
    if (X >= P.ScaledWidth() || Y >= P.ScaledHeight())
        return 0xFFFFFFFF;
    // TColor keeps red in its low byte, the view in bits 16 to 23, so red and blue trade places.
    return 0xFF000000 | (GetRValue(C) << 16) | (GetGValue(C) << 8) | GetBValue(C);
}

} // namespace

TEST(PainterRender, ZoomedViewsMatchPixelByPixelReplication) {
    std::mt19937 Rng(3);
    TPainter P;
    P.LoadBitmap(RandomImage(Rng, 37, 23, 6), true);
    for (int Round = 0; Round < 80; ++Round) {
        const int Scale = std::vector<int>{1, 2, 3, 4, 8}[Rng() % 5];
        P.SetScale(Scale);
        // The control may be larger than the picture; what lies beyond shows white.
        P.SetBounds(0, 0, 37 * Scale + 5, 23 * Scale + 3);
        // The corner lies inside the control and the size is at least 1, so Area is not empty and
        // does not reach past the control. It may begin or end in the middle of an enlarged pixel.
        const int L = int(Rng() % unsigned(P.Width())), T = int(Rng() % unsigned(P.Height()));
        const TRect Area{L, T, L + 1 + int(Rng() % unsigned(P.Width() - L)),
                         T + 1 + int(Rng() % unsigned(P.Height() - T))};
        const auto Pixels = RenderView(P, Area);
        for (int Y = Area.Top; Y < Area.Bottom; ++Y)
            for (int X = Area.Left; X < Area.Right; ++X)
                ASSERT_EQ(Pixels[std::size_t(Y - Area.Top) * Area.Width() + (X - Area.Left)],
                          Expected32(P, X, Y))
                    << "scale " << Scale << " at " << X << "," << Y;
    }
}

TEST(PainterRender, AnEmptyCanvasShowsAWhiteBoxInABlackFrame) {
    TPainter P;
    P.SetBounds(0, 0, 4, 3);
    const auto Pixels = RenderView(P, TRect{0, 0, 4, 3});
    // In a row of 4, index 0 is the top left corner, 5 is (1, 1) inside the frame and 11 is the
    // bottom right corner (3, 2).
    EXPECT_EQ(Pixels[0], 0xFF000000u);
    EXPECT_EQ(Pixels[5], 0xFFFFFFFFu);
    EXPECT_EQ(Pixels[11], 0xFF000000u);
}
