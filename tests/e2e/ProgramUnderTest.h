// The program under test: its folder, a fresh home for it, and its running process.
#pragma once

#include "settings/SettingsTableU.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh home in a temporary folder: HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into
// it, so the program finds no settings of the machine's user and leaves none behind.
class TSandbox {
public:
    TSandbox();
    QString Root() const { return FDir.path(); }
    QString Home() const { return FDir.path() + "/home"; }
    QString ConfigHome() const { return Home() + "/.config"; }
    QProcessEnvironment Environment(const QString& Display) const;
    // Hands the whole sandbox to another user (the program may run as one).
    void GiveTo(unsigned Uid, unsigned Gid) const;

private:
    QTemporaryDir FDir;
};

// A copy of the built program folder, so the test can change its settings freely.
class TProgramCopy {
public:
    TProgramCopy(const QString& SourceFolder, const TSandbox& Sandbox);
    // With a trailing '/'.
    const QString& Folder() const { return FFolder; }
    QString Executable() const { return FFolder + "tintwick"; }
    // Writes a setting into settings.ini.
    void SetSetting(const TSetting& Row, const QString& Value) const;
    // Moves the blank pages ("blank_...") to the end of the copy's catalogue, for scenarios
    // that colour the areas of the first pictures' line art.
    void PutBlankPagesLast() const;
    // Halves every picture of the copy's catalogue (every other pixel, so the line art stays
    // pure black and white), for scenarios that colour at natural size in the window of a
    // 1024 x 768 screen: the book's pictures would show only their top left there.
    void HalvePictures() const;

private:
    QString FFolder;
};

// One run of the program; stopped (and killed if need be) when this object goes.
class TProgramRun {
public:
    // Command: the program and any wrapper in front of it (e.g. one that changes the user).
    TProgramRun(const QStringList& Command, const QProcessEnvironment& Environment,
                const QString& LogFile);
    ~TProgramRun();
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;

    qint64 Pid() const { return FProcess.processId(); }
    // True when the program ended by itself within TimeoutMs, with exit code 0.
    bool WaitForCleanExit(int TimeoutMs);
    // How it ended, or that it runs.
    QString ExitDescription() const;
    // What the program wrote to its standard output and error so far.
    QString Log() const;

private:
    QProcess FProcess;
    QString FLogFile;
};
