// Construction from the theme, painting, pointer and key handling of the themed form base.
#include "forms/BaseF.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "forms/BaseFHint.h"
#include "forms/FingerPressU.h"
#include "forms/ScreenBackdropU.h"
#include "forms/ThemeArtU.h"
#include "platform/CursorTableU.h"
#include "platform/QtConvertU.h"
#include "theme/ProgramSettingsU.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Turns a section of the theme file into a working window. The constructor loads the background
// first, because its size becomes the form's, and then the hotspots and text areas placed within
// that size. Qt's mouse events are reduced to PointerDown, PointerMove and PointerUp in client
// coordinates, which keep the hovered items, hints, cursor and button states in step. Clicks from
// pointer, key or assistive technology end in HotSpotClick or TextAreaClick, which may open a link
// and set the modal result that ends ShowModal.
constexpr int HintMaxWidth = 1000;
constexpr TColor DefaultHintColor = 15793151; // red 255, green 251, blue 240

// Dereferences the global settings unchecked, so it may be used only after the constructor's test
// for a theme.
const TIniFile& ThemeIni() {
    return *ThemeSettings->ThemeIni;
}
const TIniFile& LangIni() {
    return *ThemeSettings->LangIni;
}

// Rounds down instead of towards zero: -0.5 must become -1, outside the form, where a plain cast
// would give 0 and hit its first column.
QPoint ClientPoint(const QMouseEvent* Event) {
    QPointF P = Event->position();
    return QPoint(int(std::floor(P.x())), int(std::floor(P.y())));
}

// Both Enter keys give 13. A key that types nothing, such as Shift, gives 0, which keyPressEvent
// ignores.
char32_t TypedKey(const QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    QList<uint> Chars = Event->text().toUcs4();
    return Chars.isEmpty() ? 0 : char32_t(Chars.front());
}

} // namespace

TfrmBaseGfx::TfrmBaseGfx(const std::string& FormName, QWidget* Owner, QSize DesignSize)
    : QDialog(Owner, Qt::Window | Qt::FramelessWindowHint), FFormName(FormName) {
    setWindowTitle(QStringLiteral("Base"));
    setMouseTracking(true);
    setFixedSize(DesignSize);
    move(285, 230);
    setAutoFillBackground(true);
    QPalette Colors = palette();
    // Without a background picture the form is filled with the button colour, until SetColor
    // replaces it.
    Colors.setColor(QPalette::Window, Colors.color(QPalette::Button));
    setPalette(Colors);

    // A replaced pointer (the themed hand, say) shows at once.
    connect(&TCursorTable::Instance(), &TCursorTable::CursorChanged, this,
            [this](int) { ApplyCursor(); });

    InstallFormAccessibility();
    // Everything below reads the theme, so this test has to stay ahead of the first ThemeIni call.
    if (!ThemeSettings || !ThemeSettings->HasTheme())
        AbortWithMessage("msgNoTheme");
    HotSpotFormat = ThemeIni().ReadString(FFormName, "HSFormat", "bmp");
    DragArea = ReadRect(ThemeIni(), ClientSize(), FFormName + "DragArea");
    ReadFont(ThemeIni(), "HintWindow", "", ApplicationHintFont());
    FHintWindow = new THintWindow(this);
    FHintWindow->SetHintColor(
        TColor(ThemeIni().ReadInteger("HintWindow", "Color", int(DefaultHintColor))));
    FFingerPress = new TFingerPress(*this);
    // Must come before the two loads below: it may resize the form, and they pass ClientSize()
    // when reading positions.
    LoadBackground();
    LoadHotSpots();
    LoadTextAreas();
}

TfrmBaseGfx::~TfrmBaseGfx() = default;

void TfrmBaseGfx::LoadBackground() {
    std::string File = ThemeSettings->ThemeFile(FFormName, FFormName + "Bg.jpg");
    if (!FileExists(File))
        return;
    Background = LoadThemeArt(File, devicePixelRatioF());
    if (Background.isNull())
        return; // the form's colour instead
    // With a picture, Qt no longer clears the form before painting, so paintEvent has to cover the
    // whole clip itself; it does so by stretching the picture over the client area.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetClientSize(ScreenSize(Background).width(), ScreenSize(Background).height());
}

void TfrmBaseGfx::SetClientSize(int Width, int Height) {
    setFixedSize(Width, Height);
}

void TfrmBaseGfx::SetColor(TColor Color) {
    QPalette Colors = palette();
    Colors.setColor(QPalette::Window, ToQColor(Color));
    setPalette(Colors);
}

void TfrmBaseGfx::CoverScreen() {
    // A form gets one backdrop at most; further calls change nothing.
    if (FBackdrop)
        return;
    // The colour is chosen in rising order of priority: the form's own colour, the picture's edge
    // colour, then the theme's setting. Testing for the value's existence lets a theme ask for
    // colour 0 explicitly.
    QColor Color = Background.isNull() ? palette().color(QPalette::Window) : EdgeColor(Background);
    if (ThemeIni().ValueExists("Screen", "BackdropColor"))
        Color = ToQColor(TColor(ThemeIni().ReadInteger("Screen", "BackdropColor", 0)));
    QImage Image;
    const std::string ImageName = ThemeIni().ReadString("Screen", "BackdropImage", "");
    if (!ImageName.empty()) {
        const std::string File = ThemeSettings->ThemeFile("Screen", ImageName);
        // A picture that is named but not there leaves Image null, and the backdrop gets the
        // colour alone.
        if (FileExists(File))
            Image = LoadQImage(File);
    }
    FBackdrop = new TScreenBackdrop(*this, Color, std::move(Image));
}

THotSpot* TfrmBaseGfx::AddHotSpot(int Id, const std::string& Name) {
    THotSpot& HotSpot = HotSpots.Add(this, Id);
    HotSpot.Name = Name;
    // The digit before the extension selects the picture: a hotspot "Ok" with the format "bmp"
    // uses Ok0.bmp, Ok1.bmp and Ok2.bmp.
    for (int I = 0; I < 3; ++I)
        HotSpot.SetImageFile(
            I, ThemeSettings->ThemeFile(FFormName, Name + char('0' + I) + "." + HotSpotFormat));
    HotSpot.LoadImages(devicePixelRatioF());
    TPoint At = ReadPoint(ThemeIni(), ClientSize(), Name);
    HotSpot.Left = At.x;
    HotSpot.Top = At.y;
    HotSpot.URL = LangIni().ReadString("URL", Name, "");
    HotSpot.Hint = LangIni().ReadString("Hint", Name, "");
    HotSpot.Key = FirstKeyChar(ThemeIni().ReadString(Name, "Key", ""));
    // Goes through the virtual HotSpotClick, so a derived form's override receives the clicks of
    // hotspots loaded here.
    HotSpot.OnClick = [this](THotSpot& Clicked) { HotSpotClick(Clicked); };
    return &HotSpot;
}

void TfrmBaseGfx::LoadHotSpots() {
    // The section's entries name the hotspots, and their order gives the ids, counted from 0.
    // Reordering the section therefore renumbers them.
    std::vector<std::string> Names = ThemeIni().ReadSection("HS_" + FFormName);
    for (std::size_t I = 0; I < Names.size(); ++I)
        AddHotSpot(int(I), Names[I]);
}

TTextArea* TfrmBaseGfx::AddTextArea(int Id, const std::string& Name) {
    TTextArea& Area = TextAreas.Add(this, Id);
    Area.Name = Name;
    Area.Rect = ReadRect(ThemeIni(), ClientSize(), Name);
    Area.Font = TFontDesc{"Courier New", -12, false, clBlack};
    ReadFont(ThemeIni(), Name, "", Area.Font);
    Area.Active = ThemeIni().ReadBool(Name, "Active", false);
    // Starts as a copy so that an area without a highlight font of its own looks the same when
    // highlighted.
    Area.HiFont = Area.Font;
    // Only Active is known here, so an area that is a link by its address keeps its font.
    if (Area.Clickable())
        ReadFont(ThemeIni(), Name, "Hi", Area.HiFont);
    Area.Align = ReadAlign(ThemeIni(), Name);
    Area.SetText(BarsToLineBreaks(LangIni().ReadString("Text", Name, "")));
    Area.URL = LangIni().ReadString("URL", Name, "");
    Area.Hint = LangIni().ReadString("Hint", Name, "");
    Area.Key = FirstKeyChar(ThemeIni().ReadString(Name, "Key", ""));
    Area.OnClick = [this](TTextArea& Clicked) { TextAreaClick(Clicked); };
    return &Area;
}

void TfrmBaseGfx::LoadTextAreas() {
    std::vector<std::string> Names = ThemeIni().ReadSection("TA_" + FFormName);
    for (std::size_t I = 0; I < Names.size(); ++I)
        AddTextArea(int(I), Names[I]);
}

void TfrmBaseGfx::HotSpotClick(THotSpot& HotSpot) {
    // The link is opened before the result is set, since setting it can end the modal display. An
    // item may have both.
    if (!HotSpot.URL.empty())
        OpenDocument(HotSpot.URL);
    if (HotSpot.ModalResult != mrNone)
        SetModalResult(HotSpot.ModalResult);
}

// The press actions keep plain pointers to the form's items, so the returned list must not be used
// after those items are gone.
std::vector<TAccessibleItem> TfrmBaseGfx::AccessibleItems() {
    std::vector<TAccessibleItem> Items;
    for (int I = 0; I < HotSpots.Count(); ++I) {
        THotSpot* HotSpot = &HotSpots.Items(I);
        if (HotSpot->Width() <= 0 || HotSpot->Height() <= 0 || !HotSpot->Shown())
            continue; // no image in this theme, or hidden for now
        Items.push_back({TAccessibleItem::akButton,
                         HotSpot->Hint.empty() ? HotSpot->Name : HotSpot->Hint,
                         HotSpot->BoundsRect(), [HotSpot] { HotSpot->Click(); }});
    }
    for (int I = 0; I < TextAreas.Count(); ++I) {
        TTextArea* Area = &TextAreas.Items(I);
        // The visible text is preferred; the hint stands in for an area that has none.
        const std::string& Shown = Area->Text().empty() ? Area->Hint : Area->Text();
        if (Shown.empty())
            continue; // nothing to read out
        TAccessibleItem Item{TAccessibleItem::akText, Shown, Area->Rect, nullptr};
        if (Area->Clickable()) {
            Item.Kind = TAccessibleItem::akButton;
            Item.Press = [Area] { Area->Click(); };
        }
        Items.push_back(std::move(Item));
    }
    return Items;
}

void TfrmBaseGfx::TextAreaClick(TTextArea& Area) {
    // Straight to the shell's open action: a "www." subtitle link is an address as it stands.
    if (!Area.URL.empty())
        Platform().Open(Area.URL);
    if (Area.ModalResult != mrNone)
        SetModalResult(Area.ModalResult);
}

void TfrmBaseGfx::HideHint() {
    if (FHintWindow->Shown())
        FHintWindow->ReleaseHint();
    if (FAppCursor != crDefault)
        SetAppCursor(crDefault);
}

// The hint's own item is recognised by its rectangle, not its identity. Only shown hotspots and
// clickable text areas count, so a hint may lie over plain text, and empty rectangles are ignored.
bool TfrmBaseGfx::CoversOtherItem(const QRect& Hint, const QRect& Own) const {
    auto Covers = [&](const TRect& R) {
        const QRect Other(R.Left, R.Top, R.Width(), R.Height());
        return !Other.isEmpty() && Other != Own && Hint.intersects(Other);
    };
    for (int I = 0; I < HotSpots.Count(); ++I)
        if (HotSpots.Items(I).Shown() && Covers(HotSpots.Items(I).BoundsRect()))
            return true;
    for (int I = 0; I < TextAreas.Count(); ++I)
        if (TextAreas.Items(I).Clickable() && Covers(TextAreas.Items(I).Rect))
            return true;
    return false;
}

void TfrmBaseGfx::ShowHintAt(const std::string& Text, const TRect& R) {
    if (Text.empty())
        return;
    QString Hint = QString::fromStdString(Text);
    // The hint may be no wider than the form, which is what lets the clamping below keep it
    // inside.
    QSize Size = FHintWindow->CalcHintSize(Hint, std::min(HintMaxWidth, width()));
    const QRect Item(R.Left, R.Top, R.Width(), R.Height());
    // Centres the hint on the item: for an item from 100 to 200 and a hint 60 wide, (100 + 200 -
    // 60) / 2 = 120, so the hint runs from 120 to 180.
    const int CentredX = (R.Left + R.Right - Size.width()) / 2;
    const QPoint Below(CentredX, R.Bottom + 2);
    const QPoint Above(CentredX, R.Top - Size.height() - 4);
    const QPoint Right(R.Right + 4, (R.Top + R.Bottom - Size.height()) / 2);
    const QPoint Left(R.Left - Size.width() - 4, Right.y());
    // In a form 506 high, an item from 400 to 440 has its middle at 420, beyond 253, so the place
    // above it is tried first.
    const bool Lower = (R.Top + R.Bottom) / 2 > frameGeometry().height() / 2;
    // Away from the screen's middle first; the first place that covers no other button wins.
    const std::array<QPoint, 4> Places = {Lower ? Above : Below, Lower ? Below : Above, Right,
                                          Left};
    QRect Chosen;
    for (const QPoint& Place : Places) {
        // Buttons near an edge would push their hint off the screen: it is moved back inside.
        const QRect Shown(std::max(0, std::min(Place.x(), width() - Size.width())),
                          std::max(0, std::min(Place.y(), height() - Size.height())), Size.width(),
                          Size.height());
        // The first place is kept as the fallback for when all four cover something.
        if (Chosen.isNull())
            Chosen = Shown;
        // Moving a hint back inside can push it over its own item, so that is tested too.
        if (!Shown.intersects(Item) && !CoversOtherItem(Shown, Item)) {
            Chosen = Shown;
            break;
        }
    }
    // Places are worked out in form coordinates, but the hint window is positioned on the screen.
    FHintWindow->ActivateHint(QRect(mapToGlobal(Chosen.topLeft()), Size), Hint);
}

// Compares the new hotspot with HoverHotSpot but does not store it; PointerMove does that
// afterwards. The state changes only on entering or leaving, so a pressed button stays down while
// the pointer moves within it, and leaving it cancels the press.
void TfrmBaseGfx::TrackHotSpot(THotSpot* HotSpot) {
    if (HotSpot != HoverHotSpot && HoverHotSpot) {
        HoverHotSpot->SetState(hsNormal);
        HoverHotSpot = nullptr;
    }
    if (!HotSpot)
        return;
    if (HotSpot != HoverHotSpot) {
        HotSpot->SetState(hsOver);
        // A finger still changes the button's look; only the hint and the voice are held back.
        if (!FFingerPointing) {
            ShowHintAt(HotSpot->Hint, HotSpot->BoundsRect());
            if (!HotSpot->Hint.empty())
                Speak(HotSpot->Name); // the hint's key
        }
    }
    SetAppCursor(crHandPoint);
}

// Works like TrackHotSpot, except that plain text areas can show a hint too while only clickable
// ones are highlighted and get the hand.
void TfrmBaseGfx::TrackTextArea(TTextArea* Area) {
    if (Area != HoverTextArea && HoverTextArea) {
        HoverTextArea->SetHighlighted(false);
        HoverTextArea = nullptr;
    }
    if (!Area)
        return;
    if (Area != HoverTextArea) {
        if (Area->Clickable())
            Area->SetHighlighted(true);
        if (!FFingerPointing) {
            ShowHintAt(Area->Hint, Area->Rect);
            if (!Area->Hint.empty())
                Speak(Area->Name);
        }
    }
    if (Area->Clickable())
        SetAppCursor(crHandPoint);
}

// Relies on the hover fields set by the last PointerMove and ignores FFingerPointing, so it works
// for a finger too. A hotspot with a hint goes before a text area.
bool TfrmBaseGfx::ShowHoverHint() {
    if (HoverHotSpot && !HoverHotSpot->Hint.empty()) {
        ShowHintAt(HoverHotSpot->Hint, HoverHotSpot->BoundsRect());
        Speak(HoverHotSpot->Name);
        return true;
    }
    if (HoverTextArea && !HoverTextArea->Hint.empty()) {
        ShowHintAt(HoverTextArea->Hint, HoverTextArea->Rect);
        Speak(HoverTextArea->Name);
        return true;
    }
    return false;
}

void TfrmBaseGfx::Speak(const std::string& Key) {
    // The setting is read for each call, so switching the voices off holds from the next text on.
    if (VxIni().Voices())
        FVoices.Speak(ThemeSettings->VoiceFile(Key));
}

void TfrmBaseGfx::SetFormCursor(int Id) {
    FFormCursor = Id;
    ApplyCursor();
}

void TfrmBaseGfx::SetAppCursor(int Id) {
    // Hover tracking calls this on every move over a button, so an unchanged id must cost nothing.
    if (Id == FAppCursor)
        return;
    FAppCursor = Id;
    ApplyCursor();
}

void TfrmBaseGfx::ApplyCursor() {
    // The hover cursor wins; the form's own shows through only while FAppCursor is crDefault.
    setCursor(TCursorTable::Instance().Cursor(FAppCursor != crDefault ? FAppCursor : FFormCursor));
}

int TfrmBaseGfx::ShowModal() {
    // Clears the result of an earlier showing, which would otherwise still be readable while the
    // form is open again.
    FModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // Lets SetModalResult end the dialog. On a form shown without this call, the result is only
    // recorded.
    FInModalLoop = true;
    exec();
    FInModalLoop = false;
    return FModalResult;
}

void TfrmBaseGfx::SetModalResult(int Result) {
    // Stored before done(), because ShowModal returns this field once exec() comes back. mrNone is
    // recorded too but leaves the form open.
    FModalResult = Result;
    if (Result != mrNone && FInModalLoop)
        done(Result);
}

void TfrmBaseGfx::reject() {
    FModalResult = mrCancel;
    done(mrCancel);
}

void TfrmBaseGfx::KeyPress(char32_t Key) {
    // The two searches are independent: a key given to both a hotspot and a text area clicks both,
    // the hotspot first.
    if (THotSpot* HotSpot = HotSpots.FindByKey(Key))
        HotSpot->Click();
    if (TTextArea* Area = TextAreas.FindByKey(Key))
        Area->Click();
}

void TfrmBaseGfx::PointerDown(int X, int Y) {
    if (THotSpot* HotSpot = HotSpots.HotSpotAt(X, Y))
        HotSpot->SetState(hsDown);
}

// The point (-1, -1) is the form's way of saying that the pointer has left: no item is expected
// there, so hint, highlight and cursor are reset.
void TfrmBaseGfx::PointerMove(int X, int Y) {
    THotSpot* HotSpot = HotSpots.HotSpotAt(X, Y);
    TTextArea* Area = TextAreas.TextAreaAt(X, Y);
    if (!HotSpot && !Area)
        HideHint();
    TrackHotSpot(HotSpot);
    TrackTextArea(Area);
    // Stored last, since both Track methods need the previous item to tell entering from staying.
    HoverHotSpot = HotSpot;
    HoverTextArea = Area;
}

void TfrmBaseGfx::PointerUp(int X, int Y) {
    THotSpot* HotSpot = HotSpots.HotSpotAt(X, Y);
    // A click needs the press and the release on the same hotspot. Dragging off and back turns
    // hsDown into hsOver, so such a release does nothing.
    if (HotSpot && HotSpot == HoverHotSpot && HotSpot->State() == hsDown) {
        // The state is put back before Click, which may close the form.
        HotSpot->SetState(hsOver);
        HotSpot->Click();
    }
    TTextArea* Area = TextAreas.TextAreaAt(X, Y);
    // Text areas keep no pressed state; being the hovered area at the release is enough.
    if (Area && Area == HoverTextArea)
        Area->Click();
}

void TfrmBaseGfx::PaintHotSpots(QPainter& Painter, const TRect& Clip) {
    for (int I = 0; I < HotSpots.Count(); ++I)
        if (RectsMeet(HotSpots.Items(I).BoundsRect(), Clip))
            HotSpots.Items(I).Draw(Painter);
}

void TfrmBaseGfx::PaintTextAreas(QPainter& Painter, const TRect& Clip) {
    for (int I = 0; I < TextAreas.Count(); ++I)
        if (RectsMeet(TextAreas.Items(I).Rect, Clip))
            TextAreas.Items(I).Draw(Painter);
}

void TfrmBaseGfx::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    QRect Clip = Event->rect();
    if (!Background.isNull()) {
        // The clip in the background's own pixels, which are finer on a HiDPI screen.
        const QImage& Shown = ShownBackground();
        const double Ratio = Shown.devicePixelRatio();
        // At a ratio of 2, a clip at x 10 and 20 wide is taken from x 20 and 40 wide in the
        // picture.
        Painter.drawImage(QRectF(Clip), Shown,
                          QRectF(Clip.x() * Ratio, Clip.y() * Ratio, Clip.width() * Ratio,
                                 Clip.height() * Ratio));
    }
    // Hotspots are drawn before text areas, so captions can lie on top of buttons.
    PaintHotSpots(Painter, ToTRect(Clip));
    PaintTextAreas(Painter, ToTRect(Clip));
}

// The background stretched over the client area, scaled once per size so that repainting one
// button copies only that button's part.
const QImage& TfrmBaseGfx::ShownBackground() {
    // A picture that already fits is drawn directly, without a second copy in memory.
    if (ScreenSize(Background) == size())
        return Background;
    if (ScreenSize(FScaledBackground) != size()) {
        // Scaled to device pixels to stay sharp: a form of 800 x 600 at a ratio of 2 needs 1600 x
        // 1200. The ratio is then set on the copy, so that it again measures 800 x 600 in form
        // units.
        FScaledBackground = Background.scaled(size() * Background.devicePixelRatio(),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        FScaledBackground.setDevicePixelRatio(Background.devicePixelRatio());
    }
    return FScaledBackground;
}

// Covering the screen, the form has nowhere to go.
bool TfrmBaseGfx::InDragArea(QPoint P) const {
    // isWindow() is false once the form is a child of another widget.
    return isWindow() && DragArea.Contains(TPoint{P.x(), P.y()});
}

// The window system moves the window itself where it can; otherwise the form follows the
// pointer until the button goes up.
bool TfrmBaseGfx::StartDrag(QMouseEvent* Event) {
    // Other buttons pressed in the drag area are swallowed; they start no move and reach no item.
    if (Event->button() != Qt::LeftButton)
        return true;
    // Once the system has taken over the move, FDragging stays false, as the release may never
    // arrive here to clear it.
    if (windowHandle() && windowHandle()->startSystemMove())
        return true;
    FDragging = true;
    // The offset keeps the grabbed spot under the pointer: a press at (400, 300) on a form at
    // (285, 230) gives (115, 70), and a pointer at (410, 320) then moves the form to (295, 250).
    FDragOffset = Event->globalPosition().toPoint() - pos();
    return true;
}

void TfrmBaseGfx::mousePressEvent(QMouseEvent* Event) {
    QPoint P = ClientPoint(Event);
    if (InDragArea(P)) {
        StartDrag(Event);
        return;
    }
    PointerDown(P.x(), P.y());
}

void TfrmBaseGfx::mouseMoveEvent(QMouseEvent* Event) {
    if (FDragging) {
        move(Event->globalPosition().toPoint() - FDragOffset);
        return;
    }
    QPoint P = ClientPoint(Event);
    // The drag area counts as frame: the form's own surface is left.
    if (InDragArea(P))
        PointerMove(-1, -1);
    else
        PointerMove(P.x(), P.y());
}

void TfrmBaseGfx::mouseReleaseEvent(QMouseEvent* Event) {
    // Releases during a drag click nothing, and only the left button ends it.
    if (FDragging) {
        if (Event->button() == Qt::LeftButton)
            FDragging = false;
        return;
    }
    QPoint P = ClientPoint(Event);
    if (!InDragArea(P))
        PointerUp(P.x(), P.y());
}

void TfrmBaseGfx::keyPressEvent(QKeyEvent* Event) {
    // Escape and Enter mean nothing to the form unless the theme gives them to an item (the
    // dialogs give them to their default and cancel buttons).
    char32_t Key = TypedKey(Event);
    // QDialog's own handler is deliberately not called: it would close the form on Escape and
    // press a default button on Enter.
    if (Key != 0)
        KeyPress(Key);
}

void TfrmBaseGfx::leaveEvent(QEvent* Event) {
    QDialog::leaveEvent(Event);
    PointerMove(-1, -1);
}

// A hidden form leaves no hint behind over the window that follows it.
void TfrmBaseGfx::hideEvent(QHideEvent* Event) {
    if (FHintWindow)
        FHintWindow->ReleaseHint();
    QDialog::hideEvent(Event);
}

// The pointer entering a child control has left the form's own surface.
void TfrmBaseGfx::childEvent(QChildEvent* Event) {
    // The child may still be under construction when this event arrives, so nothing of its final
    // class may be used here.
    if (Event->added() && Event->child()->isWidgetType() && Event->child() != FHintWindow)
        Event->child()->installEventFilter(this);
    QDialog::childEvent(Event);
}

bool TfrmBaseGfx::eventFilter(QObject* Watched, QEvent* Event) {
    // The filter stays installed if a child is moved to another parent, hence the parent test. The
    // event is passed on, so the child still sees it.
    if (Event->type() == QEvent::Enter && Watched->parent() == this)
        PointerMove(-1, -1);
    return QDialog::eventFilter(Watched, Event);
}
