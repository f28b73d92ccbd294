// The user's own data folder of the program: the pictures a parent adds and the user's
// catalogue live there, never in the data folder, which is read-only once installed.
#pragma once

#include <string>

// Ends in '/'; empty (no such folder) until InitProgramFolders sets it, so tests and tools
// without a user see only the data folder.
extern std::string UserDataFolder;

// $XDG_DATA_HOME/tintwick/ (when absolute), else ~/.local/share/tintwick/; empty without a
// home.
std::string UserDataFolderOfEnvironment();
