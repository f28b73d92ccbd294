// Wiring the core's pointer images into the Qt cursor table, and the theme's pointer files
// over the standard pointers.
#pragma once

#include <string>

// Every pointer the core builds goes into TCursorTable under its id.
void InstallCursorTableHook();
// Reads a ".cur" file and installs it under a standard id (crHandPoint, crArrow, crNo). A
// missing or bad file leaves the standard pointer as it was.
void ReplaceStandardCursor(int StandardId, const std::string& CurFile);
