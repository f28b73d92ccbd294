// Sectioned settings files with the platform's profile-string rules: names without regard to
// case, trimmed values with one pair of quotes removed, defaults for absent keys, decimal and
// "$"/"0x" integers, booleans as integers, a missing file reading as empty, nothing cached.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(std::string AFileName) : FFileName(std::move(AFileName)) {}

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;
    int ReadInteger(const std::string& Section, const std::string& Key, int Default) const;
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;
    bool ValueExists(const std::string& Section, const std::string& Key) const;
    // Keys in file order.
    std::vector<std::string> ReadSection(const std::string& Section) const;
    // "key=value" for each key in file order.
    std::vector<std::string> ReadSectionValues(const std::string& Section) const;

    // Writes go through a temporary file renamed over the old one; errors throw.
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    void EraseSection(const std::string& Section);
    // Replaces a whole section by Keys (each written "key=") in one atomic write.
    void WriteSectionKeys(const std::string& Section, const std::vector<std::string>& Keys);

private:
    std::string FFileName;
};

// The same rules over text in memory (tests, fuzzing).
struct TIniText {
    static std::string ReadString(std::string_view Text, const std::string& Section,
                                  const std::string& Key, const std::string& Default);
};

// "123", "-5", "$FF", "0xff"; anything else gives Default.
int ParseIniInteger(const std::string& Text, int Default);
