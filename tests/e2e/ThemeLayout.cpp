// Where the theme puts things: hotspots, rectangles and images of one theme folder.
#include "ThemeLayout.h"

#include "files/IniFileU.h"

#include <stdexcept>

TThemeLayout::TThemeLayout(QString ThemeFolder) : FFolder(std::move(ThemeFolder)) {
    if (!FFolder.endsWith('/'))
        FFolder += '/';
}

QImage TThemeLayout::Image(const QString& File) const {
    QImage Result(FFolder + File);
    if (Result.isNull())
        throw std::runtime_error("theme image missing: " + (FFolder + File).toStdString());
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
    return QPoint(Integer(Section, "x"), Integer(Section, "y"));
}

QRect TThemeLayout::Rect(const QString& Section) const {
    return QRect(Point(Section), QSize(Integer(Section, "w"), Integer(Section, "h")));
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
