// Starting and stopping the helper processes of the end-to-end test so none outlives it.
#include "ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

// Ties a child's life to its parent through the kernel and stops it by request, then by force.
// RunCommand uses both: it sets the tie before starting, and calls StopProcess on a timeout.
void DieWithHarness(QProcess& Process) {
    // Runs in the child between fork and exec, so it must be set before start().
    Process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void StopProcess(QProcess& Process, int GraceMs) {
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    if (!Process.waitForFinished(GraceMs)) {
        Process.kill();
        // Collects the killed child; with the default 2000 ms both waits together last at most
        // about 4 seconds.
        Process.waitForFinished(GraceMs);
    }
}

QString RunCommand(const QString& Program, const QStringList& Arguments, bool AllowFailure,
                   int TimeoutMs) {
    QProcess Process;
    DieWithHarness(Process);
    Process.start(Program, Arguments);
    const QString Shown = Program + ' ' + Arguments.join(' ');
    if (!Process.waitForStarted(TimeoutMs))
        throw std::runtime_error("cannot start: " + Shown.toStdString());
    if (!Process.waitForFinished(TimeoutMs)) {
        StopProcess(Process);
        throw std::runtime_error("timed out: " + Shown.toStdString());
    }
    // The exit code means something only after a normal exit, so a crash counts as failure by
    // itself.
    const bool Failed = Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0;
    if (Failed && !AllowFailure)
        throw std::runtime_error("failed: " + Shown.toStdString() + "\n" +
                                 Process.readAllStandardError().toStdString());
    return QString::fromLocal8Bit(Process.readAllStandardOutput());
}
