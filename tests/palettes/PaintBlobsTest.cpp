// The colour-blob control: the tint of one blob, the hit test, and painting only coloured
// blobs' opaque pixels within the area asked for.
#include "palettes/PaletteU.h"

#include "Warnings.h"
#include "files/AppUtilsU.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives a TPaintBlobs control without a window: a test sets the template, the rectangles and the
// colours, lets the control paint into a TSurface in memory and compares single pixels with the
// exact tint. Pixels that must not be painted are recognised by the marker value set here, whose
// top byte is not the 0xFF of an opaque colour. The fixture also records repaint requests and
// clicks through the control's callbacks. Many cases build on the state left by the step before,
// so their order matters.
constexpr std::uint32_t Untouched = 0x12345678;

// Swaps red and blue, since TColor has red in the low byte and the surface has blue there: RGB(2,
// 2, 255) becomes 0xFF0202FF.
std::uint32_t Argb(TColor C) {
    return 0xFF000000u | std::uint32_t(GetRValue(C)) << 16 | std::uint32_t(GetGValue(C)) << 8 |
           GetBValue(C);
}

// A template whose red channel is Shade(x, y); green and blue hold noise the tint ignores.
template <class F> TBitmap Template(int W, int H, F Shade) {
    // Only red carries the shade, so a tint that read green or blue by mistake would give wrong
    // colours here.
    TBitmap B(W, H);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            B.SetPixel(X, Y, RGB(Shade(X, Y), 17 * X + 3, 91 * Y + 5));
    return B;
}

// A surface the control paints into, every pixel marked untouched first.
struct TSurface {
    // Must stay declared before View, which is built on the address of this buffer.
    std::vector<std::uint32_t> Pixels;
    TPixelView32 View;
    // The buffer holds exactly the area, row after row, while the view is addressed in control
    // coordinates: for TRect{3, 1, 5, 3}, point (3, 1) is the first of four pixels and (4, 2) the
    // last.
    explicit TSurface(TRect Area)
        : Pixels(std::size_t(Area.Width() * Area.Height()), Untouched), View{Pixels.data(),
                                                                             Area.Width(), Area} {}
    std::uint32_t At(int X, int Y) const { return *View.At(X, Y); }
};

// Two side-by-side blobs on an 8 x 4 template of shade 128 (the colour itself, nearly);
// the top-left pixel is transparent.
class PaintBlobsTest : public testing::Test {
protected:
    TPaintBlobs Blobs;
    std::vector<TRect> Repaints;
    std::vector<int> Clicks;

    void SetUp() override {
        // With auto-size on, SetImages gives the control the template's 8 x 4, and ClientRect
        // passes that on to the test surfaces.
        Blobs.SetAutoSize(true);
        Blobs.SetPaletteSize(2);
        TMonoBitmap Transparency(8, 4, false);
        Transparency.SetBit(0, 0, true);
        Blobs.SetImages(Template(8, 4, [](int, int) { return 128; }), Transparency);
        Blobs.SetBlobRect(0, TRect{0, 0, 4, 4});
        Blobs.SetBlobRect(1, TRect{4, 0, 8, 4});
        // Attached after the set-up calls, so Repaints starts empty in each test.
        Blobs.OnRequestRepaint = [this](const TRect& R) { Repaints.push_back(R); };
        Blobs.OnClickIndex = [this](TPaintBlobs* Sender, int Index) {
            EXPECT_EQ(Sender, &Blobs);
            Clicks.push_back(Index);
        };
    }
};

TEST(PaintBlobsTint, EachChannelFollowsTheTemplatesShade) {
    const int Shades[] = {0, 64, 127, 128, 192, 255};
    TPaintBlobs Blobs;
    Blobs.SetPaletteSize(1);
    Blobs.SetImages(Template(6, 1, [&](int X, int) { return Shades[X]; }), TMonoBitmap{});
    Blobs.SetBlobRect(0, TRect{0, 0, 6, 1});
    Blobs.SetColor(0, RGB(200, 100, 30));
    // Below 128 a channel is scaled towards black, C * Shade / 128: 200 at shade 64 gives 100.
    // From 128 up it moves towards white, 255 - (255 - C) * (255 - Shade) / 128: 200 at shade 192
    // gives 255 - 27 = 228. Division drops the fraction, so shade 127 yields 198 and shade 128
    // yields 201, never quite 200.
    const TColor Expected[] = {RGB(0, 0, 0),      RGB(100, 50, 15),   RGB(198, 99, 29),
                               RGB(201, 102, 32), RGB(228, 179, 145), RGB(255, 255, 255)};
    for (int X = 0; X < 6; ++X)
        EXPECT_EQ(Blobs.TintPixels().Pixel(X, 0), Expected[X]) << "shade " << Shades[X];
}

TEST_F(PaintBlobsTest, AutoSizeTakesTheImagesSize) {
    EXPECT_EQ(Blobs.Width(), 8);
    EXPECT_EQ(Blobs.Height(), 4);
}

TEST_F(PaintBlobsTest, SettingAColourTouchesAndRepaintsOnlyThatBlob) {
    // A copy of the tinted pixels, to show that blob 0's half is the same afterwards.
    const TBitmap Before = Blobs.TintPixels();
    Blobs.SetColor(1, RGB(255, 0, 0));
    EXPECT_EQ(Repaints, std::vector<TRect>{(TRect{4, 0, 8, 4})});
    for (int Y = 0; Y < 4; ++Y)
        for (int X = 0; X < 8; ++X) {
            // At shade 128 a channel of 0 becomes 255 - 255 * 127 / 128 = 2, so pure red shows as
            // RGB(255, 2, 2). The same 2 appears in the expected colours of the tests below.
            if (X < 4)
                EXPECT_EQ(Blobs.TintPixels().Pixel(X, Y), Before.Pixel(X, Y));
            else
                EXPECT_EQ(Blobs.TintPixels().Pixel(X, Y), RGB(255, 2, 2));
        }
    EXPECT_EQ(Blobs.GetColor(1), RGB(255, 0, 0));
    EXPECT_EQ(Blobs.GetColor(0), clNone);
}

TEST_F(PaintBlobsTest, ClicksGoToTheLowestBlobHoldingThePoint) {
    Blobs.SetBlobRect(1, TRect{2, 0, 8, 4}); // overlaps blob 0 in columns 2 and 3
    // Right and bottom edges are exclusive, so (8, 0) and (0, 4) hit nothing. Point (0, 0) counts
    // although its pixel is transparent: the hit test goes by rectangle, not by what is drawn.
    const std::pair<TPoint, std::vector<int>> Cases[] = {
        {{0, 0}, {0}}, {{3, 3}, {0}}, {{4, 0}, {1}}, {{7, 3}, {1}},
        {{8, 0}, {}},  {{0, 4}, {}},  {{-1, 0}, {}},
    };
    for (const auto& [Point, Expected] : Cases) {
        Clicks.clear();
        Blobs.ClickAt(Point);
        EXPECT_EQ(Clicks, Expected) << Point.x << "," << Point.y; // empty blobs report too
    }
    Clicks.clear();
    // The right button reports a click just as ClickAt does.
    Blobs.MouseDown(TMouseButton::Right, TShiftState{}, 5, 1);
    EXPECT_EQ(Clicks, std::vector<int>{1});

    // Without a handler a click on a blob must simply do nothing.
    Blobs.OnClickIndex = nullptr;
    EXPECT_NO_THROW(Blobs.ClickAt(TPoint{1, 1}));
}

TEST_F(PaintBlobsTest, PaintsOnlyTheOpaquePixelsOfColouredBlobs) {
    Blobs.SetBlobRect(1, TRect{4, 0, 7, 3}); // column 7 and row 3 lie outside every blob
    Blobs.SetColor(0, RGB(0, 0, 255));
    TSurface Surface(Blobs.ClientRect());
    Blobs.Paint(Surface.View);
    for (int Y = 0; Y < 4; ++Y)
        for (int X = 0; X < 8; ++X) {
            // Blob 1 has no colour and so stays unpainted, as does the transparent pixel at (0,
            // 0).
            const bool Drawn = X < 4 && !(X == 0 && Y == 0);
            EXPECT_EQ(Surface.At(X, Y), Drawn ? Argb(RGB(2, 2, 255)) : Untouched) << X << "," << Y;
        }
}

TEST_F(PaintBlobsTest, PaintsOnlyWithinTheAreaAskedFor) {
    Blobs.SetColor(0, RGB(0, 0, 255));
    Blobs.SetColor(1, RGB(255, 0, 0));
    // The area straddles the border between the blobs: column 3 belongs to blob 0, column 4 to
    // blob 1.
    TSurface Surface(TRect{3, 1, 5, 3}); // exactly that area: writing outside it would overflow
    Blobs.Paint(Surface.View);
    EXPECT_EQ(Surface.At(3, 1), Argb(RGB(2, 2, 255)));
    EXPECT_EQ(Surface.At(4, 2), Argb(RGB(255, 2, 2)));
}

TEST_F(PaintBlobsTest, TheHigherBlobIsOnTopWhereBlobsOverlap) {
    Blobs.SetBlobRect(1, TRect{2, 0, 8, 4});
    Blobs.SetColor(1, RGB(255, 0, 0));
    // Painting order follows the index, not the order of the SetColor calls. Clicks go the other
    // way: in an overlap the lower index gets them.
    Blobs.SetColor(0, RGB(0, 0, 255)); // set last, still beneath
    TSurface Surface(Blobs.ClientRect());
    Blobs.Paint(Surface.View);
    EXPECT_EQ(Surface.At(1, 1), Argb(RGB(2, 2, 255)));
    EXPECT_EQ(Surface.At(2, 1), Argb(RGB(255, 2, 2)));
    EXPECT_EQ(Surface.At(3, 1), Argb(RGB(255, 2, 2)));
}

TEST_F(PaintBlobsTest, AnEmptiedBlobIsHiddenAndShowsAgainRetinted) {
    Blobs.SetColor(0, RGB(0, 0, 255));
    Blobs.SetColor(0, clNone);
    TSurface Hidden(Blobs.ClientRect());
    Blobs.Paint(Hidden.View);
    EXPECT_EQ(Hidden.At(1, 1), Untouched);

    // The new tint must come from the template again; starting from the blue pixels would not give
    // a clean green.
    Blobs.SetColor(0, RGB(0, 255, 0));
    TSurface Shown(Blobs.ClientRect());
    Blobs.Paint(Shown.View);
    EXPECT_EQ(Shown.At(1, 1), Argb(RGB(2, 255, 2)));
}

// The mark image lies over the template: only the marked blob's rectangle of it is drawn,
// where it is not transparent, and moving the mark repaints both blobs.
TEST_F(PaintBlobsTest, TheMarkedBlobShowsItsOwnPartOfTheMarkImage) {
    const TColor Ring = RGB(250, 200, 10);
    TBitmap Mark(8, 4);
    // Transparent everywhere at first; the loop opens one pixel in each blob, (0, 1) and (5, 1).
    TMonoBitmap Clear(8, 4, true);
    for (const TPoint P : {TPoint{0, 1}, TPoint{5, 1}}) {
        Mark.SetPixel(P.x, P.y, Ring);
        Clear.SetBit(P.x, P.y, false);
    }
    Blobs.SetMarkImages(Mark, Clear);
    Blobs.SetColor(0, RGB(0, 0, 255));
    Blobs.SetColor(1, RGB(255, 0, 0));
    const std::uint32_t Blue = Argb(RGB(2, 2, 255));
    const std::uint32_t Red = Argb(RGB(255, 2, 2));
    // The expected colours are those at (0, 1), (5, 1) and (6, 1): the ring pixel of each blob,
    // and a pixel of blob 1 that the mark image leaves clear.
    struct TCase {
        int Mark;
        std::vector<TRect> Repainted;
        std::uint32_t At01, At51, At61;
    };
    const TRect Left{0, 0, 4, 4}, Right{4, 0, 8, 4};
    // Run in order, each case starting from the mark the one before left. Going from 1 to 0
    // repaints the old blob, then the new; repeating 0 repaints nothing; 7 repaints only the blob
    // that loses its mark.
    const TCase Cases[] = {
        {1, {Right}, Blue, Argb(Ring), Red},
        {0, {Right, Left}, Argb(Ring), Red, Red},
        {0, {}, Argb(Ring), Red, Red},
        {7, {Left}, Blue, Red, Red}, // no such blob: none is marked
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Mark);
        // Drops the requests made by SetColor and by earlier cases, so only SetMarked's own
        // remain.
        Repaints.clear();
        Blobs.SetMarked(Case.Mark);
        EXPECT_EQ(Repaints, Case.Repainted);
        TSurface Surface(Blobs.ClientRect());
        Blobs.Paint(Surface.View);
        EXPECT_EQ(Surface.At(0, 1), Case.At01);
        EXPECT_EQ(Surface.At(5, 1), Case.At51);
        EXPECT_EQ(Surface.At(6, 1), Case.At61);
    }
    // The index 7 is not kept; it reads back as no mark.
    EXPECT_EQ(Blobs.Marked(), -1);
}

// On a screen of two device pixels to a control pixel, the fine template paints the device
// pixels: each blob at twice its rectangle, following its colour, rectangle and mark.
TEST_F(PaintBlobsTest, TheFineTemplatePaintsTheDevicePixelsAtRatioTwo) {
    Blobs.SetColor(0, RGB(0, 0, 255));
    TSurface Before(TRect{0, 0, 16, 8});
    EXPECT_FALSE(Blobs.PaintDevicePixels(Before.View, 2)); // none loaded: enlarged instead
    // Twice the 8 x 4 template in both directions, with no transparency and no mark image of its
    // own.
    Blobs.SetFineImages(Template(16, 8, [](int, int) { return 128; }), TMonoBitmap{}, TBitmap{},
                        TMonoBitmap{});
    const std::uint32_t Blue = Argb(RGB(2, 2, 255));
    const std::uint32_t Red = Argb(RGB(255, 2, 2));
    struct TCase {
        const char* What;
        std::function<void()> Change;
        TPoint At;
        std::uint32_t Shown;
    };
    // The changes add up from case to case, and points are in device pixels. Blob 1 spans x 8 to
    // 15, so x 9 is one pixel in from its left edge, where the ring is white. The last rectangle
    // shrinks blob 0 to device pixels 0 to 3, which leaves (6, 6) bare.
    const TCase Cases[] = {
        {"a blob coloured before", [] {}, TPoint{6, 6}, Blue},
        {"an empty blob", [] {}, TPoint{12, 2}, Untouched},
        {"a colour given after", [this] { Blobs.SetColor(1, RGB(255, 0, 0)); }, TPoint{12, 2}, Red},
        {"the mark's ring", [this] { Blobs.SetMarked(1); }, TPoint{9, 4}, Argb(clWhite)},
        {"a smaller rectangle",
         [this] {
             Blobs.SetBlobRect(0, TRect{0, 0, 2, 2});
         },
         TPoint{6, 6}, Untouched},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Case.Change();
        TSurface Surface(TRect{0, 0, 16, 8});
        ASSERT_TRUE(Blobs.PaintDevicePixels(Surface.View, 2));
        EXPECT_EQ(Surface.At(Case.At.x, Case.At.y), Case.Shown);
    }
    TSurface Other(TRect{0, 0, 24, 12});
    // The fine template was drawn for ratio 2, so at ratio 3 the control declines and the caller
    // has to enlarge instead.
    EXPECT_FALSE(Blobs.PaintDevicePixels(Other.View, 3));
    // A new template drops the fine one drawn for the old.
    Blobs.SetImages(Template(8, 4, [](int, int) { return 128; }), TMonoBitmap{});
    EXPECT_FALSE(Blobs.HasFineImages());
}

// Swatches shown as the theme drew them (the magic page): the fine template stays untinted,
// whether the control is made untinted before the fine template comes or after.
TEST_F(PaintBlobsTest, AnUntintedControlShowsItsFineTemplateAsDrawn) {
    TBitmap Drawn(16, 8);
    Drawn.Fill(RGB(10, 200, 30));
    // Blob 0 needs some colour or it would not be painted at all; in an untinted control the blue
    // itself never shows.
    Blobs.SetColor(0, RGB(0, 0, 255));
    for (const bool UntintedFirst : {true, false}) {
        SCOPED_TRACE(UntintedFirst);
        // The second round tints first, so SetFineImages meets a tinted control and the later
        // SetTinted(false) must bring the drawn colours back.
        Blobs.SetTinted(!UntintedFirst);
        Blobs.SetFineImages(Drawn, TMonoBitmap{}, TBitmap{}, TMonoBitmap{});
        Blobs.SetTinted(false);
        TSurface Surface(TRect{0, 0, 16, 8});
        ASSERT_TRUE(Blobs.PaintDevicePixels(Surface.View, 2));
        EXPECT_EQ(Surface.At(6, 6), Argb(RGB(10, 200, 30)));
    }
}

// A theme without a mark image still shows which blob is marked: a ring along its edge.
TEST_F(PaintBlobsTest, WithoutAMarkImageTheMarkedBlobIsRinged) {
    Blobs.SetColor(0, RGB(0, 0, 255));
    Blobs.SetColor(1, RGB(255, 0, 0));
    Blobs.SetMarked(1);
    TSurface Surface(Blobs.ClientRect());
    Blobs.Paint(Surface.View);
    // The ring is navy on the outermost pixels, checked at two opposite corners, and white one
    // pixel further in.
    EXPECT_EQ(Surface.At(4, 0), Argb(clNavy));
    EXPECT_EQ(Surface.At(7, 3), Argb(clNavy));
    EXPECT_EQ(Surface.At(5, 1), Argb(clWhite));
    EXPECT_EQ(Surface.At(3, 1), Argb(RGB(2, 2, 255))); // the other blob is left alone
}

TEST_F(PaintBlobsTest, ANewPaletteSizeEmptiesEveryBlobAndKeepsTheRectangles) {
    Blobs.SetColor(0, RGB(0, 0, 255));
    Blobs.SetPaletteSize(3);
    EXPECT_EQ(Blobs.GetColor(0), clNone);
    EXPECT_EQ(Blobs.BlobRect(1), (TRect{4, 0, 8, 4}));
    // A blob added by the larger size starts with an empty rectangle.
    EXPECT_EQ(Blobs.BlobRect(2), TRect{});
    EXPECT_THROW((void)Blobs.GetColor(3), std::out_of_range);
}

TEST_F(PaintBlobsTest, SetPaletteColoursEveryBlobAndEmptiesThoseBeyondThePalette) {
    TPaintPalette Palette(1);
    Palette.SetColor(0, RGB(9, 9, 9));
    Blobs.SetColor(1, RGB(1, 1, 1));
    Blobs.SetPalette(Palette);
    // The palette has one colour for two blobs, so blob 1 loses the colour it was given above
    // instead of keeping it.
    EXPECT_EQ(Blobs.GetColor(0), RGB(9, 9, 9));
    EXPECT_EQ(Blobs.GetColor(1), clNone);
}

TEST_F(PaintBlobsTest, WithoutBlobsOrImageTheControlIsANavyFrame) {
    const std::uint32_t Navy = Argb(clNavy), White = Argb(clWhite);
    // An image is loaded but there are no blobs; further down it is the reverse, one blob and no
    // image. Either lack alone brings up the frame.
    Blobs.SetPaletteSize(0);
    TSurface Surface(Blobs.ClientRect());
    Blobs.Paint(Surface.View);
    EXPECT_EQ(Surface.At(0, 0), Navy);
    EXPECT_EQ(Surface.At(7, 3), Navy);
    EXPECT_EQ(Surface.At(3, 0), Navy);
    EXPECT_EQ(Surface.At(3, 2), White);

    TPaintBlobs Fresh;
    Fresh.SetBounds(0, 0, 3, 3);
    Fresh.SetPaletteSize(1);
    TSurface FreshSurface(Fresh.ClientRect());
    Fresh.Paint(FreshSurface.View);
    // In a 3 x 3 control the frame leaves just this one inner pixel.
    EXPECT_EQ(FreshSurface.At(1, 1), White);
    EXPECT_EQ(FreshSurface.At(2, 1), Navy);
}

TEST_F(PaintBlobsTest, RectanglesReachingOutsideTheImageAreLimitedToIt) {
    // Auto-size must be off, or the control could not be larger than its 8 x 4 image.
    Blobs.SetAutoSize(false);
    Blobs.SetSize(20, 20);
    // Cut to the image this becomes columns 6 and 7 by rows 2 and 3, so (7, 3) is the last pixel
    // painted.
    Blobs.SetBlobRect(1, TRect{6, 2, 30, 30});
    Blobs.SetColor(1, RGB(255, 0, 0));
    TSurface Surface(Blobs.ClientRect());
    Blobs.Paint(Surface.View);
    EXPECT_EQ(Surface.At(7, 3), Argb(RGB(255, 2, 2)));
    EXPECT_EQ(Surface.At(8, 3), Untouched);
    EXPECT_EQ(Surface.At(7, 4), Untouched);
}

TEST_F(PaintBlobsTest, AMissingImageFileIsRefusedAndTheImageStays) {
    std::vector<std::string> Warnings;
    {
        // Limited to this block, with the warnings copied out before the collector is destroyed.
        TWarningCollector Collector;
        EXPECT_THROW(Blobs.LoadFromFile("/no/such/frmPaintPal.gif"), ESilentAbort);
        Warnings = Collector.Warnings;
    }
    EXPECT_EQ(Warnings, std::vector<std::string>{"File \"/no/such/frmPaintPal.gif\" not found."});
    EXPECT_EQ(Blobs.ImageWidth(), 8);
}

} // namespace

namespace {

TEST(PaintBlobsFile, TheTemplatesTransparencyComesFromTheGif) {
    TPaintBlobs Blobs;
    Blobs.SetAutoSize(true);
    Blobs.SetPaletteSize(1);
    Blobs.LoadFromFile(TEST_DATA_DIR "/palettes/blob.gif"); // shade 128 left, transparent right
    ASSERT_EQ(Blobs.ImageWidth(), 4);
    ASSERT_EQ(Blobs.Width(), 4);
    // The rectangle covers the transparent half too, so only the GIF's own transparency can keep
    // column 2 unpainted.
    Blobs.SetBlobRect(0, TRect{0, 0, 4, 2});
    Blobs.SetColor(0, RGB(255, 0, 0));
    TSurface Surface(Blobs.ClientRect());
    Blobs.Paint(Surface.View);
    EXPECT_EQ(Surface.At(1, 1), Argb(RGB(255, 2, 2)));
    EXPECT_EQ(Surface.At(2, 0), Untouched);
}

} // namespace
