// The child's choices on the paint screen: sizes per tool, colours by key and click, the
// dropper and the mixer, pointers, the keyboard, save numbering, the password and printing.
#include "AppTests.h"
#include "PaintFixture.h"

#include "files/AppUtilsU.h"
#include "files/ImageFilesU.h"
#include "files/PasswordU.h"
#include "files/VxCommonU.h"
#include "painting/ColorU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/PointerU.h"
#include "theme/DlgInfoF.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <map>

namespace {

constexpr TColor Red = PaletteOne[0];
constexpr TColor Green = PaletteOne[1];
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
        return false;
    }
};

int SelectedSize(const TfrmPaint& Screen) {
    int Found = -1;
    for (int I = 0; I < 7; ++I)
        if (Screen.ActionSpots[std::size_t(paSize0 + I)]->Selected()) {
            if (Found >= 0)
                return -2; // more than one
            Found = I;
        }
    return Found;
}

void TypeChar(TfrmPaint& Screen, int Key, const QString& Text,
              Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    PressKey(Screen, Key, Modifiers, Text);
    ReleaseKey(Screen, Key, Modifiers);
}

} // namespace

class TPaintToolTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sizeRowFollowsTheTool();
    void colourKeysWrapAndSkipEmptyMixerBlobs();
    void paletteClickLeavesColorIndex();
    void dropperFillsAndMixes();
    void mixingWithoutMixToBrushKeepsThePaint();
    void tapOnMixerBlobs();
    void pointersShowWhereAClickDoesNothing();
    void paintColourTintsTheToolPointers();
    void keysDoWhatTheButtonsDo();
    void ctrlAloneSaves_data();
    void ctrlAloneSaves();
    void spaceHeldIsOnePressAndOneRelease();
    void arrowsMoveTheProgramsPointer();
    void keysAloneWorkWhereTheSystemPointerIsUnknown();
    void saveNumbering();
    void passwordFlows_data();
    void passwordFlows();
    void usersOwnPasswordIsAsked();
    void assistiveTechnologiesFindEveryControl();
    void printFitsThePictureAndConfirms();
    void printWithoutPrinterCarriesOn();

private:
    std::unique_ptr<TPaintFixture> F;
    std::unique_ptr<TfrmPaint> Open(const std::string& Coloring = "");
};

void TPaintToolTests::init() {
    F = std::make_unique<TPaintFixture>();
    F->WritePicture("a.twk");
    F->WritePicture("b.twk");
    F->WriteCatalog({"a.twk", "b.twk"});
}

void TPaintToolTests::cleanup() {
    F.reset();
}

std::unique_ptr<TfrmPaint> TPaintToolTests::Open(const std::string& Coloring) {
    F->SetColoring(Coloring);
    F->Open();
    auto Screen = F->MakeScreen();
    F->Sounds.clear();
    F->Dialogs.Shown.clear();
    return Screen;
}

// ---- Tools and sizes ---------------------------------------------------------------------

void TPaintToolTests::sizeRowFollowsTheTool() {
    struct TStep {
        int Click;    // a tool or size hotspot
        int Selected; // the size shown selected, -1 none
        int BrushSize;
    };
    const std::vector<TStep> Steps = {
        {paFill, -1, 12},  {paBrush, 4, 12},     {paSize0 + 6, 6, 30},
        {paMBrush, 6, 30}, // the masked brush shares the brush's size
        {paMarker, 0, 2},  {paEraser, 2, 6},     {paSize0 + 1, 1, 4},
        {paFill, -1, 4},   {paSize0 + 3, -1, 4}, // clicking a size only clears the row
        {paBrush, 6, 30},  {paEraser, 1, 4},     {paDropper, -1, 4},
        {paTap, -1, 4},
    };
    auto Screen = Open();
    QCOMPARE(SelectedSize(*Screen), -1);
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        ClickHotSpot(*Screen, Steps[I].Click);
        const QByteArray Where = QByteArray("step ") + QByteArray::number(int(I));
        QVERIFY2(SelectedSize(*Screen) == Steps[I].Selected, Where);
        QVERIFY2(Screen->Painter.BrushSize() == Steps[I].BrushSize, Where);
    }
}

// ---- Colours -----------------------------------------------------------------------------

void TPaintToolTests::colourKeysWrapAndSkipEmptyMixerBlobs() {
    auto Screen = Open();
    QCOMPARE(Screen->ColorIndex, 0);
    QCOMPARE(Screen->Painter.PaintColor(), Red);
    struct TStep {
        int Key;
        int ColorIndex;
        TColor Color;
    };
    const TColor Mixed = RGB(10, 20, 30);
    // The mixer (positions 4 to 6) is empty.
    for (const TStep& Step : std::vector<TStep>{{Qt::Key_Comma, 3, PaletteOne[3]},
                                                {Qt::Key_Period, 0, Red},
                                                {Qt::Key_Period, 1, Green}}) {
        TypeChar(*Screen, Step.Key, Step.Key == Qt::Key_Comma ? "," : ".");
        QCOMPARE(Screen->ColorIndex, Step.ColorIndex);
        QCOMPARE(Screen->Painter.PaintColor(), Step.Color);
    }
    Screen->Mixer.SetColor(1, Mixed);
    for (const TStep& Step : std::vector<TStep>{{Qt::Key_Comma, 0, Red},
                                                {Qt::Key_Comma, 5, Mixed},
                                                {Qt::Key_Comma, 3, PaletteOne[3]},
                                                {Qt::Key_Period, 5, Mixed},
                                                {Qt::Key_Period, 0, Red}}) {
        TypeChar(*Screen, Step.Key, Step.Key == Qt::Key_Comma ? "," : ".");
        QCOMPARE(Screen->ColorIndex, Step.ColorIndex);
        QCOMPARE(Screen->Painter.PaintColor(), Step.Color);
    }
}

void TPaintToolTests::paletteClickLeavesColorIndex() {
    auto Screen = Open();
    ClickBlob(*Screen, Screen->Palette, 2);
    QCOMPARE(Screen->Painter.PaintColor(), Blue);
    QCOMPARE(Screen->ColorIndex, 0);
    TypeChar(*Screen, Qt::Key_Period, ".");
    QCOMPARE(Screen->ColorIndex, 1);
    QCOMPARE(Screen->Painter.PaintColor(), Green);
    // Another palette shows other colours but keeps the paint.
    TypeChar(*Screen, Qt::Key_BracketRight, "]");
    QCOMPARE(Screen->PaletteIndex, 1);
    QCOMPARE(Screen->Painter.PaintColor(), Green);
    TypeChar(*Screen, Qt::Key_BracketRight, "]");
    QCOMPARE(Screen->PaletteIndex, 0);
    TypeChar(*Screen, Qt::Key_BracketLeft, "[");
    QCOMPARE(Screen->PaletteIndex, 1);
}

void TPaintToolTests::dropperFillsAndMixes() {
    auto Screen = Open();
    ClickPainter(*Screen, LeftArea); // red paint on the picture
    ClickHotSpot(*Screen, paDropper);
    F->Sounds.clear();

    struct TStep {
        const char* What;
        std::function<void(TfrmPaint&)> Action;
        int Level;
        TColor Held;
        std::vector<std::string> Heard;
    };
    auto Palette = [](int I) { return [I](TfrmPaint& S) { ClickBlob(S, S.Palette, I); }; };
    auto Mixer = [](int I) { return [I](TfrmPaint& S) { ClickBlob(S, S.Mixer, I); }; };
    const std::vector<std::string> In = {"play DropperIn"};
    // "MixToBrush" puts the new colour on the brush.
    const std::vector<std::string> Out = {"play DropperOut", "play GetPaint"};
    const std::vector<TStep> Steps = {
        {"outline is never taken",
         [](TfrmPaint& S) {
             ClickPainter(S, TPoint{20, 5});
         },
         0,
         clNone,
         {"stop StrokeUp"}},
        {"paint from the picture",
         [](TfrmPaint& S) { ClickPainter(S, LeftArea); },
         1,
         Red,
         {"play DropperIn", "stop StrokeUp"}},
        {"more of the same", Palette(0), 2, Red, In},
        {"and again", Palette(0), 3, Red, In},
        {"into an empty mixer blob", Mixer(0), 0, clNone, Out},
        {"blue from the palette", Palette(2), 1, Blue, In},
        {"blue into the next blob", Mixer(1), 0, clNone, Out},
        {"red, level 1", Palette(0), 1, Red, In},
        {"red, level 2", Palette(0), 2, Red, In},
        {"red, level 3", Palette(0), 3, Red, In},
        {"red mixed into blue", Mixer(1), 0, clNone, Out},
        {"an empty dropper on an empty blob", Mixer(2), 0, clNone, {}},
        {"the dropper draws from a mixer blob", Mixer(0), 1, Red, In},
        {"and from the blob of its own colour", Mixer(0), 2, Red, In},
        {"up to full",
         [](TfrmPaint& S) {
             for (int I = 0; I < 3; ++I)
                 S.FillDropper(Red);
         },
         5,
         Red,
         {"play DropperIn", "play DropperIn", "play DropperIn"}},
        {"full takes no more", Palette(0), 5, Red, {}},
        {"other paint replaces it", Palette(1), 1, Green, In},
    };
    for (const TStep& Step : Steps) {
        F->Sounds.clear();
        Step.Action(*Screen);
        QVERIFY2(Screen->DropperLevel == Step.Level, Step.What);
        QVERIFY2(Screen->DropperColor == Step.Held, Step.What);
        QVERIFY2(F->Sounds == Step.Heard, Step.What);
        if (std::string(Step.What) == "red mixed into blue") {
            const TColor Mixed = MixColors(Blue, Red, 3 / 6.0);
            QCOMPARE(Screen->Mixer.GetColor(1), Mixed);
            QCOMPARE(Screen->Painter.PaintColor(), Mixed); // "MixToBrush"
            QCOMPARE(Screen->ColorIndex, 5);
        }
    }
    QCOMPARE(Screen->Mixer.GetColor(0), Red);
    QCOMPARE(Screen->Mixer.GetColor(2), clNone);
}

void TPaintToolTests::mixingWithoutMixToBrushKeepsThePaint() {
    auto Screen = Open("MixToBrush=0");
    ClickHotSpot(*Screen, paDropper);
    ClickBlob(*Screen, Screen->Palette, 2);
    ClickBlob(*Screen, Screen->Mixer, 0);
    QCOMPARE(Screen->Mixer.GetColor(0), Blue);
    QCOMPARE(Screen->Painter.PaintColor(), Red);
    QCOMPARE(Screen->ColorIndex, 0);
    // With the fill, a click on a mixer blob takes its colour and moves ColorIndex there.
    ClickHotSpot(*Screen, paFill);
    ClickBlob(*Screen, Screen->Mixer, 0);
    QCOMPARE(Screen->Painter.PaintColor(), Blue);
    QCOMPARE(Screen->ColorIndex, 4);
}

void TPaintToolTests::tapOnMixerBlobs() {
    auto Screen = Open();
    Screen->Mixer.SetColor(0, Green);
    ClickHotSpot(*Screen, paTap);
    F->Sounds.clear();
    ClickBlob(*Screen, Screen->Mixer, 1);
    QVERIFY(F->Sounds.empty());
    ClickBlob(*Screen, Screen->Mixer, 0);
    QCOMPARE(Screen->Mixer.GetColor(0), clNone);
    QCOMPARE(F->Sounds, std::vector<std::string>{"play Wash"});
    // The palette does nothing for the tap; the marker leaves the mixer alone.
    ClickBlob(*Screen, Screen->Palette, 2);
    QCOMPARE(Screen->Painter.PaintColor(), Red);
    Screen->Mixer.SetColor(0, Green);
    ClickHotSpot(*Screen, paMarker);
    ClickBlob(*Screen, Screen->Mixer, 0);
    QCOMPARE(Screen->Mixer.GetColor(0), Green);
}

// ---- Pointers ----------------------------------------------------------------------------

void TPaintToolTests::pointersShowWhereAClickDoesNothing() {
    struct TCase {
        int Tool;
        int Painter, Mixer, Palette;
    };
    const std::vector<TCase> Cases = {
        {paFill, 1, 1, 1},     {paBrush, 2, 2, 2},         {paMBrush, 3, 3, 3},
        {paDropper, 4, 4, 4},  {paMarker, 10, crNo, crNo}, {paEraser, 11, crNo, crNo},
        {paTap, 12, 12, crNo},
    };
    auto Screen = Open();
    for (const TCase& Case : Cases) {
        ClickHotSpot(*Screen, Case.Tool);
        const QByteArray Name = PaintHotspotNames[std::size_t(Case.Tool)];
        QVERIFY2(Screen->Painter.CursorId == Case.Painter, Name);
        QVERIFY2(Screen->Mixer.CursorId == Case.Mixer, Name);
        QVERIFY2(Screen->Palette.CursorId == Case.Palette, Name);
    }
    // The dropper pointer shows the level.
    ClickHotSpot(*Screen, paDropper);
    ClickBlob(*Screen, Screen->Palette, 1);
    ClickBlob(*Screen, Screen->Palette, 1);
    QCOMPARE(Screen->Painter.CursorId, 3 + 2 + 1);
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
    for (std::size_t I = 0; I < 3; ++I)
        QVERIFY(Holds(*Screen->Cursors[I], Red));
    ClickBlob(*Screen, Screen->Palette, 2);
    for (std::size_t I = 0; I < 3; ++I) {
        QVERIFY(Holds(*Screen->Cursors[I], Blue));
        QVERIFY(!Holds(*Screen->Cursors[I], Red));
    }
    QVERIFY(!Holds(*Screen->Cursors[9], Blue)); // the marker draws black whatever the paint
}

// ---- Keys --------------------------------------------------------------------------------

void TPaintToolTests::keysDoWhatTheButtonsDo() {
    auto Screen = Open();
    struct TStep {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::function<bool(TfrmPaint&)> Done;
    };
    const std::vector<TStep> Steps = {
        {Qt::Key_Return, {}, [](TfrmPaint& S) { return S.Painter.PaintMode() == pmBrush; }},
        {Qt::Key_Enter, Qt::KeypadModifier,
         [](TfrmPaint& S) { return S.Painter.PaintMode() == pmMBrush; }},
        {Qt::Key_PageDown, {}, [](TfrmPaint& S) { return S.PictureIndex == 1; }},
        {Qt::Key_PageUp, {}, [](TfrmPaint& S) { return S.PictureIndex == 0; }},
        {Qt::Key_Plus, Qt::KeypadModifier, [](TfrmPaint& S) { return S.Painter.Scale() == 2; }},
        {Qt::Key_Equal, {}, [](TfrmPaint& S) { return S.Painter.Scale() == 4; }},
        {Qt::Key_Minus, {}, [](TfrmPaint& S) { return S.Painter.Scale() == 2; }},
        {Qt::Key_Minus, Qt::KeypadModifier, [](TfrmPaint& S) { return S.Painter.Scale() == 1; }},
        {Qt::Key_Slash, {}, [](TfrmPaint& S) { return S.Painter.MixMode() == mmDarken; }},
        {Qt::Key_Slash, {}, [](TfrmPaint& S) { return S.Painter.MixMode() == mmLighten; }},
        {Qt::Key_Slash, {}, [](TfrmPaint& S) { return S.Painter.MixMode() == mmOver; }},
        {Qt::Key_Escape, {}, [](TfrmPaint& S) { return !S.Painter.CanUndo(); }},
    };
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        if (Steps[I].Key == Qt::Key_Escape) {
            ClickHotSpot(*Screen, paFill);
            ClickPainter(*Screen, LeftArea);
        }
        PressKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        ReleaseKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        QVERIFY2(Steps[I].Done(*Screen), QByteArray("key step ") + QByteArray::number(int(I)));
    }
    // Ctrl+Z undoes too; with Shift it does not.
    ClickPainter(*Screen, LeftArea);
    PressKey(*Screen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Screen->Painter.CanUndo());
    PressKey(*Screen, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!Screen->Painter.CanUndo());
    QCOMPARE(ColorOf(*Screen, LeftArea), clWhite);
    // F2 tells about the picture; a theme key still clicks its button.
    PressKey(*Screen, Qt::Key_F2);
    QCOMPARE(F->Dialogs.Shown,
             std::vector<std::string>{"info: Title of a.twk | About a.twk | Ann"});
}

void TPaintToolTests::ctrlAloneSaves_data() {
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
    auto Screen = Open("ShowSaveDlg=0");
    PressKey(*Screen, Qt::Key_S, Qt::KeyboardModifiers(Modifiers));
    QCOMPARE(F->Exists("saved/a.001.gif"), Saves);
}

void TPaintToolTests::spaceHeldIsOnePressAndOneRelease() {
    auto Screen = Open();
    TButtonCounter Counter;
    Screen->PainterHost->installEventFilter(&Counter);
    QCursor::setPos(Screen->PainterHost->mapToGlobal(QPoint(LeftArea.x, LeftArea.y)));
    PressKey(*Screen, Qt::Key_Space, {}, " ");
    for (int I = 0; I < 3; ++I) {
        PressKey(*Screen, Qt::Key_Space, {}, " ", true);
        QKeyEvent Repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(Screen.get(), &Repeat);
    }
    QCOMPARE(Counter.Presses, 1);
    QCOMPARE(Counter.Releases, 0);
    ReleaseKey(*Screen, Qt::Key_Space);
    QCOMPARE(Counter.Releases, 1);
    QCOMPARE(ColorOf(*Screen, LeftArea), Red); // the press filled where the pointer is
    QCOMPARE(F->Sounds, (std::vector<std::string>{"play Splash", "stop StrokeUp"}));
}

void TPaintToolTests::arrowsMoveTheProgramsPointer() {
    auto Screen = Open();
    const QPoint Start = Screen->mapToGlobal(QPoint(200, 100));
    QCursor::setPos(Start);
    struct TStep {
        bool Down;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QPoint Moved; // from the start
    };
    const std::vector<TStep> Steps = {
        {true, Qt::Key_Right, {}, {1, 0}},
        {true, Qt::Key_Right, {}, {2, 0}},  // key repeat
        {true, Qt::Key_Down, {}, {3, 1}},   // both held: diagonal
        {false, Qt::Key_Right, {}, {3, 2}}, // one let go: once more along the other
        {false, Qt::Key_Down, {}, {3, 2}},
        {true, Qt::Key_Up, Qt::ShiftModifier, {3, -6}},
        {false, Qt::Key_Up, Qt::ShiftModifier, {3, -6}},
        {true, Qt::Key_Left, Qt::ShiftModifier, {-5, -6}},
    };
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        if (Steps[I].Down)
            PressKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        else
            ReleaseKey(*Screen, Steps[I].Key, Steps[I].Modifiers);
        QVERIFY2(Screen->mapToGlobal(Screen->KeyPointer->Position()) - Start == Steps[I].Moved,
                 QByteArray("arrow step ") + QByteArray::number(int(I)));
    }
    QCOMPARE(QCursor::pos(), Start); // the program's own pointer moved, not the system's
}

// As on a Wayland desktop: the program is never told where the system pointer is and cannot
// place it. Keys alone fill, stroke and save where the program's pointer was steered, on a
// picture shown reduced to fit the page.
void TPaintToolTests::keysAloneWorkWhereTheSystemPointerIsUnknown() {
    F->WritePicture("big.twk", 600, 400); // a line at x = 300; the page shows it at 1/3
    F->WriteCatalog({"big.twk"});
    const std::function<QPoint()> Saved = SystemPointerPosition();
    SystemPointerPosition() = [] { return QPoint(-10000, -10000); };
    const QPoint SystemBefore = QCursor::pos();
    auto Screen = Open();
    QVERIFY(Screen->Painter.Reduced());
    QPoint Pointer((Screen->width() - 1) / 2, (Screen->height() - 1) / 2); // where it starts
    auto Steer = [&](QPoint OnPainter) {
        const QPoint Target = Screen->PainterHost->mapTo(Screen.get(), OnPainter);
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
        Pointer = Target;
        QCOMPARE(Screen->KeyPointer->Position(), Target);
    };

    Steer(QPoint(150, 66)); // the right area
    PressKey(*Screen, Qt::Key_Space, {}, " ");
    ReleaseKey(*Screen, Qt::Key_Space);
    const TPoint Filled = Screen->Painter.ControlToPicture(150, 66);
    QCOMPARE(ColorOf(*Screen, Filled), PaletteOne[0]);
    QCOMPARE(ColorOf(*Screen, TPoint{100, 100}), clWhite); // the left area is untouched

    PressKey(*Screen, Qt::Key_Return); // the brush
    QCOMPARE(Screen->Painter.PaintMode(), pmBrush);
    Steer(QPoint(20, 100));
    PressKey(*Screen, Qt::Key_Space, {}, " ");
    for (int I = 0; I < 3; ++I) {
        PressKey(*Screen, Qt::Key_Right, Qt::ShiftModifier);
        ReleaseKey(*Screen, Qt::Key_Right, Qt::ShiftModifier);
    }
    ReleaseKey(*Screen, Qt::Key_Space);
    for (int X = 20; X <= 44; X += 8)
        QCOMPARE(ColorOf(*Screen, Screen->Painter.ControlToPicture(X, 100)), PaletteOne[0]);

    PressKey(*Screen, Qt::Key_S, Qt::ControlModifier, "\x13");
    QVERIFY(F->Exists("saved/big.001.gif"));
    const TBitmap File = LoadImageFile(F->SaveFolder() + "big.001.gif");
    QCOMPARE(File.Pixel(Filled.x, Filled.y), PaletteOne[0]);
    const TPoint StrokeEnd = Screen->Painter.ControlToPicture(44, 100);
    QCOMPARE(File.Pixel(StrokeEnd.x, StrokeEnd.y), PaletteOne[0]);
    QCOMPARE(QCursor::pos(), SystemBefore);
    SystemPointerPosition() = Saved;
}

// ---- Save and print ----------------------------------------------------------------------

void TPaintToolTests::saveNumbering() {
    auto Screen = Open();
    ClickPainter(*Screen, LeftArea);
    for (int I = 0; I < 3; ++I)
        ClickHotSpot(*Screen, paSave);
    QVERIFY(F->Exists("saved/a.001.gif") && F->Exists("saved/a.002.gif") &&
            F->Exists("saved/a.003.gif"));
    QCOMPARE(F->Dialogs.Shown.back(),
             "info: Saved | Title of a.twk saved as " + F->SaveFolder() + "a.003.gif | ");
    F->Remove("saved/a.002.gif");
    ClickHotSpot(*Screen, paSave);
    QVERIFY(F->Exists("saved/a.002.gif"));
    QVERIFY(!F->Exists("saved/a.004.gif"));
    // The saved file holds the colours; the kept colouring is a file of its own.
    QCOMPARE(LoadImageFile(F->SaveFolder() + "a.002.gif").Pixel(LeftArea.x, LeftArea.y), Red);
    QVERIFY(!F->Exists("saved/a.gif"));

    F->SetColoring("SaveMode=1\nShowSaveDlg=0");
    F->Dialogs.Shown.clear();
    ClickHotSpot(*Screen, paSave);
    QVERIFY(F->Exists("saved/a.001.bmp"));
    QVERIFY(F->Dialogs.Shown.empty());
    F->SetColoring("SaveMode=9\nShowSaveDlg=0");
    ClickHotSpot(*Screen, paSave);
    QVERIFY(F->Exists("saved/a.004.gif"));
}

void TPaintToolTests::passwordFlows_data() {
    QTest::addColumn<QString>("Settings");
    QTest::addColumn<QStringList>("Answers"); // "<cancel>" cancels
    QTest::addColumn<int>("Prompts");
    QTest::addColumn<bool>("Saved");
    QTest::newRow("no password asked") << "ParentPassword=secret" << QStringList() << 0 << true;
    QTest::newRow("right at once")
        << "PasswordSave=1\nParentPassword=secret" << QStringList{"secret"} << 1 << true;
    QTest::newRow("wrong, then right")
        << "PasswordSave=1\nParentPassword=secret" << QStringList{"guess", "secret"} << 2 << true;
    QTest::newRow("wrong, then cancel") << "PasswordSave=1\nParentPassword=secret"
                                        << QStringList{"guess", "<cancel>"} << 2 << false;
    QTest::newRow("letter case counts")
        << "PasswordSave=1\nParentPassword=Secret" << QStringList{"secret", ""} << 2 << false;
    QTest::newRow("empty answer with a password")
        << "PasswordSave=1\nParentPassword=secret" << QStringList{""} << 1 << false;
    QTest::newRow("empty answer without a password")
        << "PasswordSave=1" << QStringList{""} << 1 << true;
    QTest::newRow("cancel without a password")
        << "PasswordSave=1" << QStringList{"<cancel>"} << 1 << true;
    QTest::newRow("printing asks only for printing")
        << "PasswordPrint=1\nParentPassword=secret" << QStringList() << 0 << true;
}

void TPaintToolTests::passwordFlows() {
    QFETCH(QString, Settings);
    QFETCH(QStringList, Answers);
    QFETCH(int, Prompts);
    QFETCH(bool, Saved);
    for (const QString& Answer : Answers)
        F->PasswordAnswers.push_back(
            Answer == "<cancel>" ? std::nullopt : std::optional<std::string>(Answer.toStdString()));
    auto Screen = Open(Settings.toStdString() + "\nShowSaveDlg=0");
    ClickHotSpot(*Screen, paSave);
    QCOMPARE(F->PasswordPrompts, Prompts);
    QCOMPARE(F->Exists("saved/a.001.gif"), Saved);
    QVERIFY(F->Dialogs.Shown.empty());
}

// A parent without root: the computer's settings ask for a password, the user's own file
// (as twkpack set-password writes it) holds it and turns saving's guard on.
void TPaintToolTests::usersOwnPasswordIsAsked() {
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
    F->WriteFile("etc/settings.ini", "[Coloring]\nPasswordPrint=1\nParentPassword=old\n");
    F->WriteFile("user/settings.ini", "[Coloring]\nPasswordSave=1\nParentPasswordHash=" +
                                          HashParentPassword("new one") + "\n");
    F->PasswordAnswers = {std::string("old"), std::string("new one")};
    auto Screen = Open("ShowSaveDlg=0");
    ClickHotSpot(*Screen, paSave);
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
    std::map<QString, QAccessibleInterface*> Items;
    for (int I = 0; I < Form->childCount(); ++I) {
        QAccessibleInterface* Child = Form->child(I);
        QVERIFY(Child && Child->isValid());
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
        if (HotSpot.Width() <= 0)
            continue;
        ++Shown;
        const QString Name =
            QString::fromStdString(HotSpot.Hint.empty() ? HotSpot.Name : HotSpot.Hint);
        QVERIFY2(Items.count(Name), qPrintable(Name));
        const QRect Global = Items[Name]->rect();
        QCOMPARE(Global.topLeft(), Screen->mapToGlobal(QPoint(HotSpot.Left, HotSpot.Top)));
    }
    QVERIFY(Shown > 0);
    QVERIFY(Items.count("Fill it"));  // the language file's hint
    QVERIFY(Items.count("Colour 3")); // a blob, numbered from 1
    QVERIFY(Items.count("Mixing well 1"));

    Items["Colour 3"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Screen->Painter.PaintColor(), Blue);
    QCOMPARE(
        Form->childAt(Items["Fill it"]->rect().center().x(), Items["Fill it"]->rect().center().y()),
        Items["Fill it"]);
}

// A 40 x 30 picture on a 1400 x 1000 page less 400 each way: 20 times, centred, framed.
void TPaintToolTests::printFitsThePictureAndConfirms() {
    F->PasswordAnswers = {std::string("secret")};
    auto Screen = Open("PasswordPrint=1\nParentPassword=secret");
    Screen->ZoomIn(); // printed at its natural size all the same
    ClickHotSpot(*Screen, paPrint);
    QCOMPARE(F->PasswordPrompts, 1);
    QCOMPARE(F->PrintCalls, (std::vector<std::string>{"landscape", "begin Title of a.twk",
                                                      "draw 300,200,1100,800 of 40x30",
                                                      "frame 300,200,1100,800", "end"}));
    QCOMPARE(F->Dialogs.Shown.size(), std::size_t(1));
    QVERIFY(F->Dialogs.Shown[0].rfind("info: Printing | Title of a.twk on ", 0) == 0);
    QVERIFY(F->Dialogs.Shown[0].size() > 6 &&
            F->Dialogs.Shown[0].compare(F->Dialogs.Shown[0].size() - 6, 6, "| Done") == 0);

    F->SetColoring("ShowPrintDlg=0");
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
    for (QWidget* Window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TdlgInfo*>(Window));
    ClickPainter(*Screen, LeftArea);
    QCOMPARE(ColorOf(*Screen, LeftArea), Red);
}

std::unique_ptr<QObject> MakePaintToolTests() {
    return std::make_unique<TPaintToolTests>();
}

#include "PaintToolsTest.moc"
