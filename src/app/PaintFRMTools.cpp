// The child's choices on the paint screen: tool and size, colour, palette, mixer and dropper,
// undo, and the tool pointers tinted in the paint colour.
#include "app/PaintFRM.h"

#include "files/VxCommonU.h"
#include "painting/ColorU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/CursorsU.h"
#include "platform/PointerU.h"

namespace {

constexpr int FirstDropperCursor = 3;
constexpr TPaintMode ToolOrder[] = {pmFill,   pmBrush,  pmMBrush, pmDropper,
                                    pmMarker, pmEraser, pmTap};

bool UseImageCursors() {
    return VxIni().UseImgCursors();
}

int Sign(int V) {
    return (V > 0) - (V < 0);
}

} // namespace

// ---- Tool and size ------------------------------------------------------------------------

void TfrmPaint::PainterSetPaintMode(TPainter*, TPaintMode& AMode) {
    if (UseImageCursors()) {
        switch (AMode) {
        case pmFill:
            SetCursor(0);
            break;
        case pmBrush:
            SetCursor(1);
            break;
        case pmMBrush:
            SetCursor(2);
            break;
        case pmDropper:
            SetCursor(DropperCursor);
            break;
        case pmMarker:
            SetCursor(9);
            break;
        case pmEraser:
            SetCursor(10);
            break;
        case pmTap:
            SetCursor(11);
            break;
        }
    }
    for (int I = 0; I < int(ToolHotspotModes.size()); ++I)
        ActionSpots[std::size_t(paFill + I)]->SetSelected(ToolHotspotModes[std::size_t(I)] ==
                                                          AMode);
    PlayEffect(seToolChange);
    switch (AMode) {
    case pmBrush:
    case pmMBrush:
        SelectSize(BrushSizeSpot);
        break;
    case pmMarker:
        SelectSize(MarkerSizeSpot);
        break;
    case pmEraser:
        SelectSize(EraserSizeSpot);
        break;
    default:
        SelectSize(nullptr);
        break;
    }
}

// The size row shows the remembered size of the tool in the hand, or nothing for a tool
// without a size.
void TfrmPaint::SelectSize(THotSpot* HotSpot) {
    for (int I = 0; I < int(BrushSizes.size()); ++I)
        ActionSpots[std::size_t(paSize0 + I)]->SetSelected(false);
    switch (Painter.PaintMode()) {
    case pmBrush:
    case pmMBrush:
        BrushSizeSpot = HotSpot;
        break;
    case pmMarker:
        MarkerSizeSpot = HotSpot;
        break;
    case pmEraser:
        EraserSizeSpot = HotSpot;
        break;
    default:
        return;
    }
    if (!HotSpot)
        return;
    HotSpot->SetSelected(true);
    Painter.SetBrushSize(BrushSizes[std::size_t(HotSpot->Id - paSize0)]);
}

void TfrmPaint::NextTool() {
    const auto* Current =
        std::find(std::begin(ToolOrder), std::end(ToolOrder), Painter.PaintMode());
    const auto* Next = Current + 1 < std::end(ToolOrder) ? Current + 1 : std::begin(ToolOrder);
    Painter.SetPaintMode(*Next);
    KeyPointer->Refresh();
}

void TfrmPaint::NextMixMode() {
    Painter.SetMixMode(TPaintMixMode((Painter.MixMode() + 1) % 3));
}

void TfrmPaint::UndoStep() {
    if (!Painter.CanUndo())
        return;
    PlayEffect(seUndo);
    Painter.Undo();
    ColoringChanged = true;
    LinesChanged = true;
}

// ---- Colours ------------------------------------------------------------------------------

// Positions run over the palette blobs, then the mixer blobs, wrapping at both ends. Empty
// blobs are passed over in the direction of travel; with none holding a colour, the paint
// colour stays.
void TfrmPaint::SelectColor(int Position) {
    const int Count = PalSize + MixSize;
    if (Count <= 0)
        return;
    const int Direction = Sign(Position - ColorIndex);
    for (int Tried = 0; Tried < Count; ++Tried) {
        ColorIndex = Position < 0 ? Count - 1 : Position >= Count ? 0 : Position;
        const TColor Color = ColorIndex < PalSize ? Palette.GetColor(ColorIndex)
                                                  : Mixer.GetColor(ColorIndex - PalSize);
        if (Color != clNone) {
            Painter.SetPaintColor(Color);
            return;
        }
        if (Direction == 0)
            return;
        Position = ColorIndex + Direction;
    }
}

// The colours change; the paint colour does not, even when the blob at ColorIndex now shows
// another one.
void TfrmPaint::SelectPalette(int Index) {
    const int Count = Palettes->Count();
    if (Count == 0)
        return;
    PaletteIndex = Index < 0 ? Count - 1 : Index >= Count ? 0 : Index;
    Palette.SetPalette(Palettes->Items(PaletteIndex));
    if (Started)
        PlayEffect(sePageTurn);
}

void TfrmPaint::PainterSetPaintColor(TPainter*, TColor AColor) {
    if (Started)
        PlayEffect(seGetPaint);
    if (!UseImageCursors())
        return;
    for (std::size_t I = 0; I < 3; ++I)
        if (Cursors[I])
            Cursors[I]->Tint(ColorPoints[I], AColor, true);
    KeyPointer->Refresh();
}

// ---- What the controls report -------------------------------------------------------------

void TfrmPaint::PainterClickAt(TPainter*, TPoint APt) {
    switch (Painter.PaintMode()) {
    case pmFill:
        PlayEffect(seSplash);
        ColoringChanged = true;
        break;
    case pmBrush:
    case pmMBrush:
        PlayEffect(seStrokeUp);
        ColoringChanged = true;
        break;
    case pmMarker:
    case pmEraser:
        PlayEffect(seStrokeUp);
        ColoringChanged = true;
        LinesChanged = true;
        break;
    case pmDropper:
        // Outline paint is never taken.
        if (const TColor Color = Painter.ColorAt(APt); Color != clBlack)
            FillDropper(Color);
        break;
    case pmTap:
        PlayEffect(seWash);
        Painter.RestorePicture();
        ForgetColoring();
        break;
    }
}

void TfrmPaint::PaletteClickIndex(TPaintBlobs*, int Index) {
    const TColor Color = Palette.GetColor(Index);
    if (Color == clNone)
        return;
    switch (Painter.PaintMode()) {
    case pmFill:
    case pmBrush:
    case pmMBrush:
        Painter.SetPaintColor(Color); // ColorIndex stays where the keys left it
        break;
    case pmDropper:
        FillDropper(Color);
        break;
    default:
        break;
    }
}

void TfrmPaint::MixerClickIndex(TPaintBlobs*, int Index) {
    const TColor Blob = Mixer.GetColor(Index);
    const bool Empty = Blob == clNone;
    switch (Painter.PaintMode()) {
    case pmFill:
    case pmBrush:
    case pmMBrush:
        if (!Empty)
            SelectColor(PalSize + Index);
        break;
    case pmDropper:
        if ((DropperLevel == 0 || Blob == DropperColor) && !Empty) {
            FillDropper(Blob);
        } else if (DropperLevel > 0) {
            PlayEffect(seDropperOut);
            const TColor Mixed =
                Empty ? DropperColor : MixColors(Blob, DropperColor, DropperLevel / 6.0);
            Mixer.SetColor(Index, Mixed);
            SetDropper(0, clNone);
            if (VxIni().MixToBrush())
                SelectColor(PalSize + Index);
        }
        break;
    case pmTap:
        if (!Empty) {
            PlayEffect(seWash);
            Mixer.SetColor(Index, clNone);
        }
        break;
    default:
        break;
    }
}

// ---- Dropper ------------------------------------------------------------------------------

void TfrmPaint::SetDropper(int Level, TColor Color) {
    const bool ImageCursors = UseImageCursors();
    DropperLevel = Level;
    if (ImageCursors)
        DropperCursor = std::uint8_t(FirstDropperCursor + Level);
    DropperColor = Color;
    if (!ImageCursors)
        return;
    if (Level > 0 && Cursors[DropperCursor])
        Cursors[DropperCursor]->Tint(ColorPoints[DropperCursor], DropperColor, true);
    if (Painter.PaintMode() == pmDropper)
        SetCursor(DropperCursor);
}

// Other paint replaces what the dropper holds; the same paint raises its level up to full.
void TfrmPaint::FillDropper(TColor Color) {
    if (Color != DropperColor) {
        PlayEffect(seDropperIn);
        SetDropper(1, Color);
    } else if (DropperLevel < DropperFull) {
        PlayEffect(seDropperIn);
        SetDropper(DropperLevel + 1, DropperColor);
    }
}

// ---- Pointers -----------------------------------------------------------------------------

// Where a click does nothing for the tool in the hand, the control shows the no-entry pointer.
void TfrmPaint::SetCursor(std::uint8_t Index) {
    const int Id = Index + 1;
    const TPaintMode Mode = Painter.PaintMode();
    const bool LinesTool = Mode == pmMarker || Mode == pmEraser;
    Painter.CursorId = Id;
    Mixer.CursorId = LinesTool ? crNo : Id;
    Palette.CursorId = LinesTool || Mode == pmTap ? crNo : Id;
    RefreshControlCursors();
}

void TfrmPaint::RefreshControlCursors() {
    for (TControlHost* Host : {PainterHost, PaletteHost.get(), MixerHost.get()})
        if (Host)
            Host->RefreshCursor();
}

void TfrmPaint::LoadCursors() {
    const TIniFile& Theme = *ThemeSettings->ThemeIni;
    if (UseImageCursors()) {
        for (std::size_t I = 0; I < Cursors.size(); ++I) {
            const std::string Stem = CursorNames[I];
            auto Cursor = std::make_unique<TColorCursor>(int(I) + 1);
            const std::string MaskFile = ThemeSettings->ThemeFile("Cursors", Stem + "M.bmp");
            const std::string ColorFile = ThemeSettings->ThemeFile("Cursors", Stem + "C.bmp");
            std::string Reading = MaskFile;
            try {
                Cursor->LoadMask(MaskFile);
                Reading = ColorFile;
                Cursor->LoadColor(ColorFile);
            } catch (const EImageError& Error) {
                ReportThemeImageError(Reading, Error); // this tool keeps the standard pointer
                continue;
            }
            Cursor->SetHotspot(ReadPoint(Theme, ClientSize(), "CursorPoint" + Stem));
            Cursor->Rebuild();
            Cursors[I] = std::move(Cursor);
            ColorPoints[I] = ReadPoint(Theme, ClientSize(), "ColorPoint" + Stem);
        }
    }
    ReplaceStandardCursor(crHandPoint, ThemeSettings->ThemeFile("Cursors", "vx_hand.cur"));
    ReplaceStandardCursor(crArrow, ThemeSettings->ThemeFile("Cursors", "vx_arrow.cur"));
    ReplaceStandardCursor(crNo, ThemeSettings->ThemeFile("Cursors", "vx_no.cur"));
}

void TfrmPaint::FreeCursors() {
    for (auto& Cursor : Cursors)
        Cursor.reset();
}
