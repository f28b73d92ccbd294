// The canvas's tools: fill, the two brushes, marker, eraser, dropper and tap, the mix
// modes, the magic paints the fill and the brushes lay down, and the tool setters.
#include "painting/PainterU.h"

#include "painting/StrokeChangeU.h"
#include "painting/ToolTableU.h"

#include <algorithm>
#include <climits>
#include <utility>

// ---- Setters -----------------------------------------------------------------------------

void TPainter::SetBrushSize(int Value) {
    FBrushSize = std::max(Value, 1);
    FitBrushToPicture();
    UpdateTools();
}

// A disc whose radius is the picture's width plus its height covers the picture from any
// point of it, so a larger one paints the same: sizes are cut there, and a huge size (a
// theme's, say) costs no more time or memory than the picture itself.
int TPainter::SizeWithinPicture(int Size) const {
    const long long Limit = 2LL * ((long long)FPictureWidth + FPictureHeight) + 1;
    return int(std::clamp<long long>(Size, 1, Limit));
}

void TPainter::FitBrushToPicture() {
    FBrushRadius = SizeWithinPicture(FBrushSize) / 2;
    const TRect Disc{-FBrushRadius, -FBrushRadius, FBrushRadius + 1, FBrushRadius + 1};
    FBrushDisc.clear();
    AddEllipseSpans(FBrushDisc, Disc, Disc);
}

void TPainter::SetSticker(TStickerArt Art) {
    FStickerArt = std::move(Art);
    FFittedSticker = {};
}

void TPainter::SetStickerSize(int Value) {
    Value = std::max(Value, 1);
    if (Value != FStickerSize)
        FFittedSticker = {};
    FStickerSize = Value;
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

// The disc inscribed in BrushRect(P), clipped to the picture: the brush's own shape moved
// to P, so that no segment works it out again.
void TPainter::AddBrushDisc(TSpans& Spans, TPoint P) const {
    for (const TSpan& S : FBrushDisc) {
        const long long Y = (long long)P.y + S.Y;
        const long long Left = std::max<long long>((long long)P.x + S.Left, 0);
        const long long Right = std::min<long long>((long long)P.x + S.Right, FPictureWidth);
        if (Y >= 0 && Y < FPictureHeight && Left < Right)
            Spans.push_back(TSpan{int(Y), int(Left), int(Right)});
    }
}

void TPainter::RaiseClickAt(TPoint P) {
    if (OnClickAt)
        OnClickAt(this, P);
}

// ---- Press -------------------------------------------------------------------------------

void TPainter::ToolDown(TPoint P) {
    switch (ToolTraits(FPaintMode).Press) {
    case TToolPress::Fill:
        if (FillAt(P))
            RaiseClickAt(P);
        break;
    case TToolPress::Stroke:
        BeginStroke(P);
        RaiseClickAt(P);
        break;
    case TToolPress::MaskedStroke:
        if (!FLayers.Mask().Bit(P.x, P.y)) // outline, or off the picture
            break;
        // The area of the press becomes 0 in the region mask, beside the outline.
        FRegionMask = FLayers.Mask();
        FloodFillMono(FRegionMask, P, false);
        BeginStroke(P);
        RaiseClickAt(P);
        break;
    case TToolPress::Stamp:
        if (StampAt(P))
            RaiseClickAt(P);
        break;
    case TToolPress::Pick:
    case TToolPress::Restore:
        // The owner acts on the press; off the picture there is nothing.
        if (PictureRect().Contains(P))
            RaiseClickAt(P);
        break;
    }
}

bool TPainter::FillAt(TPoint P) {
    // Outline, and any point off the picture, takes no paint and records nothing.
    if (!FLayers.Mask().Bit(P.x, P.y))
        return false;
    PushHistory();
    TLayerChange Change(FLayers);
    if (FMagicPaint == TMagicPaint::None)
        FillPlainAsFound(Change, P);
    else { // a magic paint spreads over the whole region, so it waits for all of it
        FindBorderRegion(FLayers.Color(), P, clBlack, FFillSpans);
        TMagicInk::ForFill(FMagicPaint, FPaintColor, FMagicEndColor, FMixMode,
                           SpansBounds(FFillSpans), P)
            .PaintSpans(Change.Spans(FFillSpans).Color, FFillSpans, nullptr);
    }
    InvalidatePicture(SpansBounds(FFillSpans));
    return true;
}

// The spans are saved and painted a few rows after they are found, while those rows are still
// in the cache: a large fill reads the picture from memory once, not three times.
void TPainter::FillPlainAsFound(TLayerChange& Change, TPoint P) {
    constexpr int BatchPixels = 16384;
    std::size_t Done = 0;
    int Pending = 0;
    auto SaveAndPaint = [&] {
        const std::span<const TSpan> Found(FFillSpans.data() + Done, FFillSpans.size() - Done);
        PaintSpans(Change.Spans(Found).Color, Found, FMixColor, FMixMode);
        Done = FFillSpans.size();
        Pending = 0;
    };
    FindBorderRegion(FLayers.Color(), P, clBlack, FFillSpans, [&](const TSpan& Span) {
        Pending += Span.Right - Span.Left;
        if (Pending >= BatchPixels)
            SaveAndPaint();
    });
    if (Done < FFillSpans.size())
        SaveAndPaint();
    Change.GiveBackSpareRoom();
}

bool TPainter::StampAt(TPoint P) {
    if (FStickerArt.Empty() || !PictureRect().Contains(P))
        return false;
    if (FFittedSticker.Empty())
        FFittedSticker = FitSticker(FStickerArt, SizeWithinPicture(FStickerSize));
    const TRect Area = IntersectRect(StickerRect(FFittedSticker, P), PictureRect());
    PushHistory();
    TLayerChange Change(FLayers);
    const TLayerChange::TWritable Layers = Change.Rect(Area);
    StampSticker(Layers.Color, Layers.Mask, FFittedSticker, P);
    InvalidatePicture(Area);
    return true;
}

// ---- Strokes -----------------------------------------------------------------------------

void TPainter::BeginStroke(TPoint P) {
    SetCapture(true);
    FDrawing = true;
    FLastPoint = P;
    FStrokeInk = TMagicInk::ForStroke(FMagicPaint, FPaintColor, FMagicEndColor, FMixMode, P);
    PushHistory();
    FSegmentInk = {}; // the new stroke's first disc is painted afresh
    StrokeTo(P);
}

void TPainter::StrokeTo(TPoint P) {
    // The disc at the last point holds what this segment paints there when the previous
    // segment of this stroke painted it with the same ink and nothing wrote the layers since:
    // painting over, darker or lighter twice gives what painting once gave.
    TSegmentInk Ink;
    Ink.Writes = FLayers.Writes();
    Ink.Color = FMixColor;
    Ink.Mode = FMixMode;
    Ink.Tool = FPaintMode;
    Ink.Radius = FBrushRadius;
    Ink.Plain = FStrokeInk.Paint() == TMagicPaint::None;
    const bool Repaints = Ink.Plain && P != FLastPoint && Ink == FSegmentInk;
    const TPoint From = FLastPoint;
    TRect Dirty = BrushRect(P);
    if (P != FLastPoint)
        Dirty = UnionRect(Dirty, BrushRect(FLastPoint));
    Dirty = IntersectRect(Dirty, PictureRect());
    TLayerChange Change(FLayers);
    const TLayerChange::TWritable Layers = Change.Rect(Dirty); // the segment lies inside Dirty

    // The segment: a line from the last point, then the disc at P.
    FStrokeSpans.clear();
    if (P != FLastPoint)
        AddLineSpans(FStrokeSpans, FLastPoint, P, SizeWithinPicture(FBrushSize), PictureRect());
    const std::size_t LineSpans = FStrokeSpans.size();
    AddBrushDisc(FStrokeSpans, P);

    const TToolTraits& Tool = ToolTraits(FPaintMode);
    switch (Tool.Ink) {
    case TToolInk::Paint:
        if (FStrokeInk.Paint() != TMagicPaint::None) {
            // The disc lies mostly inside the line: a magic paint works each pixel out once.
            JoinSpansInto(FStrokeSpans, LineSpans);
            FStrokeInk.BeginSegment(FLastPoint, P);
            FStrokeInk.PaintSpans(Layers.Color, FStrokeSpans,
                                  Tool.Press == TToolPress::MaskedStroke ? &FRegionMask : nullptr);
        } else if (Tool.Press == TToolPress::MaskedStroke)
            PaintSpans(Layers.Color, FStrokeSpans, FMixColor, FMixMode, FRegionMask);
        else
            PaintSpans(Layers.Color, FStrokeSpans, FMixColor, FMixMode);
        break;
    case TToolInk::Outline:
        PaintSpans(Layers.Mask, FStrokeSpans, false);
        break;
    case TToolInk::Erase: // rubs back to white whatever the mix mode
        PaintSpans(Layers.Mask, FStrokeSpans, true);
        PaintSpans(Layers.Color, FStrokeSpans, clWhite, mmOver);
        break;
    case TToolInk::None:
        break;
    }
    FLastPoint = P;

    FSegmentInk = Ink;
    FSegmentInk.Writes = FLayers.Writes();
    if (Dirty.IsEmpty())
        return;
    // Outline stays black wherever the stroke passed. The reduced view works out again only
    // what that and the paint may have changed.
    if (Reduced()) {
        BlackenSegmentOutline(Dirty, FStrokeSpans, Repaints ? &FBrushDisc : nullptr, From,
                              Layers.Color, Layers.Mask, FSegmentRows);
        InvalidatePictureRows(Dirty, FSegmentRows);
        return;
    }
    BitBlt(Layers.Color, Dirty.Left, Dirty.Top, Dirty.Width(), Dirty.Height(), Layers.Mask,
           Dirty.Left, Dirty.Top, TRasterOp::SrcAnd);
    InvalidatePicture(Dirty);
}

void TPainter::EndStroke() {
    SetCapture(false);
    FDrawing = false;
}
