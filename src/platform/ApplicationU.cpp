// Event dispatch with the program's error policy.
#include "platform/ApplicationU.h"

#include "files/AppUtilsU.h"
#include "platform/MessageBoxesU.h"

#include <cstring>
#include <exception>
#include <iostream>

// Settles the command line without an application object, and keeps exceptions thrown by event
// handlers from leaving the event dispatch.
std::optional<int> AnswerCommandLine(int Argc, char** Argv, const char* Program,
                                     const char* Usage) {
    for (int I = 1; I < Argc; ++I) {
        if (std::strcmp(Argv[I], "--help") == 0 || std::strcmp(Argv[I], "-h") == 0) {
            std::cout << Usage;
            return 0;
        }
        if (std::strcmp(Argv[I], "--version") != 0) {
            std::cerr << Program << ": unknown option \"" << Argv[I] << "\"\n\n" << Usage;
            return 2;
        }
    }
    // Reached with arguments only when each of them was --version; "--version --other" has already
    // been refused with 2.
    if (Argc > 1) {
        std::cout << Program << " " << TINTWICK_VERSION << "\n";
        return 0;
    }
    return std::nullopt;
}

TTintwickApplication::TTintwickApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TTintwickApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        // Qt's event loop is not made for exceptions to pass through, so they are stopped around
        // each single delivery.
        return QApplication::notify(Receiver, Event);
    } catch (const ESilentAbort&) {
        // The warning has been shown already.
    } catch (const std::exception& Error) {
        ShowErrorBox(Error.what());
    }
    // After a caught exception the event is reported as not handled.
    return false;
}
