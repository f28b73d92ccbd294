// The start screen and the program's start: which buttons exist, what they do, the skipped
// start screen and the refusal that ends start-up quietly.
#include "AppTests.h"
#include "UiTestHelpers.h"

#include "FixtureTheme.h"
#include "PaintFixture.h"
#include "SettingLines.h"
#include "app/ChildrenF.h"
#include "app/TintwickRun.h"
#include "app/VerInfoU.h"
#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"
#include "files/UserDataFolderU.h"
#include "settings/ChildrenU.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <utility>

namespace {

// Only Play and Quit get a place here. With the 50 x 30 images that init() writes, Quit covers x
// 100 to 149 and y 10 to 39, and quitCloses presses inside that area.
const char* const StartTheme = R"(
[frmVxSplashPlay]
x=10
y=10
[frmVxSplashQuit]
x=100
y=10
)";

// A run here claims no runtime folder: another run of the tests would answer in its place.
const std::string NoCopyGuard = "[Coloring]\n" + SettingLine(Settings::OneCopy, "0");

// The stand-in paint screen: counts its runs and ends its modal run at once.
int PaintScreenRuns = 0;
// Set by a test to make the factory below refuse. init() clears it, because a namespace variable
// would otherwise carry over into the next test.
bool PaintScreenRefuses = false;

// The refusal stands before the count, so a refused run leaves PaintScreenRuns as it was. A test
// can thus tell "asked for and refused" from "built".
std::unique_ptr<TfrmBaseGfx> MakeTestPaintScreen(QWidget* Owner) {
    if (PaintScreenRefuses)
        AbortWithText("The paint screen cannot be built.");
    ++PaintScreenRuns;
    auto Screen = std::make_unique<TfrmBaseGfx>("frmTestPaint", Owner);
    TfrmBaseGfx* Shown = Screen.get();
    // The result can be set only once the screen's event loop runs, after this factory has
    // returned; the zero timer waits for that. Shown is also the timer's context object, so Qt
    // drops the call if the screen is destroyed first.
    QTimer::singleShot(0, Shown, [Shown] { Shown->SetModalResult(mrOk); });
    return Screen;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and, where a _data slot exists,
// around each of its rows. No row therefore sees the settings, recorded calls or counters of the
// one before it.
class TStartScreenTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void optionalButtons_data();
    void optionalButtons();
    void parentTools_data();
    void parentTools();
    void helpAsksFirst_data();
    void helpAsksFirst();
    void helpShowsItsOwnWindowWhenTheDesktopCannot();
    void versionLine_data();
    void versionLine();
    void playWithoutPaintScreenDoesNothing();
    void enterPlaysAndClosesTheStartScreen();
    void refusedPaintScreenLeavesTheStartScreen();
    void quitCloses();
    void quitPassesTheGateWhenAsked_data();
    void quitPassesTheGateWhenAsked();
    void playAsksWhoIsColouring_data();
    void playAsksWhoIsColouring();
    void childrenCardsArePickedByPointer();
    void skippedStartScreenRunsThePaintScreenAtOnce();
    void noThemeEndsStartUpQuietly();
    void brokenThemeFileIsNamedBeforeStartUpEnds();
    void damagedImagesAreNamedAndTheScreenStillOpens();

private:
    // Made anew for each row. It holds the theme's folder and records what the program opened,
    // started, asked and warned about, which the tests compare after acting on the screen.
    std::unique_ptr<TFixtureTheme> FTheme;
};

void TStartScreenTests::init() {
    FTheme = std::make_unique<TFixtureTheme>();
    FTheme->WriteTheme(StartTheme);
    FTheme->WriteButton("frmVxSplashPlay", 50, 30);
    FTheme->WriteButton("frmVxSplashQuit", 50, 30);
    FTheme->Open();
    PaintScreenRuns = 0;
    PaintScreenRefuses = false;
    RegisterPaintScreen(MakeTestPaintScreen);
}

void TStartScreenTests::cleanup() {
    RegisterPaintScreen(nullptr);
    FTheme.reset();
}

void TStartScreenTests::optionalButtons_data() {
    QTest::addColumn<QString>("WebAddress");
    QTest::addColumn<bool>("Web");
    QTest::newRow("no web address") << "" << false;
    QTest::newRow("web address") << "http://example.org" << true;
}

// The language file is written before the start screen is built. An empty address must leave no
// hotspot with Id 3 at all, rather than one that does nothing.
void TStartScreenTests::optionalButtons() {
    QFETCH(QString, WebAddress);
    QFETCH(bool, Web);
    FTheme->WriteLanguage("[URL]\nfrmVxSplashWeb=" + WebAddress.toStdString() + "\n");
    TfrmVxSplash Start;
    QCOMPARE(Start.HotSpots.FindById(3) != nullptr, Web);
    // Play, Help, Parent tools and Quit are always there.
    for (int Id : {0, 1, 2, 4})
        QVERIFY(Start.HotSpots.FindById(Id));
    // Without an address FindById(3) gives null, so the click is made only in the row that expects
    // the button.
    if (Web) {
        Start.HotSpots.FindById(3)->Click();
        QCOMPARE(FTheme->Opened, std::vector<std::string>{WebAddress.toStdString()});
    }
}

// Gates counts how often the grown-up gate was asked and Started whether a start was attempted. A
// missing program is reported without asking the gate, hence 0 gates in that row. The password row
// shuts the gate on purpose: the program must start without consulting it.
void TStartScreenTests::parentTools_data() {
    QTest::addColumn<bool>("Installed");
    QTest::addColumn<bool>("Starts");
    QTest::addColumn<QString>("Password"); // empty: none set, the grown-up gate stands instead
    QTest::addColumn<bool>("GatePasses");
    QTest::addColumn<int>("Gates");
    QTest::addColumn<bool>("Started");
    QTest::addColumn<QString>("Message");
    QTest::newRow("starts past the gate") << true << true << "" << true << 1 << true << "";
    QTest::newRow("a shut gate starts nothing") << true << true << "" << false << 1 << false << "";
    QTest::newRow("with a password the window asks for it")
        << true << true << "p" << false << 0 << true << "";
    QTest::newRow("missing") << false << true << "" << true << 0 << false
                             << "info: Parent tools | Not found: <path> | ";
    // Started is true here although the start fails: the fixture records the attempt, and the
    // message carries the reason.
    QTest::newRow("fails to start")
        << true << false << "" << true << 1 << true
        << "info: Parent tools | Not started: <path> (Permission denied) | ";
}

// The parent's window beside the program is started once a grown-up passed the gate (or,
// with a password, for the window to ask it); when it is missing or will not start, a themed
// message says so and names it.
void TStartScreenTests::parentTools() {
    QFETCH(bool, Installed);
    QFETCH(bool, Starts);
    QFETCH(QString, Password);
    QFETCH(bool, GatePasses);
    QFETCH(int, Gates);
    QFETCH(bool, Started);
    QFETCH(QString, Message);
    FTheme->WriteLanguage("[Message]\ncapParentTools=Parent tools\nmsgNoParentTools=Not found: %s\n"
                          "msgParentToolsFailed=Not started: %s (%s)\n");
    FTheme->WriteSettings("[System]\n" + SettingLine(Settings::Theme, "themes\\test") +
                          "[Coloring]\n" +
                          SettingLine(Settings::ParentPassword, Password.toStdString()));
    const std::string Path = FTheme->Folder() + "tintwick-parent";
    if (Installed)
        FTheme->WriteFile("tintwick-parent", "");
    // The second value is the reason for a failure, which fills the second %s of
    // msgParentToolsFailed and so appears in brackets in the expected message.
    FTheme->Platform().RunResult = TProgramStart{Starts, Starts ? "" : "Permission denied"};
    FTheme->Platform().GrownUpPasses = GatePasses;
    TfrmVxSplash Start;
    // The default path is checked first, then replaced by one in the fixture's folder, where the
    // test decides whether the file exists.
    QCOMPARE(Start.ParentPath, ParentWindowPath());
    Start.ParentPath = Path;
    // Made before the click so that it is in place for a message that appears while Click() is
    // still running.
    TDialogRobot Robot;
    Start.HotSpots.FindById(2)->Click();
    QCOMPARE(FTheme->Platform().GrownUpGates, Gates);
    QCOMPARE(FTheme->Started,
             Started ? std::vector<std::string>{Path} : std::vector<std::string>{});
    // The rows cannot know the fixture's folder, so they carry <path> as a mark that is replaced
    // here. An empty Message means that no dialog at all may appear.
    std::vector<std::string> Expected;
    if (!Message.isEmpty())
        Expected.push_back(Message.replace("<path>", QString::fromStdString(Path)).toStdString());
    QCOMPARE(Robot.Shown, Expected);
}

void TStartScreenTests::helpAsksFirst_data() {
    QTest::addColumn<bool>("AnswerYes");
    QTest::newRow("yes opens help") << true;
    QTest::newRow("no opens nothing") << false;
}

// The question shows the address as the language file has it, while the address opened has the
// program folder in front: "help/index.html" is asked about and Folder() + "help/index.html" is
// opened. Answering no must leave Opened empty.
void TStartScreenTests::helpAsksFirst() {
    QFETCH(bool, AnswerYes);
    FTheme->WriteLanguage("[URL]\nHelp=help/index.html\n"
                          "[Message]\nmsgGotoWebHelp=Open the help at %s?\n");
    FTheme->AnswerYes = AnswerYes;
    TfrmVxSplash Start;
    Start.HotSpots.FindById(1)->Click();
    QCOMPARE(FTheme->Questions, std::vector<std::string>{"Open the help at help/index.html?"});
    // Local help is opened from the program folder.
    QCOMPARE(FTheme->Opened, AnswerYes
                                 ? std::vector<std::string>{FTheme->Folder() + "help/index.html"}
                                 : std::vector<std::string>{});
}

// No browser, no opener: the page in a window of the program, its links followed inside it.
void TStartScreenTests::helpShowsItsOwnWindowWhenTheDesktopCannot() {
    FTheme->WriteFile("help/index.html", "<html><body><p>The first page.</p>"
                                         "<p><a href=\"keys.html\">The keys</a></p></body></html>");
    FTheme->WriteFile("help/keys.html", "<html><body><p>Q stops painting.</p></body></html>");
    FTheme->WriteLanguage("[URL]\nHelp=help/index.html\n[Message]\nmsgGotoWebHelp=Help? %s\n"
                          "[Text]\ndlgHelpTitle=Help for grown-ups\n");
    FTheme->AnswerYes = true;
    // The attempt to open the page is still recorded in Opened, but it reports failure, which is
    // what sends the program to its own window.
    FTheme->OpenSucceeds = false;
    QString Title, FirstPage, LinkedPage;
    QTimer Poll; // until the window is up
    // Click() below does not return while the modal window is open, so the window has to be worked
    // from this timer, inside the window's own event loop. The texts are copied out here and
    // compared only after the window has gone.
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        QWidget* Window = QApplication::activeModalWidget();
        auto* Page = Window ? Window->findChild<QTextBrowser*>() : nullptr;
        if (!Page)
            return;
        // Stopped before any key is sent, so that a later tick cannot run these steps a second
        // time.
        Poll.stop();
        Title = Window->windowTitle();
        FirstPage = Page->toPlainText();
        QTest::keyClick(Page, Qt::Key_Tab); // to the link
        QTest::keyClick(Page, Qt::Key_Return);
        LinkedPage = Page->toPlainText();
        // Closing the window lets the Click() that opened it return; without this the test would
        // hang there.
        QTest::keyClick(Window, Qt::Key_Escape);
    });
    // Started before the click, since nothing after the click runs until the window closes.
    Poll.start(10);
    TfrmVxSplash Start;
    Start.HotSpots.FindById(1)->Click();
    QCOMPARE(FTheme->Opened, std::vector<std::string>{FTheme->Folder() + "help/index.html"});
    QCOMPARE(Title, QString("Help for grown-ups"));
    QVERIFY2(FirstPage.contains("The first page."), qPrintable(FirstPage));
    QVERIFY2(LinkedPage.contains("Q stops painting."), qPrintable(LinkedPage));
    QVERIFY(!QApplication::activeModalWidget());
}

void TStartScreenTests::versionLine_data() {
    QTest::addColumn<QString>("Version");
    QTest::addColumn<QString>("Text");
    QTest::newRow("four numbers") << "3.1.0.0"
                                  << "3.1.0.0";
    QTest::newRow("two numbers") << "1.2"
                                 << "1.2.0.0";
    QTest::newRow("five numbers") << "1.2.3.4.5"
                                  << "1.2.3.4";
    QTest::newRow("not a number") << "x.2"
                                  << "0.2.0.0";
}

void TStartScreenTests::versionLine() {
    QFETCH(QString, Version);
    QFETCH(QString, Text);
    QCOMPARE(QString::fromStdString(NormalizeVersion(Version.toStdString())), Text);
    TfrmVxSplash Start;
    // The screen shows the build's version in the same four-number form, so this holds for a
    // TINTWICK_VERSION with fewer parts too.
    QCOMPARE(Start.VersionArea->Text(), "Version " + NormalizeVersion(TINTWICK_VERSION));
    QCOMPARE(FileVersionText("some/other.exe"), std::string());
}

// Takes back the factory that init() registered. Play then has nothing to run, and the start
// screen must stay open instead of closing on an empty run.
void TStartScreenTests::playWithoutPaintScreenDoesNothing() {
    RegisterPaintScreen(nullptr);
    TfrmVxSplash Start;
    Start.show();
    TypeKey(&Start, Qt::Key_Return, QStringLiteral("\r"));
    QVERIFY(Start.isVisible());
}

void TStartScreenTests::enterPlaysAndClosesTheStartScreen() {
    TfrmVxSplash Start;
    Start.show();
    TypeKey(&Start, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(PaintScreenRuns, 1);
    QVERIFY(!Start.isVisible());
}

// The factory aborts while Play is being handled. Its text must arrive as a warning, and the start
// screen must survive the abort and remain visible.
void TStartScreenTests::refusedPaintScreenLeavesTheStartScreen() {
    PaintScreenRefuses = true;
    TfrmVxSplash Start;
    Start.show();
    TypeKey(&Start, Qt::Key_Return, QStringLiteral("\r"));
    QVERIFY(Start.isVisible());
    QCOMPARE(FTheme->Warnings, std::vector<std::string>{"The paint screen cannot be built."});
}

namespace {

// The grid of 700 x 420 in 4 columns and 3 rows makes cells of 175 x 140. The card rectangles
// expected in childrenCardsArePickedByPointer follow from these numbers.
const char* const ChildrenTheme = R"(
[frmChildrenBack]
x=740
y=10
[frmChildrenGrid]
x=20
y=60
w=700
h=420
Cols=4
Rows=3
)";

} // namespace

// Key is 0 in the rows where no question may appear, as it is never typed there. Chosen is
// compared only where Painted is true, so the Esc row leaves it empty.
void TStartScreenTests::playAsksWhoIsColouring_data() {
    QTest::addColumn<int>("Children");
    QTest::addColumn<int>("Key");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Asked");
    QTest::addColumn<bool>("Painted");
    QTest::addColumn<QString>("Chosen");
    QTest::newRow("no children: as ever") << 0 << 0 << QString() << false << true << QString();
    QTest::newRow("one child: no question")
        << 1 << 0 << QString() << false << true << QStringLiteral("Anna");
    QTest::newRow("digit picks") << 3 << int(Qt::Key_2) << QStringLiteral("2") << true << true
                                 << QStringLiteral("Ben");
    QTest::newRow("Enter picks the marked") << 3 << int(Qt::Key_Return) << QStringLiteral("\r")
                                            << true << true << QStringLiteral("Anna");
    QTest::newRow("Esc goes back to the start screen")
        << 3 << int(Qt::Key_Escape) << QStringLiteral("\x1b") << true << false << QString();
}

// Play with the children set up in the parent's window, the children's screen answered by
// a key.
void TStartScreenTests::playAsksWhoIsColouring() {
    QFETCH(int, Children);
    QFETCH(int, Key);
    QFETCH(QString, Text);
    QFETCH(bool, Asked);
    QFETCH(bool, Painted);
    QFETCH(QString, Chosen);
    // The theme from init() has no children's screen, so it is written again with the grid added
    // and opened a second time before any screen is built.
    FTheme->WriteTheme(std::string(StartTheme) + ChildrenTheme);
    FTheme->WriteButton("frmChildrenBack", 40, 40);
    FTheme->Open();
    // UserDataFolder is a global. It is pointed into the fixture's folder so that the children's
    // file is written there, and the old value is put back at the end.
    const std::string OldUserData = std::exchange(UserDataFolder, FTheme->Folder() + "user/");
    // Takes the first Children names, as the list grows with each one added: for 1, Anna goes in
    // at size 0, and Ben is left out because the size is then 1.
    std::vector<TChild> List;
    for (const char* Name : {"Anna", "Ben", "Clara"})
        if (int(List.size()) < Children)
            AddChild(List, Name, int(List.size()));
    if (!List.empty())
        WriteChildren(ChildrenFileName(), List);
    // A choice left from an earlier run. Play must replace it, or clear it when no children are
    // set up: the first row expects an empty name, not this one.
    ChooseChild(TChild{"Someone from before", 0, "x"});

    TfrmVxSplash Start;
    Start.show();
    bool Shown = false;
    QTimer Poll; // answers the children's screen once it is up
    Poll.setInterval(5);
    // The key that starts Play is still being handled while the children's screen is up, so the
    // answer has to come from this timer. In the rows without a question it finds no such screen,
    // and Shown stays false.
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        for (QWidget* Window : QApplication::allWidgets()) // on the backdrop, not top-level
            if (auto* Screen = qobject_cast<TfrmChildren*>(Window); Screen && Screen->isVisible()) {
                Shown = true;
                // Stopped before the key is typed, because the key ends the screen and a further
                // tick must not answer again.
                Poll.stop();
                TypeKey(Screen, Key, Text);
                return;
            }
    });
    Poll.start();
    TypeKey(&Start, Qt::Key_Return, QStringLiteral("\r"));
    Poll.stop();
    QCOMPARE(Shown, Asked);
    QCOMPARE(PaintScreenRuns, Painted ? 1 : 0);
    // The start screen closes exactly when painting took place; going back with Esc leaves it open
    // for another try.
    QCOMPARE(Start.isVisible(), !Painted);
    if (Painted)
        QCOMPARE(QString::fromStdString(ChosenChild() ? ChosenChild()->Name : ""), Chosen);
    UserDataFolder = OldUserData;
    // The chosen child is global as well, so it is cleared for the tests that follow.
    ChooseChild(std::nullopt);
}

// Each card answers a tap on it; the avatars and names are drawn from the theme's look.
void TStartScreenTests::childrenCardsArePickedByPointer() {
    FTheme->WriteTheme(std::string(StartTheme) + ChildrenTheme);
    FTheme->WriteButton("frmChildrenBack", 40, 40);
    FTheme->Open();
    // Five children on four columns put the fifth, index 4, alone at the start of the second row.
    // That is what the row position and the Down key below are tested with.
    std::vector<TChild> List;
    for (const char* Name : {"Anna", "Ben", "Clara", "Dan", "Eve"})
        AddChild(List, Name, int(List.size()));
    TfrmChildren Screen(List, nullptr);
    Screen.show();
    // The first cell starts at (20, 60) and is 175 x 140. The card lies 10 pixels inside it on
    // each side: 20 + 10 = 30, 60 + 10 = 70, 175 - 20 = 155 and 140 - 20 = 120.
    QCOMPARE(Screen.CardRect(0), QRect(30, 70, 155, 120));
    QCOMPARE(Screen.CardRect(4).top(), 70 + 140); // the next row
    const QPoint OnFifth = Screen.CardRect(4).center();
    // Right moves the mark from card 0 to card 1. Down would then lead to 1 + 4 = 5, but the last
    // index is 4, so the mark stops there.
    TypeKey(&Screen, Qt::Key_Right, QString());
    TypeKey(&Screen, Qt::Key_Down, QString());
    QCOMPARE(Screen.Marked(), 4); // down from the second card: the last, not past it
    // Pointing at a card marks it without picking it; keys and pointer share the one mark.
    MoveTo(&Screen, Screen.CardRect(2).center());
    QCOMPARE(Screen.Marked(), 2);
    MoveTo(&Screen, OnFifth);
    Press(&Screen, OnFifth);
    Release(&Screen, OnFifth);
    QCOMPARE(Screen.Picked(), 4);
    QCOMPARE(Screen.ModalResult(), int(mrOk));
}

// Clicks at a place instead of calling Click(), so the theme's position for Quit and the pointer
// handling are tested too.
void TStartScreenTests::quitCloses() {
    TfrmVxSplash Start;
    Start.show();
    QPoint OnQuit(110, 20);
    MoveTo(&Start, OnQuit);
    Press(&Start, OnQuit);
    Release(&Start, OnQuit);
    QVERIFY(!Start.isVisible());
    QCOMPARE(PaintScreenRuns, 0);
}

// Gates and Prompts are the counts for one way of quitting. With a password set the gate must not
// be asked, so those rows expect 0 gates. The empty answer in the last row stands for a cancelled
// prompt, which still counts as one.
void TStartScreenTests::quitPassesTheGateWhenAsked_data() {
    QTest::addColumn<bool>("GateQuit");
    QTest::addColumn<QString>("Password");
    QTest::addColumn<QString>("Answer"); // the password typed; "pass" also passes the gate
    QTest::addColumn<int>("Gates");
    QTest::addColumn<int>("Prompts");
    QTest::addColumn<bool>("Closes");
    QTest::newRow("no gate asked for") << false << ""
                                       << "" << 0 << 0 << true;
    QTest::newRow("the gate stays shut") << true << ""
                                         << "" << 1 << 0 << false;
    QTest::newRow("a grown-up passes") << true << ""
                                       << "pass" << 1 << 0 << true;
    QTest::newRow("the password is asked instead") << true << "p"
                                                   << "p" << 0 << 1 << true;
    QTest::newRow("cancelled password") << true << "p"
                                        << "" << 0 << 1 << false;
}

// Quit and the window's close button: with GateQuit each needs the password, or
// without one the grown-up gate.
void TStartScreenTests::quitPassesTheGateWhenAsked() {
    QFETCH(bool, GateQuit);
    QFETCH(QString, Password);
    QFETCH(QString, Answer);
    QFETCH(int, Gates);
    QFETCH(int, Prompts);
    QFETCH(bool, Closes);
    // Written before the screens are built, and it holds for both ways of quitting below.
    FTheme->WriteSettings("[System]\n" + SettingLine(Settings::Theme, "themes\\test") +
                          "[Coloring]\n" + SettingLine(Settings::GateQuit, GateQuit ? "1" : "0") +
                          SettingLine(Settings::ParentPassword, Password.toStdString()));
    for (const char* Way : {"Quit", "close button"}) {
        // The fixture lasts for both passes of the loop, so its counters are set back here;
        // otherwise the second way would be compared with the sum of both.
        FTheme->Platform().GrownUpGates = 0;
        FTheme->Platform().PasswordPrompts = 0;
        FTheme->Platform().GrownUpPasses = Answer == "pass";
        if (!Answer.isEmpty())
            FTheme->Platform().PasswordAnswers = {Answer.toStdString()};
        // Each pass needs its own start screen, as the first way may already have closed it.
        TfrmVxSplash Start;
        Start.show();
        if (std::string(Way) == "Quit")
            Start.HotSpots.FindById(4)->Click();
        else
            Start.close();
        // Visible and Closes must be opposites, so "not equal" is the passing case. Way is the
        // failure text, to tell which of the two ways went wrong.
        QVERIFY2(Start.isVisible() != Closes, Way);
        QVERIFY2(FTheme->Platform().GrownUpGates == Gates, Way);
        QVERIFY2(FTheme->Platform().PasswordPrompts == Prompts, Way);
    }
}

// There is no show() or key here: building the start screen is already enough to run the paint
// screen. The start screen is left with a close pending and no size, so that nothing of it
// appears.
void TStartScreenTests::skippedStartScreenRunsThePaintScreenAtOnce() {
    FTheme->WriteSettings("[System]\n" + SettingLine(Settings::Theme, "themes\\test") +
                          SettingLine(Settings::ShowSplash, "0"));
    TfrmVxSplash Start;
    QCOMPARE(PaintScreenRuns, 1);
    QVERIFY(Start.ClosePending());
    QCOMPARE(Start.size(), QSize(0, 0));
}

void TStartScreenTests::noThemeEndsStartUpQuietly() {
    FTheme->WriteSettings("[System]\n" + SettingLine(Settings::Theme, "") + NoCopyGuard);
    // The pointer is set to null after the delete, so nothing can use or delete the fixture's
    // settings a second time before the run makes its own.
    delete ThemeSettings; // the run makes its own
    ThemeSettings = nullptr;
    QCOMPARE(RunTintwick(FTheme->Folder() + "tintwick"), 0);
    QCOMPARE(FTheme->Warnings, std::vector<std::string>{"No theme was found."});
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().begin(),
                         QApplication::topLevelWidgets().end(),
                         [](QWidget* W) { return W->isVisible(); }));
}

// The file exists but holds binary bytes instead of settings. Two warnings must come in this
// order: first the one naming the broken file, then the general one that no theme was found. The
// run still returns 0, as without a theme.
void TStartScreenTests::brokenThemeFileIsNamedBeforeStartUpEnds() {
    FTheme->WriteTheme("\x89PNG\r\n\x1a\nnot settings at all\n");
    FTheme->WriteSettings("[System]\n" + SettingLine(Settings::Theme, "themes\\test") +
                          NoCopyGuard);
    delete ThemeSettings; // the run makes its own
    ThemeSettings = nullptr;
    QCOMPARE(RunTintwick(FTheme->Folder() + "tintwick"), 0);
    QCOMPARE(FTheme->Warnings.size(), std::size_t(2));
    QVERIFY(FTheme->Warnings[0].find(FTheme->ThemeFolder() + "theme.ini") != std::string::npos);
    QCOMPARE(FTheme->Warnings[1], std::string("No theme was found."));
}

// A damaged background or button image is named, and the screen opens without it: the
// background gives way to the form's colour, a button's image to another of its states.
void TStartScreenTests::damagedImagesAreNamedAndTheScreenStillOpens() {
    // Both files keep the names the theme looks for and begin like real images, but nothing after
    // that can be decoded. They are written before the screen is built, as building it is what
    // loads them.
    FTheme->WriteFile("themes/test/frmVxSplashBg.jpg", "\xFF\xD8\xFF not really a JPEG");
    FTheme->WriteFile("themes/test/frmVxSplashPlay0.bmp", "BM and then nothing");
    TfrmVxSplash Start;
    QCOMPARE(FTheme->Warnings.size(), std::size_t(2));
    QVERIFY(FTheme->Warnings[0].find("frmVxSplashBg.jpg") != std::string::npos);
    QVERIFY(FTheme->Warnings[1].find("frmVxSplashPlay0.bmp") != std::string::npos);
    QVERIFY(Start.Background.isNull());
    const THotSpot* Play = Start.HotSpots.FindById(0);
    QVERIFY(Play);
    // Only the image of state 0 was spoiled. The width of 50 comes from the other images that
    // init() wrote, so the button keeps its size and can still be clicked.
    QCOMPARE(Play->BoundsRect().Width(), 50);
}

// The caller gets the object and owns it, and needs to know only QObject. The class itself is
// defined in this source file, which is why the moc output is included at the end.
std::unique_ptr<QObject> MakeStartScreenTests() {
    return std::make_unique<TStartScreenTests>();
}

#include "StartScreenTest.moc"
