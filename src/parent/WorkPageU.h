// The child's work page: saved pictures and kept colourings as thumbnails, to open, print,
// export as PNG or delete.
#pragma once

#include "parent/ChildWorkU.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TWorkPage : public QWidget {
    Q_OBJECT
public:
    // Folder: the save folder, ending in '/'.
    explicit TWorkPage(std::string Folder, QWidget* Parent = nullptr);

    // Reads the folder again.
    void Refresh();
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
    void ShowButtons();

    std::string FFolder;
    std::vector<TWorkItem> FItems;
    QListWidget* FSaved = nullptr;
    QListWidget* FKept = nullptr;
    QLabel* FEmpty = nullptr;
    QPushButton *FOpen = nullptr, *FPrint = nullptr, *FExport = nullptr, *FDelete = nullptr;
};
