// The settings-file reader and writer: lines classified once, looked up without regard to
// case, a file parsed once and reused until it changes, rewritten atomically for every write.
#include "files/IniFileU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace {

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

std::string_view Trim(std::string_view S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}

bool SameText(std::string_view A, std::string_view B) {
    return SameTextAscii(A, B);
}

// At most IniMaxValueChars UTF-8 characters; a character is never split.
std::string CutToMaxChars(std::string_view S) {
    std::size_t Chars = 0;
    for (std::size_t I = 0; I < S.size(); ++I) {
        // Later bytes of a UTF-8 character have the form 10xxxxxx, so only first bytes count: C3
        // A9 is one character. The cut falls just before the first character too many, which
        // leaves the one ahead of it whole.
        const bool StartsChar = (std::uint8_t(S[I]) & 0xC0) != 0x80;
        if (StartsChar && ++Chars > IniMaxValueChars)
            return std::string(S.substr(0, I));
    }
    return std::string(S);
}

// Trimmed, one pair of enclosing quotes removed, cut to the longest value.
std::string CleanValue(std::string_view Raw) {
    std::string_view V = Trim(Raw);
    // The length test keeps a lone quote from serving as both ends of a pair. The inside is not
    // trimmed again, so quotes are the way to keep blanks at either end of a value.
    if (V.size() >= 2 && (V.front() == '"' || V.front() == '\'') && V.back() == V.front())
        V = V.substr(1, V.size() - 2);
    return CutToMaxChars(V);
}

// Text keeps the line verbatim, so ToString puts untouched lines back as they were. Blank lines,
// comments, an unclosed [ and a line with no name before the = return with only Text set.
TIniLine ClassifyLine(std::string_view Text) {
    TIniLine Line;
    Line.Text = std::string(Text);
    std::string_view T = Trim(Text);
    if (T.empty() || T.front() == ';')
        return Line;
    if (T.front() == '[') {
        std::size_t Close = T.find(']');
        if (Close != std::string_view::npos) {
            Line.Kind = TIniLine::ilSection;
            // For [Abc] the bracket closes at index 4, so the name is the 3 characters from index
            // 1. Text after the bracket is ignored unless it is exactly the lock marker.
            Line.Name = std::string(Trim(T.substr(1, Close - 1)));
            Line.Locked = Trim(T.substr(Close + 1)) == IniLockMarker;
        }
        return Line;
    }
    std::size_t Eq = T.find('=');
    // Without an = Eq is npos and substr takes the whole line as the name. A key's lock marker
    // stands at the end of the name, before the =.
    std::string_view Name = Trim(T.substr(0, Eq));
    const bool Locked = Name.ends_with(IniLockMarker);
    if (Locked)
        Name = Trim(Name.substr(0, Name.size() - IniLockMarker.size()));
    if (Name.empty())
        return Line;
    Line.Kind = TIniLine::ilKey;
    Line.Name = std::string(Name);
    Line.Locked = Locked;
    if (Eq != std::string_view::npos) {
        Line.HasValue = true;
        // Kept raw, as CleanValue runs only on reading. The first = splits the line, so k=a=b has
        // the value a=b.
        Line.Value = std::string(T.substr(Eq + 1));
    }
    return Line;
}

TIniLine MakeKeyLine(std::string_view Key, std::string_view Value) {
    return ClassifyLine(std::string(Key) + "=" + std::string(Value));
}

TIniLine MakeSectionLine(std::string_view Section) {
    return ClassifyLine("[" + std::string(Section) + "]");
}

bool HasLineBreak(std::string_view S) {
    return S.find_first_of("\r\n") != std::string_view::npos ||
           S.find('\0') != std::string_view::npos;
}

// Names and values that would not read back as written, or would change other lines.
void CheckWritable(std::string_view Section, std::string_view Key, std::string_view Value) {
    if (HasLineBreak(Section) || Section.find(']') != std::string_view::npos)
        throw std::invalid_argument("Invalid settings section name \"" + std::string(Section) +
                                    "\"");
    // Key a=b with the value c would be written as a=b=c and read back as key a with the value
    // b=c. The first character is tested after trimming because ClassifyLine trims before it looks
    // for [ or ;.
    std::string_view K = Trim(Key);
    if (K.empty() || HasLineBreak(Key) || Key.find('=') != std::string_view::npos ||
        K.front() == '[' || K.front() == ';')
        throw std::invalid_argument("Invalid settings key \"" + std::string(Key) + "\"");
    if (HasLineBreak(Value))
        throw std::invalid_argument("A settings value cannot hold a line break");
}

} // namespace

TIniText::TIniText(std::string_view Text) {
    // A UTF-8 byte order mark left in place would stick to the first line and hide a section
    // header there. ToString does not write it back.
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")
        Text.remove_prefix(3);
    std::size_t Start = 0;
    bool BreakKnown = false;
    while (Start < Text.size()) {
        std::size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string_view::npos) {
            FLines.push_back(ClassifyLine(Text.substr(Start)));
            break;
        }
        FLines.push_back(ClassifyLine(Text.substr(Start, End - Start)));
        std::size_t Next = End + 1;
        // CR LF is one break, and a lone CR or LF ends a line too. A break at the very end adds no
        // empty line.
        if (Text[End] == '\r' && Next < Text.size() && Text[Next] == '\n')
            ++Next;
        // The first break found serves for the whole text in ToString, so a file with mixed breaks
        // comes out uniform.
        if (!BreakKnown) {
            FLineBreak = std::string(Text.substr(End, Next - End));
            BreakKnown = true;
        }
        Start = Next;
    }
}

// The first matching line decides, and a section that appears in several parts counts as one. If
// that line has no =, the result is empty even when a later line gives the key a value.
std::optional<std::string> TIniText::FindRaw(std::string_view Section, std::string_view Key) const {
    bool Inside = false;
    for (const TIniLine& Line : FLines) {
        if (Line.Kind == TIniLine::ilSection)
            Inside = SameText(Line.Name, Section);
        else if (Inside && Line.Kind == TIniLine::ilKey && SameText(Line.Name, Key))
            return Line.HasValue ? std::optional(Line.Value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> TIniText::Find(std::string_view Section, std::string_view Key) const {
    std::optional<std::string> Raw = FindRaw(Section, Key);
    return Raw ? std::optional(CleanValue(*Raw)) : std::nullopt;
}

std::string TIniText::ReadString(std::string_view Section, std::string_view Key,
                                 const std::string& Default) const {
    // A line with nothing after its = gives an empty string; Default is for a key that is absent
    // or has no =.
    return Find(Section, Key).value_or(Default);
}

bool TIniText::SectionExists(std::string_view Section) const {
    for (const TIniLine& Line : FLines)
        if (Line.Kind == TIniLine::ilSection && SameText(Line.Name, Section))
            return true;
    return false;
}

// Unlike FindRaw this does not stop at the key's first line: one locked repeat is enough. A marker
// on any header of the section locks every key in it, even a key that no line names.
bool TIniText::IsLocked(std::string_view Section, std::string_view Key) const {
    bool Inside = false;
    for (const TIniLine& Line : FLines) {
        if (Line.Kind == TIniLine::ilSection) {
            Inside = SameText(Line.Name, Section);
            if (Inside && Line.Locked)
                return true;
        } else if (Inside && Line.Locked && SameText(Line.Name, Key)) {
            return true;
        }
    }
    return false;
}

// The pointers refer into FLines, so they hold only while this object lives and its lines stay
// unchanged.
std::vector<const TIniLine*> TIniText::KeyLines(std::string_view Section,
                                                std::size_t MaxBytes) const {
    std::vector<const TIniLine*> Keys;
    std::size_t Bytes = 0;
    bool Inside = false;
    for (const TIniLine& Line : FLines) {
        if (Line.Kind == TIniLine::ilSection) {
            Inside = SameText(Line.Name, Section);
        } else if (Inside && Line.Kind == TIniLine::ilKey) {
            // Each name costs its length plus one: with MaxBytes 10, abc and defgh take 4 + 6 and
            // both fit. The first name over the limit ends the list, so shorter names after it are
            // left out too.
            Bytes += Line.Name.size() + 1;
            if (Bytes > MaxBytes)
                break;
            Keys.push_back(&Line);
        }
    }
    return Keys;
}

std::vector<std::string> TIniText::ReadSection(std::string_view Section) const {
    std::vector<std::string> Keys;
    for (const TIniLine* Line : KeyLines(Section))
        Keys.push_back(Line->Name);
    return Keys;
}

std::vector<std::string> TIniText::ReadWholeSection(std::string_view Section) const {
    std::vector<std::string> Keys;
    for (const TIniLine* Line : KeyLines(Section, std::size_t(-1)))
        Keys.push_back(Line->Name);
    return Keys;
}

std::vector<std::string> TIniText::ReadSectionValues(std::string_view Section) const {
    std::vector<std::string> Lines;
    for (const TIniLine* Line : KeyLines(Section))
        Lines.push_back(Line->Name + "=" + CleanValue(Line->Value));
    return Lines;
}

// Replaces the key's first line in place, in whichever part of the section it stands; failing that
// adds a line to the section's first part, and failing that a new section at the end. The check
// comes first, so a refused name or value leaves the text untouched.
void TIniText::WriteString(std::string_view Section, std::string_view Key, std::string_view Value) {
    CheckWritable(Section, Key, Value);
    std::size_t EndOfFirst = std::string::npos; // after the last non-blank line of its first part
    bool Inside = false;
    bool SeenSection = false;
    for (std::size_t I = 0; I < FLines.size(); ++I) {
        TIniLine& Line = FLines[I];
        if (Line.Kind == TIniLine::ilSection) {
            // The next header ends the first part. The search goes on, since the key may stand in
            // a later part, but EndOfFirst no longer moves.
            if (Inside)
                SeenSection = true;
            Inside = SameText(Line.Name, Section);
            if (Inside && !SeenSection)
                EndOfFirst = I + 1;
            continue;
        }
        if (!Inside)
            continue;
        if (Line.Kind == TIniLine::ilKey && SameText(Line.Name, Key)) {
            // The line keeps its own spelling of the name and its lock marker; otherwise a write
            // would unlock the key.
            Line = MakeKeyLine(Line.Locked ? Line.Name + std::string(IniLockMarker) : Line.Name,
                               Value);
            return;
        }
        // Passing over blank lines puts a new key ahead of the gap before the next section: for
        // [A], x=1, a blank line and [B], EndOfFirst is 2, right after x=1.
        if (!SeenSection && !Trim(Line.Text).empty())
            EndOfFirst = I + 1;
    }
    if (EndOfFirst != std::string::npos) {
        FLines.insert(FLines.begin() + std::ptrdiff_t(EndOfFirst), MakeKeyLine(Trim(Key), Value));
        return;
    }
    if (!FLines.empty() && !Trim(FLines.back().Text).empty())
        FLines.push_back(TIniLine{});
    FLines.push_back(MakeSectionLine(Section));
    FLines.push_back(MakeKeyLine(Trim(Key), Value));
}

// Drops every part of the section, each from its header up to the next one, with the comments and
// blank lines between. Kept lines are moved out of FLines, so Kept must go back even when nothing
// was found.
bool TIniText::EraseSection(std::string_view Section) {
    std::vector<TIniLine> Kept;
    bool Inside = false;
    bool Found = false;
    for (TIniLine& Line : FLines) {
        if (Line.Kind == TIniLine::ilSection) {
            Inside = SameText(Line.Name, Section);
            Found = Found || Inside;
        }
        if (!Inside)
            Kept.push_back(std::move(Line));
    }
    FLines = std::move(Kept);
    return Found;
}

void TIniText::WriteSectionKeys(std::string_view Section, const std::vector<std::string>& Keys) {
    std::vector<TIniLine> Block{MakeSectionLine(Section)};
    std::unordered_set<std::string> Seen; // lower case: a catalogue may be long
    for (const std::string& Key : Keys) {
        // The block is built and checked in full before EraseSection runs, so a bad key throws
        // while the old section is still there. Keys that differ only in case or outer blanks are
        // written once, in the first spelling.
        CheckWritable(Section, Key, "");
        if (Seen.insert(LowerAscii(std::string(Trim(Key)))).second)
            Block.push_back(MakeKeyLine(Trim(Key), ""));
    }

    // At stays valid across EraseSection, which removes nothing ahead of the section's first
    // header. If there was no such section, or nothing follows it, At is not below the new size
    // and the block is appended.
    std::size_t At = FLines.size();
    for (std::size_t I = 0; I < FLines.size(); ++I)
        if (FLines[I].Kind == TIniLine::ilSection && SameText(FLines[I].Name, Section)) {
            At = I;
            break;
        }
    EraseSection(Section);
    if (Keys.empty())
        return;
    if (At >= FLines.size()) {
        if (!FLines.empty() && !Trim(FLines.back().Text).empty())
            FLines.push_back(TIniLine{});
        FLines.insert(FLines.end(), Block.begin(), Block.end());
    } else {
        Block.push_back(TIniLine{}); // keeps the blank line before the next section
        FLines.insert(FLines.begin() + std::ptrdiff_t(At), Block.begin(), Block.end());
    }
}

// Every line gets a break, the last one too, even if the text read did not end in one.
std::string TIniText::ToString() const {
    std::string S;
    for (const TIniLine& Line : FLines) {
        S += Line.Text;
        S += FLineBreak;
    }
    return S;
}

// --- the file ---

namespace {

// Strict: a file that exists but cannot be read throws, so a write never replaces a file
// it could not read first.
TIniText LoadText(const std::string& FileName, bool Strict) {
    const std::string Path = ResolvePath(FileName);
    // A missing file is no error even when Strict, so the first write starts from an empty text
    // and creates the file.
    if (!FileExists(Path))
        return TIniText{};
    try {
        std::vector<std::uint8_t> Bytes = ReadWholeFile(Path, IniMaxFileBytes);
        return TIniText(DecodeText(std::string(Bytes.begin(), Bytes.end())));
    } catch (const std::exception&) {
        if (Strict)
            throw;
        return TIniText{};
    }
}

} // namespace

TIniText LoadIniFileOrThrow(const std::string& FileName) {
    return LoadText(FileName, true);
}

namespace {

// What tells one state of a file from another: where it lives, its size and its times.
struct TFileState {
    // Device and inode reveal another file put under the same name; Changed reveals an edit whose
    // size and modification time were set back.
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    std::int64_t Modified = 0, Changed = 0; // nanoseconds
    friend bool operator==(const TFileState&, const TFileState&) = default;
};

std::int64_t Nanoseconds(const timespec& T) {
    return std::int64_t(T.tv_sec) * 1000000000 + T.tv_nsec;
}

// Parsed settings files, each kept with the state it was read in. A file changed within the
// last two seconds is not kept: the file system's clock may be too coarse to show a second
// change in that time.
class TIniCache {
public:
    std::shared_ptr<const TIniText> Read(const std::string& FileName) {
        const std::string Path = ResolvePath(FileName);
        struct stat Info {};
        if (::stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
            return Empty();
        // The state is taken before the content is read. If the file changes in between, newer
        // text is stored under the older state and the next Read parses again; the other order
        // could keep old text under the new state.
        const TFileState State{Info.st_dev, Info.st_ino, Info.st_size, Nanoseconds(Info.st_mtim),
                               Nanoseconds(Info.st_ctim)};
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            const auto Found = FFiles.find(Path);
            if (Found != FFiles.end() && Found->second.State == State)
                return Found->second.Text;
        }
        // Parsing runs outside the lock, so one slow file does not hold up the others. Two threads
        // may parse the same file at once; the later one to store replaces the entry.
        auto Text = std::make_shared<const TIniText>(LoadText(Path, false));
        const auto Now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        // A file modified at 10.0 s and read at 11.5 s is returned but not stored; read at 12.5 s
        // it is stored.
        if (State.Modified + SettleNanoseconds < Now) {
            std::lock_guard<std::mutex> Lock(FMutex);
            // The whole map is emptied at the limit; texts already handed out live on through
            // their shared pointers.
            if (FFiles.size() >= MaxFiles)
                FFiles.clear();
            FFiles[Path] = TEntry{State, Text};
        }
        return Text;
    }

private:
    static constexpr std::int64_t SettleNanoseconds = 2000000000;
    static constexpr std::size_t MaxFiles = 256;
    struct TEntry {
        TFileState State;
        std::shared_ptr<const TIniText> Text;
    };

    static std::shared_ptr<const TIniText> Empty() {
        static const auto None = std::make_shared<const TIniText>();
        return None;
    }

    std::mutex FMutex;
    std::unordered_map<std::string, TEntry> FFiles;
};

std::shared_ptr<const TIniText> ReadIniText(const std::string& FileName) {
    static TIniCache Cache;
    return Cache.Read(FileName);
}

} // namespace

TIniText TIniFile::Load() const {
    // A copy, so the caller can change it without touching the cached text.
    return *Content();
}

// A single file comes from the cache; a stack is laid together from its cached files.
std::shared_ptr<const TIniText> TIniFile::Content() const {
    if (FDefaults.empty())
        return ReadIniText(FFileName);
    return std::make_shared<const TIniText>(LoadStack());
}

namespace {

// Whether any of Files locks the key.
bool AnyLocks(const std::vector<TIniText>& Files, std::string_view Section, std::string_view Key) {
    return std::any_of(Files.begin(), Files.end(),
                       [&](const TIniText& File) { return File.IsLocked(Section, Key); });
}

// Each key of Top replaces the same key of Base (its first line), or joins its section;
// keys Top repeats count once, as a reader sees only the first. Keys that one of Below locks
// are left as Base has them.
void PutKeysOver(TIniText& Base, const TIniText& Top, const std::vector<TIniText>& Below) {
    std::string Section;
    std::vector<std::pair<std::string, std::string>> Done;
    for (const TIniLine& Line : Top.Lines()) {
        if (Line.Kind == TIniLine::ilSection) {
            Section = Line.Name;
            continue;
        }
        // A key without = sets nothing, and a key ahead of the first header belongs to no section,
        // so neither overrides Base.
        if (Line.Kind != TIniLine::ilKey || !Line.HasValue || Section.empty())
            continue;
        const bool Seen = std::any_of(Done.begin(), Done.end(), [&](const auto& Key) {
            return SameText(Key.first, Section) && SameText(Key.second, Line.Name);
        });
        if (Seen)
            continue;
        Done.emplace_back(Section, Line.Name);
        if (AnyLocks(Below, Section, Line.Name))
            continue;
        Base.WriteString(Section, Line.Name, Line.Value);
    }
}

} // namespace

TIniText TIniFile::LoadStack() const {
    std::vector<TIniText> Below{TIniFile(FDefaults.front()).Load()};
    TIniText Text = Below.front();
    for (std::size_t I = 1; I <= FDefaults.size(); ++I) {
        TIniText Layer = TIniFile(I < FDefaults.size() ? FDefaults[I] : FFileName).Load();
        PutKeysOver(Text, Layer, Below);
        Below.push_back(std::move(Layer));
    }
    return Text;
}

// Only the files beneath are asked: a lock in the own file does not stop writes to it.
bool TIniFile::IsLocked(const std::string& Section, const std::string& Key) const {
    return std::any_of(FDefaults.begin(), FDefaults.end(), [&](const std::string& File) {
        return ReadIniText(File)->IsLocked(Section, Key);
    });
}

TIniFile TIniFile::Beneath() const {
    if (FDefaults.empty())
        return TIniFile(std::string());
    // The last default becomes the own file and the rest stay under it: C over {A, B} gives B over
    // {A}.
    return TIniFile(FDefaults.back(), {FDefaults.begin(), FDefaults.end() - 1});
}

void TIniFile::Save(const TIniText& Text) {
    // A stack can be read before its own file or folder exists, so the folder is made here; for a
    // single file none is made.
    if (!FDefaults.empty())
        ForceDirectories(ExtractFileDir(ResolvePath(FFileName)));
    const std::string Bytes = Text.ToString();
    WriteFileAtomic(ResolvePath(FFileName), Bytes.data(), Bytes.size());
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const {
    return Content()->ReadString(Section, Key, Default);
}

int TIniFile::ReadInteger(const std::string& Section, const std::string& Key, int Default) const {
    std::optional<std::string> Value = Content()->Find(Section, Key);
    return Value ? ParseIniInteger(*Value, Default) : Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const {
    // Any number but 0 is true. Words such as yes are not numbers and give Default.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Key) const {
    // Goes by the listed names, so a key without = exists here although ReadString returns Default
    // for it.
    for (const std::string& Name : ReadSection(Section))
        if (SameText(Name, Key))
            return true;
    return false;
}

bool TIniFile::SectionExists(const std::string& Section) const {
    return Content()->SectionExists(Section);
}

std::vector<std::string> TIniFile::ReadSection(const std::string& Section) const {
    // The pointer from Content lives to the end of the statement and the result holds copies, so
    // nothing refers to the shared text afterwards.
    return Content()->ReadSection(Section);
}

std::vector<std::string> TIniFile::ReadWholeSection(const std::string& Section) const {
    return Content()->ReadWholeSection(Section);
}

std::vector<std::string> TIniFile::ReadSectionValues(const std::string& Section) const {
    return Content()->ReadSectionValues(Section);
}

void TIniFile::WriteString(const std::string& Section, const std::string& Key,
                           const std::string& Value) {
    if (IsLocked(Section, Key))
        throw ELockedSetting("The computer's settings lock [" + Section + "] " + Key);
    // Loads the own file alone and not Content: saving the merged stack would copy the values
    // beneath into this file, where they would hide later changes to them.
    TIniText Text = LoadText(FFileName, true);
    Text.WriteString(Section, Key, Value);
    Save(Text);
}

void TIniFile::EraseSection(const std::string& Section) {
    TIniText Text = LoadText(FFileName, true);
    // Without the section nothing is saved, so a missing file is not created.
    if (Text.EraseSection(Section))
        Save(Text);
}

void TIniFile::WriteSectionKeys(const std::string& Section, const std::vector<std::string>& Keys) {
    TIniText Text = LoadText(FFileName, true);
    // An empty list removes the section; if there is none, the file need not be rewritten.
    if (Keys.empty() && !Text.SectionExists(Section))
        return;
    Text.WriteSectionKeys(Section, Keys);
    Save(Text);
}

// --- numbers ---

int ParseIniInteger(std::string_view Text, int Default) {
    // $FF and 0xFF both give 255. A minus is taken only before decimal digits, so -$FF gives
    // Default.
    bool Hex = false;
    if (!Text.empty() && Text.front() == '$') {
        Hex = true;
        Text.remove_prefix(1);
    } else if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
        Hex = true;
        Text.remove_prefix(2);
    }
    if (Hex) {
        if (Text.empty())
            return Default;
        std::uint64_t V = 0;
        for (char C : Text) {
            int D = HexDigitValue(C);
            if (D < 0)
                return Default;
            // V is at most 0xFFFFFFFF before this step, so the product fits easily in 64 bits and
            // the check below sees the true value.
            V = V * 16 + std::uint64_t(D);
            if (V > 0xFFFFFFFFu)
                return Default;
        }
        return int(std::uint32_t(V)); // wraps: $FFFFFFFF is -1
    }
    const bool Negative = !Text.empty() && Text.front() == '-';
    if (Negative)
        Text.remove_prefix(1);
    if (Text.empty())
        return Default;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 gives Default.
    // Testing after each digit keeps V from overflowing however many digits follow.
    const std::int64_t Limit = Negative ? 2147483648LL : 2147483647LL;
    std::int64_t V = 0;
    for (char C : Text) {
        if (C < '0' || C > '9')
            return Default;
        V = V * 10 + (C - '0');
        if (V > Limit)
            return Default;
    }
    return int(Negative ? -V : V);
}
