// The help page in a window of the program, for a desktop that cannot open it itself (no
// browser, no opener): the page's own links work inside the window.
#pragma once

#include <string>

class QWidget;

// Shows the HTML file File over Owner until it is closed (Escape or the Close button).
void ShowHelpWindow(const std::string& File, QWidget* Owner);
