// The paint screen: the picture on its canvas, the palette and the mixer, the tool and size
// buttons, paging through the catalogue, kept colourings, keys, save, print and sounds.
#pragma once

#include "files/VxGraphicU.h"
#include "painting/PainterU.h"
#include "palettes/ColorCursorU.h"
#include "palettes/PaletteU.h"
#include "theme/BaseF.h"

#include <QEvent>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QScrollArea;
class TControlHost;
class TEffectPlayer;
class TKeyboardPointer;

// The 25 action hotspots by id; the theme names each "frmPaint" + PaintHotspotNames[id].
enum TPaintAction : int {
    paStop,
    paPrevPic,
    paNextPic,
    paPrevPal,
    paNextPal,
    paSave,
    paPrint,
    paInfo,
    paUndo,
    paZoomOut,
    paZoomIn,
    paSize0, // "Size0" to "Size6": paSize0 + 0 to paSize0 + 6
    paFill = paSize0 + 7,
    paBrush,
    paMBrush,
    paDropper,
    paMarker,
    paEraser,
    paTap,
    paCount
};

// Index into Sounds, by SoundNames.
enum TSoundEffect : int {
    seDropperIn,
    seDropperOut,
    seSplash,
    seStrokeUp,
    seStrokeDown,
    seGetPaint,
    seWash,
    sePageTurn,
    seToolChange,
    seUndo,
    seCount
};

constexpr int ToolCursorCount = 12;
constexpr int MaxScaleFactor = 8;
constexpr int DropperFull = 5;

// Both files of a picture's kept colouring.
struct TColoringFiles {
    std::string ColorFile;
    std::string LineFile;
};

// A kept colouring held in memory: the colour layer and the outline as black on white.
struct TKeptColoring {
    TBitmap Colors;
    TBitmap Lines;
};

class TfrmPaint : public TfrmBaseGfx {
    Q_OBJECT
public:
    // The hotspots and text areas, then every palette and mixer blob.
    std::vector<TAccessibleItem> AccessibleItems() override;
    // Builds the screen from the theme and settings and posts its deferred start. A theme
    // file that is needed and missing refuses with a warning and a silent abort.
    explicit TfrmPaint(QWidget* Owner);
    ~TfrmPaint() override;

    // The event the screen posts to itself; its handling shows the first picture.
    static QEvent::Type DeferredStartEvent();

    // ---- Child controls ----
    TPaintBlobs Palette;
    TPaintBlobs Mixer;
    TPainter Painter;
    // The hosts are declared after the controls so they always go first.
    std::unique_ptr<QScrollArea> sbPainter;
    TControlHost* PainterHost = nullptr; // inside sbPainter
    std::unique_ptr<TControlHost> PaletteHost;
    std::unique_ptr<TControlHost> MixerHost;

    // ---- State ----
    TVxGraphic Picture;
    // Its title and description in the screens' language.
    std::string PictureTitle;
    std::string PictureDescription;
    TRect PageRect;
    int PageWidth = 0;
    int PageHeight = 0;
    std::vector<std::string> Catalog;
    std::unique_ptr<TPaintPalettes> Palettes;
    int PalSize = 0;
    int MixSize = 0;
    int PaletteIndex = 0;
    int PictureIndex = -1;
    // The entry passed over because it could not be shown, -1 for none: paging counts from it.
    int SkippedIndex = -1;
    bool CatalogFolderReported = false;
    // Set once a kept colouring could not be written; from then on they are kept here.
    bool ColoringWriteFailed = false;
    std::map<std::string, TKeptColoring> ColoringsInMemory; // by catalogue entry
    bool ColoringChanged = false;
    bool LinesChanged = false;
    bool Started = false;
    int ColorIndex = -1;
    std::unique_ptr<TKeyboardPointer> KeyPointer; // the arrows' pointer
    int KeyMoveX = 0;
    int KeyMoveY = 0;
    std::array<std::unique_ptr<TColorCursor>, ToolCursorCount> Cursors;
    std::array<TPoint, ToolCursorCount> ColorPoints{};
    std::array<std::unique_ptr<TEffectPlayer>, seCount> Sounds;
    TTextArea* TitleArea = nullptr;
    TTextArea* AuthorArea = nullptr;
    int DropperLevel = 0;
    TColor DropperColor = clNone;
    std::uint8_t DropperCursor = 3;
    std::array<THotSpot*, paCount> ActionSpots{};
    THotSpot* BrushSizeSpot = nullptr;
    THotSpot* MarkerSizeSpot = nullptr;
    THotSpot* EraserSizeSpot = nullptr;
    bool HideTaskbar = false;
    bool FitPicture = true;
    bool TaskbarHidden = false;
    bool SpaceDown = false;

    // ---- Screen (PaintFRM.cpp) ----
    void HotSpotClick(THotSpot& HotSpot) override;
    void WMDeferredStart();
    void LayoutPainter();
    void ZoomIn();
    void ZoomOut();
    // The reduction that shows the picture whole in the page; 1 / 1 when it fits or fitting
    // is off.
    TReduction PageFit() const;
    void ShowOpeningView();
    void Minimize();
    void HideShellTaskbar();
    void ShowShellTaskbar();
    // True when the screen may close; deals with the kept colourings and the remembered
    // picture and shows the exit dialog.
    bool FormCloseQuery();
    void ShowExitDialog();
    // Something is on the painter (save, print and info act on it).
    bool HasPicture() const;

    // ---- Navigation (PaintFRMNavigation.cpp) ----
    void ShowPicture(int Index);
    void StepPicture(int Delta);
    int StartPictureIndex() const;
    void StoreColoring();
    void ForgetColoring();
    void RemoveLeftoverTemporaries() const;
    // Empty for an entry that would reach outside the save folder.
    std::optional<TColoringFiles> ColoringFiles(int Index) const;
    // The kept colourings of every catalogue entry are deleted.
    void DeleteAllColorings();
    void DropMissingPicture();
    void ShowPictureInfo();
    void ShowThemedMessage(const std::string& CaptionKey, const std::string& MessageKey,
                           const TFormatArgs& Args);

    // ---- Tools and colours (PaintFRMTools.cpp) ----
    void PainterSetPaintMode(TPainter* Sender, TPaintMode& AMode);
    void PainterSetPaintColor(TPainter* Sender, TColor AColor);
    void PainterClickAt(TPainter* Sender, TPoint APt);
    void PaletteClickIndex(TPaintBlobs* Sender, int Index);
    void MixerClickIndex(TPaintBlobs* Sender, int Index);
    void SelectSize(THotSpot* HotSpot);
    void SelectColor(int Position);
    void SelectPalette(int Index);
    void SetDropper(int Level, TColor Color);
    void FillDropper(TColor Color);
    void NextTool();
    void NextMixMode();
    void UndoStep();
    void SetCursor(std::uint8_t Index);
    void LoadCursors();
    void FreeCursors();

    // ---- Keys (PaintFRMKeys.cpp) ----
    void FormKeyDown(int& Key, TShiftState Shift);
    void FormKeyUp(int& Key, TShiftState Shift);
    void MovePointer(int X, int Y, bool Fast);
    void ClickMouseButton(bool Down);

    // ---- Save and print (PaintFRMSavePrint.cpp) ----
    bool AskParentPassword();
    void SavePicture();
    void PrintPicture();

    // ---- Sounds (PaintFRMSound.cpp) ----
    void LoadSounds();
    void FreeSounds();
    void PlayEffect(int Index);
    void PainterMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

protected:
    void customEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    void CreateControls();
    void ConnectControls();
    void CreateHotSpots();
    void PlaceBlobs(TPaintBlobs& Blobs, TControlHost& Host, const std::string& FileName,
                    const std::string& Stem);
    void SetZoomKeepingCentre(int Scale, TReduction Reduction);
    void InstallPicture(TVxGraphic&& Loaded, const std::string& Entry);
    void LoadKeptColoring();
    void KeepColoringInMemory();
    void HandleMissingPicture();
    // Says once per run that the catalogue folder is missing; always ends with a silent abort.
    [[noreturn]] void ReportMissingCatalogFolder();
    void RefreshControlCursors();
};

// Makes the paint screen for the start screen.
std::unique_ptr<TfrmBaseGfx> MakePaintScreen(QWidget* Owner);
