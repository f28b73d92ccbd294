// Qt keys to Windows virtual-key codes: by the character's key where the layout gives a
// known one, and by the key's place on the keyboard where it does not.
#include "platform/KeyCodesU.h"

#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr int VkReturn = 13, VkNumpad0 = 96, VkMultiply = 106, VkAdd = 107, VkSubtract = 109,
              VkDecimal = 110, VkDivide = 111, VkF1 = 112;

// Keys of the numeric keypad whose code differs from the main block's.
int KeypadCode(int Key) {
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9)
        return VkNumpad0 + (Key - Qt::Key_0);
    switch (Key) {
    case Qt::Key_Asterisk:
        return VkMultiply;
    case Qt::Key_Plus:
        return VkAdd;
    case Qt::Key_Minus:
        return VkSubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return VkDecimal;
    case Qt::Key_Slash:
        return VkDivide;
    default:
        return 0;
    }
}

// Named keys and the punctuation keys of a US keyboard, shifted or not.
constexpr std::pair<int, int> KeyTable[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},       {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},        {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},          {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},       {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},          {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},         {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},        {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},        {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},       {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},      {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},         {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},  {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},       {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},     {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},  {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},      {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

int MainBlockCode(int Key) {
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9))
        return Key; // Qt's codes of letters and digits are the upper-case characters
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
        return VkF1 + (Key - Qt::Key_F1);
    for (const auto& [QtKey, Code] : KeyTable)
        if (QtKey == Key)
            return Code;
    return 0;
}

// The platforms whose scan codes are the Linux input codes + 8.
bool HasLinuxScanCodes() {
    const QString Platform = QGuiApplication::platformName();
    return Platform == QLatin1String("xcb") || Platform.startsWith(QLatin1String("wayland"));
}

} // namespace

int UsKeyCodeAtScanCode(quint32 ScanCode) {
    // The character block by Linux input code, 1 (Esc) to 57 (Space); 0 for the modifier
    // keys, which need no place-based code.
    static constexpr std::array<std::uint8_t, 57> Block = {
        27,  '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 189, 187, 8,   9, // 1-15
        'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219, 221, 13,  0,      // 16-29
        'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186, 222, 192, 0,   220,    // 30-43
        'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 191, 0,   0,   0,   ' ',    // 44-57
    };
    constexpr quint32 LinuxOffset = 8;
    if (ScanCode <= LinuxOffset || ScanCode - LinuxOffset > Block.size())
        return 0;
    return Block[ScanCode - LinuxOffset - 1];
}

int VirtualKeyCode(const QKeyEvent& Event) {
    const int Key = Event.key();
    if (Event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (const int Code = KeypadCode(Key))
            return Code;
        if (Key == Qt::Key_Enter || Key == Qt::Key_Return)
            return VkReturn;
    }
    if (const int Code = MainBlockCode(Key))
        return Code;
    if (HasLinuxScanCodes())
        return UsKeyCodeAtScanCode(Event.nativeScanCode());
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers) {
    TShiftState State;
    State.Shift = Modifiers.testFlag(Qt::ShiftModifier);
    State.Ctrl = Modifiers.testFlag(Qt::ControlModifier);
    State.Alt = Modifiers.testFlag(Qt::AltModifier);
    return State;
}
