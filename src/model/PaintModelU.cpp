// The child's choices: tool and size, colour, palette, mixer and dropper, undo, and the tool
// pointers tinted in the paint colour.
#include "model/PaintModelU.h"

#include "files/ImageFilesU.h"
#include "painting/ColorU.h"
#include "palettes/ColorNamesU.h"
#include "settings/VxCommonU.h"

#include <algorithm>

namespace {

int Sign(int V) {
    return (V > 0) - (V < 0);
}

// The colour the canvas keeps when given C: resolved to RGB, black as 1 (black stops a fill).
TColor AsPaintColor(TColor C) {
    C = ResolveColor(C) & 0xFFFFFF;
    return C == clBlack ? 1 : C;
}

} // namespace

TPaintModel::TPaintModel(TPaintView& View, TVxIni Settings)
    : FView(View), FSettings(std::move(Settings)) {
    Painter.SetAutoSize(true);
    Painter.SetBrushSize(12);
    Painter.SetPaintColor(1);
    Painter.SetPaintMode(pmFill);
    Painter.SetMixMode(mmOver);
    Painter.SetScale(1);
    Palette.SetAutoSize(true);
    Mixer.SetAutoSize(true);

    FSizes.fill(-1);
    for (const TToolTraits& Tool : ToolTable)
        if (Tool.SizeSlot != TSizeSlot::None && FSizes[std::size_t(Tool.SizeSlot)] < 0)
            FSizes[std::size_t(Tool.SizeSlot)] = Tool.FirstSize;

    FPalSize = FSettings.PalSize();
    Palette.SetPaletteSize(FPalSize);
    FMixSize = FSettings.MixSize();
    Mixer.SetPaletteSize(FMixSize);
    FPalettes = std::make_unique<TPaintPalettes>(FPalSize);
    FSettings.LoadPalettes(*FPalettes, true);
    SetUpMagicPage();

    FCatalog = FSettings.ReadCatalogNames();
    RemoveLeftoverTemporaries();
    Painter.MaxHistory = FSettings.MaxHistory();

    // Connected last, so that setting the controls up reports nothing.
    Palette.OnClickIndex = [this](TPaintBlobs*, int Index) { PaletteClickIndex(Index); };
    Mixer.OnClickIndex = [this](TPaintBlobs*, int Index) { MixerClickIndex(Index); };
    MagicPage.OnClickIndex = [this](TPaintBlobs*, int Index) { MagicPageClickIndex(Index); };
    Painter.OnClickAt = [this](TPainter*, TPoint At) { PainterClickAt(At); };
    Stickers.OnClickIndex = [this](TStickerSheet*, int Index) { SelectSticker(Index); };
    Painter.OnSetPaintColor = [this](TPainter*, TColor Color) { PainterSetPaintColor(Color); };
    Painter.OnSetPaintMode = [this](TPainter*, TPaintMode& Mode) { PainterSetPaintMode(Mode); };
}

void TPaintModel::Start() {
    SetDropper(0, clNone);
    UpdateGradientEnd();
    SelectPalette(0);
    SelectColor(0);
    Stickers.SetChosen(0); // quietly: the first sticker is in the hand before any is chosen
    Painter.SetSticker(Stickers.Art(0));
    // Tools, pointers and sounds work for the run whatever became of the start picture.
    auto Finish = [this] {
        Painter.SetPaintMode(pmFill);
        FStarted = true;
    };
    try {
        // A damaged start picture would leave an empty page: the book opens at the next one
        // that can be read, each damaged one told.
        for (std::size_t Tried = 0; Tried < std::max<std::size_t>(FCatalog.size(), 1); ++Tried) {
            try {
                if (Tried == 0)
                    ShowPicture(StartPictureIndex());
                else
                    StepPicture(1);
            } catch (const ESilentAbort&) {
            }
            if (!FSkippedDamaged || HasPicture())
                break;
        }
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

// ---- Tool and size ------------------------------------------------------------------------

void TPaintModel::PainterSetPaintMode(TPaintMode Mode) {
    if (FSettings.UseImgCursors())
        ShowPointer();
    if (!FQuietToolChange)
        FView.PlayEffect(seToolChange);
    if (FStarted && !FQuietToolChange)
        FView.Say(std::string("frmPaint") + ToolTraits(Mode).Name); // the tool's hint
    const TSizeSlot Slot = ToolTraits(Mode).SizeSlot;
    SelectSize(Slot == TSizeSlot::None ? -1 : FSizes[std::size_t(Slot)]);
    FView.ShowStickerSheet(ToolTraits(Mode).Press == TToolPress::Stamp);
}

void TPaintModel::BorrowTool(TPaintMode Mode) {
    if (!FLentTool)
        FLentTool = Painter.PaintMode();
    FQuietToolChange = true;
    Painter.SetPaintMode(Mode);
    FQuietToolChange = false;
}

void TPaintModel::ReturnTool() {
    if (!FLentTool)
        return;
    const TPaintMode Mode = *FLentTool;
    FLentTool.reset();
    FQuietToolChange = true;
    Painter.SetPaintMode(Mode);
    FQuietToolChange = false;
}

// The size row shows the remembered size of the tool in the hand, or nothing for a tool
// without a size.
void TPaintModel::SelectSize(int SizeIndex) {
    const TSizeSlot Slot = ToolTraits(Painter.PaintMode()).SizeSlot;
    if (Slot == TSizeSlot::None || SizeIndex < 0 || SizeIndex >= int(BrushSizes.size())) {
        FView.ShowSelection(Painter.PaintMode(), -1);
        return;
    }
    FSizes[std::size_t(Slot)] = SizeIndex;
    FView.ShowSelection(Painter.PaintMode(), SizeIndex);
    if (Slot == TSizeSlot::Sticker)
        Painter.SetStickerSize(StickerSizes[std::size_t(SizeIndex)]);
    else
        Painter.SetBrushSize(BrushSizes[std::size_t(SizeIndex)]);
}

void TPaintModel::SelectSticker(int Index) {
    Index = ((Index % StickerCount) + StickerCount) % StickerCount;
    Stickers.SetChosen(Index);
    Painter.SetSticker(Stickers.Art(Index));
    FView.PlayStickerSound(Index);
}

void TPaintModel::StepColorOrSticker(int Delta) {
    if (StickerInHand())
        StepSticker(Delta);
    else
        StepColor(Delta);
}

void TPaintModel::StepPaletteOrStickers(int Delta) {
    if (StickerInHand())
        StepStickerGroup(Delta);
    else
        StepPalette(Delta);
}

void TPaintModel::NextMixMode() {
    Painter.SetMixMode(TPaintMixMode((Painter.MixMode() + 1) % 3));
}

void TPaintModel::UndoStep() {
    if (!Painter.CanUndo())
        return;
    FView.PlayEffect(seUndo);
    Painter.Undo();
    FColoringChanged = true;
    FLinesChanged = true;
}

void TPaintModel::RedoStep() {
    if (!Painter.CanRedo())
        return;
    FView.PlayEffect(seRedo);
    Painter.Redo();
    FColoringChanged = true;
    FLinesChanged = true;
}

// The saved file holds the colour layer only: the outline stays the picture's, and the
// marker's lines in it stop the fill as any black does.
bool TPaintModel::ShowSavedColoring(int Index, const std::string& SavedFile) {
    if (Index != FPictureIndex)
        ShowPicture(Index);
    if (Index != FPictureIndex || !HasPicture())
        return false;
    TBitmap Saved;
    try {
        Saved = LoadImageFile(SavedFile);
    } catch (const std::exception&) {
        return false;
    }
    if (Saved.Width() != Painter.PictureWidth() || Saved.Height() != Painter.PictureHeight())
        return false;
    Painter.RestorePicture();
    Painter.LoadBitmap(std::move(Saved), false);
    Painter.ClearHistory();
    FColoringChanged = true;
    FLinesChanged = true;
    FView.PictureShown(&FPicture);
    return true;
}

// ---- Colours ------------------------------------------------------------------------------

// Positions wrap at both ends. Empty blobs are passed over in the direction of travel; with
// none holding a colour, the paint colour stays.
void TPaintModel::SelectColor(int Position) {
    const int Count = PageSize() + FMixSize;
    if (Count <= 0)
        return;
    const int Direction = Sign(Position - FColorIndex);
    for (int Tried = 0; Tried < Count; ++Tried) {
        FColorIndex = Position < 0 ? Count - 1 : Position >= Count ? 0 : Position;
        if (const TColor Color = BlobColor(FColorIndex); Color != clNone) {
            if (OnMagicPage() && FColorIndex < PageSize())
                SelectMagicPaint(FColorIndex);
            else
                Painter.SetPaintColor(Color);
            break;
        }
        if (Direction == 0)
            break;
        Position = FColorIndex + Direction;
    }
    UpdateMarkedColor(FColorIndex);
}

TColor TPaintModel::BlobColor(int Position) const {
    const int Page = PageSize();
    if (Position < 0 || Position >= Page + FMixSize)
        return clNone;
    if (Position >= Page)
        return Mixer.GetColor(Position - Page);
    return OnMagicPage() ? MagicPage.GetColor(Position) : Palette.GetColor(Position);
}

// The mark goes to the blob the paint was just taken from (Picked), or stays where it is while
// that blob holds the paint colour. When the blob changes (another palette, paint mixed into
// it, a wash), the mark moves to another blob of the paint colour, or goes. The colour index
// stays as the keys left it.
void TPaintModel::UpdateMarkedColor(int Picked) {
    const TColor Paint = Painter.PaintColor();
    const int Magic = MagicPaintIndex(Painter.MagicPaint());
    // A magic paint is held by its swatch alone, a colour by the colour blobs alone.
    auto HoldsPaint = [this, Paint, Magic](int Position) {
        if (Position >= 0 && Position < PageSize() && OnMagicPage())
            return Position == Magic;
        const TColor Color = BlobColor(Position);
        return Magic < 0 && Color != clNone && AsPaintColor(Color) == Paint;
    };
    int Marked = Picked >= 0 ? Picked : FMarkedColor;
    if (!HoldsPaint(Marked))
        Marked = -1;
    for (int Position = 0; Marked < 0 && Position < PageSize() + FMixSize; ++Position)
        if (HoldsPaint(Position))
            Marked = Position;
    if (Marked == FMarkedColor)
        return;
    FMarkedColor = Marked;
    FView.ShowCurrentColor(Marked);
}

// The colours change; the paint colour does not, even when the blob at the colour index now
// shows another one.
void TPaintModel::SelectPalette(int Index) {
    const int Count = FPalettes->Count();
    if (Count == 0)
        return;
    // The magic page comes after the last palette. Its swatches are fewer than a palette's
    // blobs: the mixer's positions move with the page's size.
    const int OldSize = PageSize();
    const int Last = FMagicOffered ? Count : Count - 1;
    FPaletteIndex = Index < 0 ? Last : Index > Last ? 0 : Index;
    for (int* Position : {&FColorIndex, &FMarkedColor})
        if (*Position >= OldSize)
            *Position += PageSize() - OldSize;
    if (!OnMagicPage())
        Palette.SetPalette(FPalettes->Items(FPaletteIndex));
    FView.ShowMagicPage(OnMagicPage());
    if (FStarted)
        FView.PlayEffect(sePageTurn);
    UpdateMarkedColor();
}

void TPaintModel::PainterSetPaintColor(TColor Color) {
    Painter.SetMagicPaint(TMagicPaint::None); // a colour chosen is plain paint
    if (FStarted) {
        FView.PlayEffect(seGetPaint);
        FView.Say(ColorNameKey(Color));
    }
    if (!FSettings.UseImgCursors())
        return;
    for (const TToolTraits& Tool : ToolTable)
        if (Tool.TintedByPaint)
            FView.TintPointer(FirstPointer(Tool.Mode), Color);
}

// ---- What the controls report -------------------------------------------------------------

void TPaintModel::PainterClickAt(TPoint At) {
    const TToolTraits& Tool = ToolTraits(Painter.PaintMode());
    if (Tool.PressSound != seNone)
        FView.PlayEffect(Tool.PressSound);
    switch (Tool.Press) {
    case TToolPress::Pick:
        // Outline paint is never taken.
        if (const TColor Color = Painter.ColorAt(At); Color != clBlack)
            FillDropper(Color);
        break;
    case TToolPress::Restore:
        Painter.RestorePicture();
        ForgetColoring();
        break;
    case TToolPress::Stamp:
        FView.PlayStickerSound(Stickers.Chosen());
        break;
    default:
        break;
    }
    FColoringChanged = FColoringChanged || Tool.ChangesColoring;
    FLinesChanged = FLinesChanged || Tool.ChangesOutline;
}

void TPaintModel::PaletteClickIndex(int Index) {
    const TColor Color = Palette.GetColor(Index);
    if (Color == clNone)
        return;
    switch (ToolTraits(Painter.PaintMode()).PaletteClick) {
    case TBlobClick::TakePaint:
        Painter.SetPaintColor(Color); // the colour index stays where the keys left it
        UpdateMarkedColor(Index);
        break;
    case TBlobClick::Dropper:
        FillDropper(Color);
        break;
    default:
        break;
    }
}

void TPaintModel::MixerClickIndex(int Index) {
    const TColor Blob = Mixer.GetColor(Index);
    const bool Empty = Blob == clNone;
    switch (ToolTraits(Painter.PaintMode()).MixerClick) {
    case TBlobClick::TakePaint:
        if (!Empty)
            SelectColor(PageSize() + Index);
        break;
    case TBlobClick::Dropper:
        if ((FDropperLevel == 0 || Blob == FDropperColor) && !Empty) {
            FillDropper(Blob);
        } else if (FDropperLevel > 0) {
            FView.PlayEffect(seDropperOut);
            const TColor Mixed =
                Empty ? FDropperColor : MixColors(Blob, FDropperColor, FDropperLevel / 6.0);
            Mixer.SetColor(Index, Mixed);
            SetDropper(0, clNone);
            if (FSettings.MixToBrush())
                SelectColor(PageSize() + Index);
        }
        break;
    case TBlobClick::Wash:
        if (!Empty) {
            FView.PlayEffect(seWash);
            Mixer.SetColor(Index, clNone);
        }
        break;
    case TBlobClick::None:
        break;
    }
    UpdateGradientEnd();
    UpdateMarkedColor();
}

// ---- Dropper ------------------------------------------------------------------------------

void TPaintModel::SetDropper(int Level, TColor Color) {
    FDropperLevel = Level;
    FDropperColor = Color;
    if (!FSettings.UseImgCursors())
        return;
    const int Pointer = FirstPointer(pmDropper) + Level;
    if (Level > 0)
        FView.TintPointer(Pointer, FDropperColor);
    if (ToolTraits(Painter.PaintMode()).Press == TToolPress::Pick)
        ShowPointer();
}

// Other paint replaces what the dropper holds; the same paint raises its level up to full.
void TPaintModel::FillDropper(TColor Color) {
    if (Color != FDropperColor) {
        FView.PlayEffect(seDropperIn);
        SetDropper(1, Color);
    } else if (FDropperLevel < DropperFull) {
        FView.PlayEffect(seDropperIn);
        SetDropper(FDropperLevel + 1, FDropperColor);
    }
}

// The dropper's pointer shows how full it is.
void TPaintModel::ShowPointer() {
    const TToolTraits& Tool = ToolTraits(Painter.PaintMode());
    const int Level = Tool.Press == TToolPress::Pick ? FDropperLevel : 0;
    FView.ShowToolPointer(FirstPointer(Tool.Mode) + Level, Tool.PaletteClick != TBlobClick::None,
                          Tool.MixerClick != TBlobClick::None);
}
