// The sticker sheet on a screen of more device pixels than control pixels: the card from its
// finer copy (or enlarged without a fitting one), the stickers fitted from their full art for
// the device pixels, and the ring as fine, through a group's turn.
#include "palettes/StickerSheetU.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Paints one sticker sheet into a plain array of 32-bit pixels and compares chosen pixels with the
// colours worked out for them. The fixture sets up a small card, its cells and a few recognisable
// stickers, and its paint helper takes the control's own path at ratio 1 and the device-pixel path
// above it. A single test walks a table of cases over that sheet. Each case may change the sheet
// first and the changes stay, so later cases depend on earlier ones and their order matters.
std::uint32_t Argb(TColor C) {
    // The view holds red in the high colour byte under a full alpha, so Mark, RGB(255, 143, 0),
    // becomes 0xFFFF8F00.
    return 0xFF000000u | std::uint32_t(GetRValue(C)) << 16 | std::uint32_t(GetGValue(C)) << 8 |
           GetBValue(C);
}

const TColor Card = RGB(200, 210, 220);
const TColor Mark = RGB(255, 143, 0);
const TColor Red = RGB(250, 0, 0);
const TColor Blue = RGB(0, 0, 250);
const TColor Yellow = RGB(250, 230, 0);
const TColor Green = RGB(0, 180, 0);

// A fine card no enlargement gives: its neighbouring pixels differ.
TColor FineCardAt(int X, int Y) {
    // Green is 20 where X + Y is even and 120 where it is odd; at ratio 2 an enlarged card would
    // show pixels 2 and 3 of a row alike.
    return RGB(10, (X + Y) % 2 ? 120 : 20, 30);
}

TBitmap FineCard(int W, int H) {
    TBitmap B(W, H);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            B.SetPixel(X, Y, FineCardAt(X, Y));
    return B;
}

TStickerArt Solid(TColor C) {
    TStickerArt Art(48, 48);
    for (int Y = 0; Y < 48; ++Y)
        for (int X = 0; X < 48; ++X)
            Art.SetPixel(X, Y, C, 255);
    return Art;
}

// Red and blue columns two art pixels wide: fitted to 24 pixels each pixel is one of them,
// fitted to 12 each is their mix.
TStickerArt Stripes() {
    // Columns 0 and 1 are red, 2 and 3 blue. At 24 pixels, pixel K covers columns 2K and 2K + 1,
    // one colour; at 12 it covers four columns, two of each, which gives (125, 0, 125).
    TStickerArt Art(48, 48);
    for (int Y = 0; Y < 48; ++Y)
        for (int X = 0; X < 48; ++X)
            Art.SetPixel(X, Y, (X / 2) % 2 ? Blue : Red, 255);
    return Art;
}

// A 40 x 20 card with two 20 x 20 cells; the first group's first sticker striped, the
// second group's first two solid.
struct TSheetFixture : public ::testing::Test {
    TStickerSheet Sheet;
    TSheetFixture() {
        TBitmap C(40, 20);
        C.Fill(Card);
        Sheet.SetCard(C);
        Sheet.SetCellRect(0, TRect{0, 0, 20, 20});
        Sheet.SetCellRect(1, TRect{20, 0, 40, 20});
        // The stickers not set below stay default-made, so the first group's second cell shows
        // bare card at the points checked there.
        std::vector<TStickerArt> Art(StickerCount);
        Art[0] = Stripes();
        Art[StickersPerGroup] = Solid(Yellow);
        Art[StickersPerGroup + 1] = Solid(Green);
        Sheet.SetArt(std::move(Art));
        Sheet.SetMarkColor(Mark);
        Sheet.SetChosen(0);
    }

    std::vector<std::uint32_t> Pixels;
    int Stride = 0;
    bool PaintAt(int Ratio) {
        Stride = Sheet.Width() * Ratio;
        // Zero has no alpha and so equals no Argb colour: a pixel left unpainted fails its
        // comparison.
        Pixels.assign(std::size_t(Stride * Sheet.Height() * Ratio), 0);
        const TPixelView32 View{Pixels.data(), Stride, TRect{0, 0, Stride, Sheet.Height() * Ratio}};
        if (Ratio > 1)
            return Sheet.PaintDevicePixels(View, Ratio);
        Sheet.Paint(View);
        return true;
    }
    std::uint32_t At(int X, int Y) const { return Pixels[std::size_t(Y * Stride + X)]; }
};

TEST_F(TSheetFixture, DevicePixelsComeFromTheFineCardAndTheFullArt) {
    struct TCase {
        const char* What;
        std::function<void()> Change;
        int Ratio;
        std::vector<std::pair<TPoint, std::uint32_t>> Shown;
    };
    // At ratio 2 the first cell spans device pixels 0 to 39 and its 24-pixel sticker 8 to 31, so
    // pixel 16 shows art columns 16 and 17, red, and pixel 17 columns 18 and 19, blue. The ring
    // takes 3 control pixels: 0 to 5 at ratio 2. At ratio 3 the second cell starts at 60 and its
    // ring ends at 68; pixel 69 then shows fine card column 69 * 2 / 3 = 46.
    const TCase Cases[] = {
        {"the control's own pixels at ratio 1: the stickers mixed, the ring three wide",
         [] {},
         1,
         {{TPoint{0, 10}, Argb(Mark)},
          {TPoint{2, 10}, Argb(Mark)},
          {TPoint{3, 10}, Argb(Card)},
          {TPoint{10, 10}, Argb(RGB(125, 0, 125))}}},
        {"without a fine card the card enlarged, the stickers and ring still fine",
         [] {},
         2,
         {{TPoint{41, 3}, Argb(Card)},
          {TPoint{42, 3}, Argb(Card)},
          {TPoint{16, 20}, Argb(Red)},
          {TPoint{17, 20}, Argb(Blue)},
          {TPoint{5, 20}, Argb(Mark)},
          {TPoint{6, 20}, Argb(Card)}}},
        {"a fine card of another size is not used",
         [this] { Sheet.SetFineCard(FineCard(60, 30)); },
         2,
         {{TPoint{41, 3}, Argb(Card)}, {TPoint{42, 3}, Argb(Card)}}},
        {"the fine card's own pixels, the stripes at device pixels, the ring six wide",
         [this] { Sheet.SetFineCard(FineCard(80, 40)); },
         2,
         {{TPoint{41, 3}, Argb(FineCardAt(41, 3))},
          {TPoint{42, 3}, Argb(FineCardAt(42, 3))},
          {TPoint{8, 20}, Argb(Red)},
          {TPoint{9, 20}, Argb(Blue)},
          {TPoint{16, 20}, Argb(Red)},
          {TPoint{17, 20}, Argb(Blue)},
          {TPoint{0, 20}, Argb(Mark)},
          {TPoint{5, 20}, Argb(Mark)},
          {TPoint{6, 20}, Argb(FineCardAt(6, 20))},
          {TPoint{20, 0}, Argb(Mark)},
          {TPoint{20, 6}, Argb(FineCardAt(20, 6))}}},
        {"the next group turned to: its stickers, the ring in its second cell",
         [this] { Sheet.SetChosen(StickersPerGroup + 1); },
         2,
         {{TPoint{20, 20}, Argb(Yellow)},
          {TPoint{60, 20}, Argb(Green)},
          {TPoint{2, 20}, Argb(FineCardAt(2, 20))},
          {TPoint{40, 20}, Argb(Mark)},
          {TPoint{45, 20}, Argb(Mark)},
          {TPoint{46, 20}, Argb(FineCardAt(46, 20))}}},
        {"at a ratio of three the fine card enlarged, the stickers and ring as fine",
         [] {},
         3,
         {{TPoint{2, 30}, Argb(FineCardAt(1, 20))},
          {TPoint{3, 30}, Argb(FineCardAt(2, 20))},
          {TPoint{90, 30}, Argb(Green)},
          {TPoint{68, 30}, Argb(Mark)},
          {TPoint{69, 30}, Argb(FineCardAt(46, 20))}}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // An empty change keeps what came before: the ratio 3 case still has the 80 x 40 fine card
        // and the second group's chosen sticker.
        Case.Change();
        // A refused paint ends the test here, since the pixels would mean nothing.
        ASSERT_TRUE(PaintAt(Case.Ratio));
        for (const auto& [Point, Colour] : Case.Shown)
            EXPECT_EQ(At(Point.x, Point.y), Colour) << Point.x << "," << Point.y;
    }
}

} // namespace
