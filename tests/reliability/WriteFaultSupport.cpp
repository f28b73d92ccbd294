// The fault maker: forks, builds the fault for real in the child, runs the writer there and
// sends back one line: P (passed), F (failed) or S (skipped), then the message.
#include "WriteFaultSupport.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What stands in the file's place before the write; long enough to need more than the
// file size limit.
const std::string OldContent =
    "[Old]\nkept=as it was\n\n[Catalog]\nold.twk=\n; " + std::string(64, '#') + "\n";
constexpr rlim_t FileSizeLimit = 16;
constexpr uid_t NobodyId = 65534;

// Thrown when the machine does not let the fault be built. It does not derive from std::exception,
// so RunInChild can report it as skipped rather than failed.
struct TSkip {
    std::string Why;
};

std::string ErrorText(const char* What) {
    return std::string(What) + ": " + std::strerror(errno);
}

// Flushes before checking, so that buffered text which cannot be stored is noticed here and not
// mistaken for an effect of the fault.
void WriteText(const std::string& Path, const std::string& Text) {
    std::ofstream Out(Path, std::ios::binary);
    Out << Text;
    if (!Out.flush())
        throw std::runtime_error("cannot prepare " + Path);
}

// A file that cannot be opened reads as empty, which differs from OldContent, so a deleted file
// counts as changed.
std::string ReadText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// The text goes out in one write because the kernel takes an id map only as a whole; a short write
// counts as failure.
void WriteProcFile(const std::string& Path, const std::string& Text) {
    const int Fd = ::open(Path.c_str(), O_WRONLY);
    const bool Written = Fd >= 0 && ::write(Fd, Text.data(), Text.size()) == ssize_t(Text.size());
    if (Fd >= 0)
        ::close(Fd);
    if (!Written)
        throw TSkip{ErrorText(Path.c_str())};
}

// A private mount namespace: as root directly, otherwise inside a user namespace of our own.
void EnterPrivateMounts() {
    // Root may still be refused, as in a container, and then goes on to try the user namespace.
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0)
        return;
    // Read before unshare: inside the new user namespace the ids are unmapped until the maps are
    // written.
    const uid_t Uid = ::geteuid();
    const gid_t Gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        throw TSkip{ErrorText("no private mount namespace")};
    // An unprivileged process may write gid_map only after setgroups has been denied.
    WriteProcFile("/proc/self/setgroups", "deny");
    // With user id 1000 the line is "0 1000 1": one id, 0 inside, standing for 1000 outside. Being
    // root inside is what permits the mount.
    WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(Uid) + " 1");
    WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(Gid) + " 1");
}

// A 64 KiB file system on Folder, then filled until it refuses another byte.
void MountFullFileSystem(const std::string& Folder) {
    EnterPrivateMounts();
    // Mounts are made private first, so that the tmpfs does not spread to the parent's view. It
    // disappears with the child's namespace, so nothing unmounts it.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", Folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0)
        throw TSkip{ErrorText("cannot mount a tiny file system")};
}

void FillFileSystem(const std::string& Folder) {
    const int Fd = ::open((Folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    if (Fd < 0)
        throw std::runtime_error(ErrorText("cannot make the filler"));
    const std::array<char, 4096> Block{};
    // At most 64 KiB / 4096 = 16 blocks fit, less what OldContent takes. A partly written block
    // continues the loop; the next write then fails.
    while (::write(Fd, Block.data(), Block.size()) > 0) {
    }
    // Saved at once, since close may overwrite errno.
    const int Error = errno;
    ::close(Fd);
    if (Error != ENOSPC)
        throw std::runtime_error("filling the file system ended with " +
                                 std::string(std::strerror(Error)));
}

// The user id goes last: without root the process could no longer change its groups. There is no
// way back, so this belongs in the child only.
void DropPrivileges() {
    if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
        throw TSkip{ErrorText("running as root and cannot drop privileges")};
}

// Where the fault is and which existing file must survive it.
struct TScene {
    std::string Target;                // the path the writer is given
    std::string Kept;                  // the file that must keep OldContent
    std::string Watched;               // the folder that must hold nothing new afterwards
    std::vector<std::string> Expected; // its entries after the write
};

TScene SetUp(const TWriteCase& Case, TWriteFault Fault, const std::string& Scratch) {
    const std::string Folder = Scratch + Case.Folder;
    TScene Scene{
        Folder + "/" + Case.FileName, Folder + "/" + Case.FileName, Folder, {Case.FileName}};
    switch (Fault) {
    case TWriteFault::FolderIsAFile:
        WriteText(Folder, OldContent);
        // Here the watched folder is Scratch itself, which therefore must hold nothing but
        // Case.Folder.
        return TScene{Scene.Target, Folder, Scratch, {Case.Folder}};
    case TWriteFault::TargetIsAFolder:
        fs::create_directories(Scene.Target);
        WriteText(Scene.Target + "/keep", OldContent);
        // The file inside keeps the target folder from being empty, so a plain remove cannot clear
        // it out of the way.
        Scene.Kept = Scene.Target + "/keep";
        return Scene;
    case TWriteFault::FullFileSystem:
        fs::create_directories(Folder);
        // Mounted before the old file is written, because a mount hides what the folder held;
        // filled last, so that the old file still fits.
        MountFullFileSystem(Folder);
        WriteText(Scene.Kept, OldContent);
        FillFileSystem(Folder);
        Scene.Expected.push_back("filler");
        return Scene;
    case TWriteFault::ReadOnlyFolder:
        fs::create_directories(Folder);
        WriteText(Scene.Kept, OldContent);
        ::chmod(Folder.c_str(), 0555);
        // The chmod comes first because the new user would not own the folder. Mode 0555 still
        // allows the listing and reading done after the write.
        if (::geteuid() == 0)
            DropPrivileges(); // root writes anywhere: the folder is read-only for a user
        return Scene;
    case TWriteFault::FileSizeLimit: {
        fs::create_directories(Folder);
        WriteText(Scene.Kept, OldContent);
        std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead
        rlimit Limit{};
        ::getrlimit(RLIMIT_FSIZE, &Limit);
        // Only the soft limit is lowered, after OldContent is stored. A 100-byte file would stop
        // at 16 bytes; the result line is unaffected, as the limit does not apply to pipes.
        Limit.rlim_cur = FileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &Limit);
        return Scene;
    }
    }
    return Scene;
}

// Sorted because directory iteration has no fixed order; RunInChild sorts the expected names as
// well.
std::vector<std::string> Entries(const std::string& Folder) {
    std::vector<std::string> Names;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

// The child's whole task; returns the line for the parent.
std::string RunInChild(const TWriteCase& Case, TWriteFault Fault, const std::string& Scratch) {
    try {
        TScene Scene = SetUp(Case, Fault, Scratch);
        std::string Error;
        // The inner try catches the failure the test hopes for; the outer handlers deal with
        // trouble in building the fault.
        try {
            Case.Write(Scene.Target);
        } catch (const std::exception& E) {
            Error = E.what();
        }
        // An empty text stands for "nothing was thrown", so an exception without a message also
        // ends up here.
        if (Error.empty())
            return "Fthe write failed but reported success";
        if (ReadText(Scene.Kept) != OldContent)
            return "Fthe existing file changed: " + Error;
        std::sort(Scene.Expected.begin(), Scene.Expected.end());
        if (Entries(Scene.Watched) != Scene.Expected)
            return "Fa temporary file was left behind: " + Error;
        return "P" + Error;
    } catch (const TSkip& Skip) {
        return "S" + Skip.Why;
    } catch (const std::exception& E) {
        return std::string("Fthe test could not set up the fault: ") + E.what();
    }
}

} // namespace

std::string FaultName(TWriteFault Fault) {
    switch (Fault) {
    case TWriteFault::ReadOnlyFolder:
        return "ReadOnlyFolder";
    case TWriteFault::FileSizeLimit:
        return "FileSizeLimit";
    case TWriteFault::FullFileSystem:
        return "FullFileSystem";
    case TWriteFault::FolderIsAFile:
        return "FolderIsAFile";
    case TWriteFault::TargetIsAFolder:
        return "TargetIsAFolder";
    }
    return "Unknown";
}

// Forks because the dropped ids, file size limit, ignored signal and mounts would otherwise stay
// with the test process. The outcome comes back through the pipe.
TFaultOutcome RunWriteUnderFault(const TWriteCase& Case, TWriteFault Fault,
                                 const std::string& ScratchFolder) {
    int Pipe[2];
    if (::pipe(Pipe) != 0)
        return {TFaultOutcome::Failed, ErrorText("pipe")};
    const pid_t Child = ::fork();
    if (Child < 0)
        return {TFaultOutcome::Failed, ErrorText("fork")};
    if (Child == 0) {
        ::close(Pipe[0]);
        const std::string Line = RunInChild(Case, Fault, ScratchFolder);
        (void)!::write(Pipe[1], Line.data(), Line.size());
        ::_exit(0); // no test framework teardown in the child
    }
    ::close(Pipe[1]);
    std::string Line;
    std::array<char, 512> Buffer;
    // Reads to the end before waiting: a child blocked on a full pipe would never exit. The end is
    // seen only because the parent has closed its own writing side.
    for (ssize_t N; (N = ::read(Pipe[0], Buffer.data(), Buffer.size())) > 0;)
        Line.append(Buffer.data(), std::size_t(N));
    ::close(Pipe[0]);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    // A child killed by a signal sends no line. That includes a writer throwing something not
    // derived from std::exception, which nothing in RunInChild catches.
    if (!WIFEXITED(Status) || Line.empty())
        return {TFaultOutcome::Failed,
                "the writer crashed (status " + std::to_string(Status) + ")"};
    // Any letter other than P or S counts as failed. Line[0] exists because the empty line was
    // dealt with above.
    const TFaultOutcome::TKind Kind = Line[0] == 'P'   ? TFaultOutcome::Passed
                                      : Line[0] == 'S' ? TFaultOutcome::Skipped
                                                       : TFaultOutcome::Failed;
    return {Kind, Line.substr(1)};
}
