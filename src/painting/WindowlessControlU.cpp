// Bounds, event forwarding and host requests of a windowless control.
#include "painting/WindowlessControlU.h"

// Turns calls on the control into optional callbacks, each tested first, so a control with no host
// or handlers attached does nothing. Bounds are stored before OnBoundsChanged runs, so its handler
// reads the new ones, and setting equal bounds raises nothing.
void TWindowlessControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TRect NewBounds{ALeft, ATop, ALeft + AWidth, ATop + AHeight};
    if (NewBounds == FBounds)
        return;
    FBounds = NewBounds;
    if (OnBoundsChanged)
        OnBoundsChanged();
}

void TWindowlessControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TWindowlessControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TWindowlessControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TWindowlessControl::Invalidate(const TRect& R) {
    // Requests are cut to the client area, so a rectangle wholly outside it never reaches the
    // host.
    TRect Clipped = IntersectRect(R, ClientRect());
    if (!Clipped.IsEmpty() && OnRequestRepaint)
        OnRequestRepaint(Clipped);
}

void TWindowlessControl::SetCapture(bool Capture) {
    if (OnCapturePointer)
        OnCapturePointer(Capture);
}
