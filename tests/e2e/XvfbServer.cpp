// An X server of the test's own (Xvfb) on a display nobody else uses.
#include "XvfbServer.h"

#include "ChildProcess.h"

#include <stdexcept>

TXvfbServer::TXvfbServer(int Width, int Height) {
    DieWithHarness(FProcess);
    // -displayfd 1: Xvfb finds a free display and writes its number to our pipe once it
    // accepts clients, so there is no guessing and no waiting on a lock file.
    FProcess.start("Xvfb",
                   {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(Width).arg(Height),
                    "-nolisten", "tcp", "-noreset"});
    if (!FProcess.waitForStarted(10000))
        throw std::runtime_error("cannot start Xvfb (Debian package xvfb)");
    QByteArray Number;
    while (!Number.endsWith('\n')) {
        if (!FProcess.waitForReadyRead(20000)) {
            StopProcess(FProcess);
            throw std::runtime_error("Xvfb did not come up: " +
                                     FProcess.readAllStandardError().toStdString());
        }
        Number += FProcess.readAllStandardOutput();
    }
    FDisplay = ':' + QString::fromLatin1(Number.trimmed());
}

TXvfbServer::~TXvfbServer() {
    StopProcess(FProcess);
}
