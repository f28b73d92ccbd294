// The program entry: application object, folders, platform services, then the run.
#include "app/PaintFRM.h"
#include "app/TintwickRun.h"
#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"
#include "platform/ApplicationU.h"
#include "platform/MessageBoxesU.h"
#include "platform/PlatformU.h"

#include <exception>

int main(int Argc, char** Argv) {
    TTintwickApplication Application(Argc, Argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tintwick"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tintwick"));
    QGuiApplication::setOrganizationName(QStringLiteral("Varnok"));
    try {
        InitProgramFolders();
        InstallPlatformServices();
        RegisterPaintScreen(MakePaintScreen);
        return RunTintwick(ExeFileName());
    } catch (const std::exception& Error) {
        ShowErrorBox(Error.what());
        return 1;
    }
}
