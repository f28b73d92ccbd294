// What every end-to-end scenario shares: the display, a fresh home, the theme's layout, the
// running program, and the record of a failed step.
#include "E2eFixture.h"

#include "ChildProcess.h"
#include "PictureChecks.h"
#include "files/IniFileU.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

// Holds what a scenario carries from one test function to the next and gives it its common moves:
// start the program, wait for a form, click its hotspots, find the picture, close. WaitForForm
// fills the TWindow that the hotspot and page helpers then take; they add its top-left corner to
// the theme's rectangles to get screen positions. Theme and Run start out empty, so Theme must be
// set before any layout helper is used and StartProgram called before any wait on the program's
// windows or exit. A failed check returns only from the helper it is in, so callers wrap such
// helpers in E2E_STEP.
QStringList PointerArrows(int Distance, const QString& Minus, const QString& Plus) {
    const QString Key = Distance < 0 ? Minus : Plus;
    QStringList Keys;
    // A Distance of -19 gives two Shift presses of Minus (19 / 8) and three plain ones (19 % 8), 2
    // * 8 + 3 = 19 pixels; 0 gives an empty list.
    for (int I = 0; I < qAbs(Distance) / FastStep; ++I)
        Keys << "shift+" + Key;
    for (int I = 0; I < qAbs(Distance) % FastStep; ++I)
        Keys << Key;
    return Keys;
}

// Only Picture is checked for the marker, so the arguments cannot be swapped.
bool SameWhereSeen(unsigned Screen, unsigned Picture) {
    return Picture == Unknown || Screen == Picture;
}

void TE2eFixture::init() {
    // FBroken is never set back, so one failure skips all later test functions of this object.
    if (FBroken)
        QSKIP("an earlier step failed");
}

void TE2eFixture::cleanup() {
    if (!QTest::currentTestFailed())
        return;
    FBroken = true;
    // Evidence for whoever reads the failure: the screen and what the program said.
    const QString Shot =
        QDir::current().absoluteFilePath(QString("e2e-%1.png").arg(QTest::currentTestFunction()));
    Desktop.Grab().save(Shot);
    qInfo().noquote() << "screen saved to" << Shot;
    // Run is still empty when the failure came before the program was started.
    if (Run)
        qInfo().noquote() << "program output:\n" << Run->Log();
}

void TE2eFixture::StartProgram(const QStringList& Command, int ScaleFactor) {
    // The old run is destroyed before the new one is built, because both use the same sandbox and
    // program.log; assigning alone would build the new one while the old one still existed.
    Run.reset();
    QProcessEnvironment Environment = Sandbox.Environment(FDisplay);
    if (ScaleFactor != 1)
        Environment.insert("QT_SCALE_FACTOR", QString::number(ScaleFactor));
    Run = std::make_unique<TProgramRun>(Command, Environment, Sandbox.Root() + "/program.log");
}

void TE2eFixture::ExpectCleanExit() {
    QVERIFY2(Run->WaitForCleanExit(15000),
             qPrintable("the program did not end cleanly: " + Run->ExitDescription()));
}

// A form is its own window of its size, or, covering the screen, the middle of a backdrop
// window as large as the screen.
void TE2eFixture::WaitForForm(const QString& Form, TWindow& Window) {
    // Window is written only on success. On timeout it keeps its old value and the failure is
    // recorded, so the caller must stop there.
    const QSize Size = Theme->FormSize(Form);
    const QRect Screen = Desktop.Grab().rect();
    QElapsedTimer Timer;
    Timer.start();
    do {
        for (const TWindow& Found : Desktop.VisibleWindows(Run->Pid())) {
            if (Found.Geometry.size() == Size) {
                Window = Found;
                return;
            }
            // Only forms whose name starts with "frm" are looked for inside a backdrop; the others
            // must have a window of their own size.
            if (Found.Geometry == Screen && Form.startsWith("frm")) {
                // In the middle, give or take a pixel of rounding: found by the top-left
                // corner of its background.
                const QPoint Middle((Screen.width() - Size.width()) / 2,
                                    (Screen.height() - Size.height()) / 2);
                // A 16x16 corner is enough to tell the place. For an 800x600 form on a 1024x768
                // screen Middle is (112, 84), and the 25 origins from (110, 82) to (114, 86) are
                // tried on one screenshot.
                const QImage Corner = Theme->FormBackground(Form).copy(0, 0, 16, 16);
                const QImage Shown = Desktop.Grab();
                for (int Dy = -2; Dy <= 2; ++Dy)
                    for (int Dx = -2; Dx <= 2; ++Dx)
                        if (ShowsImage(Shown, Middle + QPoint(Dx, Dy), Corner)) {
                            // The id is the backdrop's but the rectangle is the form's, so focus
                            // goes to the real window while hotspots are still counted from the
                            // form's corner.
                            Window = TWindow{Found.Id, QRect(Middle + QPoint(Dx, Dy), Size)};
                            return;
                        }
            }
        }
        QThread::msleep(40);
    } while (Timer.elapsed() < 20000);
    QFAIL(qPrintable(
        QString("no window of %1 (%2x%3)").arg(Form).arg(Size.width()).arg(Size.height())));
}

QPoint TE2eFixture::HotSpotCentre(const TWindow& Window, const QString& Form,
                                  const QString& Name) const {
    return Window.Geometry.topLeft() + Theme->HotSpot(Form, Name).center();
}

void TE2eFixture::ClickHotSpot(const TWindow& Window, const QString& Form,
                               const QString& Name) const {
    Desktop.Click(HotSpotCentre(Window, Form, Name));
    // Away at once, before the button's hint pops up over what the test looks at next.
    ParkPointer();
}

void TE2eFixture::WaitForHotSpotImage(const TWindow& Window, const QString& Form,
                                      const QString& Name, int State) {
    const QPoint Where = Window.Geometry.topLeft() + Theme->HotSpot(Form, Name).topLeft();
    const QImage Expected = Theme->HotSpotImage(Form, Name, State);
    QVERIFY2(Desktop.WaitForScreen(
                 [&](const QImage& Screen) { return ShowsImage(Screen, Where, Expected); }),
             qPrintable(QString("%1%2 does not show its image %3").arg(Form, Name).arg(State)));
}

void TE2eFixture::ParkPointer() const {
    // On a 1024x768 screen this is the last pixel, (1023, 767).
    Desktop.MoveTo(Desktop.Grab().rect().bottomRight());
}

QStringList TE2eFixture::CatalogEntries(const QString& ProgramFolder) const {
    QStringList Entries;
    const TIniFile Catalog((ProgramFolder + "/catalog.ini").toStdString());
    for (const std::string& Entry : Catalog.ReadSection("Catalog"))
        Entries << QString::fromStdString(Entry);
    return Entries;
}

std::vector<TColor> TE2eFixture::FirstPalette(const QString& ProgramFolder) const {
    const std::string Folder = ProgramFolder.toStdString() + "/";
    const TIniFile Settings(Folder + "settings.ini");
    std::string First;
    for (const std::string& Name : Settings.ReadSection("Palettes"))
        if (First.empty() && Settings.ReadBool("Palettes", Name, false))
            First = Name;
    const TIniFile Palette(Folder + "palettes/" + First + ".ini");
    std::vector<TColor> Colours;
    // Keys "1" to "20" land at indexes 0 to 19, so there are always 20 colours, with 0 as the
    // default for a missing key.
    for (int I = 1; I <= 20; ++I)
        Colours.push_back(TColor(Palette.ReadInteger("Pal", std::to_string(I), 0)));
    return Colours;
}

QImage TE2eFixture::PictureImage(const QString& ProgramFolder, const QString& Entry,
                                 const QString& TwkPack) const {
    // Only the last suffix is dropped. Entries with the same base name share one file, so the
    // image is read right after unpacking.
    const QString Bmp = Sandbox.Root() + "/" + QFileInfo(Entry).completeBaseName() + ".bmp";
    RunCommand(TwkPack.isEmpty() ? ProgramFolder + "/twkpack" : TwkPack,
               {"unpack", ProgramFolder + "/pictures/" + Entry, "-o", Bmp});
    return QImage(Bmp).convertToFormat(QImage::Format_RGB32);
}

QRect TE2eFixture::PageOnScreen(const TWindow& Paint) const {
    return Theme->Rect("frmPaintPage").translated(Paint.Geometry.topLeft());
}

QRect TE2eFixture::ZoomedViewAreaOnScreen(const TWindow& Paint, QSize Size) const {
    const QRect Page = PageOnScreen(Paint);
    auto Arrow = [&](const char* Name) {
        return Theme->HotSpot("frmPaint", Name).translated(Paint.Geometry.topLeft());
    };
    // An axis gives up its arrow strips only when the view is larger than the page along it; a
    // view exactly as wide as the page keeps the full width.
    bool Wide = Size.width() > Page.width();
    bool Tall = Size.height() > Page.height();
    QRect Area = Page;
    for (int Pass = 0; Pass < 2; ++Pass) {
        Area = Page;
        if (Wide) {
            // The area starts one pixel past the arrow: with the page's left at 100 and the
            // arrow's right at 119 it starts at 120. std::max keeps the page's edge where the
            // arrow lies outside it.
            Area.setLeft(std::max(Area.left(), Arrow("PanLeft").right() + 1));
            Area.setRight(std::min(Area.right(), Arrow("PanRight").left() - 1));
        }
        if (Tall) {
            Area.setTop(std::max(Area.top(), Arrow("PanUp").bottom() + 1));
            Area.setBottom(std::min(Area.bottom(), Arrow("PanDown").top() - 1));
        }
        Wide = Wide || Size.width() > Area.width();
        Tall = Tall || Size.height() > Area.height();
    }
    return Area;
}

QRect TE2eFixture::VisiblePart(const TWindow& Paint, QRect Placed, bool ZoomedIn) const {
    constexpr int ScrollBarRoom = 24;
    const QRect View =
        ZoomedIn ? ZoomedViewAreaOnScreen(Paint, Placed.size()) : PageOnScreen(Paint);
    // The room comes off the right and bottom only, so a 600x400 page leaves 576x376. The result
    // is empty when Placed lies wholly outside that.
    return Placed & View.adjusted(0, 0, -ScrollBarRoom, -ScrollBarRoom);
}

void TE2eFixture::FindShownPicture(const TWindow& Paint, const QImage& Outlines,
                                   TShownPicture& Shown) {
    // Centred in the page; the scroll bars' width is the platform's, hence the search.
    const QRect Page = PageOnScreen(Paint);
    // A 600-pixel-wide picture on a 700-pixel page is expected 50 pixels in; one wider than the
    // page starts at its left edge, as std::max turns the negative rest into 0. Height works
    // alike.
    const QPoint Guess(Page.left() + std::max(0, Page.width() - Outlines.width()) / 2,
                       Page.top() + std::max(0, Page.height() - Outlines.height()) / 2);
    // The area is drawn in by 12 pixels, the number also given to FindPicture with Guess, so a
    // picture lying up to 12 pixels off the guess still covers all of it.
    const QRect Area = VisiblePart(Paint, QRect(Guess, Outlines.size())).adjusted(12, 12, -12, -12);
    std::optional<QPoint> Origin;
    // The result is not needed: the test leaves its last finding in Origin, which stays empty if
    // no screenshot matched.
    Desktop.WaitForScreen([&](const QImage& Screen) {
        Origin = FindPicture(Screen, Area, Outlines, 1, Guess, 12, SameOutlines);
        return bool(Origin);
    });
    QVERIFY2(Origin, "the picture is not on the page");
    Shown.Outlines = Outlines;
    Shown.Origin = *Origin;
    // Worked out again from the origin found, since Area came from the guess and was drawn in.
    Shown.Visible = VisiblePart(Paint, QRect(*Origin, Outlines.size()));
    Shown.Coloured = QImage(Outlines.size(), QImage::Format_RGB32);
    // Nothing counts as seen yet, so every pixel starts with the marker.
    Shown.Coloured.fill(QColor::fromRgb(Unknown));
}

void TE2eFixture::DismissInfoDialog() {
    TWindow Dialog;
    // Without a found dialog there is no geometry to click in or to wait on, so the step ends here
    // on failure.
    E2E_STEP(WaitForForm("dlgInfo", Dialog));
    ClickHotSpot(Dialog, "dlgInfo", "BtnOK");
    QVERIFY2(Desktop.WaitForWindowGone(Run->Pid(), Dialog.Geometry.size()),
             "the message stayed after OK");
}

void TE2eFixture::CloseAnswering(const TWindow& Paint, const QString& AnswerKey) {
    ClickHotSpot(Paint, "frmPaint", "Stop");
    TWindow Question;
    E2E_STEP(WaitForForm("dlgClose", Question));
    if (AnswerKey.isEmpty()) {
        ClickHotSpot(Question, "dlgClose", "BtnNo");
    } else {
        // A key goes to whichever window has the focus, so the question must get it first; the
        // button click above needs none.
        Desktop.Focus(Question);
        Desktop.Key(AnswerKey);
    }
    // This checks only that the question went away. Whether the program then ends is for
    // ExpectCleanExit to check.
    QVERIFY2(Desktop.WaitForWindowGone(Run->Pid(), Question.Geometry.size()),
             "the close question stayed");
}
