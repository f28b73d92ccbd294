// Runs every Qt service suite in one application object.
#include "ServicesTests.h"

#include <QApplication>
#include <QTest>

int main(int Argc, char** Argv) {
    QApplication Application(Argc, Argv);
    int Failures = 0;
    for (auto Make : {MakePrinterTests, MakeSoundPlayerTests, MakeKeyCodesTests, MakePointerTests,
                      MakeCursorsTests, MakePasswordPromptTests}) {
        std::unique_ptr<QObject> Suite = Make();
        Failures += QTest::qExec(Suite.get(), Argc, Argv);
    }
    return Failures == 0 ? 0 : 1;
}
