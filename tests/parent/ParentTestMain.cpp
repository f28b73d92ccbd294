// Runs every suite of the parent's window in one application object.
#include "ParentTests.h"

#include <QApplication>
#include <QTest>

int main(int Argc, char** Argv) {
    QApplication Application(Argc, Argv);
    int Failures = 0;
    for (auto Make : {MakeSettingsPageTests, MakePicturesPageTests, MakeWorkPageTests,
                      MakeSingleWindowTests, MakeChildrenPageTests}) {
        std::unique_ptr<QObject> Suite = Make();
        Failures += QTest::qExec(Suite.get(), Argc, Argv);
    }
    return Failures == 0 ? 0 : 1;
}
