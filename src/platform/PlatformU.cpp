// The Qt platform services: each answer comes from the unit that does that job on Qt.
#include "platform/PlatformU.h"

#include "platform/CursorTableU.h"
#include "platform/GrownUpGateU.h"
#include "platform/MessageBoxesU.h"
#include "platform/ParentPasswordU.h"
#include "platform/PrinterU.h"
#include "platform/ShellU.h"
#include "platform/SoundPlayerU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>

#include <cmath>

namespace {

// A writable standard folder without trailing separator; the current folder when the
// desktop names none.
std::string StandardFolder(QStandardPaths::StandardLocation Location) {
    QString Folder = QStandardPaths::writableLocation(Location);
    if (Folder.isEmpty())
        Folder = QDir::currentPath();
    // The size test keeps the root folder: "/" stays as it is, while "/home/" becomes "/home".
    while (Folder.size() > 1 && Folder.endsWith(QLatin1Char('/')))
        Folder.chop(1);
    return Folder.toStdString();
}

} // namespace

void TQtPlatform::ShowWarning(const std::string& Text) {
    ShowWarningBox(Text);
}

void TQtPlatform::SayAloud(const std::string& VoiceKey) {
    // ThemeSettings is tested first because the voice's file is looked up through it. FVoices is a
    // member, so the player lives on after this call.
    if (ThemeSettings && VxIni().Voices())
        FVoices.Speak(ThemeSettings->VoiceFile(VoiceKey));
}

bool TQtPlatform::ConfirmYesNo(const std::string& Question) {
    return AskYesNo(Question);
}

std::string TQtPlatform::LookupMessage(const std::string& Key) {
    // Before the settings are loaded the caller gets its key back, not an empty text.
    return ThemeSettings ? ThemeSettings->MessageText(Key) : Key;
}

bool TQtPlatform::Open(const std::string& PathOrAddress) {
    return OpenWithDesktop(PathOrAddress);
}

TProgramStart TQtPlatform::Run(const std::string& Path) {
    return StartProgram(Path);
}

std::string TQtPlatform::PicturesFolder() {
    return StandardFolder(QStandardPaths::PicturesLocation);
}

std::string TQtPlatform::DocumentsFolder() {
    return StandardFolder(QStandardPaths::DocumentsLocation);
}

TScreenMode TQtPlatform::ScreenMode() {
    QScreen* Screen = QGuiApplication::primaryScreen();
    // Without a screen the caller gets a default-made mode and must not count on a real size.
    if (!Screen)
        return TScreenMode{};
    // Qt gives the geometry in device-independent pixels: at a scale factor of 2, a panel 3840
    // pixels wide reports 1920.
    QSize Size = Screen->geometry().size();
    // Rounding matters for rates such as 59.94, which becomes 60 where a plain cast would give 59.
    return TScreenMode{Size.width(), Size.height(), Screen->depth(),
                       int(std::lround(Screen->refreshRate()))};
}

TScrollBarSizes TQtPlatform::ScrollBarSizes() {
    // The style has one measure for both bars: the width of a vertical one and the height of a
    // horizontal one.
    const int Extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return TScrollBarSizes{Extent, Extent};
}

void TQtPlatform::InstallCursor(int Id, const TCursorImage& Image) {
    InstallCursorImage(Id, Image);
}

TPoint TQtPlatform::PointerPosition() {
    // These are coordinates on the desktop, not within a window.
    const QPoint Position = QCursor::pos();
    return TPoint{Position.x(), Position.y()};
}

std::unique_ptr<TPainterPrinter> TQtPlatform::OpenPrinter() {
    return OpenSystemPrinter();
}

std::string TQtPlatform::PrinterName() {
    return SystemPrinterName();
}

std::unique_ptr<TEffectPlayer> TQtPlatform::OpenEffectPlayer(const std::string& FileName) {
    return OpenSoundEffect(FileName);
}

std::optional<std::string> TQtPlatform::AskPassword(const std::string& Caption,
                                                    const std::string& Prompt) {
    // An accepted empty field gives an empty string, which differs from the nullopt of a cancelled
    // dialog.
    return AskPasswordInDialog(Caption, Prompt);
}

bool TQtPlatform::PassGrownUpGate() {
    // Returns only when the dialog has closed; Cancel and Escape give false.
    return AskGrownUpInDialog();
}
