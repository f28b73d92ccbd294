// Lines of a settings file for the tests, their keys taken from the settings table.
#pragma once

#include "settings/SettingsTableU.h"

#include <string>

// "Key=Value" and a line break.
inline std::string SettingLine(const TSetting& Row, const std::string& Value) {
    return std::string(Row.Key) + "=" + Value + "\n";
}
