// Opening documents and starting programs. The default platform starts the desktop's opener
// or the program directly (never through a shell command line); the Qt platform has its own.
#include "files/AppUtilsU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts Argv detached from this process (so no zombie is left behind). Returns 0 when the
// program was started, else the errno of the failed start.
int SpawnDetached(const std::vector<std::string>& Argv, bool SearchPath) {
    std::vector<char*> Args;
    for (const std::string& Arg : Argv)
        Args.push_back(const_cast<char*>(Arg.c_str()));
    Args.push_back(nullptr);

    int Report[2];
    if (::pipe2(Report, O_CLOEXEC) != 0)
        return errno;
    const pid_t Child = ::fork();
    if (Child < 0) {
        const int Error = errno;
        ::close(Report[0]);
        ::close(Report[1]);
        return Error;
    }
    if (Child == 0) {
        // The middle child starts the program and leaves at once; the program is then
        // adopted by init.
        ::setsid();
        if (::fork() == 0) {
            if (SearchPath)
                ::execvp(Args[0], Args.data());
            else
                ::execv(Args[0], Args.data());
            const int Error = errno;
            [[maybe_unused]] ssize_t Ignored = ::write(Report[1], &Error, sizeof Error);
        }
        ::_exit(0);
    }
    ::close(Report[1]);
    int Status = 0;
    while (::waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    int Error = 0;
    ssize_t N;
    while ((N = ::read(Report[0], &Error, sizeof Error)) < 0 && errno == EINTR) {
    }
    ::close(Report[0]);
    return N == ssize_t(sizeof Error) ? Error : 0;
}

// "http:", "mailto:", "file:"... but not a drive letter.
bool HasScheme(const std::string& Path) {
    const std::size_t Colon = Path.find(':');
    if (Colon == std::string::npos || Colon < 2)
        return false;
    for (std::size_t I = 0; I < Colon; ++I) {
        const char C = Path[I];
        const bool Letter = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
        const bool Other = (C >= '0' && C <= '9') || C == '+' || C == '-' || C == '.';
        if (!(Letter || (I > 0 && Other)))
            return false;
    }
    return true;
}

// "www.example.org" is a web address written the short way.
bool IsShortWebAddress(const std::string& Path) {
    static const std::string Prefix = "www.";
    if (Path.size() <= Prefix.size())
        return false;
    for (std::size_t I = 0; I < Prefix.size(); ++I)
        if (LowerAscii(Path[I]) != Prefix[I])
            return false;
    return true;
}

// Local names are relative to the program folder and may be written the Windows way.
std::string LocalPath(const std::string& Path) {
    std::string Native = NativePath(ExpandPathMacros(Path));
    if (Native.empty() || Native.front() != '/')
        Native = ProgramFolder + Native;
    return ResolvePath(Native);
}

} // namespace

bool TPlatformServices::Open(const std::string& PathOrAddress) {
    return SpawnDetached({"xdg-open", PathOrAddress}, true) == 0;
}

TProgramStart TPlatformServices::Run(const std::string& Path) {
    struct stat St;
    if (::stat(Path.c_str(), &St) != 0)
        return {false, std::strerror(errno)};
    if (!S_ISREG(St.st_mode) || ::access(Path.c_str(), X_OK) != 0)
        return {false, std::strerror(EACCES)};
    const int Error = SpawnDetached({Path}, false);
    return {Error == 0, Error == 0 ? "" : std::strerror(Error)};
}

bool OpenDocument(const std::string& Path) {
    if (Path.empty())
        return false;
    if (HasScheme(Path))
        return Platform().Open(Path);
    if (IsShortWebAddress(Path))
        return Platform().Open("http://" + Path);
    return Platform().Open(LocalPath(Path));
}

std::string LocalDocumentPath(const std::string& Path) {
    if (Path.empty() || HasScheme(Path) || IsShortWebAddress(Path))
        return {};
    return LocalPath(Path);
}

TProgramStart RunProgram(const std::string& Path) {
    if (Path.empty())
        return {false, std::strerror(ENOENT)};
    return Platform().Run(LocalPath(Path));
}
