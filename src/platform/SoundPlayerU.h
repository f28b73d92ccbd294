// Sound effects: one player per effect file, started without waiting and silent where the
// file or the audio device is missing.
#pragma once

#include "files/PlatformServicesU.h" // TEffectPlayer
#include "files/WaveFileU.h"         // IsPlayableWaveFile: what the players can open

#include <memory>
#include <string>

// The installed platform's player for FileName (Platform().OpenEffectPlayer).
std::unique_ptr<TEffectPlayer> OpenEffectPlayer(const std::string& FileName);

// A player on the audio device for FileName, or null when the file is missing or unplayable
// or there is no audio output.
std::unique_ptr<TEffectPlayer> OpenSoundEffect(const std::string& FileName);
