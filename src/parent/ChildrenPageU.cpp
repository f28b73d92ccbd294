// The children page and its name-and-avatar dialog.
#include "parent/ChildrenPageU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "parent/ParentTextsU.h"
#include "platform/QtConvertU.h"
#include "theme/ThemeSettingsU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// The theme's avatars, as the "who is colouring?" screen shows them; none without a theme.
std::vector<QIcon> ThemeAvatars() {
    // An empty list is a valid answer: ShowList then sets no icons, and AskChild offers one entry
    // without a picture.
    std::vector<QIcon> Icons;
    if (!ThemeSettings)
        return Icons;
    // The count is cut to 0..64, so an odd theme entry cannot make the loop run away: 100 gives 64
    // and -3 gives none.
    const int Count =
        std::clamp(ThemeSettings->ThemeIni->ReadInteger("frmChildrenGrid", "Avatars", 0), 0, 64);
    // The bitmap files count from 1 but the result from 0, so a child whose Avatar is 0 gets
    // frmChildrenAvatar1.bmp.
    for (int Avatar = 1; Avatar <= Count; ++Avatar) {
        QIcon Icon;
        try {
            const std::string File = ThemeSettings->ThemeFile(
                "frmChildren", "frmChildrenAvatar" + std::to_string(Avatar) + ".bmp");
            if (FileExists(File))
                Icon = QIcon(QPixmap::fromImage(ToQImage(LoadImageFile(File))));
        } catch (const std::exception&) {
            Icon = QIcon();
        }
        // An empty icon is kept for a missing or unreadable picture too. Leaving it out would
        // shift the later avatars and give children another one's picture.
        Icons.push_back(Icon);
    }
    return Icons;
}

// The child's own switch that Row stands for; null for a row that is no sound switch.
std::optional<bool> TChild::*OwnSwitch(const TSetting& Row) {
    // Rows are told apart by address, so the caller must pass the Settings objects themselves; a
    // copy of one gives null.
    if (&Row == &Settings::Sounds)
        return &TChild::Sounds;
    if (&Row == &Settings::Voices)
        return &TChild::Voices;
    return nullptr;
}

} // namespace

// FChildren is read from the member FFileName, as the parameter has been moved away by then.
// Members are set up in the order the class declares them, so FFileName must stay declared ahead
// of FChildren.
TChildrenPage::TChildrenPage(std::string FileName, TFolderOf FolderOf,
                             TAccountSwitchOf AccountSwitchOf, QWidget* Parent)
    : QWidget(Parent), FFileName(std::move(FileName)), FFolderOf(std::move(FolderOf)),
      FAccountSwitchOf(std::move(AccountSwitchOf)), FChildren(ReadChildren(FFileName)) {
    auto* Help = new QLabel(ParentText("ChildrenHelp"));
    Help->setWordWrap(true);
    FList = new QListWidget;
    FList->setObjectName(QStringLiteral("Children"));
    FList->setIconSize(QSize(40, 40));
    FAdd = new QPushButton(ParentText("ChildAdd"));
    FChange = new QPushButton(ParentText("ChildChange"));
    FRemove = new QPushButton(ParentText("ChildRemove"));
    auto* Buttons = new QHBoxLayout;
    for (QPushButton* Button : {FAdd, FChange, FRemove})
        Buttons->addWidget(Button);
    Buttons->addStretch();
    FSounds = new QCheckBox(ParentText("ChildSounds"));
    FSounds->setObjectName(QString::fromUtf8(Settings::Sounds.Key));
    FVoices = new QCheckBox(ParentText("ChildVoices"));
    FVoices->setObjectName(QString::fromUtf8(Settings::Voices.Key));
    auto* SwitchesHelp = new QLabel(ParentText("ChildSwitchesHelp"));
    SwitchesHelp->setWordWrap(true);
    auto* Switches = new QHBoxLayout;
    Switches->addWidget(FSounds);
    Switches->addWidget(FVoices);
    Switches->addStretch();
    // The widgets above are made without a parent. This layout belongs to the page, so adding them
    // and the two button rows to it makes the page their owner, which deletes them.
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Help);
    Layout->addWidget(FList, 1);
    Layout->addLayout(Buttons);
    Layout->addWidget(SwitchesHelp);
    Layout->addLayout(Switches);

    connect(FAdd, &QPushButton::clicked, this, [this] {
        if (const std::optional<TAnswer> Answer = AskChild(nullptr))
            AddNamed(Answer->Name, Answer->Avatar);
    });
    connect(FChange, &QPushButton::clicked, this, [this] {
        const int Index = SelectedIndex();
        if (Index < 0)
            return;
        // The pointer into FChildren is used only while AskChild runs. ChangeSelected replaces the
        // vector afterwards, so it must not be kept.
        if (const std::optional<TAnswer> Answer = AskChild(&FChildren[std::size_t(Index)]))
            ChangeSelected(Answer->Name, Answer->Avatar);
    });
    connect(FRemove, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    // Clicked only: the page's own setChecked must not store a choice.
    connect(FSounds, &QCheckBox::clicked, this,
            [this](bool On) { SetSelectedSwitch(Settings::Sounds, On); });
    connect(FVoices, &QCheckBox::clicked, this,
            [this](bool On) { SetSelectedSwitch(Settings::Voices, On); });
    connect(FList, &QListWidget::currentRowChanged, this, [this] {
        ShowButtons();
        ShowSwitches();
    });
    // Activating a row works like pressing the change button, and click() does nothing while that
    // button is disabled.
    connect(FList, &QListWidget::itemActivated, FChange, &QPushButton::click);
    // This comes last because filling the list also sets the buttons and switches, which must all
    // exist by now.
    ShowList();
}

// Gives -1 both for no row and for a row beyond FChildren, so a caller may index the vector with
// any result that is not negative.
int TChildrenPage::SelectedIndex() const {
    const int Row = FList->currentRow();
    return Row >= 0 && Row < int(FChildren.size()) ? Row : -1;
}

// A change of row reaches ShowButtons and ShowSwitches through currentRowChanged, so nothing more
// is refreshed here.
void TChildrenPage::Select(int Index) {
    FList->setCurrentRow(Index);
}

void TChildrenPage::ShowList() {
    // The row is remembered first, as clear() drops the selection.
    const int Row = FList->currentRow();
    const std::vector<QIcon> Avatars = ThemeAvatars();
    FList->clear();
    for (const TChild& Child : FChildren) {
        auto* Item = new QListWidgetItem(
            QString::fromStdString(Child.Name) + QStringLiteral("\n") +
            ParentText("ChildFolder", QString::fromStdString(FFolderOf(Child))));
        // Numbers past the theme's last avatar wrap round: with 8 avatars, number 10 shows the
        // icon at index 2.
        if (!Avatars.empty())
            Item->setIcon(Avatars[std::size_t(Child.Avatar) % Avatars.size()]);
        FList->addItem(Item);
    }
    // Keeps the same row where it can. Removing row 2 of three children selects row 1; an empty
    // list gives -1, no selection.
    FList->setCurrentRow(std::min(Row, int(FChildren.size()) - 1));
    // Called outright, since currentRowChanged stays silent when the row does not change, as with
    // -1 in an empty list.
    ShowButtons();
    ShowSwitches();
}

void TChildrenPage::ShowButtons() {
    FAdd->setEnabled(FChildren.size() < MaxChildren);
    FChange->setEnabled(SelectedIndex() >= 0);
    FRemove->setEnabled(SelectedIndex() >= 0);
}

// True also promises that SelectedIndex() is a usable index; ShowSwitches and SetSelectedSwitch
// index FChildren on the strength of it.
bool TChildrenPage::SwitchesApply() const {
    return FChildren.size() >= 2 && SelectedIndex() >= 0;
}

// The settings page may have changed the account's switches since.
void TChildrenPage::showEvent(QShowEvent* Event) {
    ShowSwitches();
    QWidget::showEvent(Event);
}

void TChildrenPage::ShowSwitches() {
    // Null stands for "no child to choose for": the boxes then show the account's own switches and
    // are disabled.
    const TChild* Child = SwitchesApply() ? &FChildren[std::size_t(SelectedIndex())] : nullptr;
    for (const auto& [Box, Row] :
         {std::pair{FSounds, &Settings::Sounds}, std::pair{FVoices, &Settings::Voices}}) {
        const TAccountSwitch Account = FAccountSwitchOf(*Row);
        // OwnSwitch cannot give null here, as the loop runs over just the two rows it knows.
        // Without a choice of the child's own, nullopt goes in and the account's switch decides.
        Box->setChecked(ChildSwitchOn(Account, Child ? Child->*OwnSwitch(*Row) : std::nullopt));
        Box->setEnabled(Child && !Account.Locked);
        Box->setToolTip(Account.Locked ? ParentText("LockedNote") : QString());
    }
}

// The click has already flipped the box when this runs, so every refusal calls ShowSwitches to put
// it back to the stored state.
bool TChildrenPage::SetSelectedSwitch(const TSetting& Row, bool On) {
    std::optional<bool> TChild::*Own = OwnSwitch(Row);
    if (!Own || !SwitchesApply() || FAccountSwitchOf(Row).Locked) {
        ShowSwitches();
        return false;
    }
    // The edit is made in a copy, and FChildren takes it over only once Store has written the
    // file.
    std::vector<TChild> Children = FChildren;
    Children[std::size_t(SelectedIndex())].*Own = On;
    if (Store(std::move(Children)))
        return true;
    ShowSwitches();
    return false;
}

// Except is the index of the child being changed, or -1 when a new one is added.
bool TChildrenPage::Acceptable(const std::string& Name, int Except) const {
    switch (CheckChildName(FChildren, Name, Except)) {
    case TChildNameCheck::Empty:
        ShowWarning(ParentText("ChildNameEmpty").toStdString());
        return false;
    case TChildNameCheck::Taken:
        ShowWarning(ParentText("ChildNameTaken", QString::fromStdString(CleanChildName(Name)))
                        .toStdString());
        return false;
    case TChildNameCheck::Fine:
        break;
    }
    return true;
}

// The one place that writes the list and replaces FChildren. Writing comes first, so after a
// failure the page still holds the earlier list. After success, pointers and references into the
// old FChildren are no longer valid.
bool TChildrenPage::Store(std::vector<TChild> Children) {
    try {
        WriteChildren(FFileName, Children);
    } catch (const std::exception& Error) {
        ShowWarning(
            ParentText("ChildrenNotWritten", QString::fromStdString(Error.what())).toStdString());
        return false;
    }
    FChildren = std::move(Children);
    ShowList();
    return true;
}

bool TChildrenPage::AddNamed(const std::string& Name, int Avatar) {
    if (FChildren.size() >= MaxChildren || !Acceptable(Name, -1))
        return false;
    std::vector<TChild> Children = FChildren;
    AddChild(Children, Name, Avatar);
    if (!Store(std::move(Children)))
        return false;
    // ShowList kept the earlier row, so the last one is selected only now that it exists in the
    // list.
    Select(int(FChildren.size()) - 1);
    return true;
}

// The folder stays: a new name must not hide the child's colourings from them.
bool TChildrenPage::ChangeSelected(const std::string& Name, int Avatar) {
    const int Index = SelectedIndex();
    if (Index < 0 || !Acceptable(Name, Index))
        return false;
    std::vector<TChild> Children = FChildren;
    // The cleaned name is stored, not the text as typed.
    Children[std::size_t(Index)].Name = CleanChildName(Name);
    Children[std::size_t(Index)].Avatar = std::max(0, Avatar);
    return Store(std::move(Children));
}

bool TChildrenPage::RemoveSelected() {
    const int Index = SelectedIndex();
    if (Index < 0)
        return false;
    // This reference serves the question only; Store below replaces the vector it points into.
    const TChild& Child = FChildren[std::size_t(Index)];
    const QString Question =
        ParentText("ChildRemoveQuestion")
            .replace(QStringLiteral("%1"), QString::fromStdString(Child.Name))
            .replace(QStringLiteral("%2"), QString::fromStdString(FFolderOf(Child)));
    if (!ConfirmYesNo(Question.toStdString()))
        return false;
    std::vector<TChild> Children = FChildren;
    Children.erase(Children.begin() + Index);
    // With one child SwitchesApply() is false, so a leftover choice could no longer be changed on
    // this page. Going from two children to one therefore clears both switches in the same write.
    if (Children.size() == 1)
        Children.front().Sounds = Children.front().Voices = std::nullopt;
    return Store(std::move(Children));
}

// Only asks and stores nothing. The name is checked by AddNamed or ChangeSelected after the dialog
// has closed, so a refused name means opening it again.
std::optional<TChildrenPage::TAnswer> TChildrenPage::AskChild(const TChild* Current) {
    QDialog Dialog(this);
    Dialog.setWindowTitle(ParentText(Current ? "ChildChange" : "ChildAdd"));
    auto* Name = new QLineEdit(Current ? QString::fromStdString(Current->Name) : QString());
    Name->setMaxLength(int(MaxChildNameBytes));
    auto* Avatar = new QComboBox;
    Avatar->setIconSize(QSize(40, 40));
    const std::vector<QIcon> Avatars = ThemeAvatars();
    // At least one entry is added even without theme avatars. The limits below use count() - 1,
    // which would otherwise be -1.
    for (std::size_t I = 0; I < std::max<std::size_t>(Avatars.size(), 1); ++I)
        Avatar->addItem(I < Avatars.size() ? Avatars[I] : QIcon(),
                        ParentText("ChildAvatarNumber", QString::number(I + 1)));
    // A new child gets the first avatar no other child has.
    int Chosen = Current ? Current->Avatar : 0;
    // With avatars 0, 1 and 3 in use the search stops at 2. When all are taken it stops at the
    // last one, which is then shared.
    if (!Current)
        while (Chosen < Avatar->count() - 1 &&
               std::any_of(FChildren.begin(), FChildren.end(),
                           [&](const TChild& C) { return C.Avatar == Chosen; }))
            ++Chosen;
    // A stored number may lie past this theme's last avatar, so it is cut to the entries there
    // are.
    Avatar->setCurrentIndex(std::clamp(Chosen, 0, Avatar->count() - 1));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    auto* Form = new QFormLayout(&Dialog);
    Form->addRow(ParentText("ChildName"), Name);
    Form->addRow(ParentText("ChildAvatar"), Avatar);
    Form->addRow(Buttons);
    if (Dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The answer copies the text and index out, as the widgets go with the dialog on return.
    return TAnswer{Name->text().toStdString(), Avatar->currentIndex()};
}
