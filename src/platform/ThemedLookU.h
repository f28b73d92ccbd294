// The look of the program's plain boxes (the password question, the help window): the
// theme's text-box colours and font, large enough for a parent to read across the room.
#pragma once

class QWidget;

// Gives Box the colours and font of the theme's "HintWindow" section, the font half as large
// again; without a theme, leaves the desktop's look.
void ApplyThemedLook(QWidget& Box);
// At least Percent of the screen's width Box is shown on, within the screen.
void MakeLarge(QWidget& Box, int Percent);
