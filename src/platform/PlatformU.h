// Installs the Qt implementations of the services the core asks for: warning box, shell
// open and run, confirmation box, special folders, screen mode, scroll-bar sizes and the
// cursor table. Called once at start-up, after the application object exists.
#pragma once

#include "theme/ScreenModeU.h"

#include <string>

void InstallPlatformServices();

// The pieces, for tests and for the entry.
TScreenMode PrimaryScreenMode();
// A writable standard folder without trailing separator; the current folder when the
// desktop names none.
std::string PicturesFolder();
std::string DocumentsFolder();
