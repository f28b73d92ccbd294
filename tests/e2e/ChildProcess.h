// Starting and stopping the helper processes of the end-to-end test so none outlives it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Makes Process die with the harness, however the harness ends (a crash, a timeout kill).
void DieWithHarness(QProcess& Process);

// Asks Process to end, then kills it when it does not within GraceMs; waits for it.
void StopProcess(QProcess& Process, int GraceMs = 2000);

// Runs a short command to its end; throws std::runtime_error when it cannot start, times out
// or (unless AllowFailure) exits with an error. Gives its standard output.
QString RunCommand(const QString& Program, const QStringList& Arguments, bool AllowFailure = false,
                   int TimeoutMs = 20000);
