// The platform services behind the core's hooks.
#include "platform/PlatformU.h"

#include "files/AppUtilsU.h"
#include "platform/CursorTableU.h"
#include "platform/MessageBoxesU.h"
#include "platform/ShellU.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>

#include <cmath>

namespace {

std::string StandardFolder(QStandardPaths::StandardLocation Location) {
    QString Folder = QStandardPaths::writableLocation(Location);
    if (Folder.isEmpty())
        Folder = QDir::currentPath();
    while (Folder.size() > 1 && Folder.endsWith(QLatin1Char('/')))
        Folder.chop(1);
    return Folder.toStdString();
}

void InstallScrollBarSizes() {
    int Extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    SetScrollBarSizes(Extent, Extent);
}

} // namespace

TScreenMode PrimaryScreenMode() {
    QScreen* Screen = QGuiApplication::primaryScreen();
    if (!Screen)
        return TScreenMode{};
    QSize Size = Screen->geometry().size();
    return TScreenMode{Size.width(), Size.height(), Screen->depth(),
                       int(std::lround(Screen->refreshRate()))};
}

std::string PicturesFolder() {
    return StandardFolder(QStandardPaths::PicturesLocation);
}

std::string DocumentsFolder() {
    return StandardFolder(QStandardPaths::DocumentsLocation);
}

void InstallPlatformServices() {
    SetWarningHook(ShowWarningBox);
    SetShellServices(TShellServices{OpenWithDesktop, RunWithShell, AskYesNo});
    MyPicturesFolder = PicturesFolder();
    MyDocumentsFolder = DocumentsFolder();
    SetScreenModeProvider(PrimaryScreenMode);
    InstallScrollBarSizes();
    InstallCursorTable();
}
