// The paint screen's state and decisions without the toolkit: the catalogue and the picture
// on the canvas, palettes and the colour keys, the dropper and the mixer, the tool with the
// size each tool remembers, what has changed, kept colourings, saving and paging. The
// screen hosts the canvas and the blobs and shows what the model reports through TPaintView.
#pragma once

#include "files/AppUtilsU.h"
#include "files/VxGraphicU.h"
#include "painting/PainterU.h"
#include "painting/ToolTableU.h"
#include "palettes/PaletteU.h"
#include "palettes/StickerSheetU.h"
#include "settings/PictureCatalogU.h"
#include "settings/VxCommonU.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

constexpr int DropperFull = 5;
// The dropper has a pointer for each level, empty to full.
static_assert(ToolTraits(pmDropper).Pointers == DropperFull + 1);

// What the model asks of the screen.
class TPaintView {
public:
    virtual ~TPaintView() = default;
    virtual void PlayEffect(TSoundEffect Effect) = 0;
    // The pointer of the tool in the hand over the canvas (Pointer indexes the theme's pointer
    // names); over the palette and the mixer it shows whether a click does anything there.
    virtual void ShowToolPointer(int Pointer, bool OverPalette, bool OverMixer) = 0;
    // A tool's pointer takes on the colour.
    virtual void TintPointer(int Pointer, TColor Color) = 0;
    // The blob at Position (over the palette blobs, then the mixer blobs) shows marked as the
    // one holding the paint colour; -1: no blob holds it.
    virtual void ShowCurrentColor(int Position) = 0;
    // The tool's button and the chosen size's button (SizeIndex -1: none) show selected.
    virtual void ShowSelection(TPaintMode Tool, int SizeIndex) = 0;
    // The picture now on the canvas, shown whole; null when none is shown.
    virtual void PictureShown(const TVxGraphic* Picture) = 0;
    // The parent's answer; empty when the question was cancelled.
    virtual std::optional<std::string> AskPassword() = 0;
    virtual void ShowMessage(const std::string& Title, const std::string& Text,
                             const std::string& Subtitle) = 0;
    // Speaks the language file's text under VoiceKey; a view without voices stays silent.
    virtual void Say(const std::string& VoiceKey) { static_cast<void>(VoiceKey); }
    // The sticker sheet shows in the palette's place while the sticker tool is in the hand.
    virtual void ShowStickerSheet(bool Shown) { static_cast<void>(Shown); }
    // The sticker's own sound (an index into StickerGroups' stickers).
    virtual void PlayStickerSound(int Sticker) { static_cast<void>(Sticker); }
    // The magic page of paints shows in the palette's place, or the palette again.
    virtual void ShowMagicPage(bool Shown) { static_cast<void>(Shown); }
};

// Both files of a picture's kept colouring.
struct TColoringFiles {
    std::string ColorFile;
    std::string LineFile;
};

// A kept colouring held in memory because the save folder could not take it: the bytes of
// its two files as they are to be written (GIF, so they take little room), until they are.
struct TKeptColoring {
    std::vector<std::uint8_t> ColorFile; // the colour layer
    std::vector<std::uint8_t> LineFile;  // the outline, black on white
    bool LinesChanged = false;           // the line file is written too
    std::string Title;                   // the picture's, to say what could not be kept
    std::uint64_t Order = 0;             // a later colouring has a larger one

    TBitmap Colors() const;
    TBitmap Lines() const;
    std::size_t Size() const { return ColorFile.size() + LineFile.size(); }
};

// How many bytes of kept colourings may wait in memory for the save folder; beyond it the
// oldest is given up, and the child is told.
inline constexpr std::size_t DefaultColoringMemoryLimit = std::size_t(128) << 20;

class TPaintModel {
public:
    // Reads the colouring settings, the palettes and the catalogue from Settings, and clears
    // away the temporaries an earlier crash left. Reports nothing until Start.
    TPaintModel(TPaintView& View, TVxIni Settings);
    TPaintModel(const TPaintModel&) = delete;
    TPaintModel& operator=(const TPaintModel&) = delete;

    // The controls the screen hosts; their events come here.
    TPainter Painter;
    TPaintBlobs Palette;
    TPaintBlobs Mixer;
    TStickerSheet Stickers;
    // The magic paints' swatches, the palette page after the last palette
    // (model/PaintModelMagicU.cpp).
    TPaintBlobs MagicPage;

    // The first palette and colour, then the picture shown last time (or the first). A
    // start picture that cannot be shown is reported; the model starts all the same.
    void Start();
    bool Started() const { return FStarted; }
    // The settings the model was given; they read the files at every call.
    const TVxIni& Settings() const { return FSettings; }

    // ---- Tools and colours ----
    void SelectTool(TPaintMode Mode) { Painter.SetPaintMode(Mode); }
    void NextTool() { SelectTool(NextToolAfter(Painter.PaintMode())); }
    // A tool held for a moment, such as the eraser for a pen's eraser end: chosen without
    // the sound and the name of a chosen tool, and the tool in the hand comes back quietly.
    void BorrowTool(TPaintMode Mode);
    void ReturnTool();
    // Size index into the size row; remembered for the tool in the hand, if it has a size.
    void SelectSize(int SizeIndex);
    void NextMixMode();
    void UndoStep();
    // Puts back what the last undo took away, until a new action forgets it.
    void RedoStep();
    // Positions run over the palette blobs (or the magic swatches), then the mixer blobs.
    void SelectColor(int Position);
    void StepColor(int Delta) { SelectColor(FColorIndex + Delta); }
    void SelectPalette(int Index);
    void StepPalette(int Delta) { SelectPalette(FPaletteIndex + Delta); }
    // The magic paint of the swatch Index (an index into MagicPaintTable) goes on the fill and
    // the brushes, on the paint colour; choosing a colour goes back to plain paint.
    void SelectMagicPaint(int Index);
    // The page of magic paints is the one after the last palette, when the theme has it.
    bool OnMagicPage() const { return FMagicOffered && FPaletteIndex == MagicPageIndex(); }
    void OfferMagicPage(bool Offered) { FMagicOffered = Offered; }
    TMagicPaint MagicPaint() const { return Painter.MagicPaint(); }
    void SetDropper(int Level, TColor Color);
    // The sticker the sticker tool lays down, by index over all groups (wrapping round); its
    // sound plays.
    void SelectSticker(int Index);
    void StepSticker(int Delta) { SelectSticker(Stickers.Chosen() + Delta); }
    // The sheet shows the next or previous group, and the sticker at the same place in it is
    // chosen.
    void StepStickerGroup(int Delta) {
        SelectSticker(Stickers.Chosen() + Delta * StickersPerGroup);
    }
    bool StickerInHand() const {
        return ToolTraits(Painter.PaintMode()).Press == TToolPress::Stamp;
    }
    // Colour keys and palette buttons page the sheet while the sticker tool is in the hand.
    void StepColorOrSticker(int Delta);
    void StepPaletteOrStickers(int Delta);
    void FillDropper(TColor Color);

    int ColorIndex() const { return FColorIndex; }
    // The blob shown marked, -1 for none.
    int MarkedColor() const { return FMarkedColor; }
    int PaletteIndex() const { return FPaletteIndex; }
    int DropperLevel() const { return FDropperLevel; }
    TColor DropperColor() const { return FDropperColor; }
    // The remembered size index of a slot, -1 for a tool without a size.
    int SizeOf(TSizeSlot Slot) const { return FSizes[std::size_t(Slot)]; }

    // ---- Pictures and paging ----
    void ShowPicture(int Index);
    void StepPicture(int Delta);
    // Shows the picture with the colours of a file saved from it, to colour further; the
    // picture's kept colouring becomes that. False, with the picture left uncoloured, when
    // the file cannot be read or is not of the picture's size.
    bool ShowSavedColoring(int Index, const std::string& SavedFile);
    int StartPictureIndex() const;
    // The pictures' catalogue names; a copy of them all, for whoever needs the list whole.
    std::vector<std::string> Catalog() const { return FCatalog.ToVector(); }
    int CatalogSize() const { return int(FCatalog.size()); }
    std::string CatalogEntry(int Index) const { return std::string(FCatalog[std::size_t(Index)]); }
    // The key a picture's title is spoken by: its catalogue entry's file name.
    static std::string PictureVoiceKey(const std::string& Entry);
    int PictureIndex() const { return FPictureIndex; }
    const TVxGraphic& Picture() const { return FPicture; }
    // Its title and description in the screens' language.
    const std::string& PictureTitle() const { return FPictureTitle; }
    const std::string& PictureDescription() const { return FPictureDescription; }
    // Something is on the canvas (save, print and info act on it).
    bool HasPicture() const;
    bool ColoringChanged() const { return FColoringChanged; }
    bool LinesChanged() const { return FLinesChanged; }

    // ---- Kept colourings ----
    // Empty for an entry that would reach outside the save folder.
    std::optional<TColoringFiles> ColoringFiles(int Index) const;
    // The colouring kept in memory for an entry because its files could not be written.
    const TKeptColoring* ColoringInMemory(int Index) const;
    // Writes the colouring shown when it changed, and tries again those held in memory.
    void StoreColoring();
    void ForgetColoring();
    void DeleteAllColorings();
    // What closing does with the colourings and the picture shown; the colourings that still
    // cannot be written are named to the child.
    void Close();
    // Something coloured in this run could not be kept: named at closing, or given up for
    // want of room. The goodbye must not promise it.
    bool ColoringLost() const { return FColoringDropped || !FColoringsInMemory.empty(); }
    std::size_t ColoringMemoryLimit = DefaultColoringMemoryLimit;

    // ---- Save, print, information ----
    // True when the password is not asked for, or the parent gave it.
    bool AskParentPassword();
    void SavePicture();
    // True when there is a picture and printing may go ahead.
    bool MayPrint();
    void ShowPictureInfo();

private:
    // The controls' events.
    void PainterSetPaintMode(TPaintMode Mode);
    void PainterSetPaintColor(TColor Color);
    void PainterClickAt(TPoint At);
    void PaletteClickIndex(int Index);
    void MixerClickIndex(int Index);
    void MagicPageClickIndex(int Index);
    int MagicPageIndex() const { return FPalettes->Count(); }
    // The blobs or swatches before the mixer's on the page shown.
    int PageSize() const { return OnMagicPage() ? MagicPaintCount : FPalSize; }
    void SetUpMagicPage();
    // The gradient runs to the colour in the mixer's first blob, or to white.
    void UpdateGradientEnd();

    void ShowPointer();
    TColor BlobColor(int Position) const;
    void UpdateMarkedColor(int Picked = -1);
    void RemoveLeftoverTemporaries() const;
    void InstallPicture(TVxGraphic&& Loaded, const std::string& Entry);
    void LoadKeptColoring();
    void StoreShownColoring(const TColoringFiles& Files);
    void HoldColoring(bool LinesChanged);
    void WriteHeldColorings();
    void DropOldestHeldColoring();
    void ReportColoringsNotKept();
    [[noreturn]] void HandleMissingPicture();
    [[noreturn]] void ReportMissingCatalogFolder();
    void DropMissingPicture();
    void ShowThemedMessage(const std::string& CaptionKey, const std::string& MessageKey,
                           const TFormatArgs& Args);
    // A warning in the language's words, heard as well as shown.
    void SayAndWarn(const std::string& Key, const std::string& Default, const TFormatArgs& Args);

    TPaintView& FView;
    TVxIni FSettings;
    TCatalogNames FCatalog; // read at every start, however long the book
    std::unique_ptr<TPaintPalettes> FPalettes;
    TVxGraphic FPicture;
    std::string FPictureTitle;
    std::string FPictureDescription;
    int FPalSize = 0;
    bool FMagicOffered = true;
    int FMixSize = 0;
    int FPaletteIndex = 0;
    int FPictureIndex = -1;
    // The entry passed over because it could not be shown, -1 for none: paging counts from it.
    int FSkippedIndex = -1;
    bool FSkippedDamaged = false; // the entry passed over holds a picture that cannot be read
    int FColorIndex = -1;
    int FMarkedColor = -1;
    int FDropperLevel = 0;
    TColor FDropperColor = clNone;
    std::array<int, SizeSlotCount> FSizes{};
    bool FStarted = false;
    bool FQuietToolChange = false;
    std::optional<TPaintMode> FLentTool; // the tool in the hand while another is borrowed
    bool FCatalogFolderReported = false;
    bool FColoringChanged = false;
    bool FLinesChanged = false;
    // Set when a kept colouring could not be written, until every one held is written.
    bool FColoringWriteFailed = false;
    bool FColoringDropped = false;
    std::uint64_t FHeldColorings = 0; // how many were ever held, for their order
    std::map<std::string, TKeptColoring> FColoringsInMemory; // by catalogue entry
};
