// The help window: a large text browser with the page and a Close button in the theme's
// look, titled from the language file.
#include "app/HelpWindowU.h"

#include "platform/ThemedLookU.h"
#include "theme/ThemeSettingsU.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

std::string LanguageText(const std::string& Key, const std::string& English) {
    const std::string Text =
        ThemeSettings ? ThemeSettings->LangIni->ReadString("Text", Key, "") : std::string();
    return Text.empty() ? English : Text;
}

} // namespace

void ShowHelpWindow(const std::string& File, QWidget* Owner) {
    QDialog Window(Owner);
    Window.setObjectName(QStringLiteral("HelpWindow"));
    Window.setWindowTitle(QString::fromStdString(LanguageText("dlgHelpTitle", "Tintwick help")));
    auto* Layout = new QVBoxLayout(&Window);
    auto* Page = new QTextBrowser(&Window);
    // Links between our own pages stay in the window; others go to the desktop, if it can.
    Page->setOpenExternalLinks(true);
    Page->setSource(QUrl::fromLocalFile(QString::fromStdString(File)));
    Layout->addWidget(Page);
    auto* Buttons = new QDialogButtonBox(&Window);
    QPushButton* Close =
        Buttons->addButton(QString::fromStdString(LanguageText("dlgHelpClose", "Close")),
                           QDialogButtonBox::RejectRole);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Window, &QDialog::reject);
    Layout->addWidget(Buttons);
    Close->setDefault(true);
    const QScreen* Screen = Owner ? Owner->screen() : nullptr;
    const QSize Room = Screen ? Screen->availableSize() : QSize(800, 600);
    ApplyThemedLook(Window);
    Window.resize(Room.width() * 9 / 10, Room.height() * 9 / 10);
    Page->setFocus();
    Window.exec();
}
