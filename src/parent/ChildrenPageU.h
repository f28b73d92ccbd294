// The children page: the children who colour on this account, added, renamed and removed.
// Every change is written at once; the program reads the list when Play is pressed. With two
// or more children, each may have their own sound switches.
#pragma once

#include "settings/ChildrenU.h"
#include "settings/SettingsTableU.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class TChildrenPage : public QWidget {
    Q_OBJECT
public:
    // Where a child's colourings and saves go, for saying so.
    using TFolderOf = std::function<std::string(const TChild& Child)>;
    // The account's Sounds or Voices switch, as a child without their own choice has it.
    using TAccountSwitchOf = std::function<TAccountSwitch(const TSetting& Row)>;
    // FileName: the children's list (settings/ChildrenU.h).
    TChildrenPage(std::string FileName, TFolderOf FolderOf, TAccountSwitchOf AccountSwitchOf,
                  QWidget* Parent = nullptr);

    const std::vector<TChild>& Children() const { return FChildren; }
    int SelectedIndex() const;
    void Select(int Index);

    // Each refuses with a warning (a name without letters, a name another child has, a full
    // list, a file that cannot be written) and then changes nothing.
    bool AddNamed(const std::string& Name, int Avatar);
    bool ChangeSelected(const std::string& Name, int Avatar);
    // Asks first, saying the child's work stays where it is. A child left alone loses their
    // own sound switches: one child colours as the account does.
    bool RemoveSelected();
    // The selected child's own Sounds or Voices switch; refused for a switch the computer
    // locks and with fewer than two children.
    bool SetSelectedSwitch(const TSetting& Row, bool On);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    struct TAnswer {
        std::string Name;
        int Avatar = 0;
    };
    // The name and avatar dialog; nullopt when cancelled.
    std::optional<TAnswer> AskChild(const TChild* Current);
    bool Acceptable(const std::string& Name, int Except) const;
    bool Store(std::vector<TChild> Children);
    void ShowList();
    void ShowButtons();
    void ShowSwitches();
    bool SwitchesApply() const;

    std::string FFileName;
    TFolderOf FFolderOf;
    TAccountSwitchOf FAccountSwitchOf;
    std::vector<TChild> FChildren;
    QListWidget* FList = nullptr;
    QPushButton *FAdd = nullptr, *FChange = nullptr, *FRemove = nullptr;
    QCheckBox *FSounds = nullptr, *FVoices = nullptr;
};
