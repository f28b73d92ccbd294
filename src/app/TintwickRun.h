// The program's run once the application object and the platform services exist: the theme
// settings, the start screen as the main window and the event loop.
#pragma once

#include <string>

// Reads the settings beside ExePath, the program file, and returns the exit code. A refusal
// while the start screen is built (no theme, or a paint screen that cannot be built when the
// start screen is skipped) ends the run quietly with 0.
int RunTintwick(const std::string& ExePath);
