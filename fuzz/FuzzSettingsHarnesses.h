// The harnesses of the settings files: the settings reader and writer with the theme choice,
// and the palette loader. Both write the input's files into a program folder of their own.
#pragma once

#include <cstddef>
#include <cstdint>

// Files in order: the program's settings (tintwick.ini), the system settings (settings.ini),
// the theme (theme.ini of every theme copy), the language file, the catalogue.
void RunSettingsFuzz(const std::uint8_t* Data, std::size_t Size);
// Files in order: the system settings, then one palette file for each palette it lists.
void RunPaletteFuzz(const std::uint8_t* Data, std::size_t Size);
