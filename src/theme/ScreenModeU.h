// The display mode: what the primary display is, and what a theme is drawn for.
#pragma once

#include "files/PlatformServicesU.h" // TScreenMode

// The installed platform's answer; 1024 x 768, 32 bits per pixel, 60 Hz without one.
TScreenMode GetScreenMode();
