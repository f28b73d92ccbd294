// Event dispatch with the program's error policy.
#include "platform/ApplicationU.h"

#include "files/AppUtilsU.h"
#include "platform/MessageBoxesU.h"

#include <exception>

TTintwickApplication::TTintwickApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TTintwickApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const ESilentAbort&) {
        // The warning has been shown already.
    } catch (const std::exception& Error) {
        ShowErrorBox(Error.what());
    }
    return false;
}
