// The program under test: its folder, a fresh home for it, and its running process.
#include "ProgramUnderTest.h"

#include "ChildProcess.h"
#include "files/IniFileU.h"
#include "files/VxGraphicU.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

// Builds the surroundings for a run under one temporary folder and controls the process in it. The
// sandbox creates home and run folders, the program copy goes into prog beside them, and settings,
// catalogue and pictures are changed there before a run starts. A run takes its command and
// environment from the caller and sends all output to a log file. Setup steps that fail here throw
// runtime_error, while a bad end of the program is reported through return values. The run folder
// is open to its owner only, as XDG_RUNTIME_DIR requires.
TSandbox::TSandbox() {
    if (!FDir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    QDir(Root()).mkpath("home/.config");
    QDir(Root()).mkpath("run");
    QFile::setPermissions(Root() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment TSandbox::Environment(const QString& Display) const {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // These would carry the user's session into the test: folders outside the sandbox, or a scale
    // that shifts every pixel. LC_ALL, LC_MESSAGES and LANGUAGE must go because they take
    // precedence over LANG, set below.
    for (const char* Name :
         {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR", "XDG_DOCUMENTS_DIR",
          "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "SESSION_MANAGER",
          "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        Environment.remove(Name);
    // The program follows the desktop's language: the scenarios expect the English one.
    Environment.insert("LANG", "C.UTF-8");
    Environment.insert("HOME", Home());
    Environment.insert("XDG_CONFIG_HOME", ConfigHome());
    Environment.insert("XDG_RUNTIME_DIR", Root() + "/run");
    Environment.insert("DISPLAY", Display);
    Environment.insert("QT_QPA_PLATFORM", "xcb");
    return Environment;
}

// Covers only what exists at the time of the call, so the program has to be copied in beforehand.
void TSandbox::GiveTo(unsigned Uid, unsigned Gid) const {
    namespace fs = std::filesystem;
    const fs::path Top = Root().toStdString();
    // The recursive walk below does not list the top folder itself.
    if (::chown(Top.c_str(), Uid, Gid) != 0)
        throw std::runtime_error("cannot hand the sandbox over");
    for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Top))
        if (::lchown(Entry.path().c_str(), Uid, Gid) != 0)
            throw std::runtime_error("cannot hand the sandbox over");
}

// The copy lives inside the sandbox's temporary folder, so the sandbox must outlast it.
TProgramCopy::TProgramCopy(const QString& SourceFolder, const TSandbox& Sandbox)
    : FFolder(Sandbox.Root() + "/prog/") {
    namespace fs = std::filesystem;
    fs::copy(SourceFolder.toStdString(), FFolder.toStdString(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    if (!QFile::exists(Executable()))
        throw std::runtime_error("no program in " + SourceFolder.toStdString());
}

void TProgramCopy::SetSetting(const TSetting& Row, const QString& Value) const {
    TIniFile((FFolder + "settings.ini").toStdString())
        .WriteString(Row.Section, Row.Key, Value.toStdString());
}

// Two passes over the same list keep the order within each group: blank_a, cat, blank_b, dog
// becomes cat, dog, blank_a, blank_b.
void TProgramCopy::PutBlankPagesLast() const {
    TIniFile Catalog((FFolder + "catalog.ini").toStdString());
    const std::vector<std::string> Shipped = Catalog.ReadSection("Catalog");
    std::vector<std::string> Names;
    std::ranges::copy_if(Shipped, std::back_inserter(Names),
                         [](const std::string& Name) { return !Name.starts_with("blank_"); });
    std::ranges::copy_if(Shipped, std::back_inserter(Names),
                         [](const std::string& Name) { return Name.starts_with("blank_"); });
    Catalog.WriteSectionKeys("Catalog", Names);
}

// Overwrites the files in place, so a second call halves them again.
void TProgramCopy::HalvePictures() const {
    const TIniFile Catalog((FFolder + "catalog.ini").toStdString());
    for (const std::string& Name : Catalog.ReadSection("Catalog")) {
        const std::string File = (FFolder + "pictures/").toStdString() + Name;
        TVxGraphic Picture;
        Picture.LoadFromFile(File);
        const TBitmap& Whole = Picture.Image().Pixels;
        // Integer division drops an odd last row or column: 641 x 481 becomes 320 x 240, and the
        // largest source index, 2 * 319, stays in range.
        TBitmap Half(Whole.Width() / 2, Whole.Height() / 2);
        for (int Y = 0; Y < Half.Height(); ++Y)
            for (int X = 0; X < Half.Width(); ++X)
                Half.SetPixel(X, Y, Whole.Pixel(2 * X, 2 * Y));
        SaveVxGraphic(File, Picture.Title(), Picture.Author(), Picture.Description(), Half);
    }
}

TProgramRun::TProgramRun(const QStringList& Command, const QProcessEnvironment& Environment,
                         const QString& LogFile)
    : FLogFile(LogFile) {
    // This and the settings below must come before start; a process already running would not take
    // on the new environment or output file.
    DieWithHarness(FProcess);
    FProcess.setProcessEnvironment(Environment);
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of earlier runs that used the same file, so Log returns theirs as
    // well.
    FProcess.setStandardOutputFile(LogFile, QIODevice::Append);
    // Command needs at least one entry. With a wrapper in front, it is the wrapper whose start and
    // exit code are seen.
    FProcess.start(Command.front(), Command.mid(1));
    if (!FProcess.waitForStarted(10000))
        throw std::runtime_error("cannot start " + Command.join(' ').toStdString());
}

TProgramRun::~TProgramRun() {
    StopProcess(FProcess);
}

bool TProgramRun::WaitForCleanExit(int TimeoutMs) {
    // The state is asked first because waitForFinished also returns false for a process that has
    // already ended.
    if (FProcess.state() != QProcess::NotRunning && !FProcess.waitForFinished(TimeoutMs))
        return false;
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
}

QString TProgramRun::ExitDescription() const {
    if (FProcess.state() != QProcess::NotRunning)
        return "still running";
    if (FProcess.exitStatus() == QProcess::CrashExit)
        return "crashed";
    return QString("exit code %1").arg(FProcess.exitCode());
}

QString TProgramRun::Log() const {
    QFile File(FLogFile);
    // A log that cannot be opened reads as empty.
    return File.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(File.readAll()) : QString();
}
