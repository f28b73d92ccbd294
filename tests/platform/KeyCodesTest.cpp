// Key events to the key table's codes and modifier states.
#include "ServicesTests.h"

#include "platform/KeyCodesU.h"

#include <QTest>

namespace {

// Turns Qt key presses, modifier flags and native scan codes into the integer codes and shift
// states the program works with, and compares them with fixed tables. The key test builds an event
// for each row and asks VirtualKeyCode. The other two call ShiftStateOf and UsKeyCodeAtScanCode
// directly, so no window has to be shown. The tests share no state and need no particular order.
class TKeyCodesTests : public QObject {
    Q_OBJECT

private slots:
    void keysOfTheTable_data();
    void keysOfTheTable();
    void ctrlAloneTellsCtrlSFromCtrlShiftS();
    void placeOnAUsKeyboardByScanCode();
};

void TKeyCodesTests::keysOfTheTable_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Modifiers");
    QTest::addColumn<int>("Code");
    // Plain int copies of Qt's flags, because the rows and the test columns hold ints. The test
    // turns them back into Qt::KeyboardModifiers.
    const int Keypad = Qt::KeypadModifier, Shift = Qt::ShiftModifier, Ctrl = Qt::ControlModifier;
    const struct {
        const char* Name;
        int Key;
        int Modifiers;
        // 0 stands for a key without a code, as in the last row.
        int Code;
    } Rows[] = {
        {"Enter", Qt::Key_Return, 0, 13},
        {"keypad Enter", Qt::Key_Enter, Keypad, 13},
        {"Esc", Qt::Key_Escape, 0, 27},
        {"Space", Qt::Key_Space, 0, 32},
        {"Page Up", Qt::Key_PageUp, 0, 33},
        {"Page Down", Qt::Key_PageDown, 0, 34},
        {"Left", Qt::Key_Left, 0, 37},
        {"Up", Qt::Key_Up, 0, 38},
        {"Right", Qt::Key_Right, 0, 39},
        {"Down", Qt::Key_Down, 0, 40},
        {"Shift+Left", Qt::Key_Left, Shift, 37},
        {"Ctrl+P", Qt::Key_P, Ctrl, 80},
        {"Ctrl+S", Qt::Key_S, Ctrl, 83},
        {"Ctrl+Shift+S", Qt::Key_S, Ctrl | Shift, 83},
        {"Ctrl+Z", Qt::Key_Z, Ctrl, 90},
        {"keypad +", Qt::Key_Plus, Keypad, 107},
        {"keypad -", Qt::Key_Minus, Keypad, 109},
        {"keypad *", Qt::Key_Asterisk, Keypad, 106},
        {"keypad /", Qt::Key_Slash, Keypad, 111},
        {"keypad 7", Qt::Key_7, Keypad, 103},
        {"keypad Home (Num Lock off)", Qt::Key_Home, Keypad, 36},
        {"F2", Qt::Key_F2, 0, 113},
        {"=", Qt::Key_Equal, 0, 187},
        {"+ on the = key", Qt::Key_Plus, Shift, 187},
        {",", Qt::Key_Comma, 0, 188},
        {"< on the , key", Qt::Key_Less, Shift, 188},
        {"-", Qt::Key_Minus, 0, 189},
        {"_ on the - key", Qt::Key_Underscore, Shift, 189},
        {".", Qt::Key_Period, 0, 190},
        {"> on the . key", Qt::Key_Greater, Shift, 190},
        {"/", Qt::Key_Slash, 0, 191},
        {"[", Qt::Key_BracketLeft, 0, 219},
        {"{ on the [ key", Qt::Key_BraceLeft, Shift, 219},
        {"]", Qt::Key_BracketRight, 0, 221},
        {"digit 5", Qt::Key_5, 0, 53},
        {"letter a", Qt::Key_A, 0, 65},
        {"no key of the table", Qt::Key_VolumeUp, 0, 0},
    };
    // The values must be streamed in the order in which the columns were added above.
    for (const auto& Row : Rows)
        QTest::newRow(Row.Name) << Row.Key << Row.Modifiers << Row.Code;
}

void TKeyCodesTests::keysOfTheTable() {
    QFETCH(int, Key);
    QFETCH(int, Modifiers);
    QFETCH(int, Code);
    // The event carries no native scan code, so the result must come from key and modifiers alone.
    // Qt::Key_Plus, for example, gives 107 with the keypad flag but 187 with Shift.
    const QKeyEvent Event(QEvent::KeyPress, Key, Qt::KeyboardModifiers(Modifiers));
    QCOMPARE(VirtualKeyCode(Event), Code);
}

void TKeyCodesTests::ctrlAloneTellsCtrlSFromCtrlShiftS() {
    // The screen saves on S with Ctrl alone: exactly Ctrl, neither Shift nor Alt.
    const auto CtrlAlone = [](Qt::KeyboardModifiers Modifiers) {
        const TShiftState State = ShiftStateOf(Modifiers);
        return State.Ctrl && !State.Shift && !State.Alt;
    };
    QVERIFY(CtrlAlone(Qt::ControlModifier));
    // The keypad flag is not a held key, so it must not spoil "Ctrl alone".
    QVERIFY(CtrlAlone(Qt::ControlModifier | Qt::KeypadModifier));
    QVERIFY(!CtrlAlone(Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(!CtrlAlone(Qt::ControlModifier | Qt::AltModifier));
    QVERIFY(!CtrlAlone(Qt::NoModifier));
    const TShiftState Shifted = ShiftStateOf(Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(Shifted.Shift && Shifted.Alt && !Shifted.Ctrl);
}

void TKeyCodesTests::placeOnAUsKeyboardByScanCode() {
    // X11 and Wayland scan codes: the Linux input code + 8.
    const struct {
        quint32 ScanCode;
        // For instance 24 - 8 = 16 is the Linux code of the Q key. A place without a code gives 0,
        // and so do numbers beyond the keyboard such as 500.
        int Code;
    } Rows[] = {{9, 27},   {20, 189}, {21, 187}, {24, 'Q'}, {34, 219}, {35, 221},
                {39, 'S'}, {52, 'Z'}, {59, 188}, {60, 190}, {61, 191}, {65, ' '},
                {37, 0},   {8, 0},    {0, 0},    {66, 0},   {500, 0}};
    // One test function walks all rows, so the message names the scan code; otherwise a failure
    // would not tell which row it was.
    for (const auto& Row : Rows)
        QVERIFY2(UsKeyCodeAtScanCode(Row.ScanCode) == Row.Code,
                 qPrintable(QString::number(Row.ScanCode)));
}

} // namespace

std::unique_ptr<QObject> MakeKeyCodesTests() {
    return std::make_unique<TKeyCodesTests>();
}

#include "KeyCodesTest.moc"
