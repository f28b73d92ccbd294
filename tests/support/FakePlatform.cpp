// The recording platform's answers.
#include "FakePlatform.h"

#include "theme/ThemeSettingsU.h"

#include <stdexcept>

// Calls are noted in public lists and answered from fields or functions that a test sets
// beforehand. A function left unset has a fallback: a message is its own key, the pointer position
// comes from the base class, and an effect player is null.
void TRecordingPlatform::ShowWarning(const std::string& Text) {
    Warnings.push_back(Text);
}

bool TRecordingPlatform::ConfirmYesNo(const std::string& Question) {
    Questions.push_back(Question);
    return AnswerYes;
}

std::string TRecordingPlatform::LookupMessage(const std::string& Key) {
    return Messages ? Messages(Key) : Key;
}

bool TRecordingPlatform::Open(const std::string& PathOrAddress) {
    Opened.push_back(PathOrAddress);
    return OpenSucceeds;
}

TProgramStart TRecordingPlatform::Run(const std::string& Path) {
    Started.push_back(Path);
    return RunResult;
}

void TRecordingPlatform::InstallCursor(int Id, const TCursorImage&) {
    CursorIds.push_back(Id);
}

TPoint TRecordingPlatform::PointerPosition() {
    return Pointer ? Pointer() : TPlatformServices::PointerPosition();
}

std::string ThemeLanguageMessage(const std::string& Key) {
    return ThemeSettings ? ThemeSettings->MessageText(Key) : Key;
}

// Without a printer this throws, whereas a missing effect player is a null result, so callers meet
// two kinds of failure.
std::unique_ptr<TPainterPrinter> TRecordingPlatform::OpenPrinter() {
    if (!Printer)
        throw std::runtime_error("No printer is installed.");
    return Printer();
}

std::unique_ptr<TEffectPlayer> TRecordingPlatform::OpenEffectPlayer(const std::string& FileName) {
    return Players ? Players(FileName) : nullptr;
}

// The prompt is counted before the queue is looked at, so cancelled prompts count too. Answers are
// used up in order, and an empty one cancels just that prompt.
std::optional<std::string> TRecordingPlatform::AskPassword(const std::string&, const std::string&) {
    ++PasswordPrompts;
    if (PasswordAnswers.empty())
        return std::nullopt;
    std::optional<std::string> Answer = std::move(PasswordAnswers.front());
    PasswordAnswers.pop_front();
    return Answer;
}
