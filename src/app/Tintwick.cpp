// The program entry: application object, folders, platform services, then the run.
#include "app/PaintFRM.h"
#include "app/TintwickRun.h"
#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "model/UserLeftoversU.h"
#include "platform/ApplicationU.h"
#include "platform/MessageBoxesU.h"
#include "platform/PlatformU.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

const char* const UsageText = R"(Usage: tintwick [--help] [--version]

Tintwick is a colouring book for young children. It opens its start screen with
Play, Help and Quit; everything works with the mouse and with the keyboard.

Settings are read from the program's data folder, then /etc/tintwick, then
~/.config/tintwick ($XDG_CONFIG_HOME/tintwick), each overriding the one before key
by key: tintwick.ini (the language) and settings.ini (everything else). Set the
parent password with "twkpack set-password". See tintwick(1).

  --help     show this text and end
  --version  show the version and end
)";

} // namespace

int main(int Argc, char** Argv) {
    if (const std::optional<int> Answered = AnswerCommandLine(Argc, Argv, "tintwick", UsageText))
        return *Answered;
    TTintwickApplication Application(Argc, Argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tintwick"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tintwick"));
    QGuiApplication::setOrganizationName(QStringLiteral("Varnok"));
    try {
        InitProgramFolders();
        RemoveUserLeftoverTemporaries(); // a kill during a write leaves them
        InstallPlatform(std::make_unique<TQtPlatform>());
        RegisterPaintScreen(MakePaintScreen);
        // The settings, languages and theme are found in the data folder as if the program
        // stood there.
        return RunTintwick(ProgramFolder + ExtractFileName(ExeFileName()));
    } catch (const std::exception& Error) {
        ShowErrorBox(Error.what());
        return 1;
    }
}
