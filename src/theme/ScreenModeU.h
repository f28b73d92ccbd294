// The display mode: what the primary display is, and what a theme is drawn for.
#pragma once

#include <cstdint>
#include <functional>

struct TScreenMode {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Bpp = 0;
    std::int32_t Freq = 0;
};

// The platform layer (or a test) tells the current mode; without one it is 1024 x 768,
// 32 bits per pixel, 60 Hz. An empty provider restores that default.
using TScreenModeProvider = std::function<TScreenMode()>;
void SetScreenModeProvider(TScreenModeProvider Provider);
TScreenMode GetScreenMode();
