// The spoken words of a screen: one voice at a time, each file opened once through the
// platform's effect player and silent where it is missing, damaged or too large.
#pragma once

#include "files/PlatformServicesU.h"

#include <map>
#include <memory>
#include <string>

class TVoicePlayer {
public:
    // Stops the voice that is speaking and speaks File from its start; nothing for "".
    void Speak(const std::string& File);

private:
    TEffectPlayer* PlayerFor(const std::string& File);

    std::map<std::string, std::unique_ptr<TEffectPlayer>> FPlayers; // null: stays silent
    TEffectPlayer* FSpeaking = nullptr;
};
