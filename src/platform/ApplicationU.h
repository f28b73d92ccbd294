// The Qt application object: a refusal that reaches the event dispatch ends only the action
// in progress, and any other error is reported in a box while the program carries on.
#pragma once

#include <QApplication>

#include <optional>

// Answers the command line before any window is made, so it works without a display:
// --help prints Usage and --version the program's name and version (exit code 0); anything
// else is refused with Usage on stderr (exit code 2). Empty when there are no arguments.
std::optional<int> AnswerCommandLine(int Argc, char** Argv, const char* Program, const char* Usage);

class TTintwickApplication : public QApplication {
    Q_OBJECT
public:
    TTintwickApplication(int& Argc, char** Argv);

    bool notify(QObject* Receiver, QEvent* Event) override;
};
