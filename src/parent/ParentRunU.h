// The parent's window's run: settings, language, password, window, event loop.
#pragma once

#include <string>

// A second start brings the open window to the front and ends with 0.
// ExePath names the program file as if it stood in the data folder (its settings and
// language files are the program's: tintwick.ini, tintwick_<Lang>.ini).
int RunParentWindow(const std::string& ExePath);
