// The shipped language files, read as the program reads them.
#pragma once

#include "files/IniFileU.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

// data/ in the source tree: the language files and help pages as committed.
extern const std::string SourceDataFolder;
// The program folder as the build stages it: the theme, pictures and catalogue it draws too.
extern const std::string ProgramDataFolder;

struct TLanguageFile {
    std::string Name; // "French" in tintwick_French.ini
    std::string Path;
    TIniText Text;
};

// Every tintwick_<Name>.ini in data/, English first.
std::vector<TLanguageFile> ShippedLanguages();
const TLanguageFile& EnglishFile(const std::vector<TLanguageFile>& Files);

// Every key of every section, as "Section/Key", in file order.
std::vector<std::string> SectionKeys(const TIniText& Text);

std::unique_ptr<QObject> MakeLanguageFileTests();
std::unique_ptr<QObject> MakeLanguageFitTests();
