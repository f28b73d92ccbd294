// Theme settings, start screen and event loop.
#include "app/TintwickRun.h"

#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"
#include "files/IniFileU.h"
#include "platform/SingleWindowU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <QHash>

#include <iostream>
#include <memory>

namespace {

// ThemeSettings lives exactly as long as the run.
class TThemeSettingsScope {
public:
    explicit TThemeSettingsScope(const std::string& ExePath)
        : FSettings(std::make_unique<TIniSet>(ExePath)) {
        ThemeSettings = FSettings.get();
    }
    ~TThemeSettingsScope() { ThemeSettings = nullptr; }
    TThemeSettingsScope(const TThemeSettingsScope&) = delete;
    TThemeSettingsScope& operator=(const TThemeSettingsScope&) = delete;

private:
    std::unique_ptr<TIniSet> FSettings;
};

// The toolkit's texts of the standard buttons, by the source text it asks for ("&Yes"; the
// GNOME look asks for "&OK" and "&Cancel"), each answered from one key of [Toolkit].
class TButtonTranslator : public QTranslator {
public:
    explicit TButtonTranslator(const TIniFile& Language) {
        const struct {
            const char* Source;
            const char* Key;
        } Buttons[] = {{"&Yes", "Yes"}, {"&No", "No"},        {"OK", "OK"},
                       {"&OK", "OK"},   {"Cancel", "Cancel"}, {"&Cancel", "Cancel"}};
        for (const auto& Button : Buttons)
            if (std::string Text = Language.ReadString("Toolkit", Button.Key, ""); !Text.empty())
                FTexts.insert(QString::fromLatin1(Button.Source), QString::fromStdString(Text));
    }
    bool isEmpty() const override { return FTexts.isEmpty(); }
    QString translate(const char* Context, const char* Source, const char* /*Disambiguation*/,
                      int /*N*/) const override {
        const QLatin1String From(Context);
        if (From != QLatin1String("QPlatformTheme") && From != QLatin1String("QGnomeTheme"))
            return {};
        return FTexts.value(QString::fromUtf8(Source));
    }

private:
    QHash<QString, QString> FTexts;
};

void RemoveTranslator(QTranslator* Translator) {
    QCoreApplication::removeTranslator(Translator);
    delete Translator;
}

} // namespace

std::unique_ptr<QTranslator, void (*)(QTranslator*)>
InstallButtonTranslation(const TIniFile& Language) {
    std::unique_ptr<QTranslator, void (*)(QTranslator*)> Translator(new TButtonTranslator(Language),
                                                                    RemoveTranslator);
    if (Translator->isEmpty() || !QCoreApplication::installTranslator(Translator.get()))
        Translator.reset();
    return Translator;
}

std::unique_ptr<QTranslator, void (*)(QTranslator*)>
InstallToolkitTranslation(const std::string& LangCode) {
    std::unique_ptr<QTranslator, void (*)(QTranslator*)> Translator(nullptr, RemoveTranslator);
    if (LangCode.empty())
        return Translator;
    Translator.reset(new QTranslator);
    if (!Translator->load(QLocale(QString::fromStdString(LangCode)), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(Translator.get())) {
        Translator.reset();
    }
    return Translator;
}

int RunTintwick(const std::string& ExePath) {
    TThemeSettingsScope Settings(ExePath);
    // Two copies would share one folder of kept colourings and write over each other's.
    TSingleWindow Single(QStringLiteral("tintwick"));
    Single.OnRaise = RaiseShownWindows;
    if (VxIni().OneCopy()) {
        switch (Single.Claim(UserRuntimeFolder())) {
        case TWindowClaim::Raised:
            return 0;
        case TWindowClaim::NoAnswer:
            std::cerr << "tintwick: Tintwick is running already but does not answer\n";
            return 1;
        case TWindowClaim::First:
        case TWindowClaim::Unguarded:
            break;
        }
    }
    const auto Translation = InstallToolkitTranslation(ThemeSettings->LangCode);
    // Installed last, so asked first.
    const auto Buttons = InstallButtonTranslation(*ThemeSettings->LangIni);
    // Said before anything is built: without it a broken theme file shows an empty window
    // or buttons heaped in a corner, and nobody knows why.
    if (!ThemeSettings->BrokenThemeFile.empty())
        WarnAloud("msgBadTheme", ThemeSettings->MessageOr(
                                     "msgBadTheme", "The theme file \"%s\" is missing or damaged.",
                                     {ThemeSettings->BrokenThemeFile}));
    try {
        TfrmVxSplash StartScreen;
        if (StartScreen.ClosePending())
            return 0;
        // The program ends with its start screen and only then. Qt would also quit when the
        // last window without an owner closes: a message box or the print notice closing
        // over the paint screen (an owned window) would end the run and ask to stop painting.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QObject::connect(&StartScreen, &QDialog::finished, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        StartScreen.show();
        return QApplication::exec();
    } catch (const ESilentAbort&) {
        return 0;
    }
}
