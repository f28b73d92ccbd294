// The file dialogs' starting places.
#include "parent/FileDialogsU.h"

#include <QDir>
#include <QFileInfo>

// Joins folder and name with a single slash; with an empty FileName the result ends in the slash.
QString DialogStartPath(const std::string& Folder, const QString& FileName) {
    QString Start = QString::fromStdString(Folder);
    if (Start.isEmpty() || !QFileInfo(Start).isDir())
        Start = QDir::homePath();
    if (!Start.endsWith(QLatin1Char('/')))
        Start += QLatin1Char('/');
    return Start + FileName;
}
