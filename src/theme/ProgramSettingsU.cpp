// The program's settings instance over the theme settings' files.
#include "theme/ProgramSettingsU.h"

#include "theme/ThemeSettingsU.h"

#include <memory>
#include <stdexcept>

// Keeps one settings object in step with ThemeSettings, comparing file name, defaults and program
// folder on each call. A rebuild destroys the old object, ending earlier references; with
// ThemeSettings null, an instance already made is still returned.
TVxIni& VxIni() {
    static std::unique_ptr<TVxIni> Instance;
    if (ThemeSettings &&
        (!Instance || Instance->SystemIni().FileName() != ThemeSettings->SystemIni->FileName() ||
         Instance->SystemIni().Defaults() != ThemeSettings->SystemIni->Defaults() ||
         Instance->ProgramDir() != ThemeSettings->ProgramDir()))
        Instance = std::make_unique<TVxIni>(*ThemeSettings->SystemIni, ThemeSettings->ProgramDir());
    if (!Instance)
        throw std::logic_error("VxIni needs the theme settings");
    return *Instance;
}

TParentPassword ReadParentPassword() {
    return ReadParentPassword(VxIni());
}
