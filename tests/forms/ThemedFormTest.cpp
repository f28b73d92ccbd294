// The themed form base: the hotspot state table, text-area highlighting, hints, the drag
// area, keys and the background.
#include "FormsTests.h"
#include "UiTestHelpers.h"

#include "FixtureTheme.h"
#include "SettingLines.h"
#include "forms/BaseF.h"
#include "forms/BaseFHint.h"
#include "platform/CursorTableU.h"
#include "platform/QtConvertU.h"

#include <QScreen>
#include <QTest>

#include <map>

namespace {

// A 788 x 506 form without background; a drag strip along the top.
const char* const FormTheme = R"(
[HS_frmTest]
btnA=
btnB=
btnDrag=
btnLow=
btnUndo=
btnRedo=
[TA_frmTest]
taActive=
taLink=
taPlain=
[frmTestDragArea]
x=0
y=0
w=300
h=20
[btnA]
x=10
y=30
Key=apple
[btnB]
x=60
y=30
Key=A
[btnDrag]
x=100
y=0
Key=d
[btnLow]
x=10
y=-40
[btnUndo]
x=200
y=60
[btnRedo]
x=200
y=82
[taActive]
x=10
y=100
w=100
h=20
Active=1
HiFontBold=1
Key=a
[taLink]
x=10
y=130
w=100
h=20
HiFontBold=1
[taPlain]
x=10
y=160
w=100
h=20
)";

// btnB and btnDrag have no hint on purpose: hintStaysUntilThePointerIsOverNothing needs a button
// without one. The URL is what makes taLink a link, since its theme section does not set Active.
const char* const FormLanguage = R"(
[Hint]
btnA=Press me
btnLow=Down here
btnUndo=Undo (U)
btnRedo=Redo
taPlain=Just words
[URL]
taLink=http://example.org/
[Text]
taPlain=Plain
)";

// Form is declared after Theme and so is destroyed before it, which keeps the theme alive for as
// long as the form exists.
struct TFormFixture {
    TFixtureTheme Theme;
    std::unique_ptr<TfrmBaseGfx> Form;
    std::map<std::string, int> Clicks;

    // The order counts: theme, language and button images are written, then the theme is opened,
    // then the form is built from it. The click handlers come last because the items exist only
    // once the form does.
    TFormFixture() {
        Theme.WriteTheme(FormTheme);
        Theme.WriteLanguage(FormLanguage);
        for (const char* Name : {"btnA", "btnB", "btnDrag", "btnLow", "btnUndo", "btnRedo"})
            Theme.WriteButton(Name, 40, 20);
        Theme.Open();
        Form = std::make_unique<TfrmBaseGfx>("frmTest", nullptr);
        Form->move(100, 100);
        // The handlers keep a pointer to this fixture, so it must stay where it was built.
        for (int I = 0; I < Form->HotSpots.Count(); ++I)
            Form->HotSpots.Items(I).OnClick = [this](THotSpot& H) { ++Clicks[H.Name]; };
        for (int I = 0; I < Form->TextAreas.Count(); ++I)
            Form->TextAreas.Items(I).OnClick = [this](TTextArea& T) { ++Clicks[T.Name]; };
    }
    // The reference is to the form's own item, so changes made through it show on the form. An
    // unknown name ends the program through qFatal, which does not return.
    THotSpot& HotSpot(const std::string& Name) {
        for (int I = 0; I < Form->HotSpots.Count(); ++I)
            if (Form->HotSpots.Items(I).Name == Name)
                return Form->HotSpots.Items(I);
        qFatal("no hotspot %s", Name.c_str());
    }
    TTextArea& Area(const std::string& Name) {
        for (int I = 0; I < Form->TextAreas.Count(); ++I)
            if (Form->TextAreas.Items(I).Name == Name)
                return Form->TextAreas.Items(I);
        qFatal("no text area %s", Name.c_str());
    }
};

// Steps of a pointer script: "move P", "press B P", "release B P", "leave", "key C", where P
// names a point and B a button.
void RunScript(QWidget* Form, const QString& Script) {
    // Buttons are 40 x 20, so btnA spans 10 to 50 across and 30 to 50 down and holds both A and
    // A2. B lies in btnB, and "out" lies over no item.
    const std::map<QString, QPoint> Points = {
        {"A", {20, 35}}, {"A2", {45, 45}}, {"B", {70, 35}}, {"out", {500, 300}}};
    const std::map<QString, Qt::MouseButton> Buttons = {
        {"L", Qt::LeftButton}, {"R", Qt::RightButton}, {"M", Qt::MiddleButton}};
    for (const QString& Step : Script.split(';', Qt::SkipEmptyParts)) {
        // Splitting at the semicolons leaves a blank in front of the later steps; skipping empty
        // parts drops it, so " press L A" still gives three words with the verb first.
        QStringList Words = Step.split(' ', Qt::SkipEmptyParts);
        if (Words[0] == "move")
            MoveTo(Form, Points.at(Words[1]));
        else if (Words[0] == "press")
            Press(Form, Points.at(Words[2]), Buttons.at(Words[1]));
        else if (Words[0] == "release")
            Release(Form, Points.at(Words[2]), Buttons.at(Words[1]));
        else if (Words[0] == "leave")
            LeaveWindow(Form);
        else if (Words[0] == "key")
            TypeKey(Form, 0, Words[1]);
        else
            qFatal("bad step %s", qPrintable(Step));
    }
}

// Grabbing renders the form even while it is hidden. The point is used directly as an image pixel,
// which matches form coordinates at a device pixel ratio of 1.
QColor PixelAt(QWidget* Form, QPoint P) {
    return Form->grab().toImage().pixelColor(P);
}

} // namespace

// Most tests build a TFormFixture of their own, so hover state, clicks and hints do not carry over
// from one test or row to the next.
class TThemedFormTests : public QObject {
    Q_OBJECT
private slots:
    void hotSpotStateTable_data();
    void hotSpotStateTable();
    void drawnImageFollowsStateAndSelection();
    void textAreaHighlighting_data();
    void textAreaHighlighting();
    void releaseOverAreaClicksWithoutPressInside();
    void hintPlacement_data();
    void hintPlacement();
    void hintCoversNoOtherButton();
    void hintStaysUntilThePointerIsOverNothing();
    void hidingTheFormHidesItsHint();
    void dragAreaItemsAnswerKeysOnly();
    void dragAreaMovesTheWindow();
    void coveringTheScreen();
    void keyClicksHotSpotThenTextArea();
    void backgroundSetsTheClientSize();
    void missingThemeRefuses();
};

void TThemedFormTests::hotSpotStateTable_data() {
    QTest::addColumn<QString>("Script");
    QTest::addColumn<int>("ClicksA");
    QTest::addColumn<int>("ClicksB");
    // StateA is btnA's state after the script's last step, so a click that ends over the button
    // leaves hsOver and not hsNormal.
    QTest::addColumn<int>("StateA");
    QTest::newRow("left click") << "move A; press L A; release L A" << 1 << 0 << int(hsOver);
    QTest::newRow("right click") << "move A; press R A; release R A" << 1 << 0 << int(hsOver);
    QTest::newRow("middle click") << "move A; press M A; release M A" << 1 << 0 << int(hsOver);
    QTest::newRow("pressed shows down") << "move A; press L A" << 0 << 0 << int(hsDown);
    QTest::newRow("moving inside stays down")
        << "move A; press L A; move A2; release L A2" << 1 << 0 << int(hsOver);
    // Leaving the button cancels the press for good: coming back shows hsOver, not hsDown, and the
    // release does not click.
    QTest::newRow("press, leave, re-enter, release: no click")
        << "move A; press L A; move out; move A; release L A" << 0 << 0 << int(hsOver);
    QTest::newRow("release outside: no click")
        << "move A; press L A; move out; release L out" << 0 << 0 << int(hsNormal);
    QTest::newRow("leaving the window while pressed")
        << "move A; press L A; leave" << 0 << 0 << int(hsNormal);
    // A release clicks neither button here, since btnB never saw the press and btnA lost it when
    // the pointer left.
    QTest::newRow("press on one, release on another")
        << "move A; press L A; move B; release L B" << 0 << 0 << int(hsNormal);
    // btnA has Key=apple and btnB has Key=A, so both answer to the letter a; btnA comes first in
    // the form's list and takes it.
    QTest::newRow("key, lower case, clicks only the first of two")
        << "key a" << 1 << 0 << int(hsNormal);
    // The script sends no key code, just the text, so hotspots are matched by the letter typed and
    // its case does not matter.
    QTest::newRow("key, upper case") << "key A" << 1 << 0 << int(hsNormal);
    QTest::newRow("key while hovered keeps the state") << "move A; key a" << 1 << 0 << int(hsOver);
}

void TThemedFormTests::hotSpotStateTable() {
    QFETCH(QString, Script);
    QFETCH(int, ClicksA);
    QFETCH(int, ClicksB);
    QFETCH(int, StateA);
    TFormFixture F;
    RunScript(F.Form.get(), Script);
    // Looking up a name that was not clicked adds it to the map with a count of 0, which is the
    // value expected for no click.
    QCOMPARE(F.Clicks["btnA"], ClicksA);
    QCOMPARE(F.Clicks["btnB"], ClicksB);
    QCOMPARE(int(F.HotSpot("btnA").State()), StateA);
}

void TThemedFormTests::drawnImageFollowsStateAndSelection() {
    TFormFixture F;
    QWidget* Form = F.Form.get();
    QPoint InA(20, 35);
    QCOMPARE(PixelAt(Form, InA), ToQColor(NormalColor));
    // A selected button shows the down image while at rest. Hovering takes precedence and shows
    // the over image, and moving off brings the down image back.
    F.HotSpot("btnA").SetSelected(true);
    QCOMPARE(PixelAt(Form, InA), ToQColor(DownColor));
    MoveTo(Form, InA);
    QCOMPARE(PixelAt(Form, InA), ToQColor(OverColor));
    MoveTo(Form, QPoint(500, 300));
    QCOMPARE(PixelAt(Form, InA), ToQColor(DownColor));
}

void TThemedFormTests::textAreaHighlighting_data() {
    QTest::addColumn<QString>("Area");
    QTest::addColumn<bool>("Highlighted");
    QTest::addColumn<bool>("HandCursor");
    QTest::addColumn<bool>("HiFontBold");
    QTest::addColumn<bool>("HintShown");
    QTest::newRow("active area") << "taActive" << true << true << true << false;
    // taLink sets HiFontBold=1 in the theme as well, but without Active=1 that setting is not
    // applied. Highlight and hand cursor come from its URL.
    QTest::newRow("link without Active keeps its font")
        << "taLink" << true << true << false << false;
    QTest::newRow("neither: hint only") << "taPlain" << false << false << false << true;
}

void TThemedFormTests::textAreaHighlighting() {
    QFETCH(QString, Area);
    QFETCH(bool, Highlighted);
    QFETCH(bool, HandCursor);
    QFETCH(bool, HiFontBold);
    QFETCH(bool, HintShown);
    TFormFixture F;
    TTextArea& T = F.Area(Area.toStdString());
    // Checked before the pointer moves, because the highlight font is settled when the form is
    // built and not when the area is hovered.
    QCOMPARE(T.HiFont.Bold, HiFontBold);
    MoveTo(F.Form.get(), QPoint(T.Rect.Left + 5, T.Rect.Top + 5));
    QCOMPARE(T.Highlighted(), Highlighted);
    QCOMPARE(F.Form->AppCursor() == crHandPoint, HandCursor);
    QCOMPARE(F.Form->HintWindow()->isVisible(), HintShown);
    MoveTo(F.Form.get(), QPoint(500, 300));
    QVERIFY(!T.Highlighted());
    // Moving off must undo the cursor as well as the highlight, or the hand would stay over empty
    // parts of the form.
    QCOMPARE(F.Form->AppCursor(), int(crDefault));
}

void TThemedFormTests::releaseOverAreaClicksWithoutPressInside() {
    TFormFixture F;
    QWidget* Form = F.Form.get();
    // The press lands on no item at all. Text areas do not track where a press began, unlike
    // hotspots, so the release over taPlain is enough for a click.
    Press(Form, QPoint(500, 300));
    MoveTo(Form, QPoint(20, 165));
    Release(Form, QPoint(20, 165));
    QCOMPARE(F.Clicks["taPlain"], 1);
}

void TThemedFormTests::hintPlacement_data() {
    QTest::addColumn<QString>("HotSpot");
    QTest::addColumn<bool>("Above");
    // btnA sits at 30 in a form 506 high. btnLow has y=-40, counted from the bottom, which puts it
    // at 466 and so in the lower half.
    QTest::newRow("upper half: below the item") << "btnA" << false;
    QTest::newRow("lower half: above the item") << "btnLow" << true;
}

void TThemedFormTests::hintPlacement() {
    QFETCH(QString, HotSpot);
    QFETCH(bool, Above);
    TFormFixture F;
    THotSpot& H = F.HotSpot(HotSpot.toStdString());
    TRect R = H.BoundsRect();
    MoveTo(F.Form.get(), QPoint(R.Left + 1, R.Top + 1));
    THintWindow* Hint = F.Form->HintWindow();
    QVERIFY(Hint->isVisible());
    QSize Size = Hint->size();
    // The hint is positioned in screen coordinates and the item in form coordinates, so the form's
    // origin has to be added.
    QPoint Origin = F.Form->mapToGlobal(QPoint(0, 0));
    // Centred on the item, but never past the form's edge.
    int X = std::max(0, (R.Left + R.Right - Size.width()) / 2);
    // The gap is 4 above the item and 2 below it: btnA ends at 50, so its hint starts at 52.
    int Y = Above ? R.Top - Size.height() - 4 : R.Bottom + 2;
    QCOMPARE(Hint->pos(), Origin + QPoint(X, Y));
    QCOMPARE(Hint->text().toStdString(), H.Hint);
}

// Right under the undo button is redo: undo's hint goes above instead of over it.
void TThemedFormTests::hintCoversNoOtherButton() {
    TFormFixture F;
    const TRect Undo = F.HotSpot("btnUndo").BoundsRect();
    // btnUndo ends at 80, so a hint below it would start at 82, exactly where btnRedo begins.
    MoveTo(F.Form.get(), QPoint(Undo.Left + 1, Undo.Top + 1));
    THintWindow* Hint = F.Form->HintWindow();
    QVERIFY(Hint->isVisible());
    QCOMPARE(Hint->text(), QStringLiteral("Undo (U)"));
    // Brought back into form coordinates, so that it can be compared with the hotspots'
    // rectangles.
    const QRect Shown(F.Form->mapFromGlobal(Hint->pos()), Hint->size());
    // QRect counts its bottom row as part of the rectangle, hence the extra 1: with the button's
    // top at 60 and a gap of 4, the hint's last row is 55.
    QCOMPARE(Shown.bottom(), Undo.Top - 4 - 1);
    for (int I = 0; I < F.Form->HotSpots.Count(); ++I) {
        const TRect R = F.Form->HotSpots.Items(I).BoundsRect();
        // On failure the message names the button that the hint covers.
        QVERIFY2(!Shown.intersects(QRect(R.Left, R.Top, R.Width(), R.Height())),
                 F.Form->HotSpots.Items(I).Name.c_str());
    }
}

void TThemedFormTests::hintStaysUntilThePointerIsOverNothing() {
    TFormFixture F;
    QWidget* Form = F.Form.get();
    MoveTo(Form, QPoint(20, 35)); // btnA, with a hint
    // btnB has no hint of its own, so btnA's stays up. Moving to another item does not hide it;
    // only empty ground does.
    MoveTo(Form, QPoint(70, 35)); // btnB, without one
    QVERIFY(F.Form->HintWindow()->isVisible());
    QCOMPARE(F.Form->HintWindow()->text(), QStringLiteral("Press me"));
    MoveTo(Form, QPoint(500, 300));
    QVERIFY(!F.Form->HintWindow()->isVisible());
}

void TThemedFormTests::hidingTheFormHidesItsHint() {
    TFormFixture F;
    // The form has to be really shown here, since hiding a form that was not visible would change
    // nothing.
    F.Form->show();
    MoveTo(F.Form.get(), QPoint(20, 35));
    QVERIFY(F.Form->HintWindow()->isVisible());
    F.Form->hide(); // as the start screen does when the paint screen opens
    QVERIFY(!F.Form->HintWindow()->isVisible());
}

void TThemedFormTests::dragAreaItemsAnswerKeysOnly() {
    TFormFixture F;
    QWidget* Form = F.Form.get();
    // This point lies both in btnDrag and in the drag strip, and the strip wins for the pointer:
    // no hover, no press, no click.
    QPoint InDrag(110, 5);
    MoveTo(Form, InDrag);
    QCOMPARE(F.HotSpot("btnDrag").State(), hsNormal);
    Press(Form, InDrag, Qt::RightButton);
    Release(Form, InDrag, Qt::RightButton);
    QCOMPARE(F.HotSpot("btnDrag").State(), hsNormal);
    QCOMPARE(F.Clicks["btnDrag"], 0);
    // The key still clicks, because keys are matched to items without regard to where they lie.
    TypeKey(Form, Qt::Key_D, QStringLiteral("d"));
    QCOMPARE(F.Clicks["btnDrag"], 1);
}

void TThemedFormTests::dragAreaMovesTheWindow() {
    TFormFixture F;
    F.Form->show();
    // The start position is read after the window is on the screen, as the window system may still
    // place it while it is being shown.
    QVERIFY(QTest::qWaitForWindowExposed(F.Form.get()));
    QPoint Start = F.Form->pos();
    Press(F.Form.get(), QPoint(200, 10));
    // y=50 is well below the strip, which is 20 high, so a drag begun inside it must go on
    // outside. The window moves by 230 - 200 = 30 and 50 - 10 = 40.
    MoveTo(F.Form.get(), QPoint(230, 50));
    Release(F.Form.get(), QPoint(230, 50));
    QCOMPARE(F.Form->pos(), Start + QPoint(30, 40));
}

// Covering the screen, the form sits in the middle of a backdrop of the screen's size that
// shows and hides with it, and its drag area moves nothing.
void TThemedFormTests::coveringTheScreen() {
    TFormFixture F;
    F.Form->CoverScreen();
    F.Form->show();
    QWidget* Backdrop = F.Form->window();
    // window() returns the form itself when it has no parent window, so this shows that a backdrop
    // was put around it.
    QVERIFY(Backdrop != F.Form.get());
    QVERIFY(QTest::qWaitForWindowExposed(Backdrop));
    QCOMPARE(Backdrop->geometry(), Backdrop->screen()->geometry());
    QCOMPARE(F.Form->geometry().center(), Backdrop->rect().center());
    // Now a position within the backdrop, since the form has become its child.
    const QPoint Start = F.Form->pos();
    Press(F.Form.get(), QPoint(200, 10));
    MoveTo(F.Form.get(), QPoint(230, 50));
    Release(F.Form.get(), QPoint(230, 50));
    QCOMPARE(F.Form->pos(), Start);
    // The drag must not move the backdrop in place of the form.
    QCOMPARE(Backdrop->pos(), QPoint(0, 0));
    F.Form->hide();
    QVERIFY(!Backdrop->isVisible());
    // Callers keep using show and hide on the form alone, and the backdrop has to follow both
    // ways.
    F.Form->show();
    QVERIFY(Backdrop->isVisible());
}

void TThemedFormTests::keyClicksHotSpotThenTextArea() {
    TFormFixture F;
    std::vector<std::string> Order;
    // Replaces the fixture's counting handlers for these two items, because counts would not tell
    // which was clicked first.
    F.HotSpot("btnA").OnClick = [&Order](THotSpot& H) { Order.push_back(H.Name); };
    F.Area("taActive").OnClick = [&Order](TTextArea& T) { Order.push_back(T.Name); };
    TypeKey(F.Form.get(), Qt::Key_A, QStringLiteral("a"));
    // One key press clicks at most one hotspot and then goes on to the text areas, so an item of
    // each kind can share a letter.
    QCOMPARE(Order, (std::vector<std::string>{"btnA", "taActive"}));
}

void TThemedFormTests::backgroundSetsTheClientSize() {
    TFixtureTheme Theme;
    // Negative positions count from the right and bottom edges, and a negative width is taken off
    // the form's width.
    Theme.WriteTheme("[HS_frmBg]\nbtnRight=\n[btnRight]\nx=-100\ny=-30\n"
                     "[frmBgDragArea]\nx=0\ny=0\nw=-10\nh=20\n");
    Theme.WriteButton("btnRight", 20, 20);
    QImage Background(400, 300, QImage::Format_RGB32);
    Background.fill(Qt::darkGreen);
    QVERIFY(Background.save(QString::fromStdString(Theme.ThemeFolder() + "frmBgBg.jpg")));
    Theme.Open();
    TfrmBaseGfx Form("frmBg", nullptr);
    QCOMPARE(Form.size(), QSize(400, 300));
    // Placed after the background set the size: 400 - 100 = 300 and 300 - 30 = 270, with the
    // button's 20 x 20 added for the far edges.
    QCOMPARE(Form.HotSpots.Items(0).BoundsRect(), (TRect{300, 270, 320, 290}));
    // The drag area was read before the background set the size.
    QCOMPARE(Form.DragArea.Width(), 788 - 10);
}

void TThemedFormTests::missingThemeRefuses() {
    TFixtureTheme Theme;
    Theme.WriteSettings("[System]\n" + SettingLine(Settings::Theme, ""));
    Theme.Open();
    // The refusal comes from the constructor itself, so no form without a theme can exist for a
    // caller to show.
    QVERIFY_THROWS_EXCEPTION(ESilentAbort, TfrmBaseGfx("frmTest", nullptr));
    // The user is told once, before the exception is thrown; ESilentAbort itself must not add a
    // second message.
    QCOMPARE(Theme.Warnings, (std::vector<std::string>{"No theme was found."}));
}

std::unique_ptr<QObject> MakeThemedFormTests() {
    return std::make_unique<TThemedFormTests>();
}

#include "ThemedFormTest.moc"
