// Raster operations on the engine's own images: copies with the four combination codes,
// colour/1-bit conversion against white, scaling, flood fills, wide lines and discs.
//
// Every operation is clipped to its images. Colour pixels combine with paint by the three
// mix rules (copy, AND, OR, per 8-bit channel); 1-bit pixels are simply set.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// ---- Pixel combination -------------------------------------------------------------------

// old AND/OR colour per channel, or the colour itself; only the 24 RGB bits take part.
constexpr TColor MixPixel(TColor Old, TColor C, TPaintMixMode Mode) {
    C &= 0xFFFFFF;
    switch (Mode) {
    case mmDarken:
        return Old & C;
    case mmLighten:
        return (Old | C) & 0xFFFFFF;
    default:
        return C;
    }
}

// ---- Conversions and copies --------------------------------------------------------------

// A pixel becomes 1 exactly when it is pure white (255, 255, 255).
TMonoBitmap ColorToMono(const TBitmap& Image);
// The same into Mask, reusing its memory when it has the image's size.
void ColorToMono(const TBitmap& Image, TMonoBitmap& Mask);
// 0 becomes black, 1 white.
TBitmap MonoToColor(const TMonoBitmap& Mask);
// True when bits From to To - 1 of a row of a 1-bit image are all 1 (paper), for From < To:
// the bytes ANDed, the bits outside counted as set, and one test. Inline, for it is asked
// of every row of a stroke's segment.
inline bool AllBitsSet(const std::uint8_t* Bits, int From, int To) {
    const int First = From >> 3, Last = (To - 1) >> 3;
    const unsigned Before = ~(0xFFu >> (From & 7)) & 0xFFu;
    const unsigned After = (0xFFu >> (To - 8 * Last)) & 0xFFu;
    if (First == Last)
        return (Bits[First] | Before | After) == 0xFFu;
    unsigned All = (Bits[First] | Before) & (Bits[Last] | After);
    for (int Byte = First + 1; Byte < Last; ++Byte)
        All &= Bits[Byte];
    return All == 0xFFu;
}

// The combination codes of a rectangle copy. A 1-bit source reads as black (0) and white (1)
// in a colour destination; a colour source reads as 1 where pure white in a 1-bit one.
enum class TRasterOp : std::uint8_t {
    SrcCopy,   // dest := source
    SrcAnd,    // dest := dest AND source
    SrcPaint,  // dest := dest OR source
    MergePaint // dest := dest OR (NOT source)
};

// Combines the W x H rectangle of Src at (SrcX, SrcY) into Dest at (X, Y); the rectangle
// is clipped to both images.
void BitBlt(TBitmap& Dest, int X, int Y, int W, int H, const TBitmap& Src, int SrcX, int SrcY,
            TRasterOp Op);
void BitBlt(TBitmap& Dest, int X, int Y, int W, int H, const TMonoBitmap& Src, int SrcX, int SrcY,
            TRasterOp Op);
void BitBlt(TMonoBitmap& Dest, int X, int Y, int W, int H, const TBitmap& Src, int SrcX, int SrcY,
            TRasterOp Op);
void BitBlt(TMonoBitmap& Dest, int X, int Y, int W, int H, const TMonoBitmap& Src, int SrcX,
            int SrcY, TRasterOp Op);

// ---- Spans: the pixels a shape or a region covers ----------------------------------------

// Pixels Left to Right - 1 of row Y.
struct TSpan {
    int Y = 0;
    int Left = 0;
    int Right = 0;
    friend bool operator==(const TSpan&, const TSpan&) = default;
};
using TSpans = std::vector<TSpan>;

// Joins the spans from Added on into those before it, which hold each row at most once and in
// rows one after another downwards (a line's): a span that meets the one of its row widens it,
// so fewer pixels are visited twice. The pixels covered stay the same.
void JoinSpansInto(TSpans& Spans, std::size_t Added);
// The smallest rectangle holding every span; empty for none.
TRect SpansBounds(const TSpans& Spans);
// Combines every pixel of the spans with C by Mode. Spans must lie inside the image.
void PaintSpans(TBitmap& Image, std::span<const TSpan> Spans, TColor C, TPaintMixMode Mode);
// The same, limited to the pixels whose Stencil bit is 0.
void PaintSpans(TBitmap& Image, const TSpans& Spans, TColor C, TPaintMixMode Mode,
                const TMonoBitmap& Stencil);
// Sets every bit of the spans.
void PaintSpans(TMonoBitmap& Mask, const TSpans& Spans, bool White);

// A straight line from A to B, Width pixels wide with round ends: the pixels whose centres
// lie within Width / 2 of the segment. Width <= 1 gives a line one pixel wide. Only rows and
// columns inside Clip are produced, each row at most once.
void AddLineSpans(TSpans& Spans, TPoint A, TPoint B, int Width, const TRect& Clip);
// The filled ellipse inscribed in Bounds (right and bottom exclusive), clipped to Clip.
void AddEllipseSpans(TSpans& Spans, const TRect& Bounds, const TRect& Clip);

// ---- Flood fills (4-connected: left, right, above, below; never diagonal) ----------------
// The whole region is found before any pixel is painted, so paint that happens to match the
// boundary rule does not change the region.

// Border form: the pixels 4-connected to Seed through pixels whose colour is not Border.
// Empty when Seed is outside the image or has colour Border.
TSpans FindBorderRegion(const TBitmap& Image, TPoint Seed, TColor Border);
// The same into Region, reusing its memory.
void FindBorderRegion(const TBitmap& Image, TPoint Seed, TColor Border, TSpans& Region);
// The same, handing each span to Found as soon as it is found, so a fill can save and paint
// it while its rows are still in the cache. Found may write the pixels of the spans it is
// given, and only those: the region is the one the image had before.
void FindBorderRegion(const TBitmap& Image, TPoint Seed, TColor Border, TSpans& Region,
                      const std::function<void(const TSpan&)>& Found);
// Surface form: the pixels 4-connected to Seed through pixels whose colour equals Surface.
TSpans FindSurfaceRegion(const TBitmap& Image, TPoint Seed, TColor Surface);
// The pixels 4-connected to Seed through bits equal to Seed's bit.
TSpans FindMonoRegion(const TMonoBitmap& Mask, TPoint Seed);

// Border form fill: paints the region with Paint by Mode; false when nothing was painted.
bool FloodFillBorder(TBitmap& Image, TPoint Seed, TColor Border, TColor Paint, TPaintMixMode Mode);
// Surface form fill of the region of Seed's own colour, painted with Paint (copy).
void FloodFillSurface(TBitmap& Image, TPoint Seed, TColor Paint);
// Sets the region of equal bits around Seed to White; false when Seed is outside.
bool FloodFillMono(TMonoBitmap& Mask, TPoint Seed, bool White);

// ---- Shapes ------------------------------------------------------------------------------

void DrawLine(TBitmap& Image, TPoint A, TPoint B, int Width, TColor C, TPaintMixMode Mode);
void DrawLine(TMonoBitmap& Mask, TPoint A, TPoint B, int Width, bool White);
void DrawEllipse(TBitmap& Image, const TRect& Bounds, TColor C, TPaintMixMode Mode);
void DrawEllipse(TMonoBitmap& Mask, const TRect& Bounds, bool White);
