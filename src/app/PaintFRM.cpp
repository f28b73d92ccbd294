// The paint screen's construction, deferred start, hotspot routing, the picture laid out on
// the page and zoomed, messages, closing and destruction.
#include "app/PaintFRM.h"

#include "app/ChooserF.h"
#include "app/PainterTouchU.h"
#include "app/ParentGateU.h"
#include "theme/ProgramSettingsU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "forms/DlgCloseF.h"
#include "forms/DlgInfoF.h"
#include "forms/GraphicDlgF.h"
#include "forms/ThemeArtU.h"
#include "painting/ZoomStepsU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/KeyboardGrabU.h"
#include "platform/PointerU.h"
#include "platform/SoundPlayerU.h"
#include "settings/VxCommonU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr const char* FormNameOfPaint = "frmPaint";
constexpr const char* DefaultExitTitle = "Visit the Website";
constexpr const char* DefaultExitDescription =
    "Visit the Website to...|* Check the latest news.|* Download lots of new pictures.|* Enter "
    "a coloring competition.|* And lots more!";
constexpr const char* DefaultExitNotKept =
    "Thank you for painting with Tintwick.|Some colourings could not be kept this time.|See "
    "you soon!";

const TIniFile& ThemeIni() {
    return *ThemeSettings->ThemeIni;
}

// Where the page goes when the theme's page cannot be on the screen: the middle of the form,
// clear of the tool columns and palette rows of the usual layouts.
TRect MiddleOfForm(TClientSize Form) {
    return TRect{Form.Width / 6, Form.Height / 8, Form.Width - Form.Width / 6,
                 Form.Height - Form.Height / 4};
}

// The first few sections by name and how many more: a settings file asking for far more blobs
// than the theme places must not make a box taller than the screen.
std::string JoinSections(const std::vector<std::string>& Sections) {
    constexpr std::size_t Named = 6;
    std::string Text;
    for (std::size_t I = 0; I < Sections.size() && I < Named; ++I)
        Text += (I == 0 ? "[" : ", [") + Sections[I] + "]";
    if (Sections.size() > Named)
        Text += ", ... (+" + std::to_string(Sections.size() - Named) + ")";
    return Text;
}

} // namespace

QEvent::Type TfrmPaint::DeferredStartEvent() {
    static const QEvent::Type Type = QEvent::Type(QEvent::registerEventType());
    return Type;
}

TfrmPaint::TfrmPaint(QWidget* Owner) : TfrmBaseGfx(FormNameOfPaint, Owner), Model(*this, VxIni()) {
    CreateControls();

    setWindowTitle(QStringLiteral("Tintwick"));
    const TScreenMode Mode = ThemeSettings->ReadScreenMode();
    SetClientSize(Mode.Width, Mode.Height);

    FitPicture = VxIni().FitPicture();

    SetColor(clBlack);

    LoadCursors();
    LoadSounds();

    CreateHotSpots();
    CreatePanArrows();

    TitleArea = AddTextArea(0, FormName() + "Title");
    AuthorArea = AddTextArea(0, FormName() + "Author");

    std::vector<std::string> BadAreas;
    PlaceBlobs(Palette, *PaletteHost, "Pal", "Pal", BadAreas);
    PlaceBlobs(Mixer, *MixerHost, "Mix", "Mix", BadAreas);
    LoadStickers(BadAreas);
    CreateMagicPage(BadAreas);

    const std::optional<TRect> Page = ReadAreaOnForm(ThemeIni(), ClientSize(), FormName() + "Page");
    if (!Page)
        BadAreas.push_back(FormName() + "Page");
    PageRect = Page ? *Page : MiddleOfForm(ClientSize());
    if (!BadAreas.empty())
        WarnAloud("msgBadThemeArea", FormatText(LookupMessage("msgBadThemeArea"),
                                                {ThemeIni().FileName(), JoinSections(BadAreas)}));
    PageWidth = PageRect.Width();
    PageHeight = PageRect.Height();

    Painter.OnMouseUp = [this](TWindowlessControl*, TMouseButton Button, TShiftState Shift, int X,
                               int Y) { PainterMouseUp(Button, Shift, X, Y); };
    // Covering the whole display keeps any taskbar out of the child's way.
    if (VxIni().HideTaskbar())
        CoverScreen();
    if (VxIni().GrabKeyboard())
        new TKeyboardGrab(*this); // the screen owns it
    QCoreApplication::postEvent(this, new QEvent(DeferredStartEvent()));
}

TfrmPaint::~TfrmPaint() {
    FreeSounds();
    FreeCursors();
    if (PaintScreen == this)
        PaintScreen = nullptr;
}

// The hosts of the model's controls.
void TfrmPaint::CreateControls() {
    sbPainter = std::make_unique<QScrollArea>(this);
    sbPainter->setFrameShape(QFrame::NoFrame);
    sbPainter->setFocusPolicy(Qt::NoFocus);
    sbPainter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll bars and their corner look as elsewhere on the desktop, not black.
    sbPainter->setPalette(QApplication::palette());
    sbPainter->setAutoFillBackground(true);
    // Where the two bars meet, the corner would show the form's black through.
    auto* Corner = new QWidget;
    Corner->setPalette(QApplication::palette());
    Corner->setBackgroundRole(QPalette::Button);
    Corner->setAutoFillBackground(true);
    sbPainter->setCornerWidget(Corner);
    sbPainter->horizontalScrollBar()->setTracking(true);
    sbPainter->verticalScrollBar()->setTracking(true);
    PainterHost = new TControlHost(Painter, nullptr);
    PainterHost->setFocusPolicy(Qt::NoFocus);
    PainterHost->installEventFilter(this); // the middle button's drag
    sbPainter->setWidget(PainterHost);
    sbPainter->hide();

    KeyPointer = std::make_unique<TKeyboardPointer>(*this);
    KeyPointer->SetHome([this] {
        return QRect(PageRect.Left, PageRect.Top, PageRect.Width(), PageRect.Height()).center();
    });
    PaletteHost = std::make_unique<TControlHost>(Palette, this);
    MixerHost = std::make_unique<TControlHost>(Mixer, this);
    PaletteHost->setFocusPolicy(Qt::NoFocus);
    MixerHost->setFocusPolicy(Qt::NoFocus);
    StickerHost = std::make_unique<TControlHost>(Stickers, this);
    StickerHost->setFocusPolicy(Qt::NoFocus);
    Touch = std::make_unique<TPainterTouch>(*this, VxIni().Bool(Settings::Gestures));
}

void TfrmPaint::CreateHotSpots() {
    for (int Id = 0; Id < paCount; ++Id)
        ActionSpots[std::size_t(Id)] = AddHotSpot(Id, FormName() + PaintHotspotNames[Id]);
}

void TfrmPaint::PlaceBlobs(TPaintBlobs& Blobs, TControlHost& Host, const std::string& FileStem,
                           const std::string& Stem, std::vector<std::string>& BadAreas) {
    const std::string Template = ThemeSettings->ThemeFolder + FormName() + FileStem + ".gif";
    try {
        Blobs.LoadFromFile(Template);
    } catch (const EImageError& Error) {
        ReportThemeImageError(Template, Error); // the screen opens; the keys still pick colours
    }
    // A theme without a mark of its own gets the blob control's plain ring.
    const std::string Mark = ThemeSettings->ThemeFolder + FormName() + FileStem + "Mark.gif";
    if (FileExists(Mark)) {
        try {
            Blobs.LoadMarkFromFile(Mark);
        } catch (const EImageError& Error) {
            ReportThemeImageError(Mark, Error);
        }
    }
    // On a HiDPI screen the blobs drawn twice as fine, where the theme has them.
    const std::string FineTemplate = ThemeArtFile(Template, devicePixelRatioF());
    if (FineTemplate != Template) {
        const std::string FineMark =
            FileExists(Mark) ? ThemeArtFile(Mark, devicePixelRatioF()) : "";
        try {
            Blobs.LoadFineFromFiles(FineTemplate, FineMark != Mark ? FineMark : "");
        } catch (const EImageError& Error) {
            ReportThemeImageError(FineTemplate, Error); // the blobs are enlarged instead
        }
    }
    const TPoint At = ReadPoint(ThemeIni(), ClientSize(), FormName() + Stem);
    Blobs.SetPosition(At.x, At.y);
    for (int I = 0; I < Blobs.PaletteSize(); ++I) {
        const std::string Section = FormName() + Stem + std::to_string(I);
        const std::optional<TRect> Area = ReadAreaOnForm(ThemeIni(), ClientSize(), Section);
        if (!Area)
            BadAreas.push_back(Section);
        Blobs.SetBlobRect(I, Area.value_or(TRect{}));
    }
    Host.show();
}

std::vector<TAccessibleItem> TfrmPaint::AccessibleItems() {
    std::vector<TAccessibleItem> Items = TfrmBaseGfx::AccessibleItems();
    const TIniFile& Lang = *ThemeSettings->LangIni;
    for (auto [Blobs, Key, English] : {std::tuple{&Palette, "frmPaintPalBlob", "Paint colour %s"},
                                       std::tuple{&Mixer, "frmPaintMixBlob", "Mixing well %s"}}) {
        const std::string Format = Lang.ReadString("Hint", Key, English);
        for (int I = 0; I < Blobs->PaletteSize(); ++I) {
            const TRect R = Blobs->BlobRect(I);
            if (R.Width() <= 0 || R.Height() <= 0)
                continue;
            Items.push_back({TAccessibleItem::akButton, FormatText(Format, {std::int64_t(I + 1)}),
                             TRect{Blobs->Left() + R.Left, Blobs->Top() + R.Top,
                                   Blobs->Left() + R.Right, Blobs->Top() + R.Bottom},
                             [Control = Blobs, I] {
                                 if (Control->OnClickIndex)
                                     Control->OnClickIndex(Control, I);
                             }});
        }
    }
    AddStickerItems(Items);
    AddMagicAccessibleItems(Items);
    return Items;
}

void TfrmPaint::customEvent(QEvent* Event) {
    if (Event->type() == DeferredStartEvent())
        WMDeferredStart();
    else
        TfrmBaseGfx::customEvent(Event);
}

void TfrmPaint::WMDeferredStart() {
    PaintScreen = this;
    SetFormCursor(crArrow);
    Model.Start();
}

void TfrmPaint::HotSpotClick(THotSpot& HotSpot) {
    const int Id = HotSpot.Id;
    if (ClickPanArrow(Id))
        return;
    switch (Id) {
    case paStop:
        close();
        break;
    case paPrevPic:
        StepPicture(-1);
        break;
    case paNextPic:
        StepPicture(+1);
        break;
    case paPrevPal:
        Model.StepPaletteOrStickers(-1);
        break;
    case paNextPal:
        Model.StepPaletteOrStickers(+1);
        break;
    case paSave:
        SavePicture();
        break;
    case paPrint:
        PrintPicture();
        break;
    case paInfo:
        ShowPictureInfo();
        break;
    case paUndo:
        UndoStep();
        break;
    case paRedo:
        RedoStep();
        break;
    case paZoomOut:
        ZoomOut();
        break;
    case paZoomIn:
        ZoomIn();
        break;
    case paChoose:
        OpenChooser();
        break;
    default:
        if (Id >= paSize0 && Id < paSize0 + int(BrushSizes.size()))
            SelectSize(&HotSpot);
        else if (const TToolTraits* Tool = ToolOfAction(Id))
            Model.SelectTool(Tool->Mode);
        break;
    }
}

void TfrmPaint::OpenChooser() {
    if (Model.CatalogSize() == 0)
        return;
    HideHint();
    TfrmChooser Chooser(*this);
    Chooser.ShowModal();
}

// ---- Layout and zoom ---------------------------------------------------------------------

void TfrmPaint::PictureShown(const TVxGraphic* Picture) {
    if (!Picture) {
        sbPainter->hide();
        ShowPanArrows();
        TitleArea->SetText("");
        AuthorArea->SetText("");
        return;
    }
    TitleArea->SetText(Model.PictureTitle());
    AuthorArea->SetText(Picture->Author());
    sbPainter->show();
    ShowOpeningView();
    PainterHost->update(); // a kept colouring replaces the colour layer without a repaint
}

void TfrmPaint::LayoutPainter() {
    int W = Painter.Width();
    int H = Painter.Height();
    const TRect Area = ViewArea(W, H);
    FitWithScrollBars(W, H, Area.Width(), Area.Height());
    sbPainter->setGeometry(Area.Left + (Area.Width() - W) / 2, Area.Top + (Area.Height() - H) / 2,
                           W, H);
    ShowPanArrows();
}

TViewRatio TfrmPaint::PageFit() const {
    if (!FitPicture)
        return TViewRatio{};
    return FitRatio(Painter.PictureWidth(), Painter.PictureHeight(), PageWidth, PageHeight);
}

// A picture opens whole and as large as the page allows.
void TfrmPaint::ShowOpeningView() {
    Painter.SetViewRatio(PageFit());
    LayoutPainter();
    sbPainter->horizontalScrollBar()->setValue(0);
    sbPainter->verticalScrollBar()->setValue(0);
}

// The steps are the fit, then the whole steps above it: 1, 2, 4 and 8.
void TfrmPaint::ZoomIn() {
    SetZoomKeepingCentre(ZoomInStep(Painter.ViewRatio(), MaxScaleFactor));
}

void TfrmPaint::ZoomOut() {
    SetZoomKeepingCentre(ZoomOutStep(Painter.ViewRatio(), PageFit()));
}

// The picture point in the middle of the view stays in the middle, so zooming in enlarges
// what the child was looking at.
void TfrmPaint::SetZoomKeepingCentre(TViewRatio Ratio) {
    if (Ratio == Painter.ViewRatio())
        return;
    QScrollBar* Horz = sbPainter->horizontalScrollBar();
    QScrollBar* Vert = sbPainter->verticalScrollBar();
    const QSize View = sbPainter->viewport()->size();
    const double OldScale = Painter.ViewScale();
    const double CentreX = (Horz->value() + View.width() / 2.0) / OldScale;
    const double CentreY = (Vert->value() + View.height() / 2.0) / OldScale;

    Painter.SetViewRatio(Ratio);
    LayoutPainter();
    // The scroll bars show or hide on a queued call; the view's new size is known after it.
    QCoreApplication::sendPostedEvents(sbPainter.get(), QEvent::MetaCall);

    const double NewScale = Painter.ViewScale();
    const QSize NewView = sbPainter->viewport()->size();
    Horz->setValue(int(CentreX * NewScale - NewView.width() / 2.0));
    Vert->setValue(int(CentreY * NewScale - NewView.height() / 2.0));
}

// ---- Window ------------------------------------------------------------------------------

void TfrmPaint::showEvent(QShowEvent* Event) {
    QScreen* Screen = QGuiApplication::primaryScreen();
    if (isWindow() && Screen) // on a backdrop the backdrop centres it
        move(Screen->geometry().center() - rect().center());
    TfrmBaseGfx::showEvent(Event);
}

// ---- Closing -----------------------------------------------------------------------------

void TfrmPaint::closeEvent(QCloseEvent* Event) {
    // Ignored until the query says yes, so that an error inside it keeps the screen open.
    Event->ignore();
    if (!FormCloseQuery())
        return;
    Event->accept();
    TfrmBaseGfx::closeEvent(Event);
}

bool TfrmPaint::FormCloseQuery() {
    HideHint();
    if (!ConfirmClose())
        return false;
    if (VxIni().GateQuit() && !PassParentGate())
        return false;
    Model.Close();
    ShowExitDialog();
    return true;
}

void TfrmPaint::ShowMessage(const std::string& Title, const std::string& Text,
                            const std::string& Subtitle) {
    HideHint();
    ShowInfo(Title, Text, Subtitle);
}

void TfrmPaint::ShowExitDialog() {
    const TIniFile& Lang = *ThemeSettings->LangIni;
    const std::string Title = Lang.ReadString("ExitDlg", "Title", DefaultExitTitle);
    // The usual goodbye promises the pictures will be waiting; when one could not be kept,
    // it says so instead.
    const bool Lost = Model.ColoringLost();
    const char* DescriptionKey = Lost ? "DescriptionNotKept" : "Description";
    const std::string Description = BarsToLineBreaks(Lang.ReadString(
        "ExitDlg", DescriptionKey, Lost ? DefaultExitNotKept : DefaultExitDescription));
    // No web site of our own is named by default; an empty subtitle is no link.
    const std::string Site = Lang.ReadString("ExitDlg", "Site", "");
    Speak(DescriptionKey);
    ShowInfo(Title, Description, Site);
}

std::unique_ptr<TfrmBaseGfx> MakePaintScreen(QWidget* Owner) {
    return std::make_unique<TfrmPaint>(Owner);
}
