// The platform services of a Qt desktop: message boxes, the desktop's opener, the standard
// folders, the primary screen, the style's scroll bars, the cursor table, the system pointer,
// the printer, sound effects, the password dialog and the theme's language. Installed once at
// start-up, after the application object exists:
//     InstallPlatform(std::make_unique<TQtPlatform>());
#pragma once

#include "files/PlatformServicesU.h"
#include "platform/VoicePlayerU.h"

#include <string>

class TQtPlatform : public TPlatformServices {
public:
    void ShowWarning(const std::string& Text) override;
    // Silent when the parent turned the voices off or the theme has no voice for the key.
    void SayAloud(const std::string& VoiceKey) override;
    bool ConfirmYesNo(const std::string& Question) override;
    // The language file's text once the theme's settings are read, else the key.
    std::string LookupMessage(const std::string& Key) override;

    bool Open(const std::string& PathOrAddress) override;
    TProgramStart Run(const std::string& Path) override;

    std::string PicturesFolder() override;
    std::string DocumentsFolder() override;

    TScreenMode ScreenMode() override;
    TScrollBarSizes ScrollBarSizes() override;

    void InstallCursor(int Id, const TCursorImage& Image) override;
    TPoint PointerPosition() override;

    std::unique_ptr<TPainterPrinter> OpenPrinter() override;
    std::string PrinterName() override;
    std::unique_ptr<TEffectPlayer> OpenEffectPlayer(const std::string& FileName) override;
    std::optional<std::string> AskPassword(const std::string& Caption,
                                           const std::string& Prompt) override;
    bool PassGrownUpGate() override;

private:
    TVoicePlayer FVoices; // the warnings' voices; the screens have their own
};
