// Driving the mouse pointer from the keyboard: moving it and pressing its left button.
#pragma once

// Moves the pointer by Dx, Dy screen pixels.
void MoveMousePointer(int Dx, int Dy);
// Sets the pointer where it already is, so a changed cursor shows at once.
void SetPointerToItself();
// A press (Down) or release of the left button at the pointer's position, delivered to the
// widget grabbing the mouse, or else to the widget under the pointer.
void InjectLeftButton(bool Down);
