/*
 * Collects the tintwick_*.ini files of the source tree, parsed and sorted, for the language tests;
 * EnglishFile relies on that order, so it needs the list as ShippedLanguages returns it.
 */
#include "LanguageFiles.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

// Callers append file names directly, so this path must end in a separator.
const std::string SourceDataFolder = TINTWICK_SOURCE_DATA_DIR;
const std::string ProgramDataFolder = TINTWICK_PROGRAM_DATA_DIR;

std::vector<TLanguageFile> ShippedLanguages() {
    const std::string Prefix = "tintwick_";
    std::vector<TLanguageFile> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(SourceDataFolder)) {
        const std::string File = Entry.path().filename().string();
        if (!File.starts_with(Prefix) || !File.ends_with(".ini"))
            continue;
        // The 4 is the length of ".ini": "tintwick_French.ini" has 19 characters, and 19 - 9 - 4
        // leaves the 6 of "French".
        const std::string Name = File.substr(Prefix.size(), File.size() - Prefix.size() - 4);
        Files.push_back({Name, Entry.path().string(), TIniFile(Entry.path().string()).Load()});
    }
    std::sort(Files.begin(), Files.end(), [](const TLanguageFile& A, const TLanguageFile& B) {
        // False sorts before true, so English leads and the others follow by name, whatever order
        // the directory gave.
        return (A.Name != "English") < (B.Name != "English") ||
               ((A.Name != "English") == (B.Name != "English") && A.Name < B.Name);
    });
    return Files;
}

// The result refers into Files, which must outlive it.
const TLanguageFile& EnglishFile(const std::vector<TLanguageFile>& Files) {
    if (Files.empty() || Files.front().Name != "English")
        throw std::runtime_error("no tintwick_English.ini in " + SourceDataFolder);
    return Files.front();
}

std::vector<std::string> SectionKeys(const TIniText& Text) {
    std::vector<std::string> Keys;
    // Stays empty until the first section line, so a key above it is listed as "/Key".
    std::string Section;
    for (const TIniLine& Line : Text.Lines()) {
        if (Line.Kind == TIniLine::ilSection)
            Section = Line.Name;
        else if (Line.Kind == TIniLine::ilKey)
            Keys.push_back(Section + "/" + Line.Name);
    }
    return Keys;
}
