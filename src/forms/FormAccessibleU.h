// What assistive technologies (screen readers, switch access) see of a themed form: its
// painted hotspots, text areas and colour blobs, which have no windows of their own, as
// named items with a role and, when they do something, a press action.
#pragma once

#include "painting/PaintCommonU.h"

#include <functional>
#include <string>

// One painted item of a form, in the form's client coordinates.
struct TAccessibleItem {
    enum TKind { akButton, akText };
    TKind Kind = akButton;
    std::string Name;
    TRect Rect;
    std::function<void()> Press; // empty: the item does nothing when pressed
};

// Makes every themed form (TfrmBaseGfx) report its items; once per program, on demand.
void InstallFormAccessibility();
