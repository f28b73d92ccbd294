// Opening documents and addresses with the desktop's handler and starting programs, always
// with an argument list and never through a shell command line.
#pragma once

#include "files/PlatformServicesU.h"

#include <QUrl>

#include <string>

// What the desktop is asked to open: an address with a scheme as it stands, "www." addresses
// over http, anything else an existing local file (path macros expanded, relative to the
// program folder, looked up without regard to case). Invalid when no such file exists.
QUrl DocumentUrl(const std::string& Path);
// The program file a path names (macros expanded, relative to the program folder, looked up
// without regard to case); empty when there is no such file.
std::string ProgramFile(const std::string& Path);

bool OpenWithDesktop(const std::string& Path);
// An executable file is started detached in its own folder; anything else is refused.
TProgramStart StartProgram(const std::string& Path);
