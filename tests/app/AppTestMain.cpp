// Runs the suites of src/app in one application object with the program's error policy.
#include "AppTests.h"

#include "platform/ApplicationU.h"

#include <QTest>

int main(int Argc, char** Argv) {
    TTintwickApplication Application(Argc, Argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tintwick"));
    int Failures = 0;
    for (auto Make : {MakePaintScreenTests, MakePaintToolTests, MakePaintTouchTests, MakePanTests,
                      MakeShippedThemeTests, MakeStartScreenTests, MakeDesktopLanguageTests}) {
        std::unique_ptr<QObject> Suite = Make();
        Failures += QTest::qExec(Suite.get(), Argc, Argv);
    }
    return Failures == 0 ? 0 : 1;
}
