// Looking up the parent's window's texts.
#include "parent/ParentTextsU.h"

#include "files/IniFileU.h"
#include "theme/ThemeSettingsU.h"

// Tries the chosen language's file, then the English one, and ends with the key itself, so an
// empty entry counts as missing and a window without ThemeSettings still shows words; the overload
// with Arg builds on this.
QString ParentText(const char* Key) {
    std::string Text;
    if (ThemeSettings) {
        Text = ThemeSettings->LangIni->ReadString(ParentTextSection, Key, "");
        if (Text.empty())
            Text = TIniFile(ThemeSettings->ProgramDir() + "tintwick_English.ini")
                       .ReadString(ParentTextSection, Key, "");
    }
    if (Text.empty())
        return QString::fromLatin1(Key);
    return QString::fromStdString(Text).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

QString ParentText(const char* Key, const QString& Arg) {
    return ParentText(Key).replace(QStringLiteral("%s"), Arg);
}
