// Collects the warnings shown while it lives, instead of printing them: a recording platform
// is installed for its life, and the one before comes back when it ends.
#pragma once

#include "FakePlatform.h"

#include <string>
#include <vector>

class TWarningCollector {
public:
    TInstalledPlatform<> Platform;
    std::vector<std::string>& Warnings = Platform->Warnings;
};
