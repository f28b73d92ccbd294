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
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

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
    FPages->addTab(WorkTab(), ParentText("TabWork"));
    FChildrenPage = new TChildrenPage(
        ChildrenFileName(), [](const TChild& Child) { return VxIni().SaveFolderOf(Child); },
        [](const TSetting& Row) { return VxIni().AccountSwitch(Row); });
    FPages->addTab(FChildrenPage, ParentText("TabChildren"));
    // The child may have saved meanwhile, and the parent changed the children.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int Index) {
        if (FPages->indexOf(FWorkPage->parentWidget()) == Index)
            ShowChildsWork();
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

// The work page, with the choice of whose work it shows when there are children.
QWidget* TParentWindow::WorkTab() {
    auto* Tab = new QWidget;
    FWorkChild = new QComboBox;
    FWorkChildLabel = new QLabel(ParentText("WorkOfChild"));
    FWorkChildLabel->setBuddy(FWorkChild);
    auto* Row = new QHBoxLayout;
    Row->addWidget(FWorkChildLabel);
    Row->addWidget(FWorkChild);
    Row->addStretch();
    auto* Layout = new QVBoxLayout(Tab);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addLayout(Row);
    Layout->addWidget(FWorkPage, 1);
    connect(FWorkChild, &QComboBox::activated, this, [this] { ShowChildsWork(); });
    ShowChildsWork();
    return Tab;
}

// The first child's folder is the account's, with the other children's folders below it.
void TParentWindow::ShowChildsWork() {
    const std::vector<TChild> Children = ReadChildren(ChildrenFileName());
    const int Wanted = std::max(0, FWorkChild->currentIndex());
    FWorkChild->clear();
    for (const TChild& Child : Children)
        FWorkChild->addItem(QString::fromStdString(Child.Name));
    FWorkChild->setVisible(Children.size() > 1);
    FWorkChildLabel->setVisible(Children.size() > 1);
    if (Children.size() < 2) {
        FWorkPage->ShowFolder(VxIni().SaveFolder());
        return;
    }
    const int Index = std::min(Wanted, int(Children.size()) - 1);
    FWorkChild->setCurrentIndex(Index);
    const TChild& Child = Children[std::size_t(Index)];
    std::vector<std::string> Others;
    for (const TChild& Other : Children)
        if (!Other.Folder.empty() && Other.Folder != Child.Folder)
            Others.push_back(Other.Folder);
    FWorkPage->ShowFolder(VxIni().SaveFolderOf(Child), std::move(Others));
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
