// The settings page's controls, each bound to one key of the parent's settings.
#include "parent/SettingsPageU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "parent/FileDialogsU.h"
#include "parent/ParentTextsU.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Builds the settings form in boxes and keeps it in step with the settings object, which holds the
// edits until Save. The group builders create a control, push a loader into FLoaders that reads
// its value, and connect its change signal to Store. An edit runs from Store through Changed to
// ShowState, which sets the password box and the bottom buttons. Revert goes the other way: it
// discards the edits and runs the loaders with FLoading set, so filling a control is not taken for
// an edit. The constructor therefore builds the controls first, then greys locked ones, then calls
// Revert for the first fill.
QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// A smaller, quieter line under a control that says what it does.
QLabel* HelpLabel(const QString& Text) {
    auto* Label = new QLabel(Text);
    // Wrapping makes the label's height depend on its width, which is why TWholeScrollArea asks
    // for heightForWidth.
    Label->setWordWrap(true);
    Label->setForegroundRole(QPalette::PlaceholderText);
    QFont Font = Label->font();
    // Relative to the label's own font, so a 10 point font gives 9 points and larger system fonts
    // stay readable.
    Font.setPointSizeF(Font.pointSizeF() * 0.9);
    Label->setFont(Font);
    return Label;
}

// Asks for a new password twice with the characters hidden; nullopt on Cancel.
std::optional<std::string> AskNewPassword(QWidget* Parent) {
    QDialog Dialog(Parent);
    Dialog.setWindowTitle(ParentText("NewPasswordCaption"));
    Dialog.setMinimumWidth(380);
    auto* Form = new QFormLayout;
    auto* First = new QLineEdit;
    auto* Second = new QLineEdit;
    for (QLineEdit* Edit : {First, Second}) {
        Edit->setEchoMode(QLineEdit::Password);
        Edit->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                                  Qt::ImhNoAutoUppercase | Qt::ImhHiddenText);
    }
    Form->addRow(ParentText("NewPasswordPrompt"), First);
    Form->addRow(ParentText("RepeatPasswordPrompt"), Second);
    // In the window's text colour, bold: the theme's bright text is meant for dark buttons.
    auto* Problem = new QLabel;
    Problem->setObjectName(QStringLiteral("PasswordProblem"));
    QFont Bold = Problem->font();
    Bold.setBold(true);
    Problem->setFont(Bold);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* Layout = new QVBoxLayout(&Dialog);
    Layout->addWidget(HelpLabel(ParentText("NewPasswordHelp")));
    Layout->addLayout(Form);
    Layout->addWidget(Problem);
    Layout->addWidget(Buttons);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    // OK does not close the dialog by itself: an empty or mismatched entry shows the problem and
    // leaves both fields as typed. The text is not trimmed, so a single space counts as a
    // password.
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, [&] {
        if (First->text().isEmpty())
            Problem->setText(ParentText("PasswordEmpty"));
        else if (First->text() != Second->text())
            Problem->setText(ParentText("PasswordsDiffer"));
        else
            Dialog.accept();
    });
    std::optional<std::string> Answer;
    // Anything but Accepted, closing the window included, leaves Answer as nullopt, so an engaged
    // answer is never empty.
    if (Dialog.exec() == QDialog::Accepted)
        Answer = First->text().toStdString();
    // The answer is already copied, so both fields can be emptied here, after Cancel too.
    First->clear();
    Second->clear();
    return Answer;
}

// Asks for room for all it holds, so the window opens as large as its boxes where the
// screen allows; only a smaller screen makes it scroll.
class TWholeScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        const QWidget* Inner = widget();
        if (!Inner)
            return QScrollArea::sizeHint();
        // The plain QScrollArea caps its hint at a modest size, so the hint is taken from the
        // inner widget instead.
        QSize Size = Inner->sizeHint();
        // Wrapped help texts can need more height at this width than the plain hint says: a hint
        // of 700 by 900 whose heightForWidth(700) is 940 becomes 700 by 940.
        if (Inner->hasHeightForWidth())
            Size.setHeight(std::max(Size.height(), Inner->heightForWidth(Size.width())));
        // Room for the vertical bar is added to the width; otherwise its appearance on a low
        // screen would narrow the view and bring up a horizontal bar too. With a 16 pixel bar, 700
        // becomes 716.
        return Size + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
};

} // namespace

TSettingsPage::TSettingsPage(TParentSettings& Settings, QWidget* Parent)
    : QWidget(Parent), FSettings(Settings) {
    auto* Grid = new QGridLayout;
    Grid->addWidget(PasswordGroup(), 0, 0);
    // Spans rows 1 and 2, so this tall box stands beside both the look and the kiosk box.
    Grid->addWidget(SavePrintGroup(), 1, 0, 2, 1);
    Grid->addWidget(ColouringGroup(), 0, 1);
    Grid->addWidget(LookGroup(), 1, 1);
    Grid->addWidget(KioskGroup(), 2, 1);
    Grid->addWidget(FoldersGroup(), 3, 0, 1, 2);
    Grid->setColumnStretch(0, 1);
    Grid->setColumnStretch(1, 1);
    // Row 4 holds nothing and takes the spare height, so the boxes stay together at the top.
    Grid->setRowStretch(4, 1);

    FSavedNote = new QLabel;
    FSavedNote->setWordWrap(true);
    FRevert = new QPushButton(ParentText("Revert"));
    FSave = new QPushButton(ParentText("Save"));
    FSave->setObjectName(QStringLiteral("Save"));
    FSave->setDefault(true);
    connect(FRevert, &QPushButton::clicked, this, &TSettingsPage::Revert);
    connect(FSave, &QPushButton::clicked, this, [this] { Save(); });
    auto* Bottom = new QHBoxLayout;
    Bottom->addWidget(HelpLabel(ParentText("SettingsWaitForSave")), 1);
    Bottom->addWidget(FSavedNote, 1);
    Bottom->addWidget(FRevert);
    Bottom->addWidget(FSave);

    FLockedNote = HelpLabel(ParentText("LockedNote"));
    // On a small screen the boxes scroll; the buttons stay in view.
    auto* Boxes = new QWidget;
    // The layout has to be on the widget before setWidget, or the scroll area would not size it
    // properly.
    Boxes->setLayout(Grid);
    auto* Scroll = new TWholeScrollArea;
    Scroll->setWidget(Boxes);
    // Lets the boxes grow with the window instead of staying at their size hint.
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    Scroll->viewport()->setBackgroundRole(QPalette::Window);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Scroll, 1);
    Layout->addWidget(FLockedNote);
    Layout->addLayout(Bottom);
    // Needs the finished widget tree: findChildren sees only what is already below the page, and a
    // note without a parent would open as its own window when made visible. Revert comes last
    // because it runs the loaders and ends in ShowState, which uses the buttons made above.
    ShowLocks();
    Revert();
}

void TSettingsPage::ShowLocks() {
    bool Any = false;
    for (const TSetting* Row : SettingsTable) {
        if (!FSettings.IsLocked(*Row))
            continue;
        Any = true;
        // Controls are found by object name, which the builders set to the setting's key. A new
        // control must carry that name to be greyed when its key is locked.
        for (QWidget* Control : findChildren<QWidget*>(QLatin1String(Row->Key))) {
            Control->setEnabled(false);
            Control->setToolTip(ParentText("LockedNote"));
        }
    }
    // The print choice shows as two buttons besides the file name.
    if (FSettings.IsLocked(Settings::PrintFile))
        for (const char* Name : {"PrintPrinter", "PrintPdf", "PrintFileBrowse"})
            if (auto* Control = findChild<QWidget*>(QLatin1String(Name)))
                Control->setEnabled(false);
    FLockedNote->setVisible(Any);
}

// Leaves the state text and the caption of the set button empty; ShowState fills them, since both
// depend on whether a password is set.
QWidget* TSettingsPage::PasswordGroup() {
    auto* Box = new QGroupBox(ParentText("PasswordGroup"));
    auto* Layout = new QVBoxLayout(Box);
    FPasswordState = new QLabel;
    FPasswordState->setWordWrap(true);
    FSetPassword = new QPushButton;
    FSetPassword->setObjectName(QStringLiteral("SetPassword"));
    FRemovePassword = new QPushButton(ParentText("RemovePassword"));
    connect(FSetPassword, &QPushButton::clicked, this, &TSettingsPage::SetPasswordClick);
    connect(FRemovePassword, &QPushButton::clicked, this, &TSettingsPage::RemovePasswordClick);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(FSetPassword);
    Buttons->addWidget(FRemovePassword);
    Buttons->addStretch(1);
    Layout->addWidget(FPasswordState);
    Layout->addLayout(Buttons);
    // Kept in a member because ShowState enables these boxes only while a password is set and not
    // locked.
    FPasswordSwitches = OnOffBoxes(TParentGroup::Password);
    for (QCheckBox* Check : FPasswordSwitches)
        Layout->addWidget(Check);
    FSwitchesNote = HelpLabel(ParentText("SwitchesNeedPassword"));
    Layout->addWidget(FSwitchesNote);
    Layout->addWidget(HelpLabel(ParentText("PasswordHelp")));
    Layout->addStretch(1);
    return Box;
}

QWidget* TSettingsPage::SavePrintGroup() {
    auto* Box = new QGroupBox(ParentText("SaveGroup"));
    auto* Form = new QFormLayout(Box);

    // A format the program does not know saves GIF.
    Form->addRow(ParentText(Settings::SaveMode.Label), ChoiceBox(Settings::SaveMode, 0));

    auto* Printer = new QRadioButton(ParentText("PrintPrinter"));
    auto* Pdf = new QRadioButton(ParentText(Settings::PrintFile.Label));
    // Makes the two buttons exclude each other, so checking one unchecks the other and emits
    // toggled for both.
    auto* Group = new QButtonGroup(Box);
    Group->addButton(Printer);
    Group->addButton(Pdf);
    auto* PdfName = new QLineEdit;
    Printer->setObjectName(QStringLiteral("PrintPrinter"));
    Pdf->setObjectName(QStringLiteral("PrintPdf"));
    PdfName->setObjectName(QLatin1String(Settings::PrintFile.Key));
    auto* Browse = new QPushButton(ParentText("PrintFileBrowse"));
    Browse->setObjectName(QStringLiteral("PrintFileBrowse"));
    auto* PdfRow = new QHBoxLayout;
    PdfRow->setContentsMargins(24, 0, 0, 0); // under its choice
    PdfRow->addWidget(PdfName, 1);
    PdfRow->addWidget(Browse);
    auto* PrintTo = new QVBoxLayout;
    PrintTo->addWidget(Printer);
    PrintTo->addWidget(Pdf);
    PrintTo->addLayout(PdfRow);
    Form->addRow(ParentText("PrintTo"), PrintTo);
    // One setting holds both the choice and the name: an empty value means the printer, anything
    // else is the PDF file. Choosing the printer stores an empty value but leaves the name in the
    // field, so switching back before the next Revert finds it again.
    auto StorePrintFile = [this, Pdf, PdfName] {
        // Stands before the FLoading test because the field must follow the choice while loading
        // as well.
        PdfName->setEnabled(Pdf->isChecked() && !FSettings.IsLocked(Settings::PrintFile));
        if (FLoading)
            return;
        // Without a name the PDF choice would be stored as empty, which reads back as the printer,
        // so a default name is filled in first.
        if (Pdf->isChecked() && PdfName->text().trimmed().isEmpty())
            PdfName->setText(QStringLiteral("[MyDocumentsFolder]\\tintwick.pdf"));
        Store(Settings::PrintFile, Pdf->isChecked() ? PdfName->text().trimmed().toStdString() : "");
    };
    FLoaders.push_back([this, Printer, Pdf, PdfName] {
        const std::string File = FSettings.Value(Settings::PrintFile);
        PdfName->setText(Q(File));
        (File.empty() ? Printer : Pdf)->setChecked(true);
        // Repeated here because toggled does not fire when the PDF button keeps its state, as on
        // the first load with an empty value. The lock is tested again since loading runs after
        // ShowLocks and would otherwise enable the field.
        PdfName->setEnabled(!File.empty() && !FSettings.IsLocked(Settings::PrintFile));
    });
    // Watching the PDF button alone is enough: picking the printer unchecks it, which fires
    // toggled as well.
    connect(Pdf, &QRadioButton::toggled, this, StorePrintFile);
    connect(PdfName, &QLineEdit::editingFinished, this, StorePrintFile);
    connect(Browse, &QPushButton::clicked, this, [this, Pdf, PdfName, StorePrintFile] {
        const QString Name = QFileDialog::getSaveFileName(
            this, ParentText(Settings::PrintFile.Label), QString(), ParentText("PrintFileFilter"));
        if (Name.isEmpty())
            return;
        // A name without the ending gets it: "page" becomes "page.pdf", while "page.PDF" stays as
        // chosen.
        PdfName->setText(Name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                             ? Name
                             : Name + QStringLiteral(".pdf"));
        Pdf->setChecked(true);
        // Called directly because setText does not emit editingFinished, and setChecked emits
        // nothing if the PDF choice was already on. If it was off, the same value is simply stored
        // twice.
        StorePrintFile();
    });
    Form->addRow(HelpLabel(ParentText(Settings::PrintFile.Help)));
    // A value outside the choices prints on the locale's paper.
    Form->addRow(ParentText(Settings::PaperSize.Label), ChoiceBox(Settings::PaperSize, 0));
    Form->addRow(ParentText(Settings::PrintPause.Label), SpinBox(Settings::PrintPause));
    Form->addRow(HelpLabel(ParentText(Settings::PrintPause.Help)));

    for (QCheckBox* Check : OnOffBoxes(TParentGroup::SavePrint))
        Form->addRow(Check);
    return Box;
}

QWidget* TSettingsPage::KioskGroup() {
    auto* Box = new QGroupBox(ParentText("KioskGroup"));
    auto* Layout = new QVBoxLayout(Box);
    // The boxes come from the table, so a Bool row added to the Kiosk group appears here without
    // further code.
    for (QCheckBox* Check : OnOffBoxes(TParentGroup::Kiosk))
        Layout->addWidget(Check);
    Layout->addWidget(HelpLabel(ParentText(Settings::GrabKeyboard.Help)));
    return Box;
}

QWidget* TSettingsPage::ColouringGroup() {
    auto* Box = new QGroupBox(ParentText("ColouringGroup"));
    auto* Form = new QFormLayout(Box);

    // Other values act as "while it runs".
    const TSetting& Keep = Settings::StayColored;
    // Fallback index 1 is the second choice, the one for Key.Min + 1, as ChoiceBox adds its items
    // from Min upward.
    Form->addRow(ParentText(Keep.Label), ChoiceBox(Keep, 1));
    Form->addRow(HelpLabel(ParentText(Keep.Help)));

    const TSetting& Steps = Settings::MaxHistory;
    Form->addRow(ParentText(Steps.Label), SpinBox(Steps));
    Form->addRow(HelpLabel(ParentText(Steps.Help)));

    for (QCheckBox* Check : OnOffBoxes(TParentGroup::Colouring))
        Form->addRow(Check);
    return Box;
}

QWidget* TSettingsPage::LookGroup() {
    auto* Box = new QGroupBox(ParentText("LookGroup"));
    auto* Form = new QFormLayout(Box);

    // A combo of values where the first item may stand for "Automatic".
    auto AddChoice = [this, Form](const TSetting& Key,
                                  const std::vector<std::pair<QString, std::string>>& Items) {
        auto* Combo = new QComboBox;
        Combo->setObjectName(QLatin1String(Key.Key));
        // The shown text and the stored value are kept apart: the value travels as item data, so
        // translated texts never reach the settings.
        for (const auto& [Text, Value] : Items)
            Combo->addItem(Text, Q(Value));
        Form->addRow(ParentText(Key.Label), Combo);
        Form->addRow(HelpLabel(ParentText(Key.Help)));
        // Key is captured by reference here and in the other builders, so the setting rows must
        // live as long as the page.
        FLoaders.push_back([this, Combo, &Key] {
            const QString Value = Q(FSettings.Value(Key));
            int Index = -1;
            // Takes the first item whose value matches regardless of case. An empty value matches
            // item 0, which is "Automatic" for languages and sizes and the first theme for themes.
            for (int I = 0; I < Combo->count() && Index < 0; ++I)
                if (Combo->itemData(I).toString().compare(Value, Qt::CaseInsensitive) == 0 ||
                    (Value.isEmpty() && I == 0))
                    Index = I;
            if (Index < 0) { // a value set by hand stays offered
                // Added during loading, so the index change is not stored. The item stays in the
                // list, and a later Revert finds it there instead of adding it twice.
                Combo->addItem(Value, Value);
                Index = Combo->count() - 1;
            }
            Combo->setCurrentIndex(Index);
        });
        // Connected after the items are in, because adding the first item already changes the
        // current index.
        connect(Combo, &QComboBox::currentIndexChanged, this,
                [this, Combo, &Key] { Store(Key, Combo->currentData().toString().toStdString()); });
    };

    std::vector<std::pair<QString, std::string>> Languages{
        {ParentText("LanguageAutomatic"), "Automatic"}};
    for (const std::string& Name : FSettings.Languages())
        Languages.emplace_back(Q(Name), Name);
    AddChoice(Settings::Lang, Languages);

    std::vector<std::pair<QString, std::string>> Themes;
    for (const std::string& Value : FSettings.Themes()) {
        // Only the shown name is shortened: "themes\Sea_<res>" appears as "Sea", while the full
        // value is what gets stored.
        QString Name = Q(Value).mid(QStringLiteral("themes\\").size());
        Name.remove(QStringLiteral("_<res>"));
        Themes.emplace_back(Name, Value);
    }
    AddChoice(Settings::Theme, Themes);

    std::vector<std::pair<QString, std::string>> Sizes{
        {ParentText("UseResAutomatic"), "Automatic"}};
    for (const std::string& Size : FSettings.ScreenSizes())
        Sizes.emplace_back(Q(Size), Size);
    AddChoice(Settings::UseRes, Sizes);

    for (QCheckBox* Check : OnOffBoxes(TParentGroup::Look))
        Form->addRow(Check);
    return Box;
}

QWidget* TSettingsPage::FoldersGroup() {
    auto* Box = new QGroupBox(ParentText("FoldersGroup"));
    auto* Form = new QFormLayout(Box);
    for (const TSetting* Row : SettingsTable) {
        if (Row->Group != TParentGroup::Folders || Row->Kind != TSettingKind::Folder)
            continue;
        // Refers to the row itself, not to the loop variable Row, so the lambdas below may keep it
        // after the loop has moved on.
        const TSetting& Key = *Row;
        auto* Edit = new QLineEdit;
        Edit->setObjectName(QLatin1String(Key.Key));
        auto* Browse = new QPushButton(ParentText("FolderBrowse"));
        Browse->setObjectName(QLatin1String(Key.Key) + QStringLiteral("Browse"));
        auto* Line = new QHBoxLayout;
        Line->addWidget(Edit, 1);
        Line->addWidget(Browse);
        Form->addRow(ParentText(Key.Label), Line);
        Form->addRow(HelpLabel(ParentText(Key.Help)));
        FLoaders.push_back([this, Edit, &Key] { Edit->setText(Q(FSettings.Value(Key))); });
        // Stores when Return is pressed or the field loses focus, not at each key, so half-typed
        // paths are not written to the settings.
        connect(Edit, &QLineEdit::editingFinished, this,
                [this, Edit, &Key] { Store(Key, Edit->text().trimmed().toStdString()); });
        connect(Browse, &QPushButton::clicked, this, [this, Edit, &Key] {
            // Macros are expanded only to find where the dialog opens; the field and the setting
            // keep the text as typed, so Cancel changes nothing.
            const std::string Now =
                NativePath(ExpandPathMacros(Edit->text().trimmed().toStdString()));
            const QString Chosen = QFileDialog::getExistingDirectory(this, ParentText(Key.Label),
                                                                     DialogStartPath(Now));
            if (Chosen.isEmpty())
                return;
            // The stored folder ends in a slash: "D:/Art" becomes "D:/Art/", and a root such as
            // "D:/" is left alone.
            Edit->setText(Chosen.endsWith(QLatin1Char('/')) ? Chosen : Chosen + QLatin1Char('/'));
            Store(Key, Edit->text().toStdString());
        });
    }
    // Each palette on or off; the program shows those on, in this order.
    auto* Palettes = new QHBoxLayout;
    for (const TSetting* Row : FSettings.PaletteRows()) {
        QCheckBox* Check = OnOffBox(*Row);
        // Palettes show their key as caption in place of the label text that OnOffBox gave them.
        Check->setText(Q(Row->Key));
        Check->setObjectName(QStringLiteral("Palette_") + QLatin1String(Row->Key));
        Palettes->addWidget(Check);
    }
    Palettes->addStretch(1);
    Form->addRow(ParentText("Palettes"), Palettes);
    Form->addRow(HelpLabel(ParentText("PalettesHelp")));
    return Box;
}

QCheckBox* TSettingsPage::OnOffBox(const TSetting& Key) {
    auto* Check = new QCheckBox(ParentText(Key.Label));
    Check->setObjectName(QLatin1String(Key.Key));
    // The loader is the only place that sets the check mark from the settings; toggled then fires,
    // but Store ignores it while FLoading is set.
    FLoaders.push_back([this, Check, &Key] { Check->setChecked(FSettings.BoolValue(Key)); });
    connect(Check, &QCheckBox::toggled, this,
            [this, &Key](bool On) { Store(Key, On ? "1" : "0"); });
    return Check;
}

std::vector<QCheckBox*> TSettingsPage::OnOffBoxes(TParentGroup Group) {
    std::vector<QCheckBox*> Boxes;
    // Boxes come in table order, and building one also registers its loader. Call this once per
    // group, or the same key would get two controls.
    for (const TSetting* Row : SettingsTable)
        if (Row->Group == Group && Row->Kind == TSettingKind::Bool)
            Boxes.push_back(OnOffBox(*Row));
    return Boxes;
}

QSpinBox* TSettingsPage::SpinBox(const TSetting& Key) {
    auto* Spin = new QSpinBox;
    Spin->setObjectName(QLatin1String(Key.Key));
    // The range is set before the signal is connected, as it may itself move the value.
    Spin->setRange(Key.Min, Key.Max);
    Spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A stored number outside the range is shown at the nearest limit, so 500 with a Max of 100
    // shows 100. The setting keeps 500 until the parent changes the number.
    FLoaders.push_back([this, Spin, &Key] { Spin->setValue(FSettings.IntValue(Key)); });
    // Fires while typing too: entering 25 may store "2" and then "25", both only as pending edits.
    connect(Spin, &QSpinBox::valueChanged, this,
            [this, &Key](int Value) { Store(Key, std::to_string(Value)); });
    return Spin;
}

QComboBox* TSettingsPage::ChoiceBox(const TSetting& Key, int FallbackIndex) {
    auto* Combo = new QComboBox;
    Combo->setObjectName(QLatin1String(Key.Key));
    // Item 0 stands for Min, item 1 for Min + 1 and so on, so Key.Choices needs a text for each
    // number from Min to Max.
    for (int Value = Key.Min; Value <= Key.Max; ++Value)
        Combo->addItem(ParentText(Key.Choices[std::size_t(Value - Key.Min)]), Value);
    FLoaders.push_back([this, Combo, &Key, FallbackIndex] {
        const int Value = FSettings.IntValue(Key);
        // LowByte settings are compared by their lowest eight bits: 258 is 0x102 and selects the
        // item for 2.
        const int Index = Combo->findData(Key.Kind == TSettingKind::LowByte ? Value & 0xFF : Value);
        // The fallback changes only what is shown. As this runs while loading, the unknown value
        // stays in the settings until another item is picked.
        Combo->setCurrentIndex(Index < 0 ? FallbackIndex : Index);
    });
    connect(Combo, &QComboBox::currentIndexChanged, this,
            [this, Combo, &Key] { Store(Key, std::to_string(Combo->currentData().toInt())); });
    return Combo;
}

// Returns true only once the settings have taken the new password; Cancel and a failure both give
// false and leave the page's state texts alone. The password is not written out until Save.
bool TSettingsPage::SetPasswordClick() {
    std::optional<std::string> Password = AskNewPassword(this);
    if (!Password)
        return false;
    try {
        FSettings.SetPassword(std::move(*Password));
    } catch (const std::exception& Error) {
        QMessageBox::warning(this, ParentText("PasswordGroup"), Q(Error.what()));
        return false;
    }
    // Set before Changed, because ShowState reads the note when it builds the state text; the next
    // Revert clears it.
    FPasswordNote = "PasswordNew";
    Changed();
    return true;
}

bool TSettingsPage::SetPasswordAndSave() {
    // Cancel or a failure stops before Save, so other pending edits are not written either. When
    // Save does run, it saves them along with the password.
    return SetPasswordClick() && Save();
}

void TSettingsPage::RemovePasswordClick() {
    try {
        FSettings.RemovePassword();
    } catch (const std::exception& Error) {
        QMessageBox::warning(this, ParentText("PasswordGroup"), Q(Error.what()));
        return;
    }
    FPasswordNote = "PasswordRemoved";
    Changed();
}

void TSettingsPage::Store(const TSetting& Key, const std::string& Value) {
    // Without this test, loading would write shown values back, such as a fallback choice or a
    // number cut to its range, and the page would have changes nobody made.
    if (FLoading)
        return;
    FSettings.SetValue(Key, Value);
    Changed();
}

void TSettingsPage::Changed() {
    if (FLoading)
        return;
    // The "Saved" message no longer holds once something is edited.
    FSavedNote->clear();
    ShowState();
}

// Works from the settings object alone and can be called at any time after construction. A locked
// password disables both buttons, whether one is set or not.
void TSettingsPage::ShowState() {
    const bool Set = FSettings.PasswordIsSet();
    const bool Locked = FSettings.PasswordIsLocked();
    QString State = ParentText(Set ? "PasswordIsSet" : "PasswordNotSet");
    if (FPasswordNote)
        State += QLatin1Char('\n') + ParentText(FPasswordNote);
    if (Locked)
        State += QLatin1Char('\n') + ParentText("PasswordLocked");
    FPasswordState->setText(State);
    FSetPassword->setText(ParentText(Set ? "ChangePassword" : "SetPassword"));
    FSetPassword->setEnabled(!Locked);
    FRemovePassword->setEnabled(Set && !Locked);
    // Without a password a switch would ask a question anything answers: the program
    // ignores it, and the window offers it only once a password is set.
    for (QCheckBox* Check : FPasswordSwitches)
        Check->setEnabled(Set && !Locked);
    FSwitchesNote->setVisible(!Set);
    FSave->setEnabled(FSettings.HasChanges());
    FRevert->setEnabled(FSettings.HasChanges());
    // Emitted at each call, even if the answer is the same as before. The call from the
    // constructor comes before anyone can connect, so an owner does not hear that one.
    emit ChangesChanged(FSettings.HasChanges());
}

void TSettingsPage::Revert() {
    // Must come before the loaders, which read the values that remain after the edits are dropped.
    FSettings.Discard();
    FPasswordNote = nullptr;
    // Stays on until the last loader is done, since setting a control emits the same signals as a
    // click by the parent.
    FLoading = true;
    for (const auto& Load : FLoaders)
        Load();
    FLoading = false;
    // Called once after loading, because the change signals were ignored meanwhile and nothing
    // else has updated the buttons.
    ShowState();
}

bool TSettingsPage::Save() {
    try {
        FSettings.Save();
    } catch (const std::exception& Error) {
        // The page is not reloaded after a failure, so the edits stay in place and Save can be
        // tried again.
        QMessageBox::warning(this, ParentText("Title"), ParentText("SaveFailed", Q(Error.what())));
        return false;
    }
    // Loads the controls from the saved settings, clears the password note and updates the Save
    // and Revert buttons through ShowState.
    Revert();
    FSavedNote->setText(ParentText("Saved"));
    return true;
}
