// A control without a window of its own: it paints into a pixel view, takes pointer events
// in its own coordinates and asks its host for repaints and pointer capture.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"

#include <functional>

class TWindowlessControl {
public:
    virtual ~TWindowlessControl() = default;

    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    TRect BoundsRect() const { return FBounds; } // in the parent's coordinates
    TRect ClientRect() const { return TRect{0, 0, Width(), Height()}; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    void SetPosition(int ALeft, int ATop) { SetBounds(ALeft, ATop, Width(), Height()); }
    void SetSize(int AWidth, int AHeight) { SetBounds(Left(), Top(), AWidth, AHeight); }

    // Paints the part of the control that View.Area covers (control coordinates).
    virtual void Paint(const TPixelView32& View) = 0;
    // True when Paint writes every pixel of the area, opaque: the host then neither clears
    // the view first nor blends it with what lies beneath.
    virtual bool Opaque() const { return false; }
    // On a screen of Ratio device pixels per control pixel: paints View.Area given in device
    // pixels, when the control has more to show there than its control pixels enlarged.
    // False leaves it to Paint.
    virtual bool PaintDevicePixels(const TPixelView32& View, int Ratio) {
        (void)View;
        (void)Ratio;
        return false;
    }

    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

    // Raised before the control's own handling, with control coordinates.
    std::function<void(TWindowlessControl*, TMouseButton, TShiftState, int, int)> OnMouseDown;
    std::function<void(TWindowlessControl*, TShiftState, int, int)> OnMouseMove;
    std::function<void(TWindowlessControl*, TMouseButton, TShiftState, int, int)> OnMouseUp;

    // Set by the host.
    std::function<void(const TRect&)> OnRequestRepaint; // control coordinates
    std::function<void(bool)> OnCapturePointer;
    std::function<void()> OnBoundsChanged;

    // Id in the platform's cursor table shown over the control; 0 is the default arrow.
    int CursorId = 0;

protected:
    // A control that keeps drawn pixels between repaints learns here what went stale.
    virtual void Invalidate(const TRect& R);
    void InvalidateAll() { Invalidate(ClientRect()); }
    void SetCapture(bool Capture);

private:
    TRect FBounds;
};
