// A voice is short and spoken often (every hover), so its player is kept once opened.
#include "platform/VoicePlayerU.h"

#include "files/WaveFileU.h"
#include "platform/SoundPlayerU.h"

#include <exception>

TEffectPlayer* TVoicePlayer::PlayerFor(const std::string& File) {
    auto Found = FPlayers.find(File);
    if (Found == FPlayers.end()) {
        std::unique_ptr<TEffectPlayer> Player;
        try {
            if (CheckEffectFile(File) == TWaveFault::None)
                Player = OpenEffectPlayer(File);
        } catch (const std::exception&) {
            Player.reset(); // that voice stays silent
        }
        Found = FPlayers.emplace(File, std::move(Player)).first;
    }
    return Found->second.get();
}

void TVoicePlayer::Speak(const std::string& File) {
    if (File.empty())
        return;
    try {
        if (FSpeaking)
            FSpeaking->StopAndRewind();
        FSpeaking = PlayerFor(File);
        if (FSpeaking) {
            FSpeaking->StopAndRewind();
            FSpeaking->Play();
        }
    } catch (const std::exception&) {
        FSpeaking = nullptr; // a voice that fails to play changes nothing else
    }
}
