// The child's work page: saved pictures and kept colourings as thumbnails, to open, print,
// export as PNG or delete.
#pragma once

#include "parent/ChildWorkU.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TWorkPage : public QWidget {
    Q_OBJECT
public:
    // The title of the picture file named Stem; empty when the book has none.
    using TTitleLookup = std::function<std::string(const std::string& Stem)>;
    // Folder: the save folder, ending in '/'. Without TitleOf the items show their files' names.
    explicit TWorkPage(std::string Folder, TTitleLookup TitleOf = nullptr,
                       QWidget* Parent = nullptr);

    // Reads the folder again.
    void Refresh();
    // Shows another child's folder, leaving out the folders Skipped below it.
    void ShowFolder(std::string Folder, std::vector<std::string> Skipped = {});
    // The selected item, if any.
    const TWorkItem* Selected() const;
    // The actions on the selected item; each says what went wrong itself.
    void OpenSelected();
    void PrintSelected();
    void ExportSelected();
    // Asks first (the shell's yes/no question).
    void DeleteSelected();

private:
    QListWidget* MakeList(const char* Name);
    // The picture's title (its file's name when Title is empty) and when the child saved it.
    QString Caption(const TWorkItem& Item, const std::string& Title) const;
    void ShowButtons();

    std::string FFolder;
    std::vector<std::string> FSkipped;
    TTitleLookup FTitleOf;
    std::vector<TWorkItem> FItems;
    QListWidget* FSaved = nullptr;
    QListWidget* FKept = nullptr;
    QLabel* FEmpty = nullptr;
    QLabel* FNote = nullptr; // what an action did out of sight
    QPushButton *FOpen = nullptr, *FPrint = nullptr, *FExport = nullptr, *FDelete = nullptr;
};
