// The paint screen's test program folder, its recorders and its input helpers.
#include "PaintFixture.h"

#include "LittleEndian.h"
#include "SettingLines.h"
#include "UiTestHelpers.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "files/VxGraphicU.h"
#include "forms/DlgCloseF.h"
#include "forms/DlgInfoF.h"
#include "platform/ControlHostU.h"
#include "platform/ParentPasswordU.h"
#include "platform/PrinterU.h"
#include "platform/SoundPlayerU.h"
#include "settings/VxCommonU.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyle>

#include <sstream>

namespace {

// Builds a complete program folder on disk, opens a real paint screen on it and plays the user.
// The constructor writes language, palettes, theme, settings and catalogue and then hooks
// recorders into the platform; a test changes files as it likes, calls Open, and gets a started
// screen from MakeScreen. The input helpers turn picture points, hotspot ids and blob indexes into
// mouse and key events for the right widget. What the program does in return gathers in Sounds,
// PrintCalls and the robot's Shown, in the order it happened.
const char* const LanguageText = R"([Message]
msgNoTheme=No theme.
capNotFound=Missing
msgNotFound=Gone: %s
msgAnon=Anonymous
capSave=Saved
msgSave=%s saved as %s
capPrint=Printing
msgPrint=%s on %s
msgPrintWait=Wait
msgPrintDone=Done
msgPrintOff=Printing is off.
msgPrintPause=Again in %s minutes.
msgPrintPause1=Again in one minute.
[Text]
dlgPasswordCaption=Grown-ups
dlgPasswordPrompt=Password?
[ExitDlg]
Title=Bye
Description=See you|soon
)";

std::string ColorText(TColor C) {
    return std::to_string(C);
}

// W alone decides whether a size is written. A page 190 wide and 0 high still gets its h=0, which
// the test of impossible areas needs, while the buttons leave the size out.
std::string Section(const std::string& Name, int X, int Y, int W = -1, int H = -1) {
    std::ostringstream Out;
    Out << "[" << Name << "]\nx=" << X << "\ny=" << Y << "\n";
    if (W >= 0)
        Out << "w=" << W << "\nh=" << H << "\n";
    return Out.str();
}

// The string serves as a byte container. Building it from a range keeps zero bytes, which a GIF
// contains.
std::string GifBytes(int Width, int Height, TColor Color) {
    TBitmap Image(Width, Height);
    Image.Fill(Color);
    TMemorySink Sink;
    EncodeGif(Image, Sink);
    return std::string(Sink.Bytes.begin(), Sink.Bytes.end());
}

// Writes into the fixture's Sounds through a reference, so a player must not outlive the fixture.
// Plays and stops share one list, which lets tests compare their order.
class TRecordingPlayer : public TEffectPlayer {
public:
    TRecordingPlayer(std::string AName, std::vector<std::string>& ALog)
        : FName(std::move(AName)), FLog(ALog) {}
    void Play() override { FLog.push_back("play " + FName); }
    void StopAndRewind() override { FLog.push_back("stop " + FName); }

private:
    std::string FName;
    std::vector<std::string>& FLog;
};

class TRecordingPrinter : public TPainterPrinter {
public:
    explicit TRecordingPrinter(std::vector<std::string>& ALog) : FLog(ALog) {}
    void SetOrientation(TPrinterOrientation Orientation) override {
        FLog.push_back(Orientation == TPrinterOrientation::poLandscape ? "landscape" : "portrait");
    }
    // The title is held back until BeginDoc, which logs it as one entry such as "begin Le chat". A
    // title set after that would not show up in the log.
    void SetTitle(const std::string& Title) override { FTitle = Title; }
    void BeginDoc() override { FLog.push_back("begin " + FTitle); }
    // The page measures 1400 x 1000 whatever orientation was asked for; the orientation is only
    // logged.
    int PageWidth() const override { return 1400; }
    int PageHeight() const override { return 1000; }
    void StretchDraw(const TRect& Dest, const TBitmap& Image) override {
        FLog.push_back("draw " + RectText(Dest) + " of " + std::to_string(Image.Width()) + "x" +
                       std::to_string(Image.Height()));
    }
    void FrameRect(const TRect& R) override { FLog.push_back("frame " + RectText(R)); }
    void EndDoc() override { FLog.push_back("end"); }
    void Abort() override { FLog.push_back("abort"); }

private:
    static std::string RectText(const TRect& R) {
        return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," +
               std::to_string(R.Right) + "," + std::to_string(R.Bottom);
    }
    std::vector<std::string>& FLog;
    std::string FTitle;
};

} // namespace

// ---- Dialog robot ------------------------------------------------------------------------

TDialogRobot::TDialogRobot() {
    // A repeating timer keeps firing inside the event loop of a modal window. That is how a dialog
    // gets answered while the test is still waiting in the call that opened it.
    FTimer.setInterval(2);
    connect(&FTimer, &QTimer::timeout, this, &TDialogRobot::Answer);
    FTimer.start();
}

// Deals with the active modal window at each tick, so a chain such as the close question and the
// goodbye is answered one after the other. With no modal window all three casts give null and
// nothing happens. Other modal windows, such as the chooser, are left to the test.
void TDialogRobot::Answer() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (auto* Info = qobject_cast<TdlgInfo*>(Modal)) {
        Shown.push_back("info: " + Info->TitleArea->Text() + " | " + Info->PromptArea->Text() +
                        " | " + Info->SubtitleArea->Text());
        Info->SetModalResult(mrOk);
    } else if (auto* Close = qobject_cast<TdlgClose*>(Modal)) {
        Shown.push_back("close");
        // AnswerYes steers this question alone; info dialogs and message boxes are always answered
        // with OK.
        Close->SetModalResult(AnswerYes ? mrYes : mrNo);
    } else if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
        Shown.push_back("box: " + Box->text().toStdString());
        Box->done(QMessageBox::Ok);
    }
}

// ---- Program folder ----------------------------------------------------------------------

TPaintFixture::TPaintFixture(TRect Page, TClientSize Screen) : FPage(Page), FScreen(Screen) {
    FTheme.WriteLanguage(LanguageText);
    FTheme.WriteFile("palettes/One.ini", "[Pal]\n1=" + ColorText(PaletteOne[0]) +
                                             "\n2=" + ColorText(PaletteOne[1]) +
                                             "\n3=" + ColorText(PaletteOne[2]) +
                                             "\n4=" + ColorText(PaletteOne[3]) + "\n");
    // Half of each colour in palette One, as plain numbers with red in the lowest byte: 25600 is
    // 100 * 256, green at 100, and 25700 is 100 + 25600, red and green at 100 each.
    FTheme.WriteFile("palettes/Two.ini", "[Pal]\n1=100\n2=25600\n3=6553600\n4=25700\n");
    WriteTheme();
    SetColoring("");
    WriteCatalog({});

    // Puts the remembered values, such as the current picture, into the fixture's own folder, so
    // no test sees what another one remembered.
    SetUserStore(std::make_shared<TFileUserStore>(Folder() + "user.conf"));
    TRecordingPlatform& Platform = FTheme.Platform();
    Platform.Pictures = Folder() + "mypictures";
    // The platform reports the thickness the current style really gives its scroll bars, so that
    // the layout under test and the expected boxes work with the same number.
    const int Extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    Platform.ScrollBars = TScrollBarSizes{Extent, Extent};
    Platform.Pointer = [] { // where the tests put the system pointer
        const QPoint At = QCursor::pos();
        return TPoint{At.x(), At.y()};
    };
    // These functions hold this, so the fixture must stay where it was built. A missing file
    // yields no player at all, and a present one is logged by its bare name:
    // themes/test/Splash.wav becomes "Splash". Voices pass through here too and land in the same
    // list.
    Platform.Players = [this](const std::string& FileName) -> std::unique_ptr<TEffectPlayer> {
        if (!FileExists(FileName))
            return nullptr;
        return std::make_unique<TRecordingPlayer>(ChangeFileExt(ExtractFileName(FileName), ""),
                                                  Sounds);
    };
    Platform.Printer = [this]() -> std::unique_ptr<TPainterPrinter> {
        // Looked up at each request, so a test may change HasPrinter after the screen has been
        // opened.
        if (!HasPrinter)
            throw std::runtime_error("No printer is installed.");
        return std::make_unique<TRecordingPrinter>(PrintCalls);
    };
}

// The store is global and keeps its file in this folder, so it is taken away together with the
// fixture.
TPaintFixture::~TPaintFixture() {
    SetUserStore(nullptr);
}

// The action buttons in a row along the top, the page in the middle, four palette blobs
// and three mixer blobs at the bottom, and 8 x 8 tool pointers.
void TPaintFixture::WriteTheme() {
    std::string Theme = "[Screen]\nw=" + std::to_string(FScreen.Width) +
                        "\nh=" + std::to_string(FScreen.Height) + "\n";
    // The loop index is the hotspot's id and also picks its name and place. Id 2 stands at x = 5 +
    // 36 = 41, and a width of 12 in steps of 18 leaves 6 pixels between neighbours.
    for (int Id = 0; Id < paCount; ++Id) {
        const std::string Name = std::string("frmPaint") + PaintHotspotNames[std::size_t(Id)];
        Theme += Section(Name, 5 + 18 * Id, 5);
        FTheme.WriteButton(Name, 12, 12);
    }
    Theme += Section("frmPaintPage", FPage.Left, FPage.Top, FPage.Width(), FPage.Height());
    Theme += Section("frmPaintTitle", 100, 20, 200, 15);
    Theme += Section("frmPaintAuthor", 300, 20, 100, 15);
    Theme += Section("frmPaintPal", 10, -20);
    for (int I = 0; I < 4; ++I)
        Theme += Section("frmPaintPal" + std::to_string(I), 10 * I, 0, 10, 10);
    Theme += Section("frmPaintMix", 200, -20);
    for (int I = 0; I < 3; ++I)
        Theme += Section("frmPaintMix" + std::to_string(I), 10 * I, 0, 10, 10);
    // The background sizes match the blobs placed above: four of 10 x 10 make 40 x 10, three make
    // 30 x 10.
    FTheme.WriteFile("themes/test/frmPaintPal.gif", GifBytes(40, 10, RGB(200, 200, 200)));
    FTheme.WriteFile("themes/test/frmPaintMix.gif", GifBytes(30, 10, RGB(200, 200, 200)));

    // Each pointer needs two positions in the theme and two pictures, a one-bit mask ending in M
    // and a colour picture ending in C.
    for (int Pointer = 0; Pointer < ToolPointerCount; ++Pointer) {
        const std::string Stem = ToolPointerName(Pointer);
        Theme += Section("CursorPoint" + Stem, 1, 1) + Section("ColorPoint" + Stem, 4, 4);
        TMonoBitmap Mask(8, 8, false);
        TMemorySink MaskBytes;
        EncodeBmp1(Mask, MaskBytes);
        FTheme.WriteFile("themes/test/" + Stem + "M.bmp",
                         std::string(MaskBytes.Bytes.begin(), MaskBytes.Bytes.end()));
        FTheme.WriteBmp("themes/test/" + Stem + "C.bmp", 8, 8, clWhite);
    }
    for (const char* Name : SoundNames)
        FTheme.WriteFile(std::string("themes/test/") + Name + ".wav", TinyWave());
    // The extra text goes last and is added again on each rewrite, so it survives later calls.
    FTheme.WriteTheme(Theme + FThemeExtra);
}

// Starts again from the base text, so a second call replaces what the first one added. The base
// ends inside [ExitDlg], and a line given without a section header belongs to that section.
void TPaintFixture::ExtendLanguage(const std::string& Text) {
    FTheme.WriteLanguage(LanguageText + Text);
}

// Unlike ExtendLanguage, repeated calls add up.
void TPaintFixture::ExtendTheme(const std::string& Text) {
    FThemeExtra += Text;
    WriteTheme();
}

// Replaces the whole settings file, so lines from an earlier call are gone. The given lines stand
// before [Path] and therefore still belong to [Coloring].
void TPaintFixture::SetColoring(const std::string& Lines) {
    FTheme.WriteSettings("[System]\n" + SettingLine(Settings::Theme, "themes\\test") +
                         SettingLine(Settings::ShowSplash, "1") + "[Coloring]\n" +
                         SettingLine(Settings::PalSize, "4") + SettingLine(Settings::MixSize, "3") +
                         Lines + "\n[Path]\n" +
                         SettingLine(Settings::CatalogFolder, "[ProgramFolder]\\pictures\\") +
                         SettingLine(Settings::SaveFolder, "[ProgramFolder]\\saved\\") +
                         "[Palettes]\nOne=1\nTwo=1\n");
}

// The names are the keys of the section and their values stay empty, as in "a.twk=". CatalogFile
// reads the keys back from the file to show what the program has written.
void TPaintFixture::WriteCatalog(const std::vector<std::string>& Entries) const {
    std::string Text = "[Catalog]\n";
    for (const std::string& Entry : Entries)
        Text += Entry + "=\n";
    FTheme.WriteFile("catalog.ini", Text);
}

std::vector<std::string> TPaintFixture::CatalogFile() const {
    return TIniFile(Folder() + "catalog.ini").ReadSection("Catalog");
}

// The black column at Width / 2 parts the picture into two areas that fill separately: x = 20 for
// the usual width of 40, with LeftArea and RightArea on either side. The file is not entered in
// the catalogue.
void TPaintFixture::WritePicture(const std::string& Name, int Width, int Height,
                                 const std::string& Author) const {
    TBitmap Image(Width, Height);
    Image.Fill(clWhite);
    for (int Y = 0; Y < Height; ++Y)
        Image.SetPixel(Width / 2, Y, clBlack);
    const std::string Path = Folder() + "pictures/" + Name;
    ForceDirectories(ExtractFileDir(Path));
    SaveVxGraphic(Path, "Title of " + Name, Author, "About " + Name, Image);
}

void TPaintFixture::WritePicture(const std::string& Name, const TBitmap& Image) const {
    const std::string Path = Folder() + "pictures/" + Name;
    ForceDirectories(ExtractFileDir(Path));
    SaveVxGraphic(Path, "Title of " + Name, "Ann", "About " + Name, Image);
}

// True for a folder as well, which tests use to see whether "saved" was created.
bool TPaintFixture::Exists(const std::string& RelativePath) const {
    return QFile::exists(QString::fromStdString(Folder() + RelativePath));
}

void TPaintFixture::Remove(const std::string& RelativePath) const {
    QFile::remove(QString::fromStdString(Folder() + RelativePath));
}

void TPaintFixture::Open() {
    FTheme.Open();
}

std::unique_ptr<TfrmPaint> TPaintFixture::MakeScreen() {
    auto Screen = std::make_unique<TfrmPaint>(nullptr);
    Screen->show();
    // Delivers just the deferred start event, at once and without running the event loop, so the
    // caller gets a screen that has already chosen its picture and tool.
    QCoreApplication::sendPostedEvents(Screen.get(), TfrmPaint::DeferredStartEvent());
    return Screen;
}

// ---- Input -------------------------------------------------------------------------------

namespace {

// The middle of the view pixels that show the picture point, at any zoom.
QPoint ControlPoint(const TfrmPaint& Screen, TPoint P) {
    const TRect R = Probe(Screen).Painter().PictureToControl(TRect{P.x, P.y, P.x + 1, P.y + 1});
    // Right and Bottom lie one past the last pixel, hence the - 1. A point shown from 25 up to 30
    // covers 25 to 29, and the middle is 27.
    return QPoint((R.Left + R.Right - 1) / 2, (R.Top + R.Bottom - 1) / 2);
}

} // namespace

void ClickPainter(TfrmPaint& Screen, TPoint PicturePoint) {
    const QPoint At = ControlPoint(Screen, PicturePoint);
    Press(Probe(Screen).PainterHost(), At);
    Release(Probe(Screen).PainterHost(), At);
}

void StrokePainter(TfrmPaint& Screen, TPoint From, TPoint To) {
    Press(Probe(Screen).PainterHost(), ControlPoint(Screen, From));
    MoveTo(Probe(Screen).PainterHost(), ControlPoint(Screen, To));
    Release(Probe(Screen).PainterHost(), ControlPoint(Screen, To));
}

void ClickHotSpot(TfrmPaint& Screen, int Id) {
    const TRect R = Probe(Screen).ActionSpot(Id)->BoundsRect();
    const QPoint At((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    // The move comes first, as with a real mouse, so the button's hover reaction happens before
    // the press. The voices test counts on hearing that hint.
    MoveTo(&Screen, At);
    Press(&Screen, At);
    Release(&Screen, At);
}

void ClickBlob(TfrmPaint& Screen, const TPaintBlobs& Blobs, int Index) {
    // Palette and mixer are told apart by address. Blobs must be the reference from the screen's
    // own probe; anything but its palette is clicked on the mixer.
    TControlHost* Host = &Blobs == &Probe(Screen).Palette() ? Probe(Screen).PaletteHost()
                                                            : Probe(Screen).MixerHost();
    const TRect R = Blobs.BlobRect(Index);
    const QPoint At((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    Press(Host, At);
    Release(Host, At);
}

void PressKey(TfrmPaint& Screen, int Key, Qt::KeyboardModifiers Modifiers, const QString& Text,
              bool AutoRepeat) {
    QKeyEvent Event(QEvent::KeyPress, Key, Modifiers, Text, AutoRepeat);
    // Sent straight to the screen and handled before the call returns, whichever widget has the
    // focus.
    QApplication::sendEvent(&Screen, &Event);
}

void ReleaseKey(TfrmPaint& Screen, int Key, Qt::KeyboardModifiers Modifiers) {
    QKeyEvent Event(QEvent::KeyRelease, Key, Modifiers);
    QApplication::sendEvent(&Screen, &Event);
}

TColor ColorOf(const TfrmPaint& Screen, TPoint P) {
    return Probe(Screen).Painter().ColorAt(P);
}
