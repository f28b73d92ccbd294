// Runs the language suites in one application object: fonts need one.
#include "LanguageFiles.h"

#include <QGuiApplication>
#include <QTest>

int main(int Argc, char** Argv) {
    QGuiApplication Application(Argc, Argv);
    int Failures = 0;
    for (auto Make : {MakeLanguageFileTests, MakeLanguageFitTests}) {
        std::unique_ptr<QObject> Suite = Make();
        Failures += QTest::qExec(Suite.get(), Argc, Argv);
    }
    return Failures == 0 ? 0 : 1;
}
