// The canvas's tools: fill, the two brushes, marker, eraser, dropper and tap, the mix
// modes and the tool setters.
#include "painting/PainterU.h"

#include <algorithm>
#include <climits>

// ---- Setters -----------------------------------------------------------------------------

void TPainter::SetBrushSize(int Value) {
    FBrushSize = std::max(Value, 1);
    FBrushRadius = FBrushSize / 2;
    UpdateTools();
}

void TPainter::SetPaintColor(TColor Value) {
    TColor C = ResolveColor(Value) & 0xFFFFFF;
    if (C == clBlack) // black is the outline colour at which fills stop
        C = 1;
    FPaintColor = C;
    if (OnSetPaintColor)
        OnSetPaintColor(this, FPaintColor);
    UpdateTools();
}

void TPainter::SetPaintMode(TPaintMode Value) {
    FPaintMode = Value;
    if (OnSetPaintMode)
        OnSetPaintMode(this, FPaintMode);
    if (FDrawing) { // a stroke cut short by a change of tool draws no further
        FDrawing = false;
        SetCapture(false);
    }
}

void TPainter::SetMixMode(TPaintMixMode Value) {
    FMixMode = Value;
    UpdateTools();
}

// The paint tools' colour: under darkening, PaintColor with the lowest bit of each channel
// inverted; otherwise PaintColor itself.
void TPainter::UpdateTools() {
    FMixColor = FMixMode == mmDarken ? (FPaintColor ^ 0x010101) : FPaintColor;
}

TRect TPainter::BrushRect(TPoint P) const {
    auto Clamp = [](long long V) { return int(std::clamp<long long>(V, INT_MIN, INT_MAX)); };
    const long long R = FBrushRadius;
    return TRect{Clamp(P.x - R), Clamp(P.y - R), Clamp(P.x + R + 1), Clamp(P.y + R + 1)};
}

void TPainter::RaiseClickAt(TPoint P) {
    if (OnClickAt)
        OnClickAt(this, P);
}

// ---- Press -------------------------------------------------------------------------------

void TPainter::ToolDown(TPoint P) {
    switch (FPaintMode) {
    case pmFill:
        if (FillAt(P))
            RaiseClickAt(P);
        break;
    case pmBrush:
    case pmMarker:
    case pmEraser:
        BeginStroke(P);
        RaiseClickAt(P);
        break;
    case pmMBrush:
        if (!FLineMask.Bit(P.x, P.y)) // outline, or off the picture
            break;
        // The area of the press becomes 0 in the region mask, beside the outline.
        FRegionMask = FLineMask;
        FloodFillMono(FRegionMask, P, false);
        BeginStroke(P);
        RaiseClickAt(P);
        break;
    default: // dropper, tap: the owner acts on the press; off the picture there is nothing
        if (PictureRect().Contains(P))
            RaiseClickAt(P);
        break;
    }
}

bool TPainter::FillAt(TPoint P) {
    // Outline, and any point off the picture, takes no paint and records nothing.
    if (!FLineMask.Bit(P.x, P.y))
        return false;
    PushHistory();
    FloodFillBorder(FColorLayer, P, clBlack, FMixColor, FMixMode);
    InvalidateAll();
    return true;
}

// ---- Strokes -----------------------------------------------------------------------------

void TPainter::BeginStroke(TPoint P) {
    SetCapture(true);
    FDrawing = true;
    FLastPoint = P;
    PushHistory();
    StrokeTo(P);
}

void TPainter::StrokeTo(TPoint P) {
    TRect Dirty = BrushRect(P);
    if (P != FLastPoint)
        Dirty = UnionRect(Dirty, BrushRect(FLastPoint));
    Dirty = IntersectRect(Dirty, PictureRect());

    // The segment: a line from the last point, then the disc at P.
    FStrokeSpans.clear();
    if (P != FLastPoint)
        AddLineSpans(FStrokeSpans, FLastPoint, P, FBrushSize, PictureRect());
    AddEllipseSpans(FStrokeSpans, BrushRect(P), PictureRect());

    switch (FPaintMode) {
    case pmBrush:
        PaintSpans(FColorLayer, FStrokeSpans, FMixColor, FMixMode);
        break;
    case pmMBrush:
        PaintSpans(FColorLayer, FStrokeSpans, FMixColor, FMixMode, FRegionMask);
        break;
    case pmMarker:
        PaintSpans(FLineMask, FStrokeSpans, false);
        break;
    case pmEraser: // rubs back to white whatever the mix mode
        PaintSpans(FLineMask, FStrokeSpans, true);
        PaintSpans(FColorLayer, FStrokeSpans, clWhite, mmOver);
        break;
    default:
        break;
    }
    FLastPoint = P;

    if (Dirty.IsEmpty())
        return;
    // Outline stays black wherever the stroke passed.
    BitBlt(FColorLayer, Dirty.Left, Dirty.Top, Dirty.Width(), Dirty.Height(), FLineMask, Dirty.Left,
           Dirty.Top, TRasterOp::SrcAnd);
    Invalidate(PictureToControl(Dirty));
}

void TPainter::EndStroke() {
    SetCapture(false);
    FDrawing = false;
}
