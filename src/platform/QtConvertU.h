// Conversions between the core's images, colours and font descriptions and Qt's.
#pragma once

#include "files/ImageFilesU.h"
#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"
#include "theme/ThemeSettingsU.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <string>

QColor ToQColor(TColor C);               // a system colour is resolved first
QImage ToQImage(const TBitmap& Image);   // opaque
QImage ToQImage(const TGifImage& Image); // transparent pixels stay clear
// Negative heights are the character's pixel height, positive ones the cell's; 0 keeps the
// toolkit's default size.
QFont ToQFont(const TFontDesc& Font);
// A BMP, JPEG or GIF file (by extension, any case, GIF with its transparency) through the
// core's codecs; the name is looked up without regard to case. Errors throw EImageError.
QImage LoadQImage(const std::string& FileName);

inline QRect ToQRect(const TRect& R) {
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}
inline TRect ToTRect(const QRect& R) {
    return TRect{R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
}
