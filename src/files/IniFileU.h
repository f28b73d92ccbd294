// Sectioned settings files with the platform's profile-string rules: names without regard to
// case, trimmed values with one pair of quotes removed, defaults for absent keys, decimal and
// "$"/"0x" integers, booleans as integers, a missing file reading as empty. A file is parsed
// once and kept until it changes on disk. "[$i]" after a key name ("Key[$i]=value") or after
// a section header ("[Section][$i]") locks that key or the whole section against the files
// stacked above it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A settings file larger than this is no settings file: it reads as unreadable (a name that
// reaches a huge or endless file must not take the program's memory).
constexpr std::size_t IniMaxFileBytes = 16u << 20;
// Values longer than this many characters are cut.
constexpr std::size_t IniMaxValueChars = 2047;
// A key list stops before the name that would take it past this many bytes (each name
// counted with one separator byte).
constexpr std::size_t IniMaxKeyListBytes = 16384;

// One line of a settings text, classified once so that reads and edits agree.
struct TIniLine {
    enum TKind { ilOther, ilSection, ilKey };
    TKind Kind = ilOther;
    std::string Text;      // the line as it stands, without its line break
    std::string Name;      // section name or key name, trimmed
    std::string Value;     // key lines: the text after the first '=' as it stands
    bool HasValue = false; // key lines: an '=' was present
    bool Locked = false;   // "[$i]" followed the key name or the section header
};

// The marker that locks a key or a section.
inline constexpr std::string_view IniLockMarker = "[$i]";

// A settings text in memory: the reader's rules and the writer's edits over its lines.
// Repeated section headers continue the same section.
class TIniText {
public:
    TIniText() = default;
    explicit TIniText(std::string_view Text); // already decoded (UTF-8)

    // The value, trimmed, unquoted and cut; nullopt when the key is absent.
    std::optional<std::string> Find(std::string_view Section, std::string_view Key) const;
    std::string ReadString(std::string_view Section, std::string_view Key,
                           const std::string& Default) const;
    // The text after the '=' exactly as it stands, for formats with escapes of their own.
    std::optional<std::string> FindRaw(std::string_view Section, std::string_view Key) const;
    bool SectionExists(std::string_view Section) const;
    // Key carries the lock marker, or any header of Section does.
    bool IsLocked(std::string_view Section, std::string_view Key) const;
    std::vector<std::string> ReadSection(std::string_view Section) const;
    // Every key, without the cut: for lists the program rewrites, which must not lose names.
    std::vector<std::string> ReadWholeSection(std::string_view Section) const;
    // "key=value" for each key line in file order, each with its own value.
    std::vector<std::string> ReadSectionValues(std::string_view Section) const;

    // Replaces the first line of Key in Section (keeping its lock marker), or adds it at the
    // end of the section, or adds the section at the end of the text.
    void WriteString(std::string_view Section, std::string_view Key, std::string_view Value);
    // Removes every header and line of Section; false when it was not there.
    bool EraseSection(std::string_view Section);
    // Replaces Section by one "key=" line per distinct key (case ignored), in order, where
    // the section stood first; an empty list only removes it.
    void WriteSectionKeys(std::string_view Section, const std::vector<std::string>& Keys);

    // The text with the line breaks it was read with ("\n" for a new text).
    std::string ToString() const;
    const std::vector<TIniLine>& Lines() const { return FLines; }

private:
    std::vector<TIniLine> FLines;
    std::string FLineBreak = "\n";

    // The key lines of Section in file order, cut after MaxBytes of names.
    std::vector<const TIniLine*> KeyLines(std::string_view Section,
                                          std::size_t MaxBytes = IniMaxKeyListBytes) const;
};

// One settings file, or a stack of them: files of defaults underneath (lowest first) and
// the file itself on top, which overrides them key by key and takes every write. A key a
// file locks is read from the files up to that one only: no file above can set or empty it.
class TIniFile {
public:
    explicit TIniFile(std::string AFileName) : FFileName(std::move(AFileName)) {}
    TIniFile(std::string AFileName, std::vector<std::string> ADefaults)
        : FFileName(std::move(AFileName)), FDefaults(std::move(ADefaults)) {}

    // The file on top, the one written.
    const std::string& FileName() const { return FFileName; }
    const std::vector<std::string>& Defaults() const { return FDefaults; }

    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;
    int ReadInteger(const std::string& Section, const std::string& Key, int Default) const;
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;
    bool ValueExists(const std::string& Section, const std::string& Key) const;
    bool SectionExists(const std::string& Section) const;
    // Keys in file order.
    std::vector<std::string> ReadSection(const std::string& Section) const;
    std::vector<std::string> ReadWholeSection(const std::string& Section) const;
    // "key=value" for each key line in file order, each with its own value.
    std::vector<std::string> ReadSectionValues(const std::string& Section) const;
    // A file under the top locks Key (or its whole Section): writes to it are refused.
    bool IsLocked(const std::string& Section, const std::string& Key) const;
    // The files under the top, as a stack of their own (empty name without defaults): what
    // the program reads for a key the top may not change.
    TIniFile Beneath() const;

    // Writes go through a temporary file renamed over the old one; errors throw (a locked
    // key with ELockedSetting). A file over defaults is made, with its folder, on its first
    // write.
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    void EraseSection(const std::string& Section);
    // Replaces a whole section by Keys (each written "key=") in one atomic write.
    void WriteSectionKeys(const std::string& Section, const std::vector<std::string>& Keys);

    // The file's current content (empty when it is missing or unreadable); over defaults,
    // the defaults with each of the file's keys put in place of theirs.
    TIniText Load() const;

private:
    std::string FFileName;
    std::vector<std::string> FDefaults;

    TIniText LoadStack() const;
    std::shared_ptr<const TIniText> Content() const;
    void Save(const TIniText& Text);
};

// A write to a key that a file under the top locks.
class ELockedSetting : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A settings file's content, empty when it is missing; throws std::runtime_error when it exists
// but cannot be read or is larger than IniMaxFileBytes, for readers that say so.
TIniText LoadIniFileOrThrow(const std::string& FileName);

// "123", "-5", "$FF", "0xff"; anything else gives Default. Hexadecimal takes up to eight
// digits and wraps into the negative range, so system colours ($FF0000xx) read as written.
int ParseIniInteger(std::string_view Text, int Default);
