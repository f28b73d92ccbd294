// The themed borderless window every screen and dialog is built on: background, hotspots and
// text areas from the theme, hover tracking with hints and the hand pointer, clicks by any
// pointer button or by key, a drag area that moves the window, and modal results.
#pragma once

#include "forms/FormAccessibleU.h"
#include "forms/HotspotsU.h"
#include "forms/TextAreasU.h"
#include "platform/VoicePlayerU.h"
#include "theme/ThemeSettingsU.h"

#include <QDialog>
#include <QImage>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

class TFingerPress;
class THintWindow;
class TScreenBackdrop;

// Modal results.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TfrmBaseGfx : public QDialog {
    Q_OBJECT
public:
    // Builds the face from the theme section named FormName; refuses with "msgNoTheme" (a
    // warning and a silent abort) when no theme was found. Owner may be null.
    TfrmBaseGfx(const std::string& FormName, QWidget* Owner, QSize DesignSize = QSize(788, 506));
    ~TfrmBaseGfx() override;

    const std::string& FormName() const { return FFormName; }
    TClientSize ClientSize() const { return TClientSize{width(), height()}; }
    void SetClientSize(int Width, int Height);
    // The form's colour where no background picture covers it.
    void SetColor(TColor Color);
    // From now on the form shows in the middle of a backdrop that covers the whole display,
    // drawn in the theme's "Screen" colour or picture; its drag area then does nothing.
    void CoverScreen();

    THotSpot* AddHotSpot(int Id, const std::string& Name);
    void LoadHotSpots();
    TTextArea* AddTextArea(int Id, const std::string& Name);
    void LoadTextAreas();

    virtual void HotSpotClick(THotSpot& HotSpot);
    virtual void TextAreaClick(TTextArea& Area);

    // What assistive technologies see: the shown hotspots (named by their hints) and the
    // text areas; screens with more painted controls add theirs.
    virtual std::vector<TAccessibleItem> AccessibleItems();

    void HideHint();
    // Below or above R, away from the middle, else beside it: the first place that covers
    // no other button.
    void ShowHintAt(const std::string& Text, const TRect& R);
    void TrackHotSpot(THotSpot* HotSpot);
    void TrackTextArea(TTextArea* Area);
    // The pointer is a finger: hovering shows no hint and says nothing (a long press does).
    void SetFingerPointing(bool Finger) { FFingerPointing = Finger; }
    // Shows and speaks the hint of the button or text area under the pointer; false when it
    // has none.
    bool ShowHoverHint();
    // A finger swiped across the form: -1 to the left, +1 to the right.
    virtual void Swiped(int Direction) { (void)Direction; }
    // Speaks the language file's text under Key in the theme's voice, unless the parent
    // turned the voices off.
    void Speak(const std::string& Key);

    // The pointer id shown over the form when no hotspot or link is under the pointer.
    void SetFormCursor(int Id);
    // The pointer the hover tracking sets (the hand) or crDefault.
    int AppCursor() const { return FAppCursor; }

    // Shows the form modally until a click sets a modal result; returns that result.
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // Records the result; a form shown modally ends its modal display on a non-zero one.
    void SetModalResult(int Result);
    // Closing by the window system answers mrCancel.
    void reject() override;

    THotSpots HotSpots;
    TTextAreas TextAreas;
    THotSpot* HoverHotSpot = nullptr;
    TTextArea* HoverTextArea = nullptr;
    TRect DragArea;
    QImage Background;
    std::string HotSpotFormat;
    THintWindow* HintWindow() const { return FHintWindow; }

protected:
    // A typed character after keyboard translation (Enter is 13).
    virtual void KeyPress(char32_t Key);
    // Pointer handling in client coordinates, any button.
    virtual void PointerDown(int X, int Y);
    virtual void PointerMove(int X, int Y);
    virtual void PointerUp(int X, int Y);
    void PaintHotSpots(QPainter& Painter, const TRect& Clip);
    void PaintTextAreas(QPainter& Painter, const TRect& Clip);

    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void childEvent(QChildEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Whether Hint (in the form's coordinates) covers a button other than the one at Own.
    bool CoversOtherItem(const QRect& Hint, const QRect& Own) const;
    void LoadBackground();
    const QImage& ShownBackground();
    void SetAppCursor(int Id);
    void ApplyCursor();
    bool InDragArea(QPoint P) const;
    bool StartDrag(QMouseEvent* Event);

    std::string FFormName;
    QImage FScaledBackground;
    THintWindow* FHintWindow = nullptr;
    TVoicePlayer FVoices;
    TScreenBackdrop* FBackdrop = nullptr; // owns the form while it covers the screen
    int FFormCursor = 0;
    int FAppCursor = 0;
    int FModalResult = mrNone;
    bool FInModalLoop = false;
    bool FDragging = false;
    bool FFingerPointing = false;
    TFingerPress* FFingerPress = nullptr; // a child of the form
    QPoint FDragOffset;
};
