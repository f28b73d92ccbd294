// The paint screen: hosts the model's canvas, palette and mixer, its buttons, text areas,
// pointers and sounds; lays the picture out on the page and zooms it; turns keys into the
// model's actions; shows the dialogs.
#pragma once

#include "forms/BaseF.h"
#include "model/PaintModelU.h"
#include "palettes/ColorCursorU.h"
#include "settings/VxCommonU.h"

#include <QEvent>
#include <QPoint>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QScrollArea;
class TControlHost;
class TEffectPlayer;
class TKeyboardPointer;
class TPainterTouch;

// The screen's own action hotspots by id; the theme names each "frmPaint" +
// PaintHotspotNames[id]. The tools' buttons have the ids of their rows (ToolAction).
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
    paRedo = 25,
    paChoose,
    paCount = int(PaintHotspotCount)
};
static_assert(paSize0 + int(BrushSizes.size()) == ToolTable.front().ActionId);

// The hotspot id of a tool's button.
constexpr int ToolAction(TPaintMode Mode) {
    return ToolTraits(Mode).ActionId;
}

constexpr int MaxScaleFactor = 8;

class TfrmPaint : public TfrmBaseGfx, public TPaintView {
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

    // Moves the picture on the page as a hand dragging it by Dx, Dy screen pixels would, as
    // far as the picture goes; answers whether it moved. Any way of dragging calls it.
    bool DragPictureBy(int Dx, int Dy);
    // The hotspot id of the arrow at Index of "PanLeft", "PanRight", "PanUp", "PanDown":
    // after every other hotspot, so theme lists written for ids 0 to 26 never reach them.
    static int PanArrowId(int Index);

private:
    friend class TfrmChooser; // opens on the model's pictures
    // Tests read the state through their probe (tests/support/PaintScreenProbe.h).
    friend class TPaintScreenProbe;
    friend class TPainterTouch; // fingers and pens on the picture (app/PainterTouchU)

    // The state and decisions; its canvas, palette and mixer are hosted here.
    TPaintModel Model;
    TPainter& Painter = Model.Painter;
    TPaintBlobs& Palette = Model.Palette;
    TPaintBlobs& Mixer = Model.Mixer;
    TStickerSheet& Stickers = Model.Stickers;
    TPaintBlobs& MagicPage = Model.MagicPage;

    // ---- Hosts ----
    // The hosts are declared after the model so they always go first.
    std::unique_ptr<QScrollArea> sbPainter;
    TControlHost* PainterHost = nullptr; // inside sbPainter
    std::unique_ptr<TControlHost> PaletteHost;
    std::unique_ptr<TControlHost> MixerHost;
    std::unique_ptr<TControlHost> StickerHost; // over the palette's place
    std::unique_ptr<TPainterTouch> Touch;      // after the hosts: it watches the picture's host
    std::unique_ptr<TControlHost> MagicHost;   // in the palette's place while its page is up
    bool StickerSheetUp = false;
    bool MagicPageUp = false;

    // ---- What the screen shows ----
    TRect PageRect;
    int PageWidth = 0;
    int PageHeight = 0;
    std::unique_ptr<TKeyboardPointer> KeyPointer; // the arrows' pointer
    int KeyMoveX = 0;
    int KeyMoveY = 0;
    std::array<std::unique_ptr<TColorCursor>, ToolPointerCount> Cursors;
    std::array<TPoint, ToolPointerCount> ColorPoints{};
    std::array<std::unique_ptr<TEffectPlayer>, seCount> Sounds;
    struct TStickerSound {
        bool Tried = false; // opened, or found missing, once
        std::unique_ptr<TEffectPlayer> Player;
    };
    std::vector<TStickerSound> StickerSounds;
    TTextArea* TitleArea = nullptr;
    TTextArea* AuthorArea = nullptr;
    std::array<THotSpot*, paCount> ActionSpots{};
    bool FitPicture = true;
    bool SpaceDown = false;

    // ---- Screen (PaintFRM.cpp) ----
    void HotSpotClick(THotSpot& HotSpot) override;
    void WMDeferredStart();
    void LayoutPainter();
    void ZoomIn();
    void ZoomOut();
    // The largest view that shows the picture whole in the page; 1 / 1 when fitting is off.
    TViewRatio PageFit() const;
    void ShowOpeningView();
    // True when the screen may close; the model deals with the kept colourings and the
    // remembered picture, then the exit dialog shows.
    bool FormCloseQuery();
    void ShowExitDialog();

public:
    // ---- The model's actions, by the names the screens use ----
    void ShowPicture(int Index) { Model.ShowPicture(Index); }

private:
    void StepPicture(int Delta) { Model.StepPicture(Delta); }
    void ShowPictureInfo() { Model.ShowPictureInfo(); }
    void SelectSize(THotSpot* HotSpot) { Model.SelectSize(HotSpot ? HotSpot->Id - paSize0 : -1); }
    void NextTool();
    void NextMixMode() { Model.NextMixMode(); }
    void UndoStep() { Model.UndoStep(); }
    void RedoStep() { Model.RedoStep(); }
    void SavePicture() { Model.SavePicture(); }
    // The picture chooser over the screen until a picture is chosen or it is closed.
    void OpenChooser();

    // ---- What the model asks of the screen ----
    void PlayEffect(TSoundEffect Effect) override;
    void ShowToolPointer(int Pointer, bool OverPalette, bool OverMixer) override;
    void TintPointer(int Pointer, TColor Color) override;
    void ShowCurrentColor(int Position) override;
    void ShowSelection(TPaintMode Tool, int SizeIndex) override;
    void PictureShown(const TVxGraphic* Picture) override;
    void Say(const std::string& VoiceKey) override { Speak(VoiceKey); }
    void ShowMagicPage(bool Shown) override;
    std::optional<std::string> AskPassword() override;
    void ShowMessage(const std::string& Title, const std::string& Text,
                     const std::string& Subtitle) override;

    // ---- Pointers and the palette's place (PaintFRMTools.cpp) ----
    void ShowPalettePlace();
    void LoadCursors();
    void FreeCursors();

    // ---- Keys (PaintFRMKeys.cpp) ----
    void FormKeyDown(int& Key, TShiftState Shift);
    void FormKeyUp(int& Key, TShiftState Shift);
    void MovePointer(int X, int Y, bool Fast);
    void ClickMouseButton(bool Down);

    // ---- Stickers (PaintFRMStickers.cpp) ----
    // Theme sections whose rectangles cannot be on the screen go into BadAreas.
    void LoadStickers(std::vector<std::string>& BadAreas);
    void ShowStickerSheet(bool Shown) override;
    void PlayStickerSound(int Sticker) override;
    void AddStickerItems(std::vector<TAccessibleItem>& Items);

    // ---- Print (PaintFRMSavePrint.cpp) ----
    void PrintPicture();

    // ---- Sounds (PaintFRMSound.cpp) ----
    void LoadSounds();
    void FreeSounds();
    void PainterMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

protected:
    void customEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    void CreateControls();
    void CreateHotSpots();
    // Theme sections whose rectangles cannot be on the screen go into BadAreas.
    void PlaceBlobs(TPaintBlobs& Blobs, TControlHost& Host, const std::string& FileStem,
                    const std::string& Stem, std::vector<std::string>& BadAreas);
    void SetZoomKeepingCentre(TViewRatio Ratio);
    // ---- The magic page (PaintFRMMagic.cpp) ----
    // Placed from the theme; a theme without its swatches offers no magic page.
    void CreateMagicPage(std::vector<std::string>& BadAreas);
    void AddMagicAccessibleItems(std::vector<TAccessibleItem>& Items) const;
    void RefreshControlCursors();

    // ---- Moving a zoomed picture (PaintFRMPan.cpp) ----
    std::array<THotSpot*, 4> PanSpots{};
    bool HandHeld = false;
    QPoint HandAt;
    void CreatePanArrows();
    bool ZoomedIn() const;
    // Where a view of Width x Height goes on the page: clear of the arrows it needs.
    TRect ViewArea(int Width, int Height) const;
    // Each arrow shows while the view can move its way.
    void ShowPanArrows();
    // Moves the view Way by 1 / Divisor of what it shows.
    void MoveViewBy(QPoint Way, int Divisor);
    bool ClickPanArrow(int Id);
    bool PanByKey(int Key);
    // The middle button's drag on the canvas; true when the event was the hand's.
    bool HandDrag(QEvent* Event);
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Makes the paint screen for the start screen.
std::unique_ptr<TfrmBaseGfx> MakePaintScreen(QWidget* Owner);
