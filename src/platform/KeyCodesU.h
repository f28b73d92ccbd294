// Key events as the paint screen's key table names them: Windows virtual-key codes and the
// modifier keys held.
#pragma once

#include "painting/PaintCommonU.h"

#include <QKeyEvent>

// The virtual-key code of the key pressed (letters by their upper-case code, keypad plus and
// minus apart from the main keys), or 0 for a key the table does not know.
int VirtualKeyCode(const QKeyEvent& Event);

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);
