// The platform for tests: records what the program asks of the desktop and answers as the
// test says. TInstalledPlatform installs one whole for its life and puts back the one before.
#pragma once

#include "files/PlatformServicesU.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TRecordingPlatform : public TPlatformServices {
public:
    // What the program asked for.
    std::vector<std::string> Warnings;
    std::vector<std::string> Said;      // voice keys spoken with a warning
    std::vector<std::string> Questions; // yes/no questions
    std::vector<std::string> Opened;    // documents and addresses
    std::vector<std::string> Started;   // programs
    std::vector<int> CursorIds;         // pointers installed, in order
    int PasswordPrompts = 0;
    int GrownUpGates = 0; // times the grown-up gate was shown

    // How it answers.
    bool AnswerYes = false;
    bool OpenSucceeds = true;
    TProgramStart RunResult{true, {}};
    std::function<std::string(const std::string& Key)> Messages; // none: the key itself
    std::string Pictures;                                        // the user's folders
    std::string Documents;
    std::string User = "kid";
    std::string Home = "/home/kid";
    TScreenMode Screen{1024, 768, 32, 60};
    TScrollBarSizes ScrollBars;
    std::function<TPoint()> Pointer;                           // none: far outside the screens
    std::function<std::unique_ptr<TPainterPrinter>()> Printer; // none: no printer
    std::string PrinterTitle;
    // None: silence.
    std::function<std::unique_ptr<TEffectPlayer>(const std::string& FileName)> Players;
    std::deque<std::optional<std::string>> PasswordAnswers; // none left: cancelled
    bool GrownUpPasses = false;

    void ShowWarning(const std::string& Text) override;
    void SayAloud(const std::string& VoiceKey) override { Said.push_back(VoiceKey); }
    bool ConfirmYesNo(const std::string& Question) override;
    std::string LookupMessage(const std::string& Key) override;
    bool Open(const std::string& PathOrAddress) override;
    TProgramStart Run(const std::string& Path) override;
    std::string PicturesFolder() override { return Pictures; }
    std::string DocumentsFolder() override { return Documents; }
    std::string UserName() override { return User; }
    std::string HomeFolder() override { return Home; }
    TScreenMode ScreenMode() override { return Screen; }
    TScrollBarSizes ScrollBarSizes() override { return ScrollBars; }
    void InstallCursor(int Id, const TCursorImage& Image) override;
    TPoint PointerPosition() override;
    std::unique_ptr<TPainterPrinter> OpenPrinter() override;
    std::string PrinterName() override { return PrinterTitle; }
    std::unique_ptr<TEffectPlayer> OpenEffectPlayer(const std::string& FileName) override;
    std::optional<std::string> AskPassword(const std::string& Caption,
                                           const std::string& Prompt) override;
    bool PassGrownUpGate() override {
        ++GrownUpGates;
        return GrownUpPasses;
    }
};

// The language file's text once the theme's settings are read, else the key: the Qt
// platform's answer, for tests of themed screens.
std::string ThemeLanguageMessage(const std::string& Key);

template <class TFake = TRecordingPlatform> class TInstalledPlatform {
public:
    template <class... TArgs> explicit TInstalledPlatform(TArgs&&... Args) {
        auto Fake = std::make_unique<TFake>(std::forward<TArgs>(Args)...);
        FFake = Fake.get();
        FPrevious = InstallPlatform(std::move(Fake));
    }
    ~TInstalledPlatform() { InstallPlatform(std::move(FPrevious)); }
    TInstalledPlatform(const TInstalledPlatform&) = delete;
    TInstalledPlatform& operator=(const TInstalledPlatform&) = delete;

    TFake& operator*() const { return *FFake; }
    TFake* operator->() const { return FFake; }

private:
    TFake* FFake = nullptr;
    std::unique_ptr<TPlatformServices> FPrevious;
};
