// Magic paints: rainbow, gradient, glitter, crayon and five patterns, laid down by the fill and
// both brushes instead of the plain paint colour. Each one is a pure function of the picture
// position and the press (the fill's area and seed point, or the stroke's start point and its
// length so far), so the same strokes always give the same pixels: no random state, no clock.
//
// Under the mix modes a magic paint behaves as plain paint does, pixel by pixel: each pixel it
// colours is replaced (over), ANDed (darken, with the colour's lowest bits flipped as for plain
// paint) or ORed (lighten). Where it leaves a pixel alone (the gaps of a pattern, the paper
// grain of the crayon) the colour already there shows in every mode.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"
#include "painting/RasterOpsU.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class TMagicPaint : std::uint8_t {
    None, // the plain paint colour
    Rainbow,
    Gradient,
    Glitter,
    Crayon,
    Stripes,
    Dots,
    Stars,
    Hearts,
    Checks,
};

struct TMagicPaintTraits {
    TMagicPaint Paint;
    // The hint, voice and swatch stem "frmPaintMagic" + Name.
    const char* Name;
    const char* HelpKey; // the id of the paint's row on every help page
};

// In the order of the swatches on the magic palette page.
inline constexpr auto MagicPaintTable = std::to_array<TMagicPaintTraits>({
    {TMagicPaint::Rainbow, "Rainbow", "magic-rainbow"},
    {TMagicPaint::Gradient, "Gradient", "magic-gradient"},
    {TMagicPaint::Glitter, "Glitter", "magic-glitter"},
    {TMagicPaint::Crayon, "Crayon", "magic-crayon"},
    {TMagicPaint::Stripes, "Stripes", "magic-stripes"},
    {TMagicPaint::Dots, "Dots", "magic-dots"},
    {TMagicPaint::Stars, "Stars", "magic-stars"},
    {TMagicPaint::Hearts, "Hearts", "magic-hearts"},
    {TMagicPaint::Checks, "Checks", "magic-checks"},
});
inline constexpr int MagicPaintCount = int(MagicPaintTable.size());

// The swatch index of a magic paint, -1 for the plain colour.
constexpr int MagicPaintIndex(TMagicPaint Paint) {
    for (std::size_t I = 0; I < MagicPaintTable.size(); ++I)
        if (MagicPaintTable[I].Paint == Paint)
            return int(I);
    return -1;
}

// How far along a stroke the rainbow runs through every hue once, in picture pixels.
inline constexpr int RainbowStrokePeriod = 320;

// One press's magic paint, ready to lay down: the fill's area, or the stroke's start and the
// length drawn so far. Copyable and small; the painter keeps one per stroke.
class TMagicInk {
public:
    TMagicInk() = default;
    // Color is the paint colour; EndColor the gradient's far colour. The area is the fill's
    // region bounds, Seed the press.
    static TMagicInk ForFill(TMagicPaint Paint, TColor Color, TColor EndColor, TPaintMixMode Mode,
                             const TRect& Area, TPoint Seed);
    static TMagicInk ForStroke(TMagicPaint Paint, TColor Color, TColor EndColor, TPaintMixMode Mode,
                               TPoint Start);

    TMagicPaint Paint() const { return FPaint; }
    // The next piece of the stroke runs from A to B; the length so far grows by it after.
    void BeginSegment(TPoint A, TPoint B);
    double StrokeLength() const { return FLength; }

    // Combines the paint into every pixel of the spans the paint covers; Stencil, when given,
    // limits it to the pixels whose bit is 0. Spans must lie inside the image.
    void PaintSpans(TBitmap& Image, const TSpans& Spans, const TMonoBitmap* Stencil) const;
    // The colour the paint gives the pixel, or clNone where it leaves the pixel alone: the
    // reference for the spans above, and what a swatch shows.
    TColor ColorAt(int X, int Y) const;

private:
    enum class TShape : std::uint8_t { Tile, AlongStroke, AcrossArea };
    TMagicPaint FPaint = TMagicPaint::None;
    TPaintMixMode FMode = mmOver;
    TShape FShape = TShape::Tile;
    // Tile paints: shade 0 leaves the pixel, 1 to 4 index the colours.
    const std::uint8_t* FTile = nullptr;
    int FTileX = 0; // where the tile starts, from the seed
    int FTileY = 0;
    // Running paints (rainbow, gradient): the colour at each of 256 stops.
    std::array<TColor, 256> FColors{};
    TRect FArea;            // a fill's region
    bool FDiagonal = false; // across the area corner to corner, else top to bottom
    // Running paints: where the stroke's current segment starts and where it goes, and the
    // stops (in fixed point) before it and per step of the projection onto it; or, across a
    // fill's area, per pixel from its corner or its top.
    TPoint FFrom;
    long long FDX = 0;
    long long FDY = 0;
    long long FLength2 = 0;
    long long FBeforeStops = 0;
    long long FStopsPerStep = 0;
    double FLength = 0; // the stroke drawn so far, in pixels

    void SetAcross();
    int StopAt(int X, int Y) const;
    void PaintRow(std::uint8_t* Row, int Y, int Left, int Right, const std::uint8_t* Bits) const;
};
