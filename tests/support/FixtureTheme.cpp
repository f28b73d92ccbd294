// The test program folder and the recording platform.
#include "FixtureTheme.h"

#include "SettingLines.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "theme/ThemeSettingsU.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Building the fixture writes a minimal program folder: tintwick.ini names settings.ini and the
// language, and settings.ini names the test theme. Nothing is loaded until Open(), so a test can
// replace or add files first; until then messages answer with their key. The fixture owns the
// global theme settings and deletes them at its end, so they must be null or allocated with new.
TFixtureTheme::TFixtureTheme() {
    WriteFile("tintwick.ini", "[System]\n" + SettingLine(Settings::App, "settings.ini") +
                                  SettingLine(Settings::Lang, "English"));
    WriteSettings("[System]\n" + SettingLine(Settings::Theme, "themes\\test") +
                  SettingLine(Settings::ShowSplash, "1"));
    WriteLanguage("[Message]\nmsgNoTheme=No theme was found.\n");
    WriteTheme("");
    FPlatform->Messages = ThemeLanguageMessage;
}

TFixtureTheme::~TFixtureTheme() {
    delete ThemeSettings;
    ThemeSettings = nullptr;
}

std::string TFixtureTheme::Folder() const {
    return FDir.path().toStdString() + "/";
}

// Missing folders are made first and an existing file is replaced whole. A failure ends the
// program, since later checks would mean nothing.
void TFixtureTheme::WriteFile(const std::string& RelativePath, const std::string& Text) const {
    QString Path = QString::fromStdString(Folder() + RelativePath);
    QDir().mkpath(QFileInfo(Path).path());
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(Path));
    File.write(Text.data(), qint64(Text.size()));
}

void TFixtureTheme::WriteBmp(const std::string& RelativePath, int Width, int Height,
                             TColor Color) const {
    TBitmap Image(Width, Height);
    Image.Fill(Color);
    TMemorySink Sink;
    EncodeBmp24(Image, Sink);
    WriteFile(RelativePath, std::string(Sink.Bytes.begin(), Sink.Bytes.end()));
}

void TFixtureTheme::WriteButton(const std::string& Name, int Width, int Height) const {
    const TColor Colors[3] = {NormalColor, OverColor, DownColor};
    // The three pictures are numbered in the order of the colours: Name0 normal, Name1 over, Name2
    // down.
    for (int I = 0; I < 3; ++I)
        WriteBmp("themes/test/" + Name + char('0' + I) + ".bmp", Width, Height, Colors[I]);
}

void TFixtureTheme::Open() {
    // Calling this again drops the old settings and reads the files afresh.
    delete ThemeSettings;
    ProgramFolder = Folder();
    ThemeSettings = new TIniSet(Folder() + "tintwick");
}
