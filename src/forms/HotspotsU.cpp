// Hotspot images, drawing, state and the list's look-ups.
#include "forms/HotspotsU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "forms/ThemeArtU.h"
#include "platform/QtConvertU.h"
#include "theme/ThemeSettingsU.h"

#include <QPainter>
#include <QString>
#include <QWidget>

// Keeps image buttons and finds them by point, id or key. LoadImages reads the paths given to
// SetImageFile and takes the button's size from the result, so paths must be set before it and hit
// tests mean something only after it. State changes ask the owner window to repaint, and Draw
// picks the picture through ShownImage. Look-ups return the first match in list order; those by
// point and by key pass over hidden hotspots.
char32_t UpperKey(char32_t Key) {
    return (Key >= U'a' && Key <= U'z') ? Key - 32 : Key;
}

char32_t FirstKeyChar(const std::string& Value) {
    // Whole code points are taken, so a character that needs two UTF-16 units is not cut in half.
    QList<uint> Chars = QString::fromStdString(Value).toUcs4();
    return Chars.isEmpty() ? 0 : char32_t(Chars.front());
}

void THotSpot::SetImageFile(int Index, const std::string& Path) {
    FImageFiles.at(Index) = Path;
}

void ReportThemeImageError(const std::string& FileName, const std::exception& Error) {
    const char* const Default = "The theme picture \"%s\" cannot be shown:|%s";
    const TFormatArgs Args = {FileName, std::string(Error.what())};
    // While there are no theme settings, the built-in wording is used, with the file name and the
    // error text filling its two places in that order.
    WarnAloud("errThemeImage", ThemeSettings
                                   ? ThemeSettings->MessageOr("errThemeImage", Default, Args)
                                   : FormatText(BarsToLineBreaks(Default), Args));
}

QImage LoadThemeImage(const std::string& FileName) {
    try {
        return LoadQImage(FileName);
    } catch (const std::exception& Error) {
        ReportThemeImageError(FileName, Error);
        return QImage();
    }
}

void THotSpot::LoadImages(double Ratio) {
    bool Broken = false;
    for (int I = 0; I < 3; ++I) {
        FImages[I] = QImage();
        // A file that does not exist simply leaves its state empty; only one that exists but
        // yields no image counts as broken.
        if (FileExists(FImageFiles[I])) {
            FImages[I] = LoadThemeArt(FImageFiles[I], Ratio);
            Broken = Broken || FImages[I].isNull();
        }
    }
    // A damaged image gives way to another state's, so the button can still be seen.
    if (Broken && FImages[0].isNull())
        FImages[0] = !FImages[1].isNull() ? FImages[1] : FImages[2];
    // Runs only after a failed load. If image 0 is damaged, 1 is good and 2 has no file, image 0
    // has borrowed image 1 above and image 2 stays empty.
    for (int I = 1; I < 3 && Broken; ++I)
        if (FImages[I].isNull() && FileExists(FImageFiles[I]))
            FImages[I] = FImages[0];
    // Image 0 sets the clickable area for every state, even if another state's picture differs in
    // size.
    FWidth = ScreenSize(FImages[0]).width();
    FHeight = ScreenSize(FImages[0]).height();
}

void THotSpot::SetState(THotSpotState AState) {
    FState = AState;
    Invalidate();
}

void THotSpot::SetSelected(bool ASelected) {
    FSelected = ASelected;
    Invalidate();
}

void THotSpot::SetShown(bool AShown) {
    if (AShown == FShown)
        return;
    FShown = AShown;
    // Otherwise a button hidden while pressed would come back looking pressed.
    if (!FShown)
        FState = hsNormal;
    Invalidate();
}

int THotSpot::ShownImage() const {
    // Selection shows only at rest: a selected hotspot under the pointer still draws image 1.
    return (FSelected && FState == hsNormal) ? hsDown : FState;
}

void THotSpot::Invalidate() const {
    if (Owner)
        Owner->update(ToQRect(BoundsRect()));
}

void THotSpot::Draw(QPainter& Painter) const {
    const QImage& Shown = FImages[ShownImage()];
    if (FShown && !Shown.isNull())
        Painter.drawImage(QPoint(Left, Top), Shown);
}

void THotSpot::Click() {
    if (OnClick)
        OnClick(*this);
}

THotSpot& THotSpots::Add(QWidget* Owner, int Id) {
    // Each hotspot has its own allocation, so references and pointers handed out stay valid when
    // the vector grows.
    FItems.push_back(std::make_unique<THotSpot>(Owner, Id));
    return *FItems.back();
}

THotSpot* THotSpots::HotSpotAt(int X, int Y) const {
    for (const auto& Item : FItems)
        if (Item->Shown() && Item->BoundsRect().Contains(TPoint{X, Y}))
            return Item.get();
    return nullptr;
}

THotSpot* THotSpots::FindById(int Id) const {
    for (const auto& Item : FItems)
        if (Item->Id == Id)
            return Item.get();
    return nullptr;
}

THotSpot* THotSpots::FindByKey(char32_t Key) const {
    // Key 0 means no key; without this test it would match the first shown hotspot that has none.
    if (Key == 0)
        return nullptr;
    for (const auto& Item : FItems)
        if (Item->Shown() && UpperKey(Item->Key) == UpperKey(Key))
            return Item.get();
    return nullptr;
}
