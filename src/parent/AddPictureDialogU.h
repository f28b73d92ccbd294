// The dialog that makes a picture for the book from any drawing: the drawing chosen, the
// line-art cleaning set with a live preview of what the child will colour, and the texts.
#pragma once

#include "lineart/PictureMakingU.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;

// A drawing file as the cleaning takes it: GIF, BMP and JPEG through our own readers, other
// formats (PNG...) through Qt's; transparent parts stay transparent. Throws
// std::runtime_error with a text for the parent when the file cannot be read.
TGifImage ReadAnyDrawing(const QString& FileName);

class TAddPictureDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAddPictureDialog(QWidget* Parent = nullptr);

    // Reads FileName as the drawing, fills in a title from its name when none is typed, and
    // shows the preview; false, after saying why, when it cannot be read.
    bool LoadDrawing(const QString& FileName);
    // Asks for a drawing with the desktop's file chooser.
    void ChooseDrawing();

    TPictureMaking Making() const;
    TPictureTexts Texts() const;
    // The cleaned picture for the current settings; empty without a drawing.
    const TBitmap& Picture();

public slots:
    void accept() override;

private:
    void SettingsChanged();
    void UpdatePreview();
    void ShowOkButton();

    std::optional<TGifImage> FDrawing;
    TBitmap FPicture;
    bool FPictureCurrent = false;
    QLineEdit* FFile = nullptr;
    QLabel* FPreview = nullptr;
    QLabel* FSize = nullptr;
    QSlider* FLines = nullptr; // fewer or more lines than the automatic cleaning finds
    QSpinBox* FCloseGaps = nullptr;
    QSpinBox* FThicken = nullptr;
    QCheckBox* FFit = nullptr;
    QSpinBox* FFitWidth = nullptr;
    QSpinBox* FFitHeight = nullptr;
    QLineEdit* FTitle = nullptr;
    QLineEdit* FAuthor = nullptr;
    QPlainTextEdit* FDescription = nullptr;
    QPushButton* FOk = nullptr;
    QTimer* FPreviewTimer = nullptr;
};
