// Where the theme puts things: hotspots, rectangles and images of one theme folder.
#include "ThemeLayout.h"

#include "files/IniFileU.h"

#include <QFileInfo>

#include <stdexcept>

TThemeLayout::TThemeLayout(QString ThemeFolder, int Ratio)
    : FFolder(std::move(ThemeFolder)), FRatio(Ratio) {
    if (!FFolder.endsWith('/'))
        FFolder += '/';
}

// At twice the scale the @2x copy, of the same type or a PNG; without one the program would
// show the image enlarged, which is what the test is there to catch.
QImage TThemeLayout::Image(const QString& File) const {
    QString Path = FFolder + File;
    if (FRatio == 2) {
        const QFileInfo Info(Path);
        const QString Stem = Info.path() + '/' + Info.completeBaseName() + "@2x";
        Path = QFileInfo::exists(Stem + '.' + Info.suffix()) ? Stem + '.' + Info.suffix()
                                                             : Stem + ".png";
    } else if (FRatio != 1) {
        throw std::runtime_error("no theme art for a ratio of " + std::to_string(FRatio));
    }
    QImage Result(Path);
    if (Result.isNull())
        throw std::runtime_error("theme image missing: " + Path.toStdString());
    return Result;
}

int TThemeLayout::Integer(const QString& Section, const QString& Key) const {
    const TIniFile Ini((FFolder + "theme.ini").toStdString());
    constexpr int Absent = -1;
    const int Value = Ini.ReadInteger(Section.toStdString(), Key.toStdString(), Absent);
    // Negative positions count from the far edge; the default theme has none, and a test
    // that met one should say so rather than click beside the button.
    if (Value < 0)
        throw std::runtime_error("theme value missing or negative: [" + Section.toStdString() +
                                 "] " + Key.toStdString());
    return Value;
}

QSize TThemeLayout::FormSize(const QString& Form) const {
    return Image(Form + "Bg.jpg").size();
}

QImage TThemeLayout::FormBackground(const QString& Form) const {
    return Image(Form + "Bg.jpg").convertToFormat(QImage::Format_RGB32);
}

QPoint TThemeLayout::Point(const QString& Section) const {
    return QPoint(Integer(Section, "x"), Integer(Section, "y")) * FRatio;
}

QRect TThemeLayout::Rect(const QString& Section) const {
    return QRect(Point(Section), QSize(Integer(Section, "w"), Integer(Section, "h")) * FRatio);
}

QImage TThemeLayout::HotSpotImage(const QString& Form, const QString& Name, int State) const {
    const TIniFile Ini((FFolder + "theme.ini").toStdString());
    const QString Format =
        QString::fromStdString(Ini.ReadString(Form.toStdString(), "HSFormat", "bmp"));
    return Image(Form + Name + QString::number(State) + '.' + Format);
}

QRect TThemeLayout::HotSpot(const QString& Form, const QString& Name) const {
    return QRect(Point(Form + Name), HotSpotImage(Form, Name, 0).size());
}
