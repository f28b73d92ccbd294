// The canvas's construction, picture installation, zoom and pointer handling.
#include "painting/PainterU.h"

#include "painting/ToolTableU.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Zoom beyond this would overflow the control's size; the paint screen stays within 1..8.
constexpr int MaxScale = 256;

} // namespace

TPainter::TPainter() {
    SetBrushSize(12);
}

void TPainter::SetAutoSize(bool Value) {
    FAutoSize = Value;
    UpdateScaledSize();
}

void TPainter::SetScale(int Value) {
    FScale = std::clamp(Value, 1, MaxScale); // the pointer mapping divides by it
    FReduction = TReduction{};
    FEnlargement = TViewRatio{};
    UpdateScaledSize();
    InvalidateAll();
}

void TPainter::SetReduction(TReduction Value) {
    if (Value.Num <= 0 || Value.Num >= Value.Den) {
        SetScale(1);
        return;
    }
    FScale = 1;
    FReduction = Value;
    FEnlargement = TViewRatio{};
    UpdateScaledSize();
    InvalidateAll();
}

void TPainter::SetViewRatio(TViewRatio Value) {
    if (Value.Num <= 0 || Value.Den <= 0 || Value.Whole() ||
        static_cast<long long>(Value.Num) >= static_cast<long long>(MaxScale) * Value.Den) {
        SetScale(Value.Den > 0 ? Value.Num / Value.Den : 1);
        return;
    }
    if (Value.Below1()) {
        SetReduction(TReduction{Value.Num, Value.Den});
        return;
    }
    FScale = 1;
    FReduction = TReduction{};
    FEnlargement = Value;
    UpdateScaledSize();
    InvalidateAll();
}

TViewRatio TPainter::ViewRatio() const {
    if (Reduced())
        return TViewRatio{FReduction.Num, FReduction.Den};
    if (Enlarged())
        return FEnlargement;
    return TViewRatio{FScale, 1};
}

void TPainter::UpdateScaledSize() {
    FDeviceView.Clear(); // made again for the device pixels on the next HiDPI repaint
    FDeviceEnlarged.Clear();
    FEnlargedView.Clear();
    if (Enlarged()) {
        FReducedView.Clear();
        FEnlargedView.Reset(FPictureWidth, FPictureHeight, FEnlargement);
        FScaledWidth = FEnlargedView.Width();
        FScaledHeight = FEnlargedView.Height();
    } else if (Reduced()) {
        FReducedView.Reset(FPictureWidth, FPictureHeight, FReduction);
        FScaledWidth = FReducedView.Width();
        FScaledHeight = FReducedView.Height();
    } else {
        FReducedView.Clear();
        FScaledWidth = FPictureWidth * FScale;
        FScaledHeight = FPictureHeight * FScale;
    }
    if (FAutoSize && FPictureWidth > 0)
        SetSize(FScaledWidth, FScaledHeight);
}

TPoint TPainter::ControlToPicture(int X, int Y) const {
    if (Reduced())
        return FReducedView.ViewToPicture(X, Y);
    if (Enlarged())
        return FEnlargedView.ViewToPicture(X, Y);
    return TPoint{RoundDiv(X, FScale), RoundDiv(Y, FScale)};
}

TRect TPainter::PictureToControl(const TRect& R) const {
    if (Reduced())
        return FReducedView.PictureToView(R);
    if (Enlarged())
        return FEnlargedView.PictureToView(R);
    return TRect{R.Left * FScale, R.Top * FScale, R.Right * FScale, R.Bottom * FScale};
}

void TPainter::InvalidatePictureRows(const TRect& Box, const std::vector<TSpan>& ChangedRows) {
    if (!Reduced()) {
        InvalidatePicture(Box);
        return;
    }
    FReducedView.MarkStaleRows(ChangedRows);
    FDeviceView.MarkStaleRows(ChangedRows);
    TWindowlessControl::Invalidate(PictureToControl(Box));
}

void TPainter::Invalidate(const TRect& R) {
    if (Reduced()) {
        FReducedView.MarkStale(R);
        FDeviceView.MarkStale(FDeviceView.PictureToView(FReducedView.ViewToPictureRect(R)));
    }
    TWindowlessControl::Invalidate(R);
}

// ---- Pictures ----------------------------------------------------------------------------

namespace {

// Whites every pixel whose mask bit is set, skipping whole mask bytes of opaque pixels.
void PaintTransparentWhite(TBitmap& Image, const TMonoBitmap& Transparent) {
    const int Width = std::min(Image.Width(), Transparent.Width());
    const int Height = std::min(Image.Height(), Transparent.Height());
    for (int Y = 0; Y < Height; ++Y) {
        const std::uint8_t* Bits = Transparent.Row(Y);
        std::uint8_t* Row = Image.Row(Y);
        for (int Byte = 0; Byte * 8 < Width; ++Byte) {
            if (Bits[Byte] == 0)
                continue;
            for (int X = Byte * 8; X < std::min(Width, Byte * 8 + 8); ++X)
                if ((Bits[Byte] >> (7 - (X & 7))) & 1)
                    std::memset(Row + 3 * X, 0xFF, 3); // clWhite
        }
    }
}

// Copies a picture into To, in To's own memory when it is the same size; a smaller picture
// gets memory of its own size, so a large one's is given back.
void CopyPicture(TBitmap& To, const TBitmap& From) {
    if (&To != &From && To.Size() > From.Size())
        To = TBitmap();
    To = From;
}

// The heap keeps freed memory below its top for the process; after a large picture that is
// hundreds of megabytes, so it is handed back when the child turns to a smaller one.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void TPainter::LoadImage(const TGifImage& AImage, bool AAsPicture) {
    TBitmap& Kept = AAsPicture ? FBasePicture : FColorImage;
    CopyPicture(Kept, AImage.Pixels); // into the memory of the one before, when the same size
    if (AImage.HasTransparency)       // see-through parts of line art are blank paper
        PaintTransparentWhite(Kept, AImage.Transparency);
    LoadBitmap(Kept, AAsPicture);
}

void TPainter::LoadBitmap(const TBitmap& ABitmap, bool AAsPicture) {
    TLayerChange Change(FLayers);
    if (!AAsPicture) {
        const TLayerChange::TWritable Layers =
            Change.Rect(TRect{0, 0, ABitmap.Width(), ABitmap.Height()});
        BitBlt(Layers.Color, 0, 0, FPictureWidth, FPictureHeight, ABitmap, 0, 0,
               TRasterOp::SrcCopy);
        FReducedView.MarkStale(ClientRect()); // shown at the owner's next repaint
        FDeviceView.MarkStale(TRect{0, 0, FDeviceView.Width(), FDeviceView.Height()});
        return;
    }
    InstallLayers(Change.All(), ABitmap);
}

void TPainter::LoadBitmap(TBitmap&& ABitmap, bool AAsPicture) {
    if (ABitmap.Width() != FLayers.Width() || ABitmap.Height() != FLayers.Height()) {
        LoadBitmap(std::as_const(ABitmap), AAsPicture); // clipped or resized: copied
        return;
    }
    TLayerChange Change(FLayers);
    if (!AAsPicture) {
        std::swap(Change.Rect(TRect{0, 0, ABitmap.Width(), ABitmap.Height()}).Color, ABitmap);
        return;
    }
    const TLayerChange::TWritable Layers = Change.All();
    std::swap(Layers.Color, ABitmap);
    InstallLayers(Layers, Layers.Color); // copying the layer onto itself copies nothing
}

// Makes Picture the picture, in the layers' own memory where it is large enough; the tools
// and the mix mode stay.
void TPainter::InstallLayers(TLayerChange::TWritable Layers, const TBitmap& Picture) {
    const bool Smaller = std::size_t(Picture.Width()) * std::size_t(Picture.Height()) <
                         std::size_t(FPictureWidth) * std::size_t(FPictureHeight);
    CopyPicture(Layers.Color, Picture);
    ColorToMono(Layers.Color, Layers.Mask);
    if (FPictureWidth == Picture.Width() && FPictureHeight == Picture.Height()) {
        FRegionMask.Fill(true);
    } else {
        FPictureWidth = Picture.Width();
        FPictureHeight = Picture.Height();
        FRegionMask = TMonoBitmap(FPictureWidth, FPictureHeight, true);
        UpdateScaledSize();
        FitBrushToPicture();
    }
    if (Smaller) {
        FReducedView.ReleaseSpare();
        FDeviceView.ReleaseSpare();
        GiveBackFreedMemory();
    }
    InvalidateAll();
}

void TPainter::InvalidatePicture(const TRect& Area) {
    if (!Area.IsEmpty())
        Invalidate(PictureToControl(Area));
}

// ---- Pointer -----------------------------------------------------------------------------

void TPainter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWindowlessControl::MouseDown(Button, Shift, X, Y);
    if (FPictureWidth > 0)
        ToolDown(ControlToPicture(X, Y));
}

void TPainter::MouseMove(TShiftState Shift, int X, int Y) {
    TWindowlessControl::MouseMove(Shift, X, Y);
    if (FDrawing)
        StrokeTo(ControlToPicture(X, Y));
}

void TPainter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWindowlessControl::MouseUp(Button, Shift, X, Y);
    if (IsStrokePress(ToolTraits(FPaintMode).Press))
        EndStroke();
}
