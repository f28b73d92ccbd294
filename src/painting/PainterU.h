// The colouring canvas: one line-art picture held as layers, the child's tools acting on
// them, zoom (pixel replication at whole steps, area coverage between them, reduction below
// 1), a bounded undo history and printing. The files layer loads and saves it
// (files/PainterFilesU.h).
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/LayerChangeU.h"
#include "painting/MagicPaintU.h"
#include "painting/PaintCommonU.h"
#include "painting/PainterEnlargedU.h"
#include "painting/PainterPrintU.h"
#include "painting/PainterReducedU.h"
#include "painting/RasterOpsU.h"
#include "painting/StickerU.h"
#include "painting/WindowlessControlU.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Layers, all of the picture's size:
//  - LineMask: 1 = paintable, 0 = outline; built from the picture (pure white is paintable),
//    drawn on by the marker and the eraser.
//  - ColorLayer: what is shown, printed, saved, filled and read by ColorAt.
//  - RegionMask: during a masked-brush stroke, 0 on the area where the stroke began (and on
//    outline), 1 elsewhere; the stroke paints the colour layer only where it is 0.
// The colour layer and the line mask are written only through a TLayerChange, which first saves
// what they lose into the undo history.
// Every operation takes picture coordinates, except the pointer events (control coordinates,
// mapped by RoundDiv of Scale, or to the middle of a view pixel's box when reduced).
class TPainter : public TWindowlessControl {
public:
    // Events, the sender first.
    using TClickAt = std::function<void(TPainter* Sender, TPoint APt)>;
    using TSetColor = std::function<void(TPainter* Sender, TColor AColor)>;
    // The handler may change the mode; the value it leaves is the mode in force.
    using TPainterSetMode = std::function<void(TPainter* Sender, TPaintMode& AMode)>;

    TPainter();

    // ---- Properties ----
    // The largest number of undo steps kept; 0 or less keeps none.
    int MaxHistory = 10;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    int BrushSize() const { return FBrushSize; }
    void SetBrushSize(int Value);                    // below 1 is stored as 1
    int BrushRadius() const { return FBrushRadius; } // of the size within the picture
    // Size cut to what can matter on this picture (at least 1): brushes, and any tool sized
    // by a setting, paint no further than the picture reaches.
    int SizeWithinPicture(int Size) const;
    // The sticker a stamp lays down, and the side of the square it is fitted into; without
    // art a stamp does nothing.
    const TStickerArt& Sticker() const { return FStickerArt; }
    void SetSticker(TStickerArt Art);
    int StickerSize() const { return FStickerSize; }
    void SetStickerSize(int Value); // below 1 is stored as 1
    TColor PaintColor() const { return FPaintColor; }
    void SetPaintColor(TColor Value); // resolved to RGB; black is stored as 1
    TPaintMode PaintMode() const { return FPaintMode; }
    void SetPaintMode(TPaintMode Value);
    TPaintMixMode MixMode() const { return FMixMode; }
    void SetMixMode(TPaintMixMode Value);
    // The magic paint the fill and the brushes lay down instead of the plain colour (on the
    // paint colour where it has one); None for plain paint.
    TMagicPaint MagicPaint() const { return FMagicPaint; }
    void SetMagicPaint(TMagicPaint Value) { FMagicPaint = Value; }
    // The gradient's far colour (white unless told).
    TColor MagicEndColor() const { return FMagicEndColor; }
    void SetMagicEndColor(TColor Value) { FMagicEndColor = ResolveColor(Value) & 0xFFFFFF; }
    // The zoom: an integer enlargement, a reduction below 1 or an enlargement between whole
    // steps (then Scale() is 1).
    int Scale() const { return FScale; }
    void SetScale(int Value); // ends a reduction or an enlargement between steps
    bool Reduced() const { return FReduction.Num < FReduction.Den; }
    TReduction Reduction() const { return FReduction; }
    // View pixels per picture pixel.
    double ViewScale() const { return double(ViewRatio().Num) / ViewRatio().Den; }
    TViewRatio ViewRatio() const;
    // Above 1 and not a whole number: enlarged from the area each view pixel covers.
    bool Enlarged() const { return FEnlargement.Num > FEnlargement.Den; }
    // Any zoom: a reduction, a whole step or an enlargement between steps.
    void SetViewRatio(TViewRatio Value);
    // Num / Den below 1 shows the picture reduced; anything else is Scale 1.
    void SetReduction(TReduction Value);
    int ScaledWidth() const { return FScaledWidth; }
    int ScaledHeight() const { return FScaledHeight; }
    int PictureWidth() const { return FPictureWidth; }
    int PictureHeight() const { return FPictureHeight; }
    bool Drawing() const { return FDrawing; }

    // ---- Events ----
    TClickAt OnClickAt;             // a press was handled at a picture point
    TSetColor OnSetPaintColor;      // PaintColor was set; carries the stored colour
    TPainterSetMode OnSetPaintMode; // PaintMode was set

    // ---- Pictures ----
    // The GIF's first frame (transparent pixels as white paper) becomes the whole picture
    // (AAsPicture, also kept for RestorePicture) or is copied over the colour layer.
    void LoadImage(const TGifImage& AImage, bool AAsPicture);
    // AAsPicture: installs the bitmap as the whole picture and repaints. Otherwise copies it
    // over the top-left of the colour layer; nothing else changes and nothing is repainted.
    void LoadBitmap(const TBitmap& ABitmap, bool AAsPicture);
    // The same, taking over the bitmap's memory when it is the picture's size (a page turn
    // then copies no layer).
    void LoadBitmap(TBitmap&& ABitmap, bool AAsPicture);
    // Prints the colour layer on one page, fitted inside a margin of 200 device pixels,
    // centred and framed. Throws when there is no picture or the printer fails.
    void Print(const std::string& ATitle, TPainterPrinter& Printer) const;

    // ---- History: the colour layer and the line mask as they were before each step, and as
    // they were after each undone one ----
    // Begins an undo step; what the layers lose from here on is kept in it.
    void PushHistory();
    void Undo(); // restores and drops the newest step; nothing when there is none
    // Puts back what the newest undo took away; any change to the layers since forgets it.
    void Redo();
    bool CanUndo() const { return !FLayers.History().Empty(); }
    bool CanRedo() const { return FLayers.History().RedoCount() > 0; }
    void ClearHistory() { FLayers.History().Clear(); }
    int HistoryCount() const { return FLayers.History().Count(); }
    // The bytes undo and redo hold.
    std::size_t HistoryBytes() const { return FLayers.History().Bytes(); }
    // The most bytes the history may hold; by default a share of the machine's memory.
    // Fewer steps are kept when MaxHistory of them would not fit.
    std::size_t HistoryMemoryLimit() const { return FLayers.History().MemoryLimit; }
    void SetHistoryMemoryLimit(std::size_t Bytes) { FLayers.History().MemoryLimit = Bytes; }
    // Records an undo step, then reinstalls the picture last loaded by LoadImage.
    void RestorePicture();

    // ---- Reading ----
    // RGB of the colour layer; clNoPixel ($FFFFFFFF) outside the picture.
    TColor ColorAt(TPoint APoint) const { return FLayers.Color().Pixel(APoint.x, APoint.y); }
    const TBitmap& ColorLayer() const { return FLayers.Color(); }
    const TMonoBitmap& LineMask() const { return FLayers.Mask(); }
    const TMonoBitmap& RegionMask() const { return FRegionMask; }

    // ---- Tools (picture coordinates) ----
    void ToolDown(TPoint P); // a press, by PaintMode
    bool FillAt(TPoint P);   // true when the fill went ahead
    // Lays the sticker centred on P as one undo step; true when it went ahead (a sticker is
    // chosen and P is on the picture).
    bool StampAt(TPoint P);
    void BeginStroke(TPoint P);
    void StrokeTo(TPoint P);
    void EndStroke();
    // The square of side 2 * BrushRadius + 1 centred on P, right and bottom exclusive.
    TRect BrushRect(TPoint P) const;
    TPoint ControlToPicture(int X, int Y) const;
    // The control pixels that show any of the picture rectangle R.
    TRect PictureToControl(const TRect& R) const;

    // ---- The windowless control ----
    void Paint(const TPixelView32& View) override;
    bool Opaque() const override { return true; } // white around the picture
    // Reduced, the picture is reduced again for the device pixels, so a HiDPI screen shows
    // it sharp instead of enlarged.
    bool PaintDevicePixels(const TPixelView32& View, int Ratio) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

protected:
    void Invalidate(const TRect& R) override;

private:
    void InstallLayers(TLayerChange::TWritable Layers, const TBitmap& Picture);
    void UpdateScaledSize();
    void PaintEnlarged(TEnlargedView& Enlarged, const TPixelView32& View, const TRect& Area) const;
    bool PaintDeviceEnlarged(const TPixelView32& View, int Ratio);
    static void PaintKept(TReducedView& Kept, const TPixelView32& View, const TRect& Area,
                          const TBitmap& Color, const TMonoBitmap& Mask);
    void UpdateTools();
    void FitBrushToPicture(); // the brush disc for the size within the picture
    void RaiseClickAt(TPoint P);
    void InvalidatePicture(const TRect& Area); // picture coordinates
    // Box asks for a repaint; only the changed rows in it are reduced again.
    void InvalidatePictureRows(const TRect& Box, const std::vector<TSpan>& ChangedRows);
    void ShowHistoryChange(const TRect& Changed);
    void AddBrushDisc(TSpans& Spans, TPoint P) const;
    void FillPlainAsFound(TLayerChange& Change, TPoint P); // a fill in plain paint
    TRect PictureRect() const { return TRect{0, 0, FPictureWidth, FPictureHeight}; }

    // Layers
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    TPictureLayers FLayers; // the colour layer and the line mask, written through a TLayerChange
    TMonoBitmap FRegionMask;
    TBitmap FBasePicture;
    TBitmap FColorImage;

    // Tool state
    bool FAutoSize = false;
    int FBrushSize = 0;
    int FBrushRadius = 0;
    TColor FPaintColor = 0;
    TPaintMode FPaintMode = pmFill;
    TPaintMixMode FMixMode = mmOver;
    TColor FMixColor = 0; // the paint tools' colour: PaintColor, its low bits flipped to darken
    TMagicPaint FMagicPaint = TMagicPaint::None;
    TColor FMagicEndColor = clWhite;
    TMagicInk FStrokeInk; // the magic paint of the stroke under way
    int FScale = 1;
    TReduction FReduction;
    TReducedView FReducedView; // the reduced pixels while Reduced()
    TReducedView FDeviceView;  // the same for the device pixels of a HiDPI screen
    TViewRatio FEnlargement;   // above 1 between whole steps, else 1 / 1
    TEnlargedView FEnlargedView;
    TEnlargedView FDeviceEnlarged; // the device pixels of a HiDPI screen, when not a whole step
    int FScaledWidth = 0;
    int FScaledHeight = 0;
    bool FDrawing = false;
    TPoint FLastPoint;
    TSpans FStrokeSpans; // reused by every stroke segment
    // What the last segment painted with: a segment painted the same way after it, with no
    // write between, gives the same pixels in the disc where it starts.
    struct TSegmentInk {
        std::uint64_t Writes = 0; // the layers' writes once the segment was painted
        TColor Color = 0;
        TPaintMixMode Mode = mmOver;
        TPaintMode Tool = pmFill;
        int Radius = 0;
        bool Plain = false; // no magic paint
        friend bool operator==(const TSegmentInk&, const TSegmentInk&) = default;
    };
    TSegmentInk FSegmentInk;
    std::vector<TSpan> FSegmentRows;
    TSpans FFillSpans; // reused by every fill
    TSpans FBrushDisc; // the brush's disc around (0, 0)
    TStickerArt FStickerArt;
    int FStickerSize = 64;
    TStickerArt FFittedSticker; // the art at StickerSize, made at the first stamp after a change
};
