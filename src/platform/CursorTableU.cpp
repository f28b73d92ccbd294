// The cursor table over QCursor.
#include "platform/CursorTableU.h"

#include "palettes/ColorCursorU.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>

#include <algorithm>

namespace {

// Keeps mouse pointers by id and falls back to Qt's shapes for ids without one. InstallCursorImage
// checks a plain pixel image and turns it into a QImage, Install stores the pointer made from it,
// and Remove drops it. Changes are signalled, so widgets showing that id can set their pointer
// again.
Qt::CursorShape StandardShape(int Id) {
    switch (Id) {
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crNo:
        return Qt::ForbiddenCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

TCursorTable& TCursorTable::Instance() {
    // The QPointer turns null when the application deletes the table, so the next call makes a new
    // one instead of using a dangling pointer.
    static QPointer<TCursorTable> Table;
    if (!Table)
        Table = new TCursorTable(QCoreApplication::instance());
    return *Table;
}

QCursor TCursorTable::Cursor(int Id) const {
    auto Found = FCursors.find(Id);
    if (Found != FCursors.end())
        return Found->second;
    return QCursor(StandardShape(Id));
}

void TCursorTable::Install(int Id, const QImage& Image, QPoint HotSpot) {
    if (Image.isNull()) {
        Remove(Id);
        return;
    }
    // Measured in screen pixels: an image of 64 by 64 at ratio 2 counts as 32 by 32, which holds
    // the hot spot within 0 to 31.
    const QSize Size = Image.deviceIndependentSize().toSize();
    QPoint Hot(std::clamp(HotSpot.x(), 0, std::max(0, Size.width() - 1)),
               std::clamp(HotSpot.y(), 0, std::max(0, Size.height() - 1)));
    FCursors.insert_or_assign(Id, QCursor(QPixmap::fromImage(Image), Hot.x(), Hot.y()));
    emit CursorChanged(Id);
}

void TCursorTable::Remove(int Id) {
    if (FCursors.erase(Id) > 0)
        emit CursorChanged(Id);
}

void InstallCursorImage(int Id, const TCursorImage& Image) {
    // QImage reads Width times Height pixels without knowing the buffer's length, so the count
    // must match exactly.
    if (Image.Width <= 0 || Image.Height <= 0 ||
        Image.Pixels.size() != std::size_t(Image.Width) * std::size_t(Image.Height)) {
        TCursorTable::Instance().Remove(Id);
        return;
    }
    QImage Pixels(reinterpret_cast<const uchar*>(Image.Pixels.data()), Image.Width, Image.Height,
                  Image.Width * 4, QImage::Format_ARGB32);
    // Pixels only borrows the caller's buffer; the copy owns its data.
    QImage Shown = Pixels.copy();
    const int Ratio = std::max(1, Image.Ratio);
    Shown.setDevicePixelRatio(Ratio);
    // Qt takes the hot spot in screen pixels, as the pointer's size.
    TCursorTable::Instance().Install(Id, Shown,
                                     QPoint(Image.Hotspot.x / Ratio, Image.Hotspot.y / Ratio));
}
