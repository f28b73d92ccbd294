// The colour-blob control: template loading, tinting one blob's rectangle, painting only the
// coloured blobs that meet the area asked for, and the hit test of a click.
#include "palettes/PaletteU.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"

#include <array>
#include <stdexcept>

namespace {

// The template's shade D applied to channel value C: dark shades scale the colour down to
// black, light shades lift it up to white, mid-grey leaves it (nearly) as it is.
std::array<std::uint8_t, 256> ShadeTable(int C) {
    std::array<std::uint8_t, 256> Table{};
    // For C = 200, shade 0 gives 0, shade 64 gives (200 * 64) >> 7 = 100, shade 128 gives 255 -
    // ((55 * 127) >> 7) = 201 and shade 255 gives 255. Both branches stay within 0 to 255, so the
    // cast loses nothing.
    for (int D = 0; D < 256; ++D)
        Table[std::size_t(D)] =
            std::uint8_t(D < 128 ? (C * D) >> 7 : 255 - (((255 - C) * (255 - D)) >> 7));
    return Table;
}

std::uint32_t OpaqueArgb(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return 0xFF000000u | std::uint32_t(R) << 16 | std::uint32_t(G) << 8 | B;
}

std::uint32_t OpaqueArgb(TColor C) {
    return OpaqueArgb(GetRValue(C), GetGValue(C), GetBValue(C));
}

} // namespace

void TPaintBlobs::SetAutoSize(bool Value) {
    FAutoSize = Value;
    FitToImage();
}

void TPaintBlobs::FitToImage() {
    // Before a template is loaded the width is 0, and the control keeps the size it has.
    if (FAutoSize && ImageWidth() > 0)
        SetSize(ImageWidth(), ImageHeight());
}

void TPaintBlobs::SetTinted(bool Value) {
    FTinted = Value;
    if (FFine)
        FFine->SetTinted(Value);
    // FTint holds either tinted or plain shades, so switching the mode means recomputing the whole
    // image.
    RetintArea(ImageRect());
    InvalidateAll();
}

void TPaintBlobs::SetPaletteSize(int Size) {
    Size = std::max(Size, 0);
    FBlobRects.resize(std::size_t(Size));
    // FTint is not recomputed here: a blob without a colour is not painted, and SetColor refreshes
    // the blob's rectangle from the template before it shows again.
    FBlobColors.assign(std::size_t(Size), clNone);
    FMarked = -1;
    if (FFine)
        FFine->SetPaletteSize(Size);
    InvalidateAll();
}

void TPaintBlobs::LoadFromFile(const std::string& FileName) {
    if (!FileExists(FileName))
        AbortWithFormat("File \"%s\" not found.", {FileName});
    TFileSource Source(ResolvePath(FileName));
    // Decoding ends in a local before SetImages touches a member; this is what keeps the old
    // template when the file is bad.
    const TGifImage Gif = DecodeGif(Source);
    SetImages(Gif.Pixels, Gif.HasTransparency ? Gif.Transparency : TMonoBitmap{});
}

void TPaintBlobs::SetImages(const TBitmap& Shade, const TMonoBitmap& Transparency) {
    // IsTransparent looks up the mask with template coordinates, so the two must match in size.
    // The test comes before the first assignment, so a refusal changes nothing.
    if (!Transparency.Empty() &&
        (Transparency.Width() != Shade.Width() || Transparency.Height() != Shade.Height()))
        throw std::invalid_argument("The blob template and its transparency differ in size");
    FShade = Shade;
    // The copy gives FTint the template's dimensions, which RetintArea relies on when it uses the
    // same offsets in both images.
    FTint = Shade;
    FTransparency = Transparency;
    FFine.reset(); // drawn for the template before
    // Blobs that keep their colour show it on the new template straight away.
    for (int I = 0; I < PaletteSize(); ++I)
        if (GetColor(I) != clNone)
            TintBlob(I);
    FitToImage();
    InvalidateAll();
}

void TPaintBlobs::LoadMarkFromFile(const std::string& FileName) {
    if (!FileExists(FileName))
        AbortWithFormat("File \"%s\" not found.", {FileName});
    TFileSource Source(ResolvePath(FileName));
    const TGifImage Gif = DecodeGif(Source);
    SetMarkImages(Gif.Pixels, Gif.HasTransparency ? Gif.Transparency : TMonoBitmap{});
}

void TPaintBlobs::SetMarkImages(const TBitmap& Pixels, const TMonoBitmap& Transparency) {
    if (!Transparency.Empty() &&
        (Transparency.Width() != Pixels.Width() || Transparency.Height() != Pixels.Height()))
        throw std::invalid_argument("The blob mark and its transparency differ in size");
    FMark = Pixels;
    FMarkTransparency = Transparency;
    InvalidateBlob(FMarked);
}

void TPaintBlobs::SetMarked(int Index) {
    // An index out of range means no mark, so FMarked is either -1 or a valid blob index.
    if (Index < 0 || Index >= PaletteSize())
        Index = -1;
    if (Index == FMarked)
        return;
    // The old blob is repainted to lose its mark, and the new one below, after FMarked has
    // changed, to gain it.
    InvalidateBlob(FMarked);
    FMarked = Index;
    if (FFine)
        FFine->SetMarked(Index);
    InvalidateBlob(FMarked);
}

void TPaintBlobs::InvalidateBlob(int Index) {
    if (Index >= 0 && Index < PaletteSize())
        Invalidate(BlobRect(Index));
}

void TPaintBlobs::SetBlobRect(int Index, const TRect& Rect) {
    // BlobRect checks the index and throws for a bad one, which guards the unchecked write on the
    // next line.
    const TRect Old = BlobRect(Index);
    FBlobRects[std::size_t(Index)] = Rect;
    if (FFine)
        FFine->SetBlobRect(Index,
                           TRect{2 * Rect.Left, 2 * Rect.Top, 2 * Rect.Right, 2 * Rect.Bottom});
    // The old area may still carry this blob's tint and has to fall back to the template or to
    // other blobs there. Both calls need the new rectangle already stored, since RetintArea reads
    // the rectangles from FBlobRects.
    RetintArea(Old);
    RetintArea(Rect);
    Invalidate(Old);
    Invalidate(Rect);
}

void TPaintBlobs::SetColor(int Index, TColor Color) {
    // The checked access throws for a bad index before the twin or the tint is touched.
    FBlobColors.at(std::size_t(Index)) = Color;
    if (FFine)
        FFine->SetColor(Index, Color);
    TintBlob(Index);
    Invalidate(BlobRect(Index));
}

void TPaintBlobs::SetPalette(const TPaintPalette& Palette) {
    for (int I = 0; I < PaletteSize(); ++I)
        SetColor(I, I < Palette.Count() ? Palette.GetColor(I) : clNone);
}

void TPaintBlobs::TintBlob(int Index) {
    RetintArea(BlobRect(Index));
}

// Recomputes the tinted pixels of an area from the template. Where coloured blobs overlap,
// the higher index is applied last, so it is the one on top when painted.
void TPaintBlobs::RetintArea(const TRect& Rect) {
    // Blob rectangles may reach beyond the template; clipping keeps the row pointers below inside
    // the pixel data.
    const TRect Area = IntersectRect(Rect, ImageRect());
    if (Area.IsEmpty())
        return;
    // Starting again from the plain template stops a new tint from being laid over an old one.
    // Pixels take three bytes, hence the factor 3. With FTinted off, this copy is the whole
    // result.
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        std::copy_n(FShade.Row(Y) + 3 * Area.Left, 3 * Area.Width(), FTint.Row(Y) + 3 * Area.Left);
    // All blobs are visited, not just the one that changed, because others may overlap the area
    // and were wiped by the copy above.
    for (int I = 0; FTinted && I < PaletteSize(); ++I) {
        const TColor Color = GetColor(I);
        const TRect Part = IntersectRect(BlobRect(I), Area);
        if (Color == clNone || Part.IsEmpty())
            continue;
        const TColor C = ResolveColor(Color);
        // The tables are built once per blob, so the pixel loop needs only three lookups per
        // pixel.
        const auto Red = ShadeTable(GetRValue(C));
        const auto Green = ShadeTable(GetGValue(C));
        const auto Blue = ShadeTable(GetBValue(C));
        for (int Y = Part.Top; Y < Part.Bottom; ++Y) {
            const std::uint8_t* Shade = FShade.Row(Y) + 3 * Part.Left;
            std::uint8_t* Tint = FTint.Row(Y) + 3 * Part.Left;
            for (int X = Part.Left; X < Part.Right; ++X, Shade += 3, Tint += 3) {
                const std::uint8_t D = Shade[2]; // the template's red byte
                // Bytes within a pixel run blue, green, red.
                Tint[0] = Blue[D];
                Tint[1] = Green[D];
                Tint[2] = Red[D];
            }
        }
    }
}

void TPaintBlobs::ClickAt(TPoint Point) {
    if (!OnClickIndex)
        return;
    for (int I = 0; I < PaletteSize(); ++I)
        if (BlobRect(I).Contains(Point)) {
            OnClickIndex(this, I);
            // Nothing is read after the handler returns, so it may change colours or the palette
            // size, and one click reports at most one blob.
            return;
        }
}

void TPaintBlobs::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWindowlessControl::MouseDown(Button, Shift, X, Y);
    // Button is not tested, so a press of any button that arrives here counts as a click.
    ClickAt(TPoint{X, Y});
}

void TPaintBlobs::Paint(const TPixelView32& View) {
    if (PaletteSize() == 0 || ImageWidth() == 0) {
        PaintFrame(View);
        return;
    }
    for (int I = 0; I < PaletteSize(); ++I)
        if (GetColor(I) != clNone)
            PaintBlob(View, I);
    // Drawn after the blobs, or their pixels would cover the mark.
    PaintMark(View);
}

// A navy frame filled white: the control has nothing to show.
void TPaintBlobs::PaintFrame(const TPixelView32& View) const {
    const TRect Client = ClientRect();
    const TRect Area = IntersectRect(Client, View.Area);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) {
            // Edges are measured on Client rather than on the clipped Area; otherwise a partial
            // repaint would draw navy lines along the border of the view.
            const bool Edge = X == Client.Left || Y == Client.Top || X == Client.Right - 1 ||
                              Y == Client.Bottom - 1;
            *View.At(X, Y) = OpaqueArgb(Edge ? clNavy : clWhite);
        }
}

// The blob's opaque template pixels within the view, from the tinted template.
void TPaintBlobs::PaintBlob(const TPixelView32& View, int Index) const {
    // The bounds of the blob, the template and the view all apply: the first two protect the reads
    // from FTint, the last the writes through View.
    const TRect Area = IntersectRect(IntersectRect(BlobRect(Index), ImageRect()), View.Area);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        const std::uint8_t* Tint = FTint.Row(Y) + 3 * Area.Left;
        for (int X = Area.Left; X < Area.Right; ++X, Tint += 3)
            if (!IsTransparent(X, Y))
                *View.At(X, Y) = OpaqueArgb(Tint[2], Tint[1], Tint[0]);
    }
}

// The marked blob's part of the mark image, or else a ring of three pixels, dark, white, dark,
// that shows on light and dark paint alike.
void TPaintBlobs::PaintMark(const TPixelView32& View) const {
    if (FMarked < 0)
        return;
    // Clipped to the control, so the ring of a blob that overhangs the edge follows the visible
    // part.
    const TRect Blob = IntersectRect(BlobRect(FMarked), ClientRect());
    if (!FMark.Empty()) {
        // The mark image may be smaller than the template; blob parts beyond it get no mark.
        const TRect MarkRect{0, 0, FMark.Width(), FMark.Height()};
        const TRect Area = IntersectRect(IntersectRect(Blob, MarkRect), View.Area);
        for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
            const std::uint8_t* Pixel = FMark.Row(Y) + 3 * Area.Left;
            for (int X = Area.Left; X < Area.Right; ++X, Pixel += 3)
                if (FMarkTransparency.Empty() || !FMarkTransparency.Bit(X, Y))
                    *View.At(X, Y) = OpaqueArgb(Pixel[2], Pixel[1], Pixel[0]);
        }
        return;
    }
    const TRect Area = IntersectRect(Blob, View.Area);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) {
            // Distance to the nearest side of Blob, 0 on the outermost pixels. With Blob from 0 to
            // 20 both ways, at Y = 10 the columns X = 0, 1, 2 give navy, white, navy, and X = 3
            // leaves the paint alone. Measuring from Blob, not Area, keeps the ring in place
            // during partial repaints.
            const int FromEdge = std::min(std::min(X - Blob.Left, Blob.Right - 1 - X),
                                          std::min(Y - Blob.Top, Blob.Bottom - 1 - Y));
            if (FromEdge < 3)
                *View.At(X, Y) = OpaqueArgb(FromEdge == 1 ? clWhite : clNavy);
        }
}

namespace {

TGifImage LoadGifFile(const std::string& FileName) {
    if (!FileExists(FileName))
        AbortWithFormat("File \"%s\" not found.", {FileName});
    TFileSource Source(ResolvePath(FileName));
    return DecodeGif(Source);
}

} // namespace

void TPaintBlobs::LoadFineFromFiles(const std::string& Template, const std::string& Mark) {
    const TGifImage Shade = LoadGifFile(Template);
    // Both files are decoded before SetFineImages runs, so a failure in either leaves the current
    // fine images in use.
    const TGifImage Ring = Mark.empty() ? TGifImage{} : LoadGifFile(Mark);
    SetFineImages(Shade.Pixels, Shade.HasTransparency ? Shade.Transparency : TMonoBitmap{},
                  Ring.Pixels, Ring.HasTransparency ? Ring.Transparency : TMonoBitmap{});
}

void TPaintBlobs::SetFineImages(const TBitmap& Shade, const TMonoBitmap& Transparency,
                                const TBitmap& Mark, const TMonoBitmap& MarkTransparency) {
    // The twin is completed in a local and moved into FFine at the end, so an exception on the way
    // keeps the old one. From then on the setters of this control pass their changes on to it.
    auto Fine = std::make_unique<TPaintBlobs>();
    // PaintMark clips to ClientRect, so the twin must take the size of its own template.
    Fine->SetAutoSize(true);
    Fine->SetImages(Shade, Transparency);
    Fine->SetTinted(FTinted); // untinted swatches stay as the theme drew them, fine or not
    if (!Mark.Empty())
        Fine->SetMarkImages(Mark, MarkTransparency);
    // Has to precede the colours and the mark, because SetPaletteSize clears both.
    Fine->SetPaletteSize(PaletteSize());
    for (int I = 0; I < PaletteSize(); ++I) {
        const TRect R = BlobRect(I);
        Fine->SetBlobRect(I, TRect{2 * R.Left, 2 * R.Top, 2 * R.Right, 2 * R.Bottom});
        Fine->SetColor(I, GetColor(I));
    }
    Fine->SetMarked(FMarked);
    FFine = std::move(Fine);
    InvalidateAll();
}

bool TPaintBlobs::PaintDevicePixels(const TPixelView32& View, int Ratio) {
    if (Ratio != 2 || !FFine)
        return false;
    // The twin works in doubled coordinates, so View must be in device pixels here, not control
    // pixels.
    FFine->Paint(View);
    return true;
}
