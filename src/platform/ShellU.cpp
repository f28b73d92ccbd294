// Desktop open and program start behind the core's shell services.
#include "platform/ShellU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

namespace {

// A scheme has two or more characters, so a drive letter such as "C:" is no scheme.
bool HasScheme(const QString& Text) {
    static const QRegularExpression Scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return Scheme.match(Text).hasMatch();
}

std::string LocalPath(const std::string& Path) {
    // Macros are expanded before the test for a leading slash, since a macro may itself yield an
    // absolute path. ProgramFolder is put in front as it stands, with no separator added.
    std::string Native = NativePath(ExpandPathMacros(Path));
    if (!Native.empty() && Native.front() != '/')
        Native = ProgramFolder + Native;
    return ResolvePath(Native);
}

} // namespace

QUrl DocumentUrl(const std::string& Path) {
    QString Text = QString::fromStdString(Path).trimmed();
    if (Text.isEmpty())
        return {};
    if (HasScheme(Text))
        return QUrl(Text);
    if (Text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + Text);
    std::string File = LocalPath(Text.toStdString());
    // A folder passes this test too, so a folder can be opened as well as a document.
    if (!QFileInfo::exists(QString::fromStdString(File)))
        return {};
    // fromLocalFile keeps characters such as "#" or "%" as part of the file name, where parsing
    // the text as an address would give them a meaning.
    return QUrl::fromLocalFile(QString::fromStdString(File));
}

std::string ProgramFile(const std::string& Path) {
    if (Path.empty())
        return {};
    std::string File = LocalPath(Path);
    return FileExists(File) ? File : std::string();
}

bool OpenWithDesktop(const std::string& Path) {
    QUrl Url = DocumentUrl(Path);
    return Url.isValid() && QDesktopServices::openUrl(Url);
}

TProgramStart StartProgram(const std::string& Path) {
    const std::string File = ProgramFile(Path);
    if (File.empty())
        return {false, std::strerror(ENOENT)};
    const QFileInfo Info(QString::fromStdString(File));
    // Folders usually carry the execute permission too, so that test alone would let them through.
    if (!Info.isFile() || !Info.isExecutable())
        return {false, std::strerror(EACCES)};
    QProcess Process;
    // The path is set as the program itself, not as a command line, so spaces in it split nothing.
    Process.setProgram(Info.absoluteFilePath());
    Process.setWorkingDirectory(Info.absolutePath());
    // The detached program runs on after Process is destroyed at the return. Success means it was
    // started, not that it ended well.
    if (Process.startDetached())
        return {true, {}};
    return {false, Process.errorString().toStdString()};
}
