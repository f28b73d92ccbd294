// Theme settings, start screen and event loop.
#include "app/TintwickRun.h"

#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// ThemeSettings lives exactly as long as the run.
class TThemeSettingsScope {
public:
    explicit TThemeSettingsScope(const std::string& ExePath)
        : FSettings(std::make_unique<TIniSet>(ExePath)) {
        ThemeSettings = FSettings.get();
    }
    ~TThemeSettingsScope() {
        ThemeSettings = nullptr;
        MessageLookupHook = nullptr;
    }
    TThemeSettingsScope(const TThemeSettingsScope&) = delete;
    TThemeSettingsScope& operator=(const TThemeSettingsScope&) = delete;

private:
    std::unique_ptr<TIniSet> FSettings;
};

} // namespace

std::unique_ptr<QTranslator, void (*)(QTranslator*)>
InstallToolkitTranslation(const std::string& LangCode) {
    auto Remove = [](QTranslator* Translator) {
        QCoreApplication::removeTranslator(Translator);
        delete Translator;
    };
    std::unique_ptr<QTranslator, void (*)(QTranslator*)> Translator(nullptr, Remove);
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
    const auto Translation = InstallToolkitTranslation(ThemeSettings->LangCode);
    // Said before anything is built: without it a broken theme file shows an empty window
    // or buttons heaped in a corner, and nobody knows why.
    if (!ThemeSettings->BrokenThemeFile.empty())
        ShowWarning(ThemeSettings->MessageOr("msgBadTheme",
                                             "The theme file \"%s\" is missing or damaged.",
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
