// The magic paints' pixels: tiles of shades for the paints that repeat over the picture
// (glitter, crayon, patterns), colour stops for those that run along a stroke or across an
// area (rainbow, gradient), and laying them down span by span under a mix mode.
#include "painting/MagicPaintU.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TileSize = 128; // every tile repeats after this many pixels both ways
constexpr int TileMask = TileSize - 1;
using TTile = std::array<std::uint8_t, std::size_t(TileSize) * TileSize>;

// Shades of a tile: what each pixel of it takes.
enum : std::uint8_t { shKeep, shColor, shLight, shWhite, shDeep };

std::uint32_t Hash(std::uint32_t X) {
    X ^= X >> 16;
    X *= 0x7FEB352Du;
    X ^= X >> 15;
    X *= 0x846CA68Bu;
    X ^= X >> 16;
    return X;
}

std::uint32_t Hash(int X, int Y, std::uint32_t Salt) {
    return Hash(std::uint32_t(X) * 0x9E3779B1u ^ Hash(std::uint32_t(Y) + Salt));
}

double Unit(std::uint32_t H) {
    return double(H & 0xFFFFFF) / double(0x1000000);
}

std::uint8_t& At(TTile& Tile, int X, int Y) {
    return Tile[std::size_t(Y & TileMask) * TileSize + std::size_t(X & TileMask)];
}

// Sparkles on the paint: in most 8 x 8 cells a little cross, white in the middle, and here
// and there a deep glint.
TTile MakeGlitterTile() {
    TTile Tile;
    Tile.fill(shColor);
    for (int CY = 0; CY < TileSize / 8; ++CY)
        for (int CX = 0; CX < TileSize / 8; ++CX) {
            const std::uint32_t H = Hash(CX, CY, 0x6C17);
            if ((H & 3) == 0)
                continue;
            const int X = CX * 8 + 2 + int((H >> 2) % 4);
            const int Y = CY * 8 + 2 + int((H >> 4) % 4);
            const int Arm = 1 + int((H >> 6) & 1);
            for (int D = 1; D <= Arm; ++D)
                At(Tile, X - D, Y) = At(Tile, X + D, Y) = At(Tile, X, Y - D) = At(Tile, X, Y + D) =
                    shLight;
            At(Tile, X, Y) = shWhite;
            if ((H & 3) == 1) {
                std::uint8_t& Glint =
                    At(Tile, CX * 8 + int((H >> 8) % 8), CY * 8 + int((H >> 11) % 8));
                if (Glint == shColor)
                    Glint = shDeep;
            }
        }
    return Tile;
}

// Smooth noise on a lattice of Step pixels that wraps with the tile.
double LatticeNoise(int X, int Y, int Step, std::uint32_t Salt) {
    const int Cells = TileSize / Step;
    const int X0 = X / Step, Y0 = Y / Step;
    const double FX = double(X % Step) / Step, FY = double(Y % Step) / Step;
    auto Corner = [&](int CX, int CY) { return Unit(Hash(CX % Cells, CY % Cells, Salt)); };
    auto Smooth = [](double T) { return T * T * (3 - 2 * T); };
    const double SX = Smooth(FX), SY = Smooth(FY);
    const double Top = Corner(X0, Y0) + (Corner(X0 + 1, Y0) - Corner(X0, Y0)) * SX;
    const double Bottom = Corner(X0, Y0 + 1) + (Corner(X0 + 1, Y0 + 1) - Corner(X0, Y0 + 1)) * SX;
    return Top + (Bottom - Top) * SY;
}

// The paper's tooth: where it stands high the crayon skips it (the paper shows), on its
// slopes it leaves a lighter mark.
TTile MakeCrayonTile() {
    TTile Tile;
    for (int Y = 0; Y < TileSize; ++Y)
        for (int X = 0; X < TileSize; ++X) {
            const double N = 0.45 * LatticeNoise(X, Y, 8, 0xC4A1) +
                             0.35 * LatticeNoise(X, Y, 2, 0xC4A2) + 0.20 * Unit(Hash(X, Y, 0xC4A3));
            At(Tile, X, Y) = N < 0.55 ? shColor : N < 0.66 ? shLight : shKeep;
        }
    return Tile;
}

// A pattern of shapes in cells of Cell pixels, every other row of cells moved half a cell.
template <class FInside> TTile MakeShapeTile(int Cell, FInside Inside) {
    TTile Tile;
    for (int Y = 0; Y < TileSize; ++Y)
        for (int X = 0; X < TileSize; ++X) {
            const int Shift = (Y / Cell) % 2 ? Cell / 2 : 0;
            const double U = double((X + Shift) % Cell) + 0.5 - Cell / 2.0;
            const double V = double(Y % Cell) + 0.5 - Cell / 2.0;
            At(Tile, X, Y) = Inside(U, V) ? shColor : shKeep;
        }
    return Tile;
}

bool InStar(double U, double V) {
    constexpr double Pi = 3.14159265358979323846;
    constexpr double Outer = 11.5, Inner = 4.8;
    const double R = std::hypot(U, V);
    if (R > Outer)
        return false;
    // The angle from straight up, folded into one of the ten halves of a point.
    double A = std::atan2(U, -V);
    A = std::fmod(A + 2 * Pi, 2 * Pi / 5);
    if (A > Pi / 5)
        A = 2 * Pi / 5 - A;
    // The edge from the tip (angle 0, Outer) to the notch (angle Pi / 5, Inner).
    const double TipX = 0, TipY = Outer;
    const double NotchX = Inner * std::sin(Pi / 5), NotchY = Inner * std::cos(Pi / 5);
    const double PX = R * std::sin(A), PY = R * std::cos(A);
    const double Cross = (NotchX - TipX) * (PY - TipY) - (NotchY - TipY) * (PX - TipX);
    return Cross <= 0;
}

bool InHeart(double U, double V) {
    const double X = U / 9.5, Y = -(V - 1.5) / 9.5;
    const double A = X * X + Y * Y - 1;
    return A * A * A - X * X * Y * Y * Y <= 0;
}

TTile MakeStripesTile() {
    TTile Tile;
    for (int Y = 0; Y < TileSize; ++Y)
        for (int X = 0; X < TileSize; ++X)
            At(Tile, X, Y) = ((X + Y) & 15) < 7 ? shColor : shKeep;
    return Tile;
}

TTile MakeChecksTile() {
    TTile Tile;
    for (int Y = 0; Y < TileSize; ++Y)
        for (int X = 0; X < TileSize; ++X)
            At(Tile, X, Y) = ((X >> 3) + (Y >> 3)) & 1 ? shColor : shKeep;
    return Tile;
}

const std::uint8_t* TileOf(TMagicPaint Paint) {
    static const TTile Glitter = MakeGlitterTile();
    static const TTile Crayon = MakeCrayonTile();
    static const TTile Stripes = MakeStripesTile();
    static const TTile Dots =
        MakeShapeTile(16, [](double U, double V) { return U * U + V * V <= 4.6 * 4.6; });
    static const TTile Stars = MakeShapeTile(32, InStar);
    static const TTile Hearts = MakeShapeTile(32, InHeart);
    static const TTile Checks = MakeChecksTile();
    switch (Paint) {
    case TMagicPaint::Glitter:
        return Glitter.data();
    case TMagicPaint::Crayon:
        return Crayon.data();
    case TMagicPaint::Stripes:
        return Stripes.data();
    case TMagicPaint::Dots:
        return Dots.data();
    case TMagicPaint::Stars:
        return Stars.data();
    case TMagicPaint::Hearts:
        return Hearts.data();
    case TMagicPaint::Checks:
        return Checks.data();
    default:
        return nullptr;
    }
}

TColor Lerp(TColor A, TColor B, double T) {
    auto Channel = [T](int U, int V) { return int(std::lround(U + (V - U) * T)); };
    return RGB(Channel(GetRValue(A), GetRValue(B)), Channel(GetGValue(A), GetGValue(B)),
               Channel(GetBValue(A), GetBValue(B)));
}

// Full hue H (0 to 1: red, yellow, green, cyan, blue, violet and back), a little softened.
TColor Hue(double H) {
    const double S = 6 * (H - std::floor(H));
    const int Sector = int(S) % 6;
    const double F = S - std::floor(S);
    const int Hi = 255, Lo = 40;
    const int Up = int(std::lround(Lo + (Hi - Lo) * F));
    const int Down = int(std::lround(Hi - (Hi - Lo) * F));
    switch (Sector) {
    case 0:
        return RGB(Hi, Up, Lo);
    case 1:
        return RGB(Down, Hi, Lo);
    case 2:
        return RGB(Lo, Hi, Up);
    case 3:
        return RGB(Lo, Down, Hi);
    case 4:
        return RGB(Up, Lo, Hi);
    default:
        return RGB(Hi, Lo, Down);
    }
}

// What a colour of the paint becomes under the mix mode: its lowest bits flipped to darken,
// as for plain paint; never the outline's pure black to cover or lighten.
TColor ForMode(TColor C, TPaintMixMode Mode) {
    C &= 0xFFFFFF;
    if (Mode == mmDarken)
        return C ^ 0x010101;
    return C == clBlack ? 1 : C;
}

bool StencilSet(const std::uint8_t* Bits, int X) {
    return Bits && (Bits[X >> 3] & (0x80 >> (X & 7)));
}

} // namespace

TMagicInk TMagicInk::ForFill(TMagicPaint Paint, TColor Color, TColor EndColor, TPaintMixMode Mode,
                             const TRect& Area, TPoint Seed) {
    TMagicInk Ink = ForStroke(Paint, Color, EndColor, Mode, Seed);
    Ink.FArea = Area;
    if (Paint == TMagicPaint::Rainbow || Paint == TMagicPaint::Gradient) {
        // Across the area once: the rainbow from red to violet corner to corner, the
        // gradient from the paint colour at the top to the far colour at the bottom.
        Ink.FShape = TShape::AcrossArea;
        Ink.FDiagonal = Paint == TMagicPaint::Rainbow;
        Ink.SetAcross();
        for (int I = 0; I < 256; ++I)
            Ink.FColors[std::size_t(I)] =
                ForMode(Paint == TMagicPaint::Rainbow ? Hue(0.8 * I / 255.0)
                                                      : Lerp(Color, EndColor, I / 255.0),
                        Mode);
    }
    return Ink;
}

TMagicInk TMagicInk::ForStroke(TMagicPaint Paint, TColor Color, TColor EndColor, TPaintMixMode Mode,
                               TPoint Start) {
    TMagicInk Ink;
    Ink.FPaint = Paint;
    Ink.FMode = Mode;
    Ink.FFrom = Start;
    if (Paint == TMagicPaint::Rainbow || Paint == TMagicPaint::Gradient) {
        // Along the stroke, round and round: every hue, or the paint colour to the far
        // colour and back.
        Ink.FShape = TShape::AlongStroke;
        for (int I = 0; I < 256; ++I) {
            const double T = I < 128 ? I / 128.0 : (256 - I) / 128.0;
            Ink.FColors[std::size_t(I)] = ForMode(
                Paint == TMagicPaint::Rainbow ? Hue(I / 256.0) : Lerp(Color, EndColor, T), Mode);
        }
        return Ink;
    }
    Ink.FShape = TShape::Tile;
    Ink.FTile = TileOf(Paint);
    Ink.FColors[shColor] = ForMode(Color, Mode);
    Ink.FColors[shLight] = ForMode(Lerp(Color, clWhite, 0.55), Mode);
    Ink.FColors[shWhite] = ForMode(clWhite, Mode);
    Ink.FColors[shDeep] = ForMode(Lerp(Color, clBlack, 0.4), Mode);
    // Glitter sparkles differently for every start point; the crayon's grain and the
    // patterns sit on the paper, so neighbouring strokes and fills line up.
    if (Paint == TMagicPaint::Glitter) {
        const std::uint32_t H = Hash(Start.x, Start.y, 0x5EED);
        Ink.FTileX = int(H & TileMask);
        Ink.FTileY = int((H >> 8) & TileMask);
    }
    return Ink;
}

// Fixed point with this many fraction bits, so that the spans and the per-pixel colour give
// the same stop whatever the compiler makes of floating point.
constexpr int StopBits = 24;

// Points far off any picture (a pointer dragged away) are brought within this distance, so
// the fixed-point products stay far inside 64 bits; beyond it nothing is painted anyway.
constexpr int FarOff = 1 << 20;

void TMagicInk::BeginSegment(TPoint A, TPoint B) {
    for (TPoint* P : {&A, &B})
        *P = TPoint{std::clamp(P->x, -FarOff, FarOff), std::clamp(P->y, -FarOff, FarOff)};
    FFrom = A;
    FDX = (long long)B.x - A.x;
    FDY = (long long)B.y - A.y;
    FLength2 = FDX * FDX + FDY * FDY;
    const double Segment = std::sqrt(double(FLength2));
    constexpr double StopsPerPixel = 256.0 / RainbowStrokePeriod;
    FBeforeStops = std::llround(FLength * StopsPerPixel * (1 << StopBits));
    FStopsPerStep = FLength2 > 0
                        ? std::llround(Segment / double(FLength2) * StopsPerPixel * (1 << StopBits))
                        : 0;
    FLength += Segment;
}

void TMagicInk::SetAcross() {
    const long long Span =
        FDiagonal ? (long long)FArea.Width() + FArea.Height() - 2 : (long long)FArea.Height() - 1;
    FStopsPerStep =
        Span > 0 ? ((255LL << StopBits) + Span - 1) / Span : 0; // the far end reaches 255
}

// The stop of a running paint at the pixel: across the area from its corner or its top, or
// along the stroke, the pixel's place projected onto the segment and clamped to its ends.
int TMagicInk::StopAt(int X, int Y) const {
    if (FShape == TShape::AcrossArea) {
        const long long From =
            FDiagonal ? (long long)X - FArea.Left + Y - FArea.Top : (long long)Y - FArea.Top;
        return int(std::clamp<long long>((From * FStopsPerStep) >> StopBits, 0, 255));
    }
    const long long Projected =
        std::clamp<long long>((X - FFrom.x) * FDX + (Y - FFrom.y) * FDY, 0, FLength2);
    return int(((FBeforeStops + Projected * FStopsPerStep) >> StopBits) & 255);
}

TColor TMagicInk::ColorAt(int X, int Y) const {
    if (FPaint == TMagicPaint::None)
        return clNone;
    if (FShape == TShape::Tile) {
        const std::uint8_t Shade = FTile[std::size_t((Y + FTileY) & TileMask) * TileSize +
                                         std::size_t((X + FTileX) & TileMask)];
        return Shade == shKeep ? clNone : FColors[Shade];
    }
    return FColors[std::size_t(StopAt(X, Y))];
}

namespace {

template <TPaintMixMode Mode> void Put(std::uint8_t* P, TColor C) {
    const auto B = std::uint8_t(C >> 16), G = std::uint8_t(C >> 8), R = std::uint8_t(C);
    if constexpr (Mode == mmOver) {
        P[0] = B, P[1] = G, P[2] = R;
    } else if constexpr (Mode == mmDarken) {
        P[0] &= B, P[1] &= G, P[2] &= R;
    } else {
        P[0] |= B, P[1] |= G, P[2] |= R;
    }
}

// Every pixel of the row whose stencil bit is 0 (all without a stencil) takes the colour
// Pick gives, or keeps its own where Pick gives none.
template <TPaintMixMode Mode, bool Stenciled, class FPick>
void PaintRun(std::uint8_t* P, int Left, int Right, const std::uint8_t* Bits, FPick Pick) {
    for (int X = Left; X < Right; ++X, P += 3) {
        if constexpr (Stenciled)
            if (StencilSet(Bits, X))
                continue;
        TColor C;
        if (Pick(X, C))
            Put<Mode>(P, C);
    }
}

template <class FPick>
void PaintRunIn(TPaintMixMode Mode, std::uint8_t* P, int Left, int Right, const std::uint8_t* Bits,
                FPick Pick) {
    switch (Mode) {
    case mmDarken:
        return Bits ? PaintRun<mmDarken, true>(P, Left, Right, Bits, Pick)
                    : PaintRun<mmDarken, false>(P, Left, Right, Bits, Pick);
    case mmLighten:
        return Bits ? PaintRun<mmLighten, true>(P, Left, Right, Bits, Pick)
                    : PaintRun<mmLighten, false>(P, Left, Right, Bits, Pick);
    default:
        return Bits ? PaintRun<mmOver, true>(P, Left, Right, Bits, Pick)
                    : PaintRun<mmOver, false>(P, Left, Right, Bits, Pick);
    }
}

// A tile paint's row without a branch on the shade (the crayon's grain is too irregular for
// one): a pixel the tile keeps combines with a colour that leaves it as it is.
template <TPaintMixMode Mode, bool Stenciled>
void PaintTileRun(std::uint8_t* P, int Left, int Right, const std::uint8_t* Bits,
                  const std::uint8_t* Shades, int TileX, const std::array<TColor, 256>& Colors) {
    // Per shade, in the bytes' order (blue, green, red): the paint, and what of the old pixel
    // stays.
    std::uint32_t Paint[5], Keep[5];
    for (int S = 0; S < 5; ++S) {
        const TColor C = Colors[std::size_t(S)];
        Keep[S] = S == shKeep ? 0xFFFFFFu : 0u;
        Paint[S] = S == shKeep ? 0u : (C >> 16 & 0xFF) | (C & 0xFF00) | (C & 0xFF) << 16;
    }
    for (int X = Left; X < Right; ++X, P += 3) {
        if constexpr (Stenciled)
            if (StencilSet(Bits, X))
                continue;
        const std::uint8_t S = Shades[(X + TileX) & TileMask] & 7;
        const std::uint32_t Old =
            std::uint32_t(P[0]) | std::uint32_t(P[1]) << 8 | std::uint32_t(P[2]) << 16;
        std::uint32_t New;
        if constexpr (Mode == mmOver)
            New = (Old & Keep[S]) | Paint[S];
        else if constexpr (Mode == mmDarken)
            New = Old & (Paint[S] | Keep[S]);
        else
            New = Old | Paint[S];
        P[0] = std::uint8_t(New), P[1] = std::uint8_t(New >> 8), P[2] = std::uint8_t(New >> 16);
    }
}

template <TPaintMixMode Mode>
void PaintTileRunIn(std::uint8_t* P, int Left, int Right, const std::uint8_t* Bits,
                    const std::uint8_t* Shades, int TileX, const std::array<TColor, 256>& Colors) {
    if (Bits)
        PaintTileRun<Mode, true>(P, Left, Right, Bits, Shades, TileX, Colors);
    else
        PaintTileRun<Mode, false>(P, Left, Right, Bits, Shades, TileX, Colors);
}

} // namespace

void TMagicInk::PaintRow(std::uint8_t* Row, int Y, int Left, int Right,
                         const std::uint8_t* Bits) const {
    std::uint8_t* P = Row + 3 * Left;
    const auto& Colors = FColors;
    if (FShape == TShape::Tile) {
        const std::uint8_t* Shades = FTile + std::size_t((Y + FTileY) & TileMask) * TileSize;
        switch (FMode) {
        case mmDarken:
            return PaintTileRunIn<mmDarken>(P, Left, Right, Bits, Shades, FTileX, Colors);
        case mmLighten:
            return PaintTileRunIn<mmLighten>(P, Left, Right, Bits, Shades, FTileX, Colors);
        default:
            return PaintTileRunIn<mmOver>(P, Left, Right, Bits, Shades, FTileX, Colors);
        }
    }
    if (FShape == TShape::AcrossArea) {
        PaintRunIn(FMode, P, Left, Right, Bits, [this, Y, &Colors](int X, TColor& C) {
            C = Colors[std::size_t(StopAt(X, Y))];
            return true;
        });
        return;
    }
    // Along the stroke the projection grows by the segment's X step from pixel to pixel.
    const long long RowStart = (Left - FFrom.x) * FDX + (Y - FFrom.y) * FDY;
    const long long DX = FDX, Length2 = FLength2, Before = FBeforeStops, PerStep = FStopsPerStep;
    PaintRunIn(FMode, P, Left, Right, Bits, [=, &Colors](int X, TColor& C) {
        const long long Projected = std::clamp<long long>(RowStart + (X - Left) * DX, 0, Length2);
        C = Colors[std::size_t(((Before + Projected * PerStep) >> StopBits) & 255)];
        return true;
    });
}

void TMagicInk::PaintSpans(TBitmap& Image, const TSpans& Spans, const TMonoBitmap* Stencil) const {
    if (FPaint == TMagicPaint::None)
        return;
    for (const TSpan& S : Spans)
        PaintRow(Image.Row(S.Y), S.Y, S.Left, S.Right, Stencil ? Stencil->Row(S.Y) : nullptr);
}
