// The Qt application object: a refusal that reaches the event dispatch ends only the action
// in progress, and any other error is reported in a box while the program carries on.
#pragma once

#include <QApplication>

// Answers --help (with Usage) and --version (the program's name and version) before any
// window is made, so both work without a display; false when the command line asks neither.
bool AnswersCommandLine(int Argc, char** Argv, const char* Program, const char* Usage);

class TTintwickApplication : public QApplication {
    Q_OBJECT
public:
    TTintwickApplication(int& Argc, char** Argv);

    bool notify(QObject* Receiver, QEvent* Event) override;
};
