// The paint screen's sound effects: one player per effect, opened once, silent where the file
// or the audio device is missing.
#include "app/PaintFRM.h"

#include "platform/SoundPlayerU.h"
#include "settings/VxCommonU.h"

#include <exception>

void TfrmPaint::LoadSounds() {
    if (!VxIni().Sounds())
        return; // every effect stays silent
    for (std::size_t I = 0; I < Sounds.size(); ++I) {
        try {
            Sounds[I] = OpenEffectPlayer(
                ThemeSettings->ThemeFile("Sounds", std::string(SoundNames[I]) + ".wav"));
        } catch (const std::exception&) {
            Sounds[I].reset(); // that effect stays silent
        }
    }
}

void TfrmPaint::FreeSounds() {
    for (auto& Player : Sounds)
        Player.reset();
}

void TfrmPaint::PlayEffect(TSoundEffect Index) {
    if (Index < 0 || Index >= int(Sounds.size()) || !Sounds[std::size_t(Index)])
        return;
    try {
        Sounds[std::size_t(Index)]->Play();
    } catch (const std::exception&) {
        // A sound that fails to play changes nothing else.
    }
}

// The next stroke starts its sound from the beginning.
void TfrmPaint::PainterMouseUp(TMouseButton, TShiftState, int, int) {
    if (const auto& Player = Sounds[seStrokeUp]) {
        try {
            Player->StopAndRewind();
        } catch (const std::exception&) {
        }
    }
}
