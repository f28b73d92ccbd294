// Rendering the colour layer into a 32-bit view, enlarged by pixel replication or reduced.
// Only the view's own area is produced; rows that repeat a layer row are copied, not
// rendered again.
#include "painting/PainterU.h"

#include "painting/PixelRowsU.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t OpaqueBlack = 0xFF000000;

inline std::uint32_t Opaque(const std::uint8_t* Bgr) {
    return 0xFF000000u | (std::uint32_t(Bgr[2]) << 16) | (std::uint32_t(Bgr[1]) << 8) | Bgr[0];
}

// Control pixels Left to Right - 1 of one row, each showing layer pixel X div Scale.
template <int FixedScale>
void RenderRow(std::uint32_t* Out, const std::uint8_t* Layer, int Left, int Right,
               int RuntimeScale) {
    const int S = FixedScale > 0 ? FixedScale : RuntimeScale;
    int X = Left;
    // A partly visible first layer pixel.
    const int Head = std::min(Right, (X / S + 1) * S);
    if (X % S != 0) {
        const std::uint32_t V = Opaque(Layer + 3 * (X / S));
        for (; X < Head; ++X)
            *Out++ = V;
    }
    for (; X + S <= Right; X += S) {
        const std::uint32_t V = Opaque(Layer + 3 * (X / S));
        for (int I = 0; I < S; ++I)
            *Out++ = V;
    }
    if (X < Right) {
        const std::uint32_t V = Opaque(Layer + 3 * (X / S));
        for (; X < Right; ++X)
            *Out++ = V;
    }
}

void RenderRowAnyScale(std::uint32_t* Out, const std::uint8_t* Layer, int Left, int Right,
                       int Scale) {
    switch (Scale) {
    case 1:
        ConvertPixelRow(Out, Layer + 3 * Left, Right - Left);
        break;
    case 2:
        RenderRow<2>(Out, Layer, Left, Right, 2);
        break;
    case 4:
        RenderRow<4>(Out, Layer, Left, Right, 4);
        break;
    case 8:
        RenderRow<8>(Out, Layer, Left, Right, 8);
        break;
    default:
        RenderRow<0>(Out, Layer, Left, Right, Scale);
        break;
    }
}

} // namespace

void TPainter::Paint(const TPixelView32& View) {
    const TRect Area = IntersectRect(View.Area, ClientRect());
    if (Area.IsEmpty())
        return;

    if (FPictureWidth <= 0) { // no picture: a white box in a one-pixel black frame
        const TRect Inner{1, 1, Width() - 1, Height() - 1};
        for (int Y = Area.Top; Y < Area.Bottom; ++Y)
            for (int X = Area.Left; X < Area.Right; ++X)
                *View.At(X, Y) = Inner.Contains({X, Y}) ? OpaqueWhite : OpaqueBlack;
        return;
    }

    const TRect Shown = IntersectRect(Area, TRect{0, 0, FScaledWidth, FScaledHeight});
    if (Reduced()) {
        PaintKept(FReducedView, View, Area, FLayers.Color(), FLayers.Mask());
        return;
    }
    if (Enlarged()) {
        PaintEnlarged(FEnlargedView, View, Area);
        return;
    }
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        std::uint32_t* Out = View.At(Area.Left, Y);
        if (Y < Shown.Top || Y >= Shown.Bottom) {
            std::fill(Out, Out + Area.Width(), OpaqueWhite);
            continue;
        }
        std::fill(Out, Out + (Shown.Left - Area.Left), OpaqueWhite);
        std::uint32_t* Picture = View.At(Shown.Left, Y);
        if (Y > Shown.Top && (Y - 1) / FScale == Y / FScale)
            std::memcpy(Picture, View.At(Shown.Left, Y - 1),
                        std::size_t(Shown.Width()) * sizeof(std::uint32_t));
        else
            RenderRowAnyScale(Picture, FLayers.Color().Row(Y / FScale), Shown.Left, Shown.Right,
                              FScale);
        std::fill(Picture + Shown.Width(), Out + Area.Width(), OpaqueWhite);
    }
}

// Below natural size the kept reduced pixels are brought up to date and copied; white where
// the view does not reach.
void TPainter::PaintKept(TReducedView& Kept, const TPixelView32& View, const TRect& Area,
                         const TBitmap& Color, const TMonoBitmap& Mask) {
    const TRect Shown = IntersectRect(Area, TRect{0, 0, Kept.Width(), Kept.Height()});
    Kept.Show(Shown, Color, Mask, View);
    FillOutsideWhite(View, Area, Shown);
}

bool TPainter::PaintDevicePixels(const TPixelView32& View, int Ratio) {
    if (PaintDeviceEnlarged(View, Ratio))
        return true;
    if (!Reduced() || Ratio <= 1 || FPictureWidth <= 0)
        return false;
    const TReduction Device{FReduction.Num * Ratio, FReduction.Den};
    if (Device.Num >= Device.Den) // as large as the picture or more: enlarging loses nothing
        return false;
    if (FDeviceView.Reduction() != Device || FDeviceView.Width() == 0)
        FDeviceView.Reset(FPictureWidth, FPictureHeight, Device);
    const TRect Area = IntersectRect(View.Area, TRect{0, 0, Width() * Ratio, Height() * Ratio});
    if (!Area.IsEmpty())
        PaintKept(FDeviceView, View, Area, FLayers.Color(), FLayers.Mask());
    return true;
}
