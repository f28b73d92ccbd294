// Sound effects: one player per effect file, started without waiting and silent where the
// file or the audio device is missing.
#pragma once

#include "files/WaveFileU.h" // IsPlayableWaveFile: what the players can open

#include <functional>
#include <memory>
#include <string>

class TEffectPlayer {
public:
    virtual ~TEffectPlayer();
    // Starts from the current position; does nothing while the effect is still sounding.
    virtual void Play() = 0;
    virtual void StopAndRewind() = 0;
};

using TEffectPlayerFactory =
    std::function<std::unique_ptr<TEffectPlayer>(const std::string& FileName)>;

// Replaces how players are made (tests install a recorder); an empty factory restores the
// audio device's players.
void SetEffectPlayerFactory(TEffectPlayerFactory Factory);

// A player for FileName, or null when the file is missing or unplayable or there is no audio
// output.
std::unique_ptr<TEffectPlayer> OpenEffectPlayer(const std::string& FileName);
