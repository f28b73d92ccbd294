// Runs the themed forms' suites in one application object with the program's error policy.
#include "FormsTests.h"

#include "platform/ApplicationU.h"

#include <QTest>

int main(int Argc, char** Argv) {
    TTintwickApplication Application(Argc, Argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tintwick"));
    int Failures = 0;
    for (auto Make : {MakeTextLayoutTests, MakeThemedFormTests, MakeDialogTests}) {
        std::unique_ptr<QObject> Suite = Make();
        Failures += QTest::qExec(Suite.get(), Argc, Argv);
    }
    return Failures == 0 ? 0 : 1;
}
