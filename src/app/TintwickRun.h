// The program's run once the application object and the platform services exist: the theme
// settings, the start screen as the main window and the event loop.
#pragma once

#include <memory>
#include <string>

class QTranslator;
class TIniFile;

// Reads the settings beside ExePath, the program file, and returns the exit code. A refusal
// while the start screen is built (no theme, or a paint screen that cannot be built when the
// start screen is skipped) ends the run quietly with 0.
int RunTintwick(const std::string& ExePath);

// Installs the toolkit's own texts (the standard boxes' buttons, say) for the language code
// ("de"); null when the system has none for it. Removed again when the result goes.
std::unique_ptr<QTranslator, void (*)(QTranslator*)>
InstallToolkitTranslation(const std::string& LangCode);

// Installs the standard boxes' button texts ("Yes", "No", "OK", "Cancel") from the language
// file's [Toolkit] section, over the toolkit's own: the same words in every language, also
// in those the system has no toolkit texts for. Removed again when the result goes.
std::unique_ptr<QTranslator, void (*)(QTranslator*)>
InstallButtonTranslation(const TIniFile& Language);
