// Runs every Qt service suite in one application object with the program's error policy and
// the Qt platform installed, as the program runs.
#include "ServicesTests.h"

#include "platform/ApplicationU.h"
#include "platform/PlatformU.h"

#include <QTest>

int main(int Argc, char** Argv) {
    TTintwickApplication Application(Argc, Argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tintwick"));
    InstallPlatform(std::make_unique<TQtPlatform>());
    int Failures = 0;
    for (auto Make :
         {MakePlatformTests, MakePrinterTests, MakeSoundPlayerTests, MakeKeyCodesTests,
          MakePointerTests, MakeCursorsTests, MakePasswordPromptTests, MakeGrownUpGateTests}) {
        std::unique_ptr<QObject> Suite = Make();
        Failures += QTest::qExec(Suite.get(), Argc, Argv);
    }
    return Failures == 0 ? 0 : 1;
}
