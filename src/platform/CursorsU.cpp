// The core's pointer images as QCursors in the cursor table, and pointer files read by the
// core's reader.
#include "platform/CursorsU.h"

#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "palettes/ColorCursorU.h"
#include "platform/CursorTableU.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <exception>

namespace {

QImage ToQImage(const TCursorImage& Image) {
    if (Image.Width <= 0 || Image.Height <= 0 ||
        Image.Pixels.size() < std::size_t(Image.Width) * std::size_t(Image.Height))
        return {};
    // Both hold straight (not premultiplied) 0xAARRGGBB pixels, row after row.
    QImage Result(Image.Width, Image.Height, QImage::Format_ARGB32);
    for (int Y = 0; Y < Image.Height; ++Y)
        std::copy_n(Image.Pixels.begin() + std::ptrdiff_t(Y) * Image.Width, Image.Width,
                    reinterpret_cast<std::uint32_t*>(Result.scanLine(Y)));
    return Result;
}

void InstallInTable(int Id, const TCursorImage& Image) {
    TCursorTable::Instance().Install(Id, ToQImage(Image), QPoint(Image.Hotspot.x, Image.Hotspot.y));
}

} // namespace

void InstallCursorTableHook() {
    SetCursorInstaller(InstallInTable);
}

void ReplaceStandardCursor(int StandardId, const std::string& CurFile) {
    if (!FileExists(CurFile))
        return;
    try {
        TFileSource Source(ResolvePath(CurFile));
        InstallInTable(StandardId, ReadCursorFile(Source));
    } catch (const std::exception&) {
        // A damaged pointer file leaves the standard pointer; the screen works as before.
    }
}
