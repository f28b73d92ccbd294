// Where the theme puts things: hotspots, rectangles and images of one theme folder, read
// straight from its theme.ini so the test does not trust the program's own reading of it.
// On a screen of Ratio device pixels to a screen pixel everything is in device pixels: the
// places scaled by Ratio, the images the theme's @2x copies.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class TThemeLayout {
public:
    explicit TThemeLayout(QString ThemeFolder, int Ratio = 1);

    // Form background size: the image Form + "Bg.jpg".
    QSize FormSize(const QString& Form) const;
    QImage FormBackground(const QString& Form) const;
    // The place of hotspot Form + Name in its form: the point of its section and the size
    // of its first image.
    QRect HotSpot(const QString& Form, const QString& Name) const;
    // Image State (0 normal, 1 under the pointer, 2 pressed or selected) of that hotspot.
    QImage HotSpotImage(const QString& Form, const QString& Name, int State) const;
    // A section's x, y, w, h, scaled.
    QRect Rect(const QString& Section) const;
    QPoint Point(const QString& Section) const;
    // A value as written (counts, colours), never scaled.
    int Integer(const QString& Section, const QString& Key) const;

private:
    QString FFolder;
    int FRatio;
    QImage Image(const QString& File) const;
};
