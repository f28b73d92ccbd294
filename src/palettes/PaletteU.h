// Palettes: named rows of colours read from small settings files, and the colour-blob control
// that shows a palette (or the mixer) by tinting a shading template.
#pragma once

#include "files/IniFileU.h"
#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"
#include "painting/WindowlessControlU.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fixed number of colours, all black at first.
class TPaintPalette {
public:
    explicit TPaintPalette(int ACount);

    int Count() const { return int(FColors.size()); }
    // Index from 0 to Count() - 1; others throw std::out_of_range.
    TColor GetColor(int Index) const { return FColors.at(std::size_t(Index)); }
    void SetColor(int Index, TColor Color) { FColors.at(std::size_t(Index)) = Color; }
    // Copies Count() colours from Source, which must have at least as many.
    void Assign(const TPaintPalette& Source);

private:
    std::vector<TColor> FColors;
};

// The palettes in the order they are offered, each under a name unique without regard to case.
class TPaintPalettes {
public:
    explicit TPaintPalettes(int APaletteSize) : FPaletteSize(APaletteSize < 0 ? 0 : APaletteSize) {}

    int PaletteSize() const { return FPaletteSize; }
    // Appends a palette named Name: a copy of Items(CopyFrom) when that index exists, else all
    // black. A name already in the list (case ignored) is refused with a warning and a silent
    // abort, leaving the list as it was.
    TPaintPalette& Add(const std::string& Name, int CopyFrom);
    int Count() const { return int(FItems.size()); }
    TPaintPalette& Items(int Index) { return *FItems.at(std::size_t(Index)).Palette; }
    const TPaintPalette& Items(int Index) const { return *FItems.at(std::size_t(Index)).Palette; }
    const std::string& Names(int Index) const { return FItems.at(std::size_t(Index)).Name; }
    // The index of the palette named Name (case ignored), or -1.
    int IndexOf(const std::string& Name) const;
    void Clear() { FItems.clear(); }

private:
    struct TItem {
        std::string Name;
        std::unique_ptr<TPaintPalette> Palette;
    };
    int FPaletteSize;
    std::vector<TItem> FItems;
};

// Fills Palettes from section "Palettes" of SystemIni in file order: a line "Name=1" loads
// PaletteFolder + Name + ".ini" (section "Pal", keys "1".."n", missing ones black); other
// flags are skipped when OnlyEnabled. A duplicate name stops the loading with the refusal
// of Add; palettes loaded before it stay.
void LoadPalettes(TPaintPalettes& Palettes, const TIniFile& SystemIni,
                  const std::string& PaletteFolder, bool OnlyEnabled);

// A row of colour blobs: each blob is a rectangle of a shading template (a GIF whose red
// channel gives the shade, with a transparent background), drawn tinted in the blob's colour.
// Blobs without a colour (clNone) are not drawn.
class TPaintBlobs : public TWindowlessControl {
public:
    using TClickIndex = std::function<void(TPaintBlobs* Sender, int Index)>;

    TPaintBlobs() = default;

    // When on, the control takes its image's size.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    int PaletteSize() const { return int(FBlobColors.size()); }
    // Every blob becomes empty; rectangles already set keep their values, new ones are empty.
    void SetPaletteSize(int Size);

    // Refuses with "File "%s" not found." when the file is missing; a GIF that cannot be
    // decoded throws. Either way the previous image stays.
    void LoadFromFile(const std::string& FileName);
    // The template's pixels and its transparency (1 = transparent; empty = all opaque).
    void SetImages(const TBitmap& Shade, const TMonoBitmap& Transparency);
    int ImageWidth() const { return FShade.Width(); }
    int ImageHeight() const { return FShade.Height(); }

    // Index from 0 to PaletteSize() - 1; others throw std::out_of_range.
    TRect BlobRect(int Index) const { return FBlobRects.at(std::size_t(Index)); }
    void SetBlobRect(int Index, const TRect& Rect);
    TColor GetColor(int Index) const { return FBlobColors.at(std::size_t(Index)); }
    // Tints the blob's pixels and repaints its rectangle alone.
    void SetColor(int Index, TColor Color);
    // Colour i of the palette for every blob i; blobs beyond the palette become empty.
    void SetPalette(const TPaintPalette& Palette);

    // The blob marked as the one holding the paint colour, -1 for none. Its rectangle of the
    // mark image is drawn over it; without a mark image, a ring along the rectangle's edge.
    int Marked() const { return FMarked; }
    void SetMarked(int Index);
    // The mark image lies over the template as the blobs do: each blob's rectangle holds that
    // blob's mark, drawn as it is where not transparent. Loading refuses as LoadFromFile does.
    void LoadMarkFromFile(const std::string& FileName);
    void SetMarkImages(const TBitmap& Pixels, const TMonoBitmap& Transparency);

    // The template and the mark (Mark may be empty) drawn twice as fine, for a screen of two
    // device pixels to a control pixel: each blob lies at twice its rectangle, in its colour
    // and mark. Loading refuses as LoadFromFile does; a new template drops them.
    void LoadFineFromFiles(const std::string& Template, const std::string& Mark);
    void SetFineImages(const TBitmap& Shade, const TMonoBitmap& Transparency, const TBitmap& Mark,
                       const TMonoBitmap& MarkTransparency);
    bool HasFineImages() const { return FFine != nullptr; }
    bool PaintDevicePixels(const TPixelView32& View, int Ratio) override;

    // The lowest-numbered blob whose rectangle holds the point, empty blobs included.
    void ClickAt(TPoint Point);
    TClickIndex OnClickIndex;

    void Paint(const TPixelView32& View) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    // Off, the blobs that have a colour show the template as it is drawn (swatches that are
    // pictures of their own); on by default.
    bool Tinted() const { return FTinted; }
    void SetTinted(bool Value);

    // The tinted template, for the blobs that have a colour (tests and previews).
    const TBitmap& TintPixels() const { return FTint; }

private:
    bool FAutoSize = false;
    bool FTinted = true;
    std::vector<TRect> FBlobRects;
    std::vector<TColor> FBlobColors;
    TBitmap FShade;            // the template as loaded
    TBitmap FTint;             // the template with each coloured blob's rectangle tinted
    TMonoBitmap FTransparency; // 1 = transparent; empty when the template has none
    int FMarked = -1;
    TBitmap FMark;                      // empty: the ring is drawn instead
    TMonoBitmap FMarkTransparency;      // 1 = transparent; empty when the mark has none
    std::unique_ptr<TPaintBlobs> FFine; // the fine twin: every blob at twice its rectangle

    TRect ImageRect() const { return TRect{0, 0, ImageWidth(), ImageHeight()}; }
    bool IsTransparent(int X, int Y) const {
        return !FTransparency.Empty() && FTransparency.Bit(X, Y);
    }
    void FitToImage();
    void TintBlob(int Index);
    void RetintArea(const TRect& Rect);
    void PaintFrame(const TPixelView32& View) const;
    void PaintBlob(const TPixelView32& View, int Index) const;
    void PaintMark(const TPixelView32& View) const;
    void InvalidateBlob(int Index);
};
