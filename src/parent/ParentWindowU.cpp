// The parent's window's frame: its pages, its question before closing with unsaved changes,
// and the password that guards it.
#include "parent/ParentWindowU.h"

#include "files/AppUtilsU.h"
#include "model/ThumbnailsU.h"
#include "parent/ChildrenPageU.h"
#include "parent/ParentTextsU.h"
#include "parent/PicturesPageU.h"
#include "parent/SettingsPageU.h"
#include "parent/WorkPageU.h"
#include "platform/ParentPasswordU.h"
#include "settings/ChildrenU.h"
#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>

TParentWindow::TParentWindow(TParentSettings& Settings, QWidget* Parent) : QMainWindow(Parent) {
    // Message boxes and dialogs are titled with the program's name in the parent's language.
    QGuiApplication::setApplicationDisplayName(ParentText("Title"));
    FPages = new QTabWidget;
    FSettingsPage = new TSettingsPage(Settings);
    FPages->addTab(FSettingsPage, ParentText("TabSettings"));
    FPicturesPage = new TPicturesPage(
        std::make_unique<TParentCatalog>(
            VxIni().Catalog(), [](const std::string& Name) { return VxIni().CatalogFile(Name); }),
        DefaultThumbnailFolder());
    FPages->addTab(FPicturesPage, ParentText("TabPictures"));
    FWorkPage = new TWorkPage(VxIni().SaveFolder(), [this](const std::string& Stem) {
        return FPicturesPage->Catalog().TitleOfStem(Stem);
    });
    FPages->addTab(FWorkPage, ParentText("TabWork"));
    FChildrenPage = new TChildrenPage(
        ChildrenFileName(), [](const TChild& Child) { return VxIni().SaveFolderOf(Child); });
    FPages->addTab(FChildrenPage, ParentText("TabChildren"));
    // The child may have saved meanwhile.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int Index) {
        if (FPages->widget(Index) == FWorkPage)
            FWorkPage->Refresh();
    });
    setCentralWidget(FPages);
    connect(FSettingsPage, &TSettingsPage::ChangesChanged, this,
            [this](bool Changed) { setWindowModified(Changed); });
    // The mark of unsaved settings goes first: a title ending in the program's name is not
    // given the name a second time.
    setWindowTitle(QStringLiteral("[*]") + ParentText("Title"));
    // Ctrl+Q and Esc close the window, asking first when settings are unsaved. Esc is taken
    // before the focused control sees it: a list would keep it for itself.
    auto* Quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(Quit, &QShortcut::activated, this, &QWidget::close);
    qApp->installEventFilter(this);
    auto* SaveKey = new QShortcut(QKeySequence::Save, this);
    connect(SaveKey, &QShortcut::activated, this, [this] { FSettingsPage->Save(); });
    resize(DefaultSize());
}

// A window's first size comes from its size hint, which knows nothing of wrapped lines: the
// help lines would be cut. The height the pages need at the hint's width, within the screen.
QSize TParentWindow::DefaultSize() const {
    QSize Size = sizeHint();
    if (FPages->hasHeightForWidth())
        Size.setHeight(std::max(Size.height(), FPages->heightForWidth(Size.width())));
    if (const QScreen* Screen = screen())
        Size = Size.boundedTo(Screen->availableSize());
    return Size;
}

bool TParentWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType()) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->key() == Qt::Key_Escape && Key->modifiers() == Qt::NoModifier &&
            static_cast<QWidget*>(Watched)->window() == this) {
            close();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TParentWindow::closeEvent(QCloseEvent* Event) {
    if (!FSettingsPage->HasChanges()) {
        Event->accept();
        return;
    }
    const auto Answer = QMessageBox::question(
        this, ParentText("UnsavedCaption"), ParentText("UnsavedQuestion"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (Answer == QMessageBox::Cancel || (Answer == QMessageBox::Save && !FSettingsPage->Save())) {
        Event->ignore();
        return;
    }
    if (Answer == QMessageBox::Discard)
        FSettingsPage->Revert();
    Event->accept();
}

bool UnlockParentWindow(const TParentSettings& Settings) {
    if (!Settings.PasswordIsSet())
        return true;
    for (;;) {
        std::optional<std::string> Answer = PromptForPassword(
            ParentText("Title").toStdString(), ParentText("UnlockPrompt").toStdString());
        if (!Answer)
            return false;
        const bool Right = Settings.PasswordMatches(*Answer);
        ClearSecret(*Answer);
        if (Right)
            return true;
        ShowWarning(ParentText("WrongPassword").toStdString());
    }
}
