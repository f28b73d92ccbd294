// The settings page: every setting a parent may change, each with a word on what it does;
// nothing is written until Save.
#pragma once

#include "parent/ParentSettingsU.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TSettingsPage : public QWidget {
    Q_OBJECT
public:
    TSettingsPage(TParentSettings& Settings, QWidget* Parent = nullptr);

    // Writes the changes; false (after telling the parent why) when they cannot be written.
    bool Save();
    // Back to the values the program reads now.
    void Revert();
    bool HasChanges() const { return FSettings.HasChanges(); }
    // Asks for a new password twice and, when one is given, saves it with the other changes
    // at once; false when cancelled or it cannot be saved (the parent is told why).
    bool SetPasswordAndSave();

signals:
    void ChangesChanged(bool HasChanges);

private:
    QWidget* PasswordGroup();
    QWidget* SavePrintGroup();
    QWidget* ColouringGroup();
    QWidget* LookGroup();
    // A line to type a folder in and a button to choose it, for each folder row.
    QWidget* FoldersGroup();
    // The settings for schools and shared computers.
    QWidget* KioskGroup();
    // False when cancelled or refused.
    bool SetPasswordClick();
    void RemovePasswordClick();
    void ShowState();
    // Disables each control of a key the computer's settings lock, with a word on why.
    void ShowLocks();
    // A control's new value, unless the control is only being filled.
    void Store(const TSetting& Key, const std::string& Value);
    // A check box for an on/off setting (1 or 0), named after its key.
    QCheckBox* OnOffBox(const TSetting& Key);
    // The check boxes of the table's on/off settings of Group, in table order.
    std::vector<QCheckBox*> OnOffBoxes(TParentGroup Group);
    // A list of the values of a choice setting, named after its key; a value outside the
    // row's range shows as the one at FallbackIndex.
    QComboBox* ChoiceBox(const TSetting& Key, int FallbackIndex);
    // A number within the row's range, named after its key.
    QSpinBox* SpinBox(const TSetting& Key);
    void Changed();

    TParentSettings& FSettings;
    // Each control puts the model's value into itself again (after a revert).
    std::vector<std::function<void()>> FLoaders;
    QLabel* FPasswordState = nullptr;
    QPushButton* FSetPassword = nullptr;
    QPushButton* FRemovePassword = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FRevert = nullptr;
    QLabel* FSavedNote = nullptr;
    // The switches that ask for the password: of use only while one is set.
    std::vector<QCheckBox*> FPasswordSwitches;
    QLabel* FSwitchesNote = nullptr;
    QLabel* FLockedNote = nullptr;
    bool FLoading = false;
    // Said under the password's state until the change is saved or undone.
    const char* FPasswordNote = nullptr;
};
