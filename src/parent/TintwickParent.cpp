// The parent's window's entry: the program's folders and platform services, then the run.
#include "files/AppUtilsU.h"
#include "model/UserLeftoversU.h"
#include "parent/ParentRunU.h"
#include "platform/ApplicationU.h"
#include "platform/MessageBoxesU.h"
#include "platform/PlatformU.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

// Answers the command line first, then builds the Qt application, prepares the folders and
// platform services, and hands over to RunParentWindow, whose result becomes the exit code.
const char* const UsageText = R"(Usage: tintwick-parent [--help] [--version]

The parent's window of Tintwick: every setting a parent may change (the parent
password, saving, printing, keeping colourings, undo steps, language, theme,
sounds, the start screen). It writes only the user's own settings,
~/.config/tintwick ($XDG_CONFIG_HOME/tintwick), which override the computer's
settings in /etc/tintwick key by key, except keys locked there with [$i], which
it shows fixed. When a parent password is set, the window asks for it first. Its Pictures page arranges the colouring book and adds
pictures from drawings, in the user's own catalogue, ~/.local/share/tintwick
($XDG_DATA_HOME/tintwick); the shipped pictures stay untouched.
One window opens at a time: starting it again brings the open one to the front.
See tintwick-parent(1).

  --help     show this text and end
  --version  show the version and end
)";

} // namespace

int main(int Argc, char** Argv) {
    // A value here ends the program with that exit code, 0 for help or version and 2 for an
    // unknown option, before Qt looks for a display.
    if (const std::optional<int> Answered =
            AnswerCommandLine(Argc, Argv, "tintwick-parent", UsageText))
        return *Answered;
    // Made outside the try block, so that it still exists when the handler below shows its box.
    TTintwickApplication Application(Argc, Argv);
    QGuiApplication::setApplicationName(QStringLiteral("tintwick-parent"));
    QGuiApplication::setOrganizationName(QStringLiteral("Varnok"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tintwick-parent"));
    try {
        InitProgramFolders();
        RemoveUserLeftoverTemporaries(); // a kill during a write leaves them
        InstallPlatform(std::make_unique<TQtPlatform>());
        // The program's own settings and language files, found as the program finds them.
        return RunParentWindow(ProgramFolder + "tintwick");
    } catch (const std::exception& Error) {
        // Reached by errors from the start-up steps or out of RunParentWindow; a standard
        // exception thrown while an event is handled is caught earlier, in
        // TTintwickApplication::notify.
        ShowErrorBox(Error.what());
        return 1;
    }
}
