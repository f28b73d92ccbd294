// The pictures page: the colouring book's pictures as thumbnails in book order, to add from
// a drawing, move, hide or show, remove and export.
#pragma once

#include "parent/ParentCatalogU.h"

#include <QWidget>

#include <functional>
#include <memory>

class QListWidget;
class QPushButton;
class TAddPictureDialog;

class TPicturesPage : public QWidget {
    Q_OBJECT
public:
    explicit TPicturesPage(std::unique_ptr<TParentCatalog> Catalog, QWidget* Parent = nullptr);
    ~TPicturesPage() override;

    // Reads the catalogue again and keeps the selection on the same picture.
    void Refresh();
    const TParentCatalog& Catalog() const { return *FCatalog; }
    // The selected picture's place in the book, -1 for none.
    int SelectedIndex() const;
    void Select(int Index);

    // The actions on the selected picture; each says what went wrong itself.
    void AddPicture();
    void MoveSelected(int Delta);
    void ToggleHidden();
    // Asks first (the shell's yes/no question).
    void RemoveSelected();
    void ExportSelected();

    // Tests fill in the add dialog before it runs; null for the parent's own dialog.
    std::function<void(TAddPictureDialog&)> PrepareAddDialog;

private:
    // Runs Edit on the catalogue, saying what went wrong, then shows the stored book.
    void Change(const std::function<void()>& Edit, int SelectAfter);
    void ShowButtons();

    std::unique_ptr<TParentCatalog> FCatalog;
    QListWidget* FList = nullptr;
    QPushButton *FEarlier = nullptr, *FLater = nullptr, *FHide = nullptr, *FRemove = nullptr,
                *FExport = nullptr;
};
