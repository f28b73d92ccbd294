// The program's file version, four decimal numbers joined by dots; on this platform it is the
// version set in the build, since program files carry no version resource.
#pragma once

#include <string>

// "a.b.c.d" from a version text of up to four numbers, missing parts 0.
std::string NormalizeVersion(const std::string& Version);
// An empty name, or one naming the running program (a name without folder is taken in the
// program folder), gives the program's version; any other file gives the empty text.
std::string FileVersionText(const std::string& FileName);
