// The running program's settings: made from the theme settings' files, so they follow the
// settings file and program folder the theme settings name.
#pragma once

#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"

// The single instance, made on the first call from ThemeSettings (its system file and
// program folder); made again should a later ThemeSettings name other files.
TVxIni& VxIni();
// The parent password as the program reads it now.
TParentPassword ReadParentPassword();
