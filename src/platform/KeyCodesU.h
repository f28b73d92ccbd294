// Key events as the paint screen's key table names them: Windows virtual-key codes and the
// modifier keys held.
#pragma once

#include "painting/PaintCommonU.h"

#include <QKeyEvent>

// The Windows virtual-key codes the screens answer by name.
enum TKeyCode : int {
    vkReturn = 13,
    vkEscape = 27,
    vkSpace = 32,
    vkPrior = 33,
    vkNext = 34,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkP = 80,
    vkS = 83,
    vkY = 89,
    vkZ = 90,
    vkAdd = 107,
    vkSubtract = 109,
    vkF2 = 113,
    vkOemPlus = 187,
    vkOemComma = 188,
    vkOemMinus = 189,
    vkOemPeriod = 190,
    vkOem2 = 191, // "/"
    vkOem4 = 219, // "["
    vkOem6 = 221, // "]"
};

// The virtual-key code of the key pressed (letters by their upper-case code, keypad plus and
// minus apart from the main keys), or 0 for a key the table does not know.
int VirtualKeyCode(const QKeyEvent& Event);

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);

// The code of the key at that place on a US keyboard, from the scan code of the X11 and
// Wayland platforms (the Linux input code + 8); 0 when unknown. Lets letters and punctuation
// work by position where the layout types other characters (Cyrillic, Greek, ...).
int UsKeyCodeAtScanCode(quint32 ScanCode);
