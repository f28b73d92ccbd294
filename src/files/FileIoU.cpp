// Paths written the Windows way, file names found without regard to case, safe whole-file
// writes, and the decoding of single-byte text from outside files.
#include "files/FileIoU.h"
#include "files/AsciiTextU.h"
#include "files/Utf8U.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool PathExists(const std::string& Path) {
    struct stat St;
    return ::stat(Path.c_str(), &St) == 0;
}

bool SameIgnoringCase(const std::string& A, const std::string& B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
        auto Lower = [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; };
        return Lower(X) == Lower(Y);
    });
}

std::string JoinPath(const std::string& Folder, const std::string& Name) {
    if (Folder.empty())
        return Name;
    if (Folder.back() == '/')
        return Folder + Name;
    return Folder + "/" + Name;
}

// The entry of Folder whose name equals Name ignoring case; the smallest such name if several.
std::string FindIgnoringCase(const std::string& Folder, const std::string& Name) {
    DIR* Dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
    if (!Dir)
        return {};
    std::string Found;
    while (const dirent* Entry = ::readdir(Dir)) {
        const std::string Candidate = Entry->d_name;
        if (SameIgnoringCase(Candidate, Name) && (Found.empty() || Candidate < Found))
            Found = Candidate;
    }
    ::closedir(Dir);
    return Found;
}

std::vector<std::string> SplitPath(const std::string& Path) {
    std::vector<std::string> Parts;
    std::size_t Start = 0;
    while (Start <= Path.size()) {
        std::size_t End = Path.find('/', Start);
        if (End == std::string::npos)
            End = Path.size();
        if (End > Start)
            Parts.push_back(Path.substr(Start, End - Start));
        Start = End + 1;
    }
    return Parts;
}

std::size_t LastSeparator(const std::string& Path) {
    return Path.find_last_of("/\\");
}

[[noreturn]] void ThrowFileError(const char* What, const std::string& FileName, int Error) {
    throw std::runtime_error(std::string(What) + " \"" + FileName + "\": " + std::strerror(Error));
}

mode_t NewFileMode(const std::string& Target) {
    struct stat St;
    if (::stat(Target.c_str(), &St) == 0)
        return St.st_mode & 07777; // a rewritten file keeps its permissions
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

// Windows-1252 code points of the bytes 0x80..0x9F; the five unassigned ones map to the C1
// control of the same value, as Windows itself does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

std::string NativePath(const std::string& Path) {
    std::string Result = Path;
    std::replace(Result.begin(), Result.end(), '\\', '/');
    return Result;
}

std::string ResolvePath(const std::string& Path) {
    const std::string Native = NativePath(Path);
    if (Native.empty() || PathExists(Native))
        return Native;
    const std::vector<std::string> Parts = SplitPath(Native);
    std::string Current = Native.front() == '/' ? "/" : "";
    for (std::size_t I = 0; I < Parts.size(); ++I) {
        const std::string& Part = Parts[I];
        std::string Exact = JoinPath(Current, Part);
        if (Part == "." || Part == ".." || PathExists(Exact)) {
            Current = Exact;
            continue;
        }
        const std::string Match = FindIgnoringCase(Current, Part);
        if (Match.empty()) {
            // Nothing matches from here on: the rest stays as written.
            for (std::size_t K = I; K < Parts.size(); ++K)
                Current = JoinPath(Current, Parts[K]);
            break;
        }
        Current = JoinPath(Current, Match);
    }
    if (Native.back() == '/' && (Current.empty() || Current.back() != '/'))
        Current += '/';
    return Current;
}

bool FileExists(const std::string& Path) {
    struct stat St;
    return !Path.empty() && ::stat(ResolvePath(Path).c_str(), &St) == 0 && S_ISREG(St.st_mode);
}

bool FolderExists(const std::string& Path) {
    struct stat St;
    return !Path.empty() && ::stat(ResolvePath(Path).c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

std::string ExtractFileDir(const std::string& Path) {
    const std::size_t Sep = LastSeparator(Path);
    if (Sep == std::string::npos)
        return {};
    return Sep == 0 ? Path.substr(0, 1) : Path.substr(0, Sep);
}

std::string ExtractFileName(const std::string& Path) {
    const std::size_t Sep = LastSeparator(Path);
    return Sep == std::string::npos ? Path : Path.substr(Sep + 1);
}

std::string ExtractFileExt(const std::string& Path) {
    const std::string Name = ExtractFileName(Path);
    const std::size_t Dot = Name.rfind('.');
    return Dot == std::string::npos ? std::string() : Name.substr(Dot);
}

std::string ChangeFileExt(const std::string& Path, const std::string& Ext) {
    const std::string OldExt = ExtractFileExt(Path);
    return Path.substr(0, Path.size() - OldExt.size()) + Ext;
}

std::string ExpandFileName(const std::string& Path) {
    if (Path.empty())
        return {};
    std::error_code Error;
    std::filesystem::path Absolute = std::filesystem::absolute(NativePath(Path), Error);
    if (Error)
        return NativePath(Path);
    return Absolute.lexically_normal().string();
}

void ForceDirectories(const std::string& Folder) {
    if (Folder.empty())
        return;
    const std::string Resolved = ResolvePath(Folder);
    std::error_code Error;
    std::filesystem::create_directories(Resolved, Error);
    if (Error || !FolderExists(Resolved))
        throw std::runtime_error("Cannot create folder \"" + Resolved +
                                 "\": " + (Error ? Error.message() : "not a folder"));
}

namespace {

TFileReadObserver& ReadObserver() {
    static TFileReadObserver Observer;
    return Observer;
}

} // namespace

void SetFileReadObserver(TFileReadObserver Observer) {
    ReadObserver() = std::move(Observer);
}

void NoteFileRead(const std::string& Path) {
    if (ReadObserver())
        ReadObserver()(Path);
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& FileName, std::size_t MaxBytes) {
    const std::string Resolved = ResolvePath(FileName);
    if (ReadObserver())
        ReadObserver()(Resolved);
    const int Fd = ::open(Resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        ThrowFileError("Cannot read file", Resolved, errno);
    // A file that says it is too large is refused before any of it is read.
    struct stat St;
    if (::fstat(Fd, &St) == 0 && S_ISREG(St.st_mode) && std::uint64_t(St.st_size) > MaxBytes) {
        ::close(Fd);
        throw std::runtime_error("File \"" + Resolved + "\" is too large");
    }
    std::vector<std::uint8_t> Bytes;
    // Taken at once for a file of known size, within the cap (a long catalogue is read at
    // every start).
    if (struct stat Info{}; ::fstat(Fd, &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_size > 0)
        Bytes.reserve(
            std::min(std::size_t(Info.st_size), std::min(MaxBytes, std::size_t(1) << 30)));
    std::array<std::uint8_t, 65536> Chunk;
    for (;;) {
        const ssize_t N = ::read(Fd, Chunk.data(), Chunk.size());
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0) {
            const int Error = errno;
            ::close(Fd);
            ThrowFileError("Cannot read file", Resolved, Error);
        }
        if (N == 0)
            break;
        if (std::size_t(N) > MaxBytes - Bytes.size()) {
            ::close(Fd);
            throw std::runtime_error("File \"" + Resolved + "\" is too large");
        }
        Bytes.insert(Bytes.end(), Chunk.data(), Chunk.data() + N);
    }
    ::close(Fd);
    return Bytes;
}

namespace {

// Our own temporaries are "." + the target's name + "." + six characters from mkstemp.
constexpr std::size_t TemporarySuffixLength = 7;

// Writes Data to a new temporary file beside Target and returns its name; throws on failure
// and then leaves no temporary behind.
// Only the owner may read or write: an existing file loses its group and others' bits.
mode_t PrivateFileMode(const std::string& Target) {
    struct stat St;
    if (::stat(Target.c_str(), &St) == 0)
        return St.st_mode & 07700;
    return 0600;
}

std::string WriteTemporary(const std::string& Target, const void* Data, std::size_t Size,
                           bool Private = false) {
    const std::string Folder = ExtractFileDir(Target);
    std::string Temp = JoinPath(Folder, "." + ExtractFileName(Target) + ".XXXXXX");
    const int Fd = ::mkstemp(Temp.data());
    if (Fd < 0)
        ThrowFileError("Cannot write file", Target, errno);

    int Error = 0;
    const auto* P = static_cast<const std::uint8_t*>(Data);
    for (std::size_t Done = 0; Done < Size && !Error;) {
        const ssize_t N = ::write(Fd, P + Done, Size - Done);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            Error = N < 0 ? errno : EIO;
        else
            Done += std::size_t(N);
    }
    if (!Error && ::fchmod(Fd, Private ? PrivateFileMode(Target) : NewFileMode(Target)) != 0)
        Error = errno;
    if (!Error && ::fsync(Fd) != 0)
        Error = errno;
    if (::close(Fd) != 0 && !Error)
        Error = errno;
    if (Error) {
        ::unlink(Temp.c_str());
        ThrowFileError("Cannot write file", Target, Error);
    }
    return Temp;
}

// Makes a completed rename durable; a failure here leaves the new file in place anyway.
void SyncFolderOf(const std::string& Target) {
    const std::string Folder = ExtractFileDir(Target);
    const int Dir = ::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (Dir >= 0) {
        ::fsync(Dir);
        ::close(Dir);
    }
}

bool IsUnsupported(int Error) {
    return Error == EINVAL || Error == ENOSYS || Error == ENOTSUP || Error == EPERM;
}

// Gives Temp the name Target unless Target exists: 0, EEXIST, or another error number. File
// systems without an exclusive rename get a hard link; those without links (FAT) get the
// name reserved by an exclusive create, which only our own rename then replaces.
int RenameWithoutReplacing(const std::string& Temp, const std::string& Target) {
    if (::renameat2(AT_FDCWD, Temp.c_str(), AT_FDCWD, Target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!IsUnsupported(errno))
        return errno;
    if (::link(Temp.c_str(), Target.c_str()) == 0) {
        ::unlink(Temp.c_str());
        return 0;
    }
    if (!IsUnsupported(errno))
        return errno;
    const int Reserved = ::open(Target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Reserved < 0)
        return errno;
    ::close(Reserved);
    if (::rename(Temp.c_str(), Target.c_str()) != 0) {
        const int Error = errno;
        ::unlink(Target.c_str());
        return Error;
    }
    return 0;
}

} // namespace

void WriteFileAtomic(const std::string& FileName, const void* Data, std::size_t Size,
                     TFileAccess Access) {
    // A file that exists under another letter case is the one rewritten.
    const std::string Target = ResolvePath(FileName);
    const std::string Temp = WriteTemporary(Target, Data, Size, Access == TFileAccess::Private);
    if (::rename(Temp.c_str(), Target.c_str()) != 0) {
        const int Error = errno;
        ::unlink(Temp.c_str());
        ThrowFileError("Cannot write file", Target, Error);
    }
    SyncFolderOf(Target);
}

bool WriteNewFileAtomic(const std::string& FileName, const void* Data, std::size_t Size) {
    // Taken under another letter case counts as taken: on Windows it is the same file.
    if (FileExists(FileName))
        return false;
    const std::string Target = NativePath(FileName);
    const std::string Temp = WriteTemporary(Target, Data, Size);
    const int Error = RenameWithoutReplacing(Temp, Target);
    if (Error != 0) {
        ::unlink(Temp.c_str());
        if (Error == EEXIST)
            return false;
        ThrowFileError("Cannot write file", Target, Error);
    }
    SyncFolderOf(Target);
    return true;
}

bool MoveWithoutReplacing(const std::string& From, const std::string& To) {
    if (FileExists(To))
        return false;
    const int Error = RenameWithoutReplacing(ResolvePath(From), NativePath(To));
    if (Error == EEXIST)
        return false;
    if (Error != 0)
        ThrowFileError("Cannot rename file", From, Error);
    return true;
}

std::string WriteNumberedFile(const std::string& Stem, const std::string& Ext, const void* Data,
                              std::size_t Size) {
    for (int Number = 1;; ++Number) {
        const std::string Path = NumberedFileName(Stem, Number, Ext);
        if (WriteNewFileAtomic(Path, Data, Size))
            return Path;
    }
}

std::string NumberedFileName(const std::string& Stem, int Number, const std::string& Ext) {
    char Digits[16];
    std::snprintf(Digits, sizeof Digits, "%.3d", Number);
    return Stem + "." + Digits + Ext;
}

bool IsStaleTemporary(const std::string& Name) {
    if (Name.size() < 2 + TemporarySuffixLength || Name.front() != '.')
        return false;
    const std::size_t Dot = Name.size() - TemporarySuffixLength;
    if (Name[Dot] != '.')
        return false;
    return std::all_of(Name.begin() + std::ptrdiff_t(Dot) + 1, Name.end(), [](char C) {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9');
    });
}

namespace {

// Removes Resolved's stale temporaries of Exts; with Subfolders, gathers the folders in it
// (not the links to folders: a link may lead anywhere, even back up).
void ClearTemporariesIn(const std::string& Resolved, const std::vector<std::string>& Exts,
                        std::vector<std::string>* Subfolders) {
    DIR* Dir = ::opendir(Resolved.empty() ? "." : Resolved.c_str());
    if (!Dir)
        return;
    std::vector<std::string> Stale;
    while (const dirent* Entry = ::readdir(Dir)) {
        const std::string Name = Entry->d_name;
        if (Subfolders && Name != "." && Name != "..") {
            struct stat St;
            const std::string Path = JoinPath(Resolved, Name);
            if (Entry->d_type == DT_DIR ||
                (Entry->d_type == DT_UNKNOWN && ::lstat(Path.c_str(), &St) == 0 &&
                 S_ISDIR(St.st_mode))) {
                Subfolders->push_back(Path);
                continue;
            }
        }
        if (!IsStaleTemporary(Name))
            continue;
        const std::string Target =
            LowerAscii(Name.substr(1, Name.size() - 1 - TemporarySuffixLength));
        if (std::any_of(Exts.begin(), Exts.end(), [&](const std::string& Ext) {
                return Ext.starts_with('.') ? Target.ends_with(Ext) : Target == Ext;
            }))
            Stale.push_back(JoinPath(Resolved, Name));
    }
    ::closedir(Dir);
    // A write takes seconds; a younger temporary may belong to another copy writing now.
    const std::time_t Cutoff = std::time(nullptr) - StaleTemporaryAge;
    for (const std::string& Path : Stale) {
        struct stat St;
        if (::lstat(Path.c_str(), &St) == 0 && S_ISREG(St.st_mode) && St.st_mtime < Cutoff)
            ::unlink(Path.c_str());
    }
}

} // namespace

void RemoveStaleTemporaries(const std::string& Folder, const std::vector<std::string>& Exts) {
    ClearTemporariesIn(ResolvePath(Folder), Exts, nullptr);
}

void RemoveStaleTemporariesBelow(const std::string& Folder, const std::vector<std::string>& Exts) {
    const std::string Top = ResolvePath(Folder);
    if (Top.empty()) { // the working folder: not a folder of ours to walk
        ClearTemporariesIn(Top, Exts, nullptr);
        return;
    }
    // Bounded by depth and count, so a save folder set to a large tree (a home folder) costs
    // a moment at start, not a walk of the whole disk. Kept colourings sit a folder or two
    // below the save folder.
    struct TPending {
        std::string Path;
        int Depth;
    };
    std::vector<TPending> Pending{{Top, 0}};
    std::vector<std::string> Below;
    int Visited = 0;
    while (!Pending.empty() && Visited++ < StaleTemporaryFolderLimit) {
        const TPending Next = std::move(Pending.back());
        Pending.pop_back();
        Below.clear();
        const bool Deeper = Next.Depth < StaleTemporaryDepthLimit;
        ClearTemporariesIn(Next.Path, Exts, Deeper ? &Below : nullptr);
        for (std::string& Path : Below)
            Pending.push_back({std::move(Path), Next.Depth + 1});
    }
}

std::string DecodeText(const std::string& Bytes) {
    if (IsValidUtf8(Bytes))
        return Bytes;
    std::string Out;
    Out.reserve(Bytes.size() * 2);
    for (unsigned char C : Bytes) {
        if (C < 0x80)
            Out += char(C);
        else if (C < 0xA0)
            AppendUtf8(Out, kCp1252High[C - 0x80]);
        else
            AppendUtf8(Out, C);
    }
    return Out;
}
