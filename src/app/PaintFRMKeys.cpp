// The paint screen's keys: everything the mouse does, including moving the program's own
// pointer with the arrows and holding Space as the mouse button.
#include "app/PaintFRM.h"

#include "platform/KeyCodesU.h"
#include "platform/PointerU.h"

#include <QKeyEvent>

namespace {

bool CtrlAlone(TShiftState Shift) {
    return Shift.Ctrl && !Shift.Shift && !Shift.Alt;
}

} // namespace

void TfrmPaint::keyPressEvent(QKeyEvent* Event) {
    int Key = VirtualKeyCode(*Event);
    if (Key != 0)
        FormKeyDown(Key, ShiftStateOf(Event->modifiers()));
    // The typed character still clicks the hotspot or text area the theme gives it to.
    TfrmBaseGfx::keyPressEvent(Event);
}

// Releases the window system repeats with a held key are not releases of the key.
void TfrmPaint::keyReleaseEvent(QKeyEvent* Event) {
    if (Event->isAutoRepeat())
        return;
    int Key = VirtualKeyCode(*Event);
    if (Key != 0)
        FormKeyUp(Key, ShiftStateOf(Event->modifiers()));
}

void TfrmPaint::FormKeyDown(int& Key, TShiftState Shift) {
    // Ctrl with an arrow moves the view; the arrows alone move the pointer.
    if (CtrlAlone(Shift) && PanByKey(Key))
        return;
    switch (Key) {
    case vkReturn:
        NextTool();
        break;
    case vkEscape:
        if (Shift.Shift)
            RedoStep();
        else
            UndoStep();
        break;
    case vkSpace:
        // Held down, the key repeats; the button is pressed once.
        if (!SpaceDown) {
            SpaceDown = true;
            ClickMouseButton(true);
        }
        break;
    case vkPrior:
        StepPicture(-1);
        break;
    case vkNext:
        StepPicture(+1);
        break;
    case vkLeft:
        MovePointer(-1, KeyMoveY, Shift.Shift);
        break;
    case vkUp:
        MovePointer(KeyMoveX, -1, Shift.Shift);
        break;
    case vkRight:
        MovePointer(+1, KeyMoveY, Shift.Shift);
        break;
    case vkDown:
        MovePointer(KeyMoveX, +1, Shift.Shift);
        break;
    case vkP:
        if (CtrlAlone(Shift))
            PrintPicture();
        break;
    case vkS:
        if (CtrlAlone(Shift))
            SavePicture();
        break;
    case vkZ:
        if (CtrlAlone(Shift))
            UndoStep();
        break;
    case vkY:
        if (CtrlAlone(Shift))
            RedoStep();
        break;
    case vkAdd:
    case vkOemPlus:
        ZoomIn();
        break;
    case vkSubtract:
    case vkOemMinus:
        ZoomOut();
        break;
    case vkF2:
        ShowPictureInfo();
        break;
    case vkOemComma:
        Model.StepColorOrSticker(-1);
        break;
    case vkOemPeriod:
        Model.StepColorOrSticker(+1);
        break;
    case vkOem2:
        NextMixMode();
        break;
    case vkOem4:
        Model.StepPaletteOrStickers(-1);
        break;
    case vkOem6:
        Model.StepPaletteOrStickers(+1);
        break;
    default:
        break;
    }
}

void TfrmPaint::FormKeyUp(int& Key, TShiftState Shift) {
    switch (Key) {
    case vkSpace:
        if (SpaceDown) {
            SpaceDown = false;
            ClickMouseButton(false);
        }
        break;
    case vkLeft:
    case vkRight:
        MovePointer(0, KeyMoveY, Shift.Shift);
        break;
    case vkUp:
    case vkDown:
        MovePointer(KeyMoveX, 0, Shift.Shift);
        break;
    default:
        break;
    }
}

// With two arrows held the pointer moves diagonally; letting go of one moves it once more
// along the other, and it glides on that way.
void TfrmPaint::MovePointer(int X, int Y, bool Fast) {
    KeyMoveX = X;
    KeyMoveY = Y;
    KeyPointer->Steer(X, Y, Fast);
}

void TfrmPaint::ClickMouseButton(bool Down) {
    KeyPointer->Press(Down);
}
