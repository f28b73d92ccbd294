// The theme's pointer files over the standard pointers.
#pragma once

#include <string>

// Reads a ".cur" file and installs it under a standard id (crHandPoint, crArrow, crNo). A
// missing or bad file leaves the standard pointer as it was.
void ReplaceStandardCursor(int StandardId, const std::string& CurFile, int Ratio = 1);
