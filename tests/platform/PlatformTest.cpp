// The platform layer: the Qt platform's messages, desktop addresses, the control host and the
// event dispatch's error policy.
#include "ServicesTests.h"
#include "UiTestHelpers.h"

#include "FixtureTheme.h"
#include "files/AppUtilsU.h"
#include "palettes/ColorCursorU.h"
#include "platform/ApplicationU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/PlatformU.h"
#include "platform/ShellU.h"
#include "theme/ThemeSettingsU.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// Paints itself opaque red and records what its host delivers.
class TRecordingControl : public TWindowlessControl {
public:
    // View.Area is the part to paint, in the control's own coordinates, with Right and Bottom
    // exclusive. It is recorded first, so a test can compare it with the rectangle it asked for.
    void Paint(const TPixelView32& View) override {
        Painted.push_back(View.Area);
        for (int Y = View.Area.Top; Y < View.Area.Bottom; ++Y)
            for (int X = View.Area.Left; X < View.Area.Right; ++X)
                *View.At(X, Y) = 0xFFFF0000;
    }
    void MouseDown(TMouseButton Button, TShiftState, int X, int Y) override {
        Downs.push_back({Button, TPoint{X, Y}});
    }
    void MouseUp(TMouseButton Button, TShiftState, int X, int Y) override {
        Ups.push_back({Button, TPoint{X, Y}});
    }
    // Lets a test take and release the mouse as the control itself would, from inside the class.
    void Capture(bool On) { SetCapture(On); }
    void Repaint(const TRect& R) { Invalidate(R); }

    // One button event as the host delivered it, with the position in control coordinates.
    struct TPress {
        TMouseButton Button;
        TPoint At;
    };
    std::vector<TRect> Painted;
    std::vector<TPress> Downs;
    std::vector<TPress> Ups;
};

// A widget whose key handler throws what the test tells it to.
class TThrowingWidget : public QWidget {
public:
    // Must be set before the first key arrives, since calling an empty std::function throws an
    // error of its own.
    std::function<void()> Throw;
    int KeysSeen = 0;

protected:
    void keyPressEvent(QKeyEvent*) override {
        // Counted before the throw, so a key whose handler fails still counts. The tests read it
        // to see that the next key gets through.
        ++KeysSeen;
        Throw();
    }
};

} // namespace

class TPlatformTests : public QObject {
    Q_OBJECT
private slots:
    void messagesComeFromTheLanguageFileOnceRead();
    void documentUrls_data();
    void documentUrls();
    void programsAreFoundWithoutCaseAndStartedOnlyWhenExecutable();
    void hostPaintsOnlyTheDirtyRectangle();
    void hostPassesEveryButtonInControlCoordinates_data();
    void hostPassesEveryButtonInControlCoordinates();
    void hostServesCaptureBoundsAndCursor();
    void refusalEndsOnlyTheAction();
    void otherErrorsAreReportedAndTheProgramCarriesOn();
};

void TPlatformTests::documentUrls_data() {
    QTest::addColumn<QString>("Path");
    // "<folder>" stands for the fixture's folder, which is known only when the test runs. An empty
    // Url means that DocumentUrl must give an invalid one.
    QTest::addColumn<QString>("Url");
    QTest::newRow("web address") << "http://example.org/a?b=1"
                                 << "http://example.org/a?b=1";
    QTest::newRow("other scheme") << "mailto:help@example.org"
                                  << "mailto:help@example.org";
    QTest::newRow("www without scheme") << "WWW.example.org"
                                        << "http://www.example.org";
    QTest::newRow("local file, relative") << "help\\index.html"
                                          << "<folder>help/index.html";
    // The file on disk is help/index.html, and the result must carry the spelling found there
    // rather than the one asked for.
    QTest::newRow("local file, other case") << "HELP/Index.HTML"
                                            << "<folder>help/index.html";
    QTest::newRow("local file, macro") << "[programfolder]\\help\\index.html"
                                       << "<folder>help/index.html";
    QTest::newRow("missing file") << "help/missing.html"
                                  << "";
    // "C:" has the form of a one-letter scheme, but must be looked up as a file, and no such file
    // is found.
    QTest::newRow("drive letter is no scheme") << "C:\\help\\index.html"
                                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

// The core's refusals ("File not found ...", a damaged picture) speak the program's language.
void TPlatformTests::messagesComeFromTheLanguageFileOnceRead() {
    // The same object answers both lookups, so the second one also shows that no text is kept
    // after its language file is gone.
    TQtPlatform Qt;
    {
        TFixtureTheme Fixture; // its language file says msgNoTheme=No theme was found.
        Fixture.Open();
        QCOMPARE(Qt.LookupMessage("msgNoTheme"), std::string("No theme was found."));
    }
    // The fixture has taken its settings away at the end of its block. From here a lookup can only
    // return the message's own name.
    QVERIFY(ThemeSettings == nullptr);
    QCOMPARE(Qt.LookupMessage("msgNoTheme"), std::string("msgNoTheme"));
}

void TPlatformTests::documentUrls() {
    QFETCH(QString, Path);
    QFETCH(QString, Url);
    TFixtureTheme Fixture;
    Fixture.WriteFile("help/index.html", "<html></html>");
    // A program-wide variable that relative paths and [programfolder] are resolved against, so it
    // must be set before DocumentUrl is called.
    ProgramFolder = Fixture.Folder();
    QString Expected = Url;
    // "<folder>" is 8 characters long, so mid(8) leaves "help/index.html". fromLocalFile then
    // builds the file URL in the same form that the result is printed in.
    if (Expected.startsWith(QStringLiteral("<folder>")))
        Expected = QUrl::fromLocalFile(QString::fromStdString(Fixture.Folder()) + Expected.mid(8))
                       .toString();
    QUrl Result = DocumentUrl(Path.toStdString());
    // Validity is asked first, so that an invalid URL compares equal to the empty string of the
    // table.
    QCOMPARE(Result.isValid() ? Result.toString() : QString(), Expected);
}

void TPlatformTests::programsAreFoundWithoutCaseAndStartedOnlyWhenExecutable() {
    TFixtureTheme Fixture;
    // Written as an ordinary file without execute permission; the refusal further down depends on
    // that.
    Fixture.WriteFile("tools/Helper.bin", "");
    ProgramFolder = Fixture.Folder();
    // The answer is the full path in the spelling on disk, while a program that is not found gives
    // an empty string.
    QCOMPARE(ProgramFile("TOOLS/helper.BIN"), Fixture.Folder() + "tools/Helper.bin");
    QCOMPARE(ProgramFile("tools/other.exe"), std::string());
    // Only an executable file is started, and a refusal says why.
    const TProgramStart Missing = StartProgram("tools/other.exe");
    QVERIFY(!Missing.Started && !Missing.Error.empty());
    const TProgramStart NotExecutable = StartProgram("tools/Helper.bin");
    QVERIFY(!NotExecutable.Started && !NotExecutable.Error.empty());
    Fixture.WriteFile("tools/done", "#!/bin/sh\nexit 0\n");
    // setPermissions replaces the whole set, so reading and writing are listed again. The shell
    // must be able to read the script to run it.
    QFile::setPermissions(QString::fromStdString(Fixture.Folder() + "tools/done"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Started tells only that the process was launched; its exit code is not looked at.
    QVERIFY(StartProgram("tools/done").Started);
}

void TPlatformTests::hostPaintsOnlyTheDirtyRectangle() {
    // Parent, Control and Host are destroyed in reverse order. Host must go first, because Parent
    // would otherwise delete a child that lives on the stack, and Host refers to Control.
    QWidget Parent;
    Parent.resize(100, 100);
    TRecordingControl Control;
    Control.SetBounds(10, 10, 40, 30);
    TControlHost Host(Control, &Parent);
    Parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Parent));
    // Showing the window has already painted the control, and those entries would spoil the count.
    Control.Painted.clear();
    // repaint paints at once, without waiting for the event loop. QRect takes width and height
    // while TRect takes edges: 2 + 4 = 6 on the right and 3 + 5 = 8 at the bottom.
    Host.repaint(QRect(2, 3, 4, 5));
    QCOMPARE(Control.Painted.size(), std::size_t(1));
    QCOMPARE(Control.Painted[0], (TRect{2, 3, 6, 8}));
    QImage Shot = Host.grab().toImage();
    QCOMPARE(Shot.pixelColor(0, 0), QColor(255, 0, 0));
}

void TPlatformTests::hostPassesEveryButtonInControlCoordinates_data() {
    QTest::addColumn<int>("QtButton");
    QTest::addColumn<int>("Button");
    QTest::newRow("left") << int(Qt::LeftButton) << int(TMouseButton::Left);
    QTest::newRow("right") << int(Qt::RightButton) << int(TMouseButton::Right);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(TMouseButton::Middle);
}

void TPlatformTests::hostPassesEveryButtonInControlCoordinates() {
    QFETCH(int, QtButton);
    QFETCH(int, Button);
    QWidget Parent;
    TRecordingControl Control;
    Control.SetBounds(20, 30, 50, 50);
    TControlHost Host(Control, &Parent);
    // The control lies at 20,30 in its parent, yet a press at 7,8 of the host must arrive as 7,8
    // and not as 27,38. Press and release use different points, so they cannot be mistaken for
    // each other.
    Press(&Host, QPoint(7, 8), Qt::MouseButton(QtButton));
    Release(&Host, QPoint(9, 11), Qt::MouseButton(QtButton));
    QCOMPARE(Control.Downs.size(), std::size_t(1));
    QCOMPARE(int(Control.Downs[0].Button), Button);
    QCOMPARE(Control.Downs[0].At, (TPoint{7, 8}));
    QCOMPARE(Control.Ups.size(), std::size_t(1));
    QCOMPARE(Control.Ups[0].At, (TPoint{9, 11}));
}

void TPlatformTests::hostServesCaptureBoundsAndCursor() {
    QWidget Parent;
    Parent.resize(200, 200);
    TRecordingControl Control;
    Control.SetBounds(0, 0, 50, 50);
    TControlHost Host(Control, &Parent);
    // Qt lets only a visible widget grab the mouse, so the window must be up before the capture is
    // tried.
    Parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Parent));

    // The bounds change after the host was made, and the host has to follow without a further
    // call.
    Control.SetBounds(15, 25, 60, 70);
    QCOMPARE(Host.geometry(), QRect(15, 25, 60, 70));

    Control.Capture(true);
    QCOMPARE(QWidget::mouseGrabber(), &Host);
    Control.Capture(false);
    QVERIFY(QWidget::mouseGrabber() == nullptr);

    // A tool pointer built by the core reaches the host through the Qt platform's cursor
    // table.
    TColorCursor Tool(5);
    // A mask of all false bits keeps the blue picture opaque, so the pixel at 8,8 can be checked
    // below.
    Tool.SetMaskImage(TMonoBitmap(16, 16, false));
    TBitmap Blue(16, 16);
    Blue.Fill(RGB(0, 0, 255));
    Tool.SetColorImage(Blue);
    Tool.SetHotspot(TPoint{3, 4});
    // Called after mask, picture and hotspot are set, so that the pointer put into the table has
    // all three.
    Tool.Rebuild();
    // The same number as the tool's above; it is what links the control to its entry in the table.
    Control.CursorId = 5;
    Host.RefreshCursor();
    QCOMPARE(Host.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(Host.cursor().hotSpot(), QPoint(3, 4));
    QCOMPARE(Host.cursor().pixmap().toImage().pixelColor(8, 8), QColor(0, 0, 255));
    // Removing the entry must give the host the arrow again without another RefreshCursor.
    TCursorTable::Instance().Remove(5);
    QCOMPARE(Host.cursor().shape(), Qt::ArrowCursor);
}

void TPlatformTests::refusalEndsOnlyTheAction() {
    TThrowingWidget Widget;
    // This exception ends an action quietly: the handler is left, no message box appears and the
    // next key is still delivered.
    Widget.Throw = [] { throw ESilentAbort(); };
    TypeKey(&Widget, Qt::Key_A, QStringLiteral("a"));
    TypeKey(&Widget, Qt::Key_B, QStringLiteral("b"));
    QCOMPARE(Widget.KeysSeen, 2);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TPlatformTests::otherErrorsAreReportedAndTheProgramCarriesOn() {
    TThrowingWidget Widget;
    Widget.Throw = [] { throw std::runtime_error("The disk is full"); };
    QString Reported;
    // Set up before the key is typed, because the message box blocks TypeKey in its own event
    // loop. The timer fires in that loop, reads the text and closes the box; without it the test
    // would wait there for a user.
    QTimer::singleShot(0, [&Reported] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Reported = Box->text();
            Box->close();
        }
    });
    TypeKey(&Widget, Qt::Key_A, QStringLiteral("a"));
    QCOMPARE(Reported, QStringLiteral("The disk is full"));
    // An empty lambda and not an empty std::function, since the handler calls it in any case.
    Widget.Throw = [] {};
    TypeKey(&Widget, Qt::Key_B, QStringLiteral("b"));
    QCOMPARE(Widget.KeysSeen, 2);
}

std::unique_ptr<QObject> MakePlatformTests() {
    return std::make_unique<TPlatformTests>();
}

#include "PlatformTest.moc"
