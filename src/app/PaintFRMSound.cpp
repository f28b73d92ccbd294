// The paint screen's sound effects: one player per effect, opened once, silent where the file
// or the audio device is missing.
#include "app/PaintFRM.h"

#include "files/AppUtilsU.h"
#include "files/WaveFileU.h"
#include "platform/SoundPlayerU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <exception>

void TfrmPaint::LoadSounds() {
    if (!VxIni().Sounds())
        return;         // every effect stays silent
    std::string Faults; // one warning for all the theme's broken sounds
    std::string FaultKey;
    for (std::size_t I = 0; I < Sounds.size(); ++I) {
        try {
            const std::string File =
                ThemeSettings->ThemeFile("Sounds", std::string(SoundNames[I]) + ".wav");
            if (const char* Key = WaveFaultMessageKey(CheckEffectFile(File))) {
                Faults += (Faults.empty() ? "" : "\n") + FormatText(LookupMessage(Key), {File});
                if (FaultKey.empty())
                    FaultKey = Key;
                continue;
            }
            Sounds[I] = OpenEffectPlayer(File);
        } catch (const std::exception&) {
            Sounds[I].reset(); // that effect stays silent
        }
    }
    if (!Faults.empty())
        WarnAloud(FaultKey, Faults);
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
