// The pictures page: the colouring book's pictures as thumbnails in book order, to add from
// a drawing, move, hide or show, remove and export.
#pragma once

#include "parent/ParentCatalogU.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class TAddPictureDialog;
class TPictureListModel;

class TPicturesPage : public QWidget {
    Q_OBJECT
public:
    // The small pictures are kept below ThumbnailFolder (empty: made whenever shown).
    TPicturesPage(std::unique_ptr<TParentCatalog> Catalog, const std::string& ThumbnailFolder,
                  QWidget* Parent = nullptr);
    ~TPicturesPage() override;

    // Reads the catalogue again and keeps the selection on the same picture.
    void Refresh();
    const TParentCatalog& Catalog() const { return *FCatalog; }
    const TPictureListModel& ListModel() const { return *FModel; }
    // The selected picture's place in the book, -1 for none.
    int SelectedIndex() const;
    void Select(int Index);

    // The actions on the selected picture; each says what went wrong itself.
    void AddPicture();
    void MoveSelected(int Delta);
    // To the front or the back of the book.
    void MoveSelectedTo(int Place);
    // Offers the shipped pictures this user removed; those chosen go back at the end.
    void BringBackRemoved();
    // Puts these removed pictures back, in this order, and selects the last.
    void BringBack(const std::vector<std::string>& Names);
    void ToggleHidden();
    // Asks first (the shell's yes/no question).
    void RemoveSelected();
    void ExportSelected();

    // Tests fill in the add dialog before it runs; null for the parent's own dialog.
    std::function<void(TAddPictureDialog&)> PrepareAddDialog;
    // The same for the dialog of removed pictures.
    std::function<void(QDialog&)> PrepareBringBackDialog;

private:
    // Runs Edit on the catalogue, saying what went wrong, then shows the stored book.
    void Change(const std::function<void()>& Edit, int SelectAfter);
    void ShowButtons();
    void ShowProgress(int Done, int Count);

    std::unique_ptr<TParentCatalog> FCatalog;
    TPictureListModel* FModel = nullptr;
    QListView* FList = nullptr;
    QLabel* FMaking = nullptr;
    QLabel* FNote = nullptr;  // what an action did out of sight
    bool FHasRemoved = false; // read with the book, not at every selection
    QProgressBar* FProgress = nullptr;
    QPushButton *FFront = nullptr, *FEarlier = nullptr, *FLater = nullptr, *FBack = nullptr,
                *FHide = nullptr, *FRemove = nullptr, *FExport = nullptr, *FBringBack = nullptr;
};
