// The parent's window: a plain desktop window with a page per task.
#pragma once

#include "parent/ParentSettingsU.h"

#include <QMainWindow>

class QComboBox;
class QLabel;
class QTabWidget;
class TChildrenPage;
class TPicturesPage;
class TSettingsPage;
class TWorkPage;

class TParentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TParentWindow(TParentSettings& Settings, QWidget* Parent = nullptr);

    TSettingsPage* SettingsPage() const { return FSettingsPage; }
    TPicturesPage* PicturesPage() const { return FPicturesPage; }
    TWorkPage* WorkPage() const { return FWorkPage; }
    TChildrenPage* ChildrenPage() const { return FChildrenPage; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QSize DefaultSize() const;
    QWidget* WorkTab();
    void ShowChildsWork();

    QTabWidget* FPages = nullptr;
    TSettingsPage* FSettingsPage = nullptr;
    TPicturesPage* FPicturesPage = nullptr;
    TWorkPage* FWorkPage = nullptr;
    TChildrenPage* FChildrenPage = nullptr;
    QComboBox* FWorkChild = nullptr;
    QLabel* FWorkChildLabel = nullptr;
};

// True when no password is set or the parent gives it; false when the parent gives up.
bool UnlockParentWindow(const TParentSettings& Settings);
