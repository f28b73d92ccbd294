// Choosing and loading the @2x copies of theme images.
#include "forms/ThemeArtU.h"

#include "files/FileIoU.h"
#include "forms/HotspotsU.h"
#include "platform/QtConvertU.h"

#include <cmath>
#include <exception>

namespace {

// Below this the 1x image enlarged looks better than the 2x one reduced.
constexpr double HiDpiFrom = 1.5;

} // namespace

std::string ThemeArtFile(const std::string& FileName, double Ratio) {
    if (Ratio < HiDpiFrom)
        return FileName;
    const std::string Ext = ExtractFileExt(FileName);
    const std::string Stem = FileName.substr(0, FileName.size() - Ext.size());
    for (const std::string& Candidate : {Stem + "@2x" + Ext, Stem + "@2x.png"})
        if (FileExists(Candidate))
            return Candidate;
    return FileName;
}

QImage LoadThemeArt(const std::string& FileName, double Ratio) {
    const std::string Fine = ThemeArtFile(FileName, Ratio);
    if (Fine != FileName) {
        try {
            QImage Image = LoadQImage(Fine);
            // The mark is 2 whatever Ratio is, because it describes the file: 400 x 300 pixels are
            // drawn as 200 x 150, also at a ratio of 1.5.
            Image.setDevicePixelRatio(2);
            return Image;
        } catch (const std::exception& Error) {
            // The error goes no further, so control falls through to the plain image below.
            ReportThemeImageError(Fine, Error);
        }
    }
    return LoadThemeImage(FileName);
}

// Halves round away from zero: 401 pixels at ratio 2 are 200.5, which gives 201.
QSize ScreenSize(const QImage& Image) {
    const QSizeF Size = Image.deviceIndependentSize();
    return QSize(int(std::lround(Size.width())), int(std::lround(Size.height())));
}
