// Key events as the paint screen's key table names them: Windows virtual-key codes and the
// modifier keys held.
#pragma once

#include "painting/PaintCommonU.h"

#include <QKeyEvent>

// The virtual-key code of the key pressed (letters by their upper-case code, keypad plus and
// minus apart from the main keys), or 0 for a key the table does not know.
int VirtualKeyCode(const QKeyEvent& Event);

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);

// The code of the key at that place on a US keyboard, from the scan code of the X11 and
// Wayland platforms (the Linux input code + 8); 0 when unknown. Lets letters and punctuation
// work by position where the layout types other characters (Cyrillic, Greek, ...).
int UsKeyCodeAtScanCode(quint32 ScanCode);
