// The children page: the children who colour on this account, added, renamed and removed.
// Every change is written at once; the program reads the list when Play is pressed.
#pragma once

#include "settings/ChildrenU.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TChildrenPage : public QWidget {
    Q_OBJECT
public:
    // Where a child's colourings and saves go, for saying so.
    using TFolderOf = std::function<std::string(const TChild& Child)>;
    // FileName: the children's list (settings/ChildrenU.h).
    TChildrenPage(std::string FileName, TFolderOf FolderOf, QWidget* Parent = nullptr);

    const std::vector<TChild>& Children() const { return FChildren; }
    int SelectedIndex() const;
    void Select(int Index);

    // Each refuses with a warning (a name without letters, a name another child has, a full
    // list, a file that cannot be written) and then changes nothing.
    bool AddNamed(const std::string& Name, int Avatar);
    bool ChangeSelected(const std::string& Name, int Avatar);
    // Asks first, saying the child's work stays where it is.
    bool RemoveSelected();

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

    std::string FFileName;
    TFolderOf FFolderOf;
    std::vector<TChild> FChildren;
    QListWidget* FList = nullptr;
    QPushButton *FAdd = nullptr, *FChange = nullptr, *FRemove = nullptr;
};
