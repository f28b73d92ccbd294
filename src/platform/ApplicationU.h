// The Qt application object: a refusal that reaches the event dispatch ends only the action
// in progress, and any other error is reported in a box while the program carries on.
#pragma once

#include <QApplication>

class TTintwickApplication : public QApplication {
    Q_OBJECT
public:
    TTintwickApplication(int& Argc, char** Argv);

    bool notify(QObject* Receiver, QEvent* Event) override;
};
