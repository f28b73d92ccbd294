// Where the parent's window's file dialogs start.
#pragma once

#include <QString>

#include <string>

// Folder (or, when it does not exist, the home folder) with FileName in it. A folder the
// dialog cannot find would be taken for a file name and put in the name field.
QString DialogStartPath(const std::string& Folder, const QString& FileName = {});
