// The paint screen's side of the child's choices: the tool buttons and pointers, the keyboard,
// the password prompt, assistive technologies and printing. The rules behind them are the
// model's, tested in tests/model.
#include "AppTests.h"
#include "PaintFixture.h"
#include "SettingLines.h"

#include "files/AppUtilsU.h"
#include "files/ImageFilesU.h"
#include "forms/DlgInfoF.h"
#include "painting/ColorU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/PointerU.h"
#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Drives a real paint screen with made-up clicks and key events and then checks what came of them.
// Each test gets a new fixture holding two pictures; Open applies the settings, builds the screen
// and clears the recorded sounds and dialogs. After that a test reads the screen's state through
// Probe, and side effects from the fixture's lists of sounds, dialogs, print calls and password
// prompts. Settings, language files and pictures that the start depends on must be written before
// Open. The steps within a test often build on each other, so their order matters.
constexpr TColor Red = PaletteOne[0];
constexpr TColor Blue = PaletteOne[2];

// Counts the button presses and releases that reach a widget.
class TButtonCounter : public QObject {
public:
    int Presses = 0;
    int Releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress)
            ++Presses;
        if (Event->type() == QEvent::MouseButtonRelease)
            ++Releases;
        // False lets the event go on to the widget; true would swallow the press that has to fill
        // the picture.
        return false;
    }
};

// Gives the index, 0 to 6, of the one size button shown as selected, -1 when none is and -2 when
// several are. It needs the seven size actions to follow paSize0 without a gap.
int SelectedSize(const TfrmPaint& Screen) {
    int Found = -1;
    for (int I = 0; I < 7; ++I)
        if (Probe(Screen).ActionSpot(paSize0 + I)->Selected()) {
            if (Found >= 0)
                return -2; // more than one
            Found = I;
        }
    return Found;
}

// Where the program's pointer starts.
QPoint PageMiddle(const TfrmPaint& Screen) {
    const TRect& Page = Probe(Screen).PageRect();
    // QRect rounds the centre down to a whole point: a page from 0 with width 100 gives 49. The
    // arrow tests count from this point, so it has to agree to the point with where the screen
    // starts its pointer.
    return QRect(Page.Left, Page.Top, Page.Width(), Page.Height()).center();
}

// Taps the arrows (fast ones first) to take the program's pointer from the middle of the
// page, where it starts, to OnPainter.
void ArrowsFromTheMiddleTo(TfrmPaint& Screen, QPoint OnPainter) {
    const QPoint Move = Probe(Screen).PainterHost()->mapTo(&Screen, OnPainter) - PageMiddle(Screen);
    auto Tap = [&](int Key, int Count, Qt::KeyboardModifiers Modifiers) {
        for (int I = 0; I < Count; ++I) {
            PressKey(Screen, Key, Modifiers);
            // The release belongs to each tap. A second press of a key still held counts as key
            // repeat, which does not move the pointer.
            ReleaseKey(Screen, Key, Modifiers);
        }
    };
    const int X = Move.x() < 0 ? Qt::Key_Left : Qt::Key_Right;
    const int Y = Move.y() < 0 ? Qt::Key_Up : Qt::Key_Down;
    // A Shift tap moves 8 points and a plain one 1, so a move of -19 becomes two Shift taps and
    // three plain taps of the left arrow. The distance is made positive first, because a negative
    // count would tap nothing.
    Tap(X, qAbs(Move.x()) / 8, Qt::ShiftModifier);
    Tap(X, qAbs(Move.x()) % 8, {});
    Tap(Y, qAbs(Move.y()) / 8, Qt::ShiftModifier);
    Tap(Y, qAbs(Move.y()) % 8, {});
}

} // namespace

// Qt Test runs each private slot as a test, except that init and cleanup go round every test and
// every data row, and a slot ending in _data fills the table for the slot it is named after.
class TPaintToolTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pointersShowWhereAClickDoesNothing();
    void paintColourTintsTheToolPointers();
    void keysDoWhatTheButtonsDo();
    void ctrlAloneSaves_data();
    void ctrlAloneSaves();
    void spaceHeldIsOnePressAndOneRelease();
    void arrowsMoveTheProgramsPointer();
    void keysAloneWorkWhereTheSystemPointerIsUnknown_data();
    void keysAloneWorkWhereTheSystemPointerIsUnknown();
    void usersOwnPasswordIsAsked();
    void assistiveTechnologiesFindEveryControl();
    void printFitsThePictureAndConfirms();
    void printWithoutPrinterCarriesOn();
    void printLimitsRefuseWithAMessage();

private:
    // Outlives the screens: they are locals of the tests, gone by the time cleanup drops the
    // fixture, even when a failed check returns early.
    std::unique_ptr<TPaintFixture> F;
    std::unique_ptr<TfrmPaint> Open(const std::string& Coloring = "");
};

void TPaintToolTests::init() {
    F = std::make_unique<TPaintFixture>();
    F->WritePicture("a.twk");
    F->WritePicture("b.twk");
    // The order here is the order of the pictures: a.twk is index 0, which the screen opens with,
    // and b.twk is index 1.
    F->WriteCatalog({"a.twk", "b.twk"});
}

void TPaintToolTests::cleanup() {
    F.reset();
}

std::unique_ptr<TfrmPaint> TPaintToolTests::Open(const std::string& Coloring) {
    F->SetColoring(Coloring);
    F->Open();
    auto Screen = F->MakeScreen();
    // Cleared last, so that whatever the start itself played or showed does not count and tests
    // can compare whole lists.
    F->Sounds.clear();
    F->Dialogs.Shown.clear();
    return Screen;
}

// ---- Pointers ----------------------------------------------------------------------------

void TPaintToolTests::pointersShowWhereAClickDoesNothing() {
    struct TCase {
        int Tool;
        int Painter, Mixer, Palette;
    };
    // The columns are the pointer over the picture, the mixer and the palette. crNo stands where
    // the tool does nothing: the marker and eraser work on the picture alone, the tap on the mixer
    // as well.
    const std::vector<TCase> Cases = {
        {ToolAction(pmFill), 1, 1, 1},          {ToolAction(pmBrush), 2, 2, 2},
        {ToolAction(pmMBrush), 3, 3, 3},        {ToolAction(pmDropper), 4, 4, 4},
        {ToolAction(pmMarker), 10, crNo, crNo}, {ToolAction(pmEraser), 11, crNo, crNo},
        {ToolAction(pmTap), 12, 12, crNo},
    };
    auto Screen = Open();
    for (const TCase& Case : Cases) {
        ClickHotSpot(*Screen, Case.Tool);
        const QByteArray Name = PaintHotspotNames[std::size_t(Case.Tool)];
        QVERIFY2(Probe(*Screen).Painter().CursorId == Case.Painter, Name);
        QVERIFY2(Probe(*Screen).Mixer().CursorId == Case.Mixer, Name);
        QVERIFY2(Probe(*Screen).Palette().CursorId == Case.Palette, Name);
    }
    // The buttons show the tool and the size it remembers.
    ClickHotSpot(*Screen, ToolAction(pmBrush));
    // The loop above ended with the tap tool, so this also proves that choosing the brush lets go
    // of the tool before it.
    QVERIFY(Probe(*Screen).ActionSpot(ToolAction(pmBrush))->Selected() &&
            !Probe(*Screen).ActionSpot(ToolAction(pmTap))->Selected());
    QCOMPARE(SelectedSize(*Screen), 4);
    ClickHotSpot(*Screen, paSize0 + 6);
    QCOMPARE(SelectedSize(*Screen), 6);
    ClickHotSpot(*Screen, ToolAction(pmDropper));
    // The dropper has no size, so no size button may stay selected.
    QCOMPARE(SelectedSize(*Screen), -1);
    // The dropper pointer shows the level.
    ClickHotSpot(*Screen, ToolAction(pmDropper));
    ClickBlob(*Screen, Probe(*Screen).Palette(), 1);
    ClickBlob(*Screen, Probe(*Screen).Palette(), 1);
    // The table above has the dropper at 4, which is 3 + 0 + 1. After two clicks on the same blob
    // the level is 2 and the pointer 6.
    QCOMPARE(Probe(*Screen).Painter().CursorId, 3 + 2 + 1);
}

void TPaintToolTests::paintColourTintsTheToolPointers() {
    auto Screen = Open();
    auto Holds = [](const TColorCursor& Cursor, TColor C) {
        const TBitmap& Image = Cursor.ColorImage();
        for (int Y = 0; Y < Image.Height(); ++Y)
            for (int X = 0; X < Image.Width(); ++X)
                if (Image.Pixel(X, Y) == C)
                    return true;
        return false;
    };
    // Cursor counts from 0 while CursorId counts from 1: indices 0 to 2 are pointers 1 to 3 of the
    // table above (fill, brush, mbrush), and index 9 further down is the marker's 10.
    for (std::size_t I = 0; I < 3; ++I)
        QVERIFY(Holds(Probe(*Screen).Cursor(I), Red));
    ClickBlob(*Screen, Probe(*Screen).Palette(), 2);
    for (std::size_t I = 0; I < 3; ++I) {
        QVERIFY(Holds(Probe(*Screen).Cursor(I), Blue));
        // The old colour must be gone altogether: a single pixel left in red would fail here.
        QVERIFY(!Holds(Probe(*Screen).Cursor(I), Red));
    }
    QVERIFY(!Holds(Probe(*Screen).Cursor(9), Blue)); // the marker draws black whatever the paint
}

// ---- Keys --------------------------------------------------------------------------------

void TPaintToolTests::keysDoWhatTheButtonsDo() {
    auto Screen = Open();
    struct TStep {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::function<bool(TfrmPaint&)> Done;
    };
    // Each step starts from the state the one before it left, so steps cannot be reordered or
    // dropped alone. Return goes from the fill to the next tool, Enter to the one after; the three
    // slashes go once round the mix modes; the comma steps back from colour 0 and wraps to 3, and
    // the period wraps forward to 0.
    const std::vector<TStep> Steps = {
        {Qt::Key_Return,
         {},
         [](TfrmPaint& S) { return Probe(S).Painter().PaintMode() == pmBrush; }},
        {Qt::Key_Enter, Qt::KeypadModifier,
         [](TfrmPaint& S) { return Probe(S).Painter().PaintMode() == pmMBrush; }},
        {Qt::Key_PageDown, {}, [](TfrmPaint& S) { return Probe(S).Model().PictureIndex() == 1; }},
        {Qt::Key_PageUp, {}, [](TfrmPaint& S) { return Probe(S).Model().PictureIndex() == 0; }},
        // The picture opens at the page's fit, five times; the next step is 8.
        {Qt::Key_Plus, Qt::KeypadModifier,
         [](TfrmPaint& S) { return Probe(S).Painter().Scale() == 8; }},
        {Qt::Key_Minus, {}, [](TfrmPaint& S) { return Probe(S).Painter().Scale() == 5; }},
        {Qt::Key_Equal, {}, [](TfrmPaint& S) { return Probe(S).Painter().Scale() == 8; }},
        {Qt::Key_Minus, Qt::KeypadModifier,
         [](TfrmPaint& S) { return Probe(S).Painter().Scale() == 5; }},
        {Qt::Key_Slash, {}, [](TfrmPaint& S) { return Probe(S).Painter().MixMode() == mmDarken; }},
        {Qt::Key_Slash, {}, [](TfrmPaint& S) { return Probe(S).Painter().MixMode() == mmLighten; }},
        {Qt::Key_Slash, {}, [](TfrmPaint& S) { return Probe(S).Painter().MixMode() == mmOver; }},
        {Qt::Key_Comma, {}, [](TfrmPaint& S) { return Probe(S).Model().ColorIndex() == 3; }},
        {Qt::Key_Period, {}, [](TfrmPaint& S) { return Probe(S).Model().ColorIndex() == 0; }},
        {Qt::Key_BracketRight,
         {},
         [](TfrmPaint& S) { return Probe(S).Model().PaletteIndex() == 1; }},
        {Qt::Key_BracketLeft,
         {},
         [](TfrmPaint& S) { return Probe(S).Model().PaletteIndex() == 0; }},
        {Qt::Key_Escape, {}, [](TfrmPaint& S) { return !Probe(S).Painter().CanUndo(); }},
    };
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        // Esc needs something to undo, or the check would hold without the key. The Return and
        // Enter steps left another tool selected, so the fill is chosen again first.
        if (Steps[I].Key == Qt::Key_Escape) {
            ClickHotSpot(*Screen, ToolAction(pmFill));
            ClickPainter(*Screen, LeftArea);
        }
        PressKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        ReleaseKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        QVERIFY2(Steps[I].Done(*Screen), QByteArray("key step ") + QByteArray::number(int(I)));
    }
    // Ctrl+Z undoes too; with Shift it does not.
    ClickPainter(*Screen, LeftArea);
    // Must come before the plain Ctrl+Z: the fill is still there to be undone, which shows that
    // Shift keeps the key from acting.
    PressKey(*Screen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Probe(*Screen).Painter().CanUndo());
    PressKey(*Screen, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!Probe(*Screen).Painter().CanUndo());
    QCOMPARE(ColorOf(*Screen, LeftArea), clWhite);
    // Shift+Esc and Ctrl+Y redo.
    PressKey(*Screen, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(Probe(*Screen).Painter().CanUndo());
    QVERIFY(ColorOf(*Screen, LeftArea) != clWhite);
    PressKey(*Screen, Qt::Key_Z, Qt::ControlModifier);
    PressKey(*Screen, Qt::Key_Y, Qt::ControlModifier);
    // The one undone step has been redone, so none is left to redo.
    QVERIFY(!Probe(*Screen).Painter().CanRedo());
    QVERIFY(ColorOf(*Screen, LeftArea) != clWhite);
    // F2 tells about the picture; a theme key still clicks its button.
    PressKey(*Screen, Qt::Key_F2);
    // Comparing the whole list also shows that none of the keys before F2 opened a dialog.
    QCOMPARE(F->Dialogs.Shown,
             std::vector<std::string>{"info: Title of a.twk | About a.twk | Ann"});
}

void TPaintToolTests::ctrlAloneSaves_data() {
    // Carried as a plain int, which Qt Test can store in a table, and turned back into modifiers
    // by the test.
    QTest::addColumn<int>("Modifiers");
    QTest::addColumn<bool>("Saves");
    QTest::newRow("Ctrl+S") << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+S") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Alt+S") << int(Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("S alone") << int(Qt::NoModifier) << false;
}

void TPaintToolTests::ctrlAloneSaves() {
    QFETCH(int, Modifiers);
    QFETCH(bool, Saves);
    auto Screen = Open(SettingLine(Settings::ShowSaveDlg, "0"));
    PressKey(*Screen, Qt::Key_S, Qt::KeyboardModifiers(Modifiers));
    // The first row leaves a file and the others expect none, so the rows depend on init giving
    // each of them a new fixture.
    QCOMPARE(F->Exists("saved/a.001.gif"), Saves);
}

void TPaintToolTests::spaceHeldIsOnePressAndOneRelease() {
    auto Screen = Open();
    TButtonCounter Counter;
    // The filter sits on the picture's host because the space bar reaches it as mouse button
    // events, and those are what is counted.
    Probe(*Screen).PainterHost()->installEventFilter(&Counter);
    ArrowsFromTheMiddleTo(*Screen, QPoint(LeftArea.x, LeftArea.y));
    PressKey(*Screen, Qt::Key_Space, {}, " ");
    for (int I = 0; I < 3; ++I) {
        PressKey(*Screen, Qt::Key_Space, {}, " ", true);
        // A held key can also send releases marked as auto-repeat, which is the last argument.
        // Taken for real ones, they would lift the button between the repeats and turn one press
        // into several.
        QKeyEvent Repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(Screen.get(), &Repeat);
    }
    QCOMPARE(Counter.Presses, 1);
    QCOMPARE(Counter.Releases, 0);
    ReleaseKey(*Screen, Qt::Key_Space);
    QCOMPARE(Counter.Releases, 1);
    QCOMPARE(ColorOf(*Screen, LeftArea), Red); // the press filled where the pointer is
    // The exact list matters: a second fill by a repeat would add to it.
    QCOMPARE(F->Sounds, (std::vector<std::string>{"play Splash", "stop StrokeUp"}));
}

void TPaintToolTests::arrowsMoveTheProgramsPointer() {
    auto Screen = Open();
    // The mouse left on a button is not where the arrows start: the middle of the page is.
    const QPoint MouseLeft = Screen->mapToGlobal(QPoint(20, 20));
    // The system pointer is put well away from the page, so that a start taken from it would miss
    // every expected position below.
    QCursor::setPos(MouseLeft);
    const QPoint Start = Screen->mapToGlobal(PageMiddle(*Screen));
    struct TStep {
        bool Down;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QPoint Moved; // from the start
    };
    // Moves add up from the start. With Right held, pressing Down moves one both ways, from (1, 0)
    // to (2, 1). Letting go of Right moves one more down to (2, 2), and letting go of the last key
    // moves nothing. Shift makes the step 8: up from 2 is -6, then left from 2 is -6.
    const std::vector<TStep> Steps = {
        {true, Qt::Key_Right, {}, {1, 0}},
        {true, Qt::Key_Right, {}, {1, 0}},  // key repeat: the glide moves it, not the repeats
        {true, Qt::Key_Down, {}, {2, 1}},   // both held: diagonal
        {false, Qt::Key_Right, {}, {2, 2}}, // one let go: once more along the other
        {false, Qt::Key_Down, {}, {2, 2}},
        {true, Qt::Key_Up, Qt::ShiftModifier, {2, -6}},
        {false, Qt::Key_Up, Qt::ShiftModifier, {2, -6}},
        {true, Qt::Key_Left, Qt::ShiftModifier, {-6, -6}},
    };
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        if (Steps[I].Down)
            PressKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        else
            ReleaseKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        QVERIFY2(Screen->mapToGlobal(Probe(*Screen).KeyPointer().Position()) - Start ==
                     Steps[I].Moved,
                 QByteArray("arrow step ") + QByteArray::number(int(I)));
    }
    QCOMPARE(QCursor::pos(), MouseLeft); // the program's own pointer moved, not the system's
}

void TPaintToolTests::keysAloneWorkWhereTheSystemPointerIsUnknown_data() {
    QTest::addColumn<int>("Width");
    QTest::addColumn<int>("Height");
    QTest::addColumn<double>("Scale");
    QTest::addColumn<QPoint>("Untouched"); // a picture point of the left area
    // A line down the middle; the page shows the first at 1/3, the second at 10/3.
    QTest::newRow("reduced") << 600 << 400 << 1.0 / 3 << QPoint(100, 100);
    QTest::newRow("enlarged between steps") << 60 << 40 << 10.0 / 3 << QPoint(10, 2);
}

// As on a Wayland desktop: the program is never told where the system pointer is and cannot
// place it. Keys alone fill, stroke and save where the program's pointer was steered, on a
// picture shown reduced or enlarged to fit the page.
void TPaintToolTests::keysAloneWorkWhereTheSystemPointerIsUnknown() {
    QFETCH(int, Width);
    QFETCH(int, Height);
    QFETCH(double, Scale);
    QFETCH(QPoint, Untouched);
    F->WritePicture("big.twk", Width, Height);
    // Replaces the catalog init wrote, so that big.twk is the picture the screen opens with.
    F->WriteCatalog({"big.twk"});
    // Set before Open, so that the screen has no usable system position from its very start.
    F->Platform().Pointer = [] { return TPoint{-10000, -10000}; };
    const QPoint SystemBefore = QCursor::pos();
    auto Screen = Open();
    // QCOMPARE allows a tiny difference between doubles, which a scale such as 1/3 needs.
    QCOMPARE(Probe(*Screen).Painter().ViewScale(), Scale);
    QPoint Pointer = PageMiddle(*Screen); // where it starts
    auto Steer = [&](QPoint OnPainter) {
        const QPoint Target = Probe(*Screen).PainterHost()->mapTo(Screen.get(), OnPainter);
        auto Step = [&](int Key, int Count, Qt::KeyboardModifiers Modifiers) {
            for (int I = 0; I < Count; ++I) {
                PressKey(*Screen, Key, Modifiers);
                ReleaseKey(*Screen, Key, Modifiers);
            }
        };
        const QPoint Move = Target - Pointer;
        Step(Move.x() < 0 ? Qt::Key_Left : Qt::Key_Right, qAbs(Move.x()) / 8, Qt::ShiftModifier);
        Step(Move.x() < 0 ? Qt::Key_Left : Qt::Key_Right, qAbs(Move.x()) % 8, {});
        Step(Move.y() < 0 ? Qt::Key_Up : Qt::Key_Down, qAbs(Move.y()) / 8, Qt::ShiftModifier);
        Step(Move.y() < 0 ? Qt::Key_Up : Qt::Key_Down, qAbs(Move.y()) % 8, {});
        // Steer counts its taps from here, so the next call starts where this one ended. Arrows
        // pressed outside Steer, as in the stroke below, are not added; steering again after them
        // would need that first.
        Pointer = Target;
        QCOMPARE(Probe(*Screen).KeyPointer().Position(), Target);
    };

    // Right of the line at 100: picture x 450 of 600 in the first row, 45 of 60 in the second.
    Steer(QPoint(150, 66)); // the right area
    PressKey(*Screen, Qt::Key_Space, {}, " ");
    ReleaseKey(*Screen, Qt::Key_Space);
    const TPoint Filled = Probe(*Screen).Painter().ControlToPicture(150, 66);
    QCOMPARE(ColorOf(*Screen, Filled), PaletteOne[0]);
    QCOMPARE(ColorOf(*Screen, TPoint{Untouched.x(), Untouched.y()}), clWhite); // the left area

    PressKey(*Screen, Qt::Key_Return); // the brush
    QCOMPARE(Probe(*Screen).Painter().PaintMode(), pmBrush);
    Steer(QPoint(20, 100));
    PressKey(*Screen, Qt::Key_Space, {}, " ");
    // The space bar stays down while the pointer moves, which makes this one stroke: from x 20 by
    // three steps of 8 to 44, through the points checked below.
    for (int I = 0; I < 3; ++I) {
        PressKey(*Screen, Qt::Key_Right, Qt::ShiftModifier);
        ReleaseKey(*Screen, Qt::Key_Right, Qt::ShiftModifier);
    }
    ReleaseKey(*Screen, Qt::Key_Space);
    for (int X = 20; X <= 44; X += 8)
        QCOMPARE(ColorOf(*Screen, Probe(*Screen).Painter().ControlToPicture(X, 100)),
                 PaletteOne[0]);

    PressKey(*Screen, Qt::Key_S, Qt::ControlModifier, "\x13");
    QVERIFY(F->Exists("saved/big.001.gif"));
    const TBitmap File = LoadImageFile(F->SaveFolder() + "big.001.gif");
    // Filled is in picture coordinates, so it finds the same place in the file whatever scale the
    // screen showed.
    QCOMPARE(File.Pixel(Filled.x, Filled.y), PaletteOne[0]);
    const TPoint StrokeEnd = Probe(*Screen).Painter().ControlToPicture(44, 100);
    QCOMPARE(File.Pixel(StrokeEnd.x, StrokeEnd.y), PaletteOne[0]);
    QCOMPARE(QCursor::pos(), SystemBefore);
}

// ---- Save and print ----------------------------------------------------------------------

// A parent without root: the computer's settings ask for a password, the user's own file
// (as twkpack set-password writes it) holds it and turns saving's guard on.
void TPaintToolTests::usersOwnPasswordIsAsked() {
    // Points the two global folders at the fixture for this test alone. The destructor clears them
    // even when a failed check returns early, so later tests do not read these settings.
    struct TSettingsFolders {
        TSettingsFolders(const std::string& System, const std::string& User) {
            SystemSettingsFolder = System;
            UserSettingsFolder = User;
        }
        ~TSettingsFolders() {
            SystemSettingsFolder.clear();
            UserSettingsFolder.clear();
        }
    } Folders(F->Folder() + "etc/", F->Folder() + "user/");
    F->WriteFile("etc/settings.ini", "[Coloring]\n" + SettingLine(Settings::PasswordPrint, "1") +
                                         SettingLine(Settings::ParentPassword, "old"));
    F->WriteFile("user/settings.ini",
                 "[Coloring]\n" + SettingLine(Settings::PasswordSave, "1") +
                     SettingLine(Settings::ParentPasswordHash, HashParentPassword("new one")));
    F->PasswordAnswers = {std::string("old"), std::string("new one")};
    auto Screen = Open(SettingLine(Settings::ShowSaveDlg, "0"));
    ClickHotSpot(*Screen, paSave);
    // Two prompts show whose password counts: the computer's "old" is refused and the user's "new
    // one" accepted. One prompt would mean the computer's still held, none that the user's guard
    // on saving was ignored.
    QCOMPARE(F->PasswordPrompts, 2);
    QVERIFY(F->Exists("saved/a.001.gif"));
}

// A screen reader sees a named, pressable item for every shown hotspot and every blob, and
// pressing one does what a click does.
void TPaintToolTests::assistiveTechnologiesFindEveryControl() {
    F->WriteFile("tintwick_English.ini",
                 "[Hint]\nfrmPaintFill=Fill it\nfrmPaintPalBlob=Colour %s\n");
    auto Screen = Open();
    QAccessibleInterface* Form = QAccessible::queryAccessibleInterface(Screen.get());
    QVERIFY(Form);
    // Keyed by the spoken name, so of two buttons with the same name the later would replace the
    // earlier.
    std::map<QString, QAccessibleInterface*> Items;
    for (int I = 0; I < Form->childCount(); ++I) {
        QAccessibleInterface* Child = Form->child(I);
        QVERIFY(Child && Child->isValid());
        // Parent, child and index must agree, since a screen reader walks the tree in both
        // directions.
        QCOMPARE(Child->parent(), Form);
        QCOMPARE(Form->indexOfChild(Child), I);
        if (Child->role() == QAccessible::Button && Child->actionInterface() &&
            Child->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
            Items[Child->text(QAccessible::Name)] = Child;
    }
    int Shown = 0;
    for (int I = 0; I < Screen->HotSpots.Count(); ++I) {
        const THotSpot& HotSpot = Screen->HotSpots.Items(I);
        // A hotspot without width is not on the screen and needs no item.
        if (HotSpot.Width() <= 0)
            continue;
        ++Shown;
        const QString Name =
            QString::fromStdString(HotSpot.Hint.empty() ? HotSpot.Name : HotSpot.Hint);
        QVERIFY2(Items.count(Name), qPrintable(Name));
        const QRect Global = Items[Name]->rect();
        QCOMPARE(Global.topLeft(), Screen->mapToGlobal(QPoint(HotSpot.Left, HotSpot.Top)));
    }
    // Keeps the loop from passing by having skipped every hotspot.
    QVERIFY(Shown > 0);
    QVERIFY(Items.count("Fill it"));  // the language file's hint
    QVERIFY(Items.count("Colour 3")); // a blob, numbered from 1
    QVERIFY(Items.count("Mixing well 1"));

    Items["Colour 3"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Probe(*Screen).Painter().PaintColor(), Blue);
    // The way back: the point in the middle of the item, in global coordinates, must lead to that
    // same item.
    QCOMPARE(
        Form->childAt(Items["Fill it"]->rect().center().x(), Items["Fill it"]->rect().center().y()),
        Items["Fill it"]);
}

// A 40 x 30 picture on a 1400 x 1000 page less 400 each way: 20 times, centred, framed.
void TPaintToolTests::printFitsThePictureAndConfirms() {
    F->PasswordAnswers = {std::string("secret")};
    auto Screen = Open(SettingLine(Settings::PasswordPrint, "1") +
                       SettingLine(Settings::ParentPassword, "secret"));
    ClickHotSpot(*Screen, paZoomIn); // printed at its natural size all the same
    ClickHotSpot(*Screen, paPrint);
    QCOMPARE(F->PasswordPrompts, 1);
    // 1000 x 600 is left for the picture: 1000 / 40 is 25 and 600 / 30 is 20, and the smaller fits
    // both ways. That makes 800 x 600, with (1400 - 800) / 2 = 300 at the left and (1000 - 600) /
    // 2 = 200 at the top.
    QCOMPARE(F->PrintCalls, (std::vector<std::string>{"landscape", "begin Title of a.twk",
                                                      "draw 300,200,1100,800 of 40x30",
                                                      "frame 300,200,1100,800", "end"}));
    QCOMPARE(F->Dialogs.Shown.size(), std::size_t(1));
    QVERIFY(F->Dialogs.Shown[0].rfind("info: Printing | Title of a.twk on ", 0) == 0);
    // The length is checked first because size() is unsigned: for a shorter text, size() - 6 would
    // wrap round and compare would throw.
    QVERIFY(F->Dialogs.Shown[0].size() > 6 &&
            F->Dialogs.Shown[0].compare(F->Dialogs.Shown[0].size() - 6, 6, "| Done") == 0);

    // The open screen takes up the new settings at its next print. The password is no longer asked
    // for, and the one answer supplied has been used.
    F->SetColoring(SettingLine(Settings::ShowPrintDlg, "0"));
    F->PrintCalls.clear();
    F->Dialogs.Shown.clear();
    PressKey(*Screen, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(F->PrintCalls.size(), std::size_t(5));
    QVERIFY(F->Dialogs.Shown.empty());
}

void TPaintToolTests::printWithoutPrinterCarriesOn() {
    F->HasPrinter = false;
    auto Screen = Open();
    ClickHotSpot(*Screen, paPrint);
    QCOMPARE(F->Dialogs.Shown.size(), std::size_t(1));
    QVERIFY(F->Dialogs.Shown[0].rfind("box: ", 0) == 0);
    // No information dialog may be left open once the message box has told of the failure.
    for (QWidget* Window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TdlgInfo*>(Window));
    // The screen must still take clicks and paint after the failed print.
    ClickPainter(*Screen, LeftArea);
    QCOMPARE(ColorOf(*Screen, LeftArea), Red);
}

// Printing switched off refuses before the password is asked; a pause counts from the last
// print, kept in the user's store, and is said in whole minutes rounded up.
void TPaintToolTests::printLimitsRefuseWithAMessage() {
    auto Screen =
        Open(SettingLine(Settings::AllowPrint, "0") + SettingLine(Settings::PasswordPrint, "1") +
             SettingLine(Settings::ParentPassword, "secret"));
    ClickHotSpot(*Screen, paPrint);
    QCOMPARE(F->PasswordPrompts, 0);
    QVERIFY(F->PrintCalls.empty());
    QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{"info: Printing | Printing is off. | "});

    // Takes the place of the settings given to Open, so printing is on again and asks for no
    // password.
    F->SetColoring(SettingLine(Settings::PrintPause, "5") +
                   SettingLine(Settings::ShowPrintDlg, "0"));
    const std::int64_t Now = QDateTime::currentSecsSinceEpoch();
    const struct {
        const char* Name;
        std::int64_t LastPrint; // 0: none yet
        const char* Said;       // nullptr: printed
    } Cases[] = {
        {"first print", 0, nullptr},
        {"just printed", Now, "info: Printing | Again in 5 minutes. | "},
        {"a clock put back", Now + 3600, "info: Printing | Again in 5 minutes. | "},
        {"four minutes ago", Now - 4 * 60, "info: Printing | Again in one minute. | "},
        {"the pause is over", Now - 5 * 60 - 1, nullptr},
    };
    for (const auto& Case : Cases) {
        // Written anew for each case, since a case that prints stores its own time.
        UserStore().WriteValue("Print", "LastPrint", std::to_string(Case.LastPrint));
        F->PrintCalls.clear();
        F->Dialogs.Shown.clear();
        ClickHotSpot(*Screen, paPrint);
        QVERIFY2(F->PrintCalls.empty() == (Case.Said != nullptr), Case.Name);
        QCOMPARE(F->Dialogs.Shown,
                 Case.Said ? std::vector<std::string>{Case.Said} : std::vector<std::string>{});
    }
    // The print just made starts the pause.
    F->Dialogs.Shown.clear();
    // The last case was allowed to print, so its time is now the stored one and the full five
    // minutes apply.
    ClickHotSpot(*Screen, paPrint);
    QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{"info: Printing | Again in 5 minutes. | "});
}

// The class is known to this source file alone; the caller owns the object and sees a plain
// QObject, which is what Qt Test runs.
std::unique_ptr<QObject> MakePaintToolTests() {
    return std::make_unique<TPaintToolTests>();
}

#include "PaintToolsTest.moc"
