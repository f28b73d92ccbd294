// Hotspots: theme-drawn buttons with an image per state (away, under the pointer, pressed),
// clicked by any pointer button or by one key, with an optional hint and address.
#pragma once

#include "painting/PaintCommonU.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QWidget;

enum THotSpotState : std::uint8_t { hsNormal = 0, hsOver = 1, hsDown = 2 };

// Typed characters and item keys compare with only a to z upper-cased.
char32_t UpperKey(char32_t Key);
// The first character of a theme "Key" value; 0 for an empty value.
char32_t FirstKeyChar(const std::string& Value);
// A theme image; one that cannot be read is reported by its file name (in the language
// file's words, "errThemeImage") and comes back empty, so the screen still opens.
QImage LoadThemeImage(const std::string& FileName);
// Shows that warning for an image read some other way.
void ReportThemeImageError(const std::string& FileName, const std::exception& Error);

class THotSpot {
public:
    THotSpot(QWidget* AOwner, int AId) : Owner(AOwner), Id(AId) {}

    QWidget* const Owner; // repaints go to this window
    const int Id;
    std::string Name;
    std::string Hint;
    std::string URL;
    int Left = 0;
    int Top = 0;
    char32_t Key = 0;
    int ModalResult = 0; // 0 none, 1 OK, 6 Yes, 7 No
    std::function<void(THotSpot&)> OnClick;

    void SetImageFile(int Index, const std::string& Path);
    const std::string& ImageFile(int Index) const { return FImageFiles.at(Index); }
    // Missing files leave their image empty; a missing image 0 makes the hotspot 0 x 0.
    // Ratio is the screen's device pixels to a screen pixel: from 1.5 on, each image's @2x
    // copy is shown where the theme has one (forms/ThemeArtU.h).
    void LoadImages(double Ratio = 1);
    const QImage& Image(int Index) const { return FImages.at(Index); }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect BoundsRect() const { return TRect{Left, Top, Left + FWidth, Top + FHeight}; }

    THotSpotState State() const { return FState; }
    void SetState(THotSpotState AState); // repaints also when unchanged
    bool Selected() const { return FSelected; }
    void SetSelected(bool ASelected); // shows the pressed image while hsNormal
    // A hidden hotspot is neither drawn nor found by the pointer or its key: a button that
    // can do nothing now (a way the picture cannot move further) gets out of the way.
    bool Shown() const { return FShown; }
    void SetShown(bool AShown);
    // The image index drawn now.
    int ShownImage() const;

    void Invalidate() const;
    void Draw(QPainter& Painter) const;
    void Click();

private:
    THotSpotState FState = hsNormal;
    bool FSelected = false;
    bool FShown = true;
    std::array<std::string, 3> FImageFiles;
    std::array<QImage, 3> FImages;
    int FWidth = 0;
    int FHeight = 0;
};

class THotSpots {
public:
    THotSpot& Add(QWidget* Owner, int Id);
    // First in list order; nullptr when none.
    THotSpot* HotSpotAt(int X, int Y) const;
    THotSpot* FindById(int Id) const;
    THotSpot* FindByKey(char32_t Key) const;
    int Count() const { return int(FItems.size()); }
    THotSpot& Items(int Index) const { return *FItems.at(Index); }

private:
    std::vector<std::unique_ptr<THotSpot>> FItems;
};
