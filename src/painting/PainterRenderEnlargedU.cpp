// Rendering the colour layer enlarged between whole steps, on the screen's pixels and on a
// HiDPI screen's device pixels.
#include "painting/PainterU.h"

#include <algorithm>
#include <numeric>

// White where the view does not reach.
void TPainter::PaintEnlarged(TEnlargedView& Enlarged, const TPixelView32& View,
                             const TRect& Area) const {
    const TRect Shown = IntersectRect(Area, TRect{0, 0, Enlarged.Width(), Enlarged.Height()});
    Enlarged.Render(Shown, FLayers.Color(), View);
    FillOutsideWhite(View, Area, Shown);
}

// A view that is not a whole step, shown at Ratio device pixels per view pixel as large as
// the picture or more, is enlarged once for the device pixels instead of twice. A whole step
// enlarged again by the screen shows the same pixels, so it is left to the screen.
bool TPainter::PaintDeviceEnlarged(const TPixelView32& View, int Ratio) {
    if (Ratio <= 1 || FPictureWidth <= 0 || (!Reduced() && !Enlarged()))
        return false;
    const TViewRatio Own = ViewRatio();
    if (static_cast<long long>(Own.Num) * Ratio < Own.Den) // still a reduction
        return false;
    const int Common = std::gcd(Own.Num * Ratio, Own.Den);
    const TViewRatio Device{Own.Num * Ratio / Common, Own.Den / Common};
    if (FDeviceEnlarged.Ratio() != Device || FDeviceEnlarged.Width() == 0)
        FDeviceEnlarged.Reset(FPictureWidth, FPictureHeight, Device);
    const TRect Area = IntersectRect(View.Area, TRect{0, 0, Width() * Ratio, Height() * Ratio});
    if (!Area.IsEmpty())
        PaintEnlarged(FDeviceEnlarged, View, Area);
    return true;
}
