// Interim definitions of helpers other units provide, so these tests link before those units
// land; weak, so the real ones win. Removed once they are on main.
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "painting/PaintCommonU.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

// Resolves paths regardless of slash style and letter case, reads and writes whole files, expands
// folder macros, and formats and shows messages. The file and folder checks go through
// ResolvePath, which first turns backslashes into slashes. A failure for the user runs from
// AbortWithFormat through FormatText and AbortWithText to ShowWarning, and then ESilentAbort is
// thrown. The folder variables and the warning hook are the shared state, to be set before the
// functions that read them are called.
#define WEAK __attribute__((weak))

namespace fs = std::filesystem;

WEAK std::string ProgramFolder;
WEAK std::string MyPicturesFolder;
WEAK std::string MyDocumentsFolder;
WEAK TMessageLookupHook MessageLookupHook;

namespace {
// A local static is built on first use, so the hook can be set even while other globals are still
// being initialised.
TWarningHook& Hook() {
    static TWarningHook H;
    return H;
}
// The cast matters: passing tolower a negative char is undefined behaviour.
std::string Lower(std::string S) {
    for (char& C : S)
        C = char(std::tolower((unsigned char)C));
    return S;
}
} // namespace

WEAK std::string NativePath(const std::string& Path) {
    std::string S = Path;
    for (char& C : S)
        if (C == '\\')
            C = '/';
    return S;
}

// Walks the path part by part and swaps each missing part for an entry that differs only in letter
// case: /data/Saved/Cat.TWK becomes /data/saved/cat.twk if that is on disk. A part without a match
// stays as given, so the path of a file yet to be made still comes out.
WEAK std::string ResolvePath(const std::string& Path) {
    std::string P = NativePath(Path);
    std::error_code E;
    if (P.empty() || fs::exists(P, E))
        return P;
    // An empty Out stands for the current folder, hence the "." below.
    fs::path In(P), Out = In.is_absolute() ? fs::path("/") : fs::path();
    for (const fs::path& Part : In.relative_path()) {
        fs::path Next = Out / Part;
        // The folder is searched only when the exact name is missing, so an exact match wins over
        // one in another case.
        if (!fs::exists(Next, E) && fs::is_directory(Out.empty() ? "." : Out, E)) {
            for (auto& Entry : fs::directory_iterator(Out.empty() ? "." : Out, E))
                if (Lower(Entry.path().filename().string()) == Lower(Part.string())) {
                    // Joins the bare entry name to Out, because the entry's own path would add
                    // "./" to a relative result.
                    Next = Out / Entry.path().filename();
                    break;
                }
        }
        Out = Next;
    }
    std::string R = Out.string();
    // Keeps a trailing slash, so that a file name can still be appended directly.
    if (!P.empty() && P.back() == '/' && (R.empty() || R.back() != '/'))
        R += '/';
    return R;
}

WEAK bool FileExists(const std::string& Path) {
    // With an error_code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code E;
    return fs::is_regular_file(ResolvePath(Path), E);
}
WEAK bool FolderExists(const std::string& Path) {
    std::error_code E;
    return fs::is_directory(ResolvePath(Path), E);
}
WEAK std::string ExtractFileDir(const std::string& Path) {
    auto P = Path.rfind('/');
    return P == std::string::npos ? std::string() : Path.substr(0, P);
}
WEAK std::string ExtractFileName(const std::string& Path) {
    auto P = Path.rfind('/');
    return P == std::string::npos ? Path : Path.substr(P + 1);
}
WEAK std::string ChangeFileExt(const std::string& Path, const std::string& Ext) {
    auto Slash = Path.rfind('/');
    auto Dot = Path.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/c" with ".ini" gives "a.b/c.ini", not
    // "a.ini".
    if (Dot != std::string::npos && (Slash == std::string::npos || Dot > Slash))
        return Path.substr(0, Dot) + Ext;
    return Path + Ext;
}
WEAK void ForceDirectories(const std::string& Folder) {
    std::error_code E;
    fs::create_directories(Folder, E);
    if (E)
        throw std::runtime_error("Cannot create folder " + Folder);
}
WEAK std::vector<std::uint8_t> ReadWholeFile(const std::string& FileName) {
    std::ifstream F(FileName, std::ios::binary);
    if (!F)
        throw std::runtime_error("Cannot read " + FileName);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(F), {});
}
WEAK void WriteFileAtomic(const std::string& FileName, const void* Data, std::size_t Size) {
    // The temporary file sits beside the target, because rename replaces a file in one step only
    // within one file system.
    std::string Tmp = FileName + ".tmp";
    std::FILE* F = std::fopen(Tmp.c_str(), "wb");
    if (!F)
        throw std::runtime_error("Cannot write " + FileName);
    bool Ok = std::fwrite(Data, 1, Size, F) == Size;
    // fclose comes first so the file is closed even after a short write. Its result counts because
    // buffered bytes may fail only then.
    Ok = std::fclose(F) == 0 && Ok;
    // The rename is tried only after a complete write, so on failure the old file is still in
    // place.
    if (!Ok || std::rename(Tmp.c_str(), FileName.c_str()) != 0) {
        std::remove(Tmp.c_str());
        throw std::runtime_error("Cannot write " + FileName);
    }
}
WEAK std::string DecodeText(const std::string& Bytes) {
    return Bytes;
}

WEAK std::string ExeFileName() {
    return fs::read_symlink("/proc/self/exe").string();
}
WEAK void SetWarningHook(TWarningHook H) {
    Hook() = std::move(H);
}
WEAK void ShowWarning(const std::string& Text) {
    // Without a hook the text is dropped.
    if (Hook())
        Hook()(Text);
}
// The stored type decides the output, not the letter, so %s with the number 5 gives "5". A percent
// sign before any other character is copied as it is.
WEAK std::string FormatText(const std::string& Format, const TFormatArgs& Args) {
    std::string R;
    std::size_t A = 0;
    for (std::size_t I = 0; I < Format.size(); ++I) {
        if (Format[I] == '%' && I + 1 < Format.size() &&
            (Format[I + 1] == 's' || Format[I + 1] == 'd')) {
            if (A < Args.size()) {
                if (auto* S = std::get_if<std::string>(&Args[A]))
                    R += *S;
                else
                    R += std::to_string(std::get<std::int64_t>(Args[A]));
            }
            // Counts on even when the arguments have run out: "%s and %s" with only "a" gives "a
            // and ".
            ++A;
            ++I;
        } else {
            R += Format[I];
        }
    }
    return R;
}
WEAK void AbortWithText(const std::string& Text) {
    // Shown before the throw, since the exception is given no text.
    ShowWarning(Text);
    throw ESilentAbort();
}
WEAK void AbortWithFormat(const std::string& Format, const TFormatArgs& Args) {
    AbortWithText(FormatText(Format, Args));
}
WEAK void RequireFile(const std::string& FileName) {
    if (!FileExists(FileName))
        AbortWithFormat("File not found \"%s\"", {FileName});
}
WEAK std::string ExpandPathMacros(const std::string& Path) {
    std::string R = Path;
    auto Rep = [&](const std::string& M, std::string V) {
        // The search runs on a lowered copy, which has the same length byte for byte, so P is also
        // the right place in R.
        for (std::size_t P; (P = Lower(R).find(Lower(M))) != std::string::npos;)
            R.replace(P, M.size(), V);
    };
    std::string Prog = ProgramFolder;
    // The text after the macro brings its own slash: with "/opt/t/", "[ProgramFolder]/x" becomes
    // "/opt/t/x" without a doubled one.
    if (!Prog.empty() && Prog.back() == '/')
        Prog.pop_back();
    Rep("[ProgramFolder]", Prog);
    Rep("[MyPicturesFolder]", MyPicturesFolder);
    Rep("[MyDocumentsFolder]", MyDocumentsFolder);
    return R;
}
WEAK int RoundDiv(int A, int B) {
    // Adding half the divisor rounds to nearest for A from 0 and B above 0: 7 / 3 gives 8 / 3 = 2,
    // and 5 / 2 gives 6 / 2 = 3.
    return (A + B / 2) / B;
}
WEAK TColor ResolveColor(TColor C) {
    return (C & 0x80000000u) ? 0xC0C0C0 : C;
}
