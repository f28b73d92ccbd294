// Tinted tool pointers and the cursor table they are installed into.
#include "palettes/ColorCursorU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "painting/RasterOpsU.h"

#include <stdexcept>

namespace {

// Created on the first call, so it is ready even during static initialisation. InstalledCursors
// returns this same map, so its callers see later installs too.
std::map<int, TCursorImage>& Installed() {
    static std::map<int, TCursorImage> Images;
    return Images;
}

void InstallCursor(int Id, const TCursorImage& Image) {
    Installed()[Id] = Image;
    Platform().InstallCursor(Id, Image);
}

std::uint32_t OpaqueArgb(TColor C) {
    return 0xFF000000u | std::uint32_t(GetRValue(C)) << 16 | std::uint32_t(GetGValue(C)) << 8 |
           GetBValue(C);
}

} // namespace

const std::map<int, TCursorImage>& InstalledCursors() {
    return Installed();
}

void TColorCursor::LoadMask(const std::string& FileName) {
    RequireFile(FileName);
    TFileSource Source(ResolvePath(FileName));
    SetMaskImage(DecodeBmpMono(Source));
}

void TColorCursor::LoadColor(const std::string& FileName) {
    RequireFile(FileName);
    TFileSource Source(ResolvePath(FileName));
    SetColorImage(DecodeBmp(Source));
}

void TColorCursor::SetColorImage(const TBitmap& Color) {
    FColorOriginal = Color;
    FColorImage = Color;
}

void TColorCursor::Rebuild() {
    const int W = FMask.Width();
    const int H = FMask.Height();
    // Two empty images agree in size (0x0) and pass this test, so the empty case needs its own
    // check below.
    if (W != FColorImage.Width() || H != FColorImage.Height())
        throw std::runtime_error(
            FormatText("Error creating cursor %d: Mask/Color not same size (%dx%d / %dx%d)",
                       {std::int64_t(FCursorId), std::int64_t(W), std::int64_t(H),
                        std::int64_t(FColorImage.Width()), std::int64_t(FColorImage.Height())}));
    if (W == 0 || H == 0)
        throw std::runtime_error(
            FormatText("Error creating cursor %d: no image loaded", {std::int64_t(FCursorId)}));
    // Every pixel starts as 0, fully transparent; the loop writes just those whose mask bit is 0,
    // so white mask areas need no step of their own.
    TCursorImage Image{W, H, std::vector<std::uint32_t>(std::size_t(W) * std::size_t(H), 0),
                       FHotspot, FRatio};
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            if (!FMask.Bit(X, Y))
                Image.Pixels[std::size_t(Y) * std::size_t(W) + std::size_t(X)] =
                    OpaqueArgb(FColorImage.Pixel(X, Y));
    // The previous pointer is replaced once the new one is complete, so a throw above leaves both
    // FImage and the installed entry as they were.
    FImage = std::move(Image);
    InstallCursor(FCursorId, FImage);
}

void TColorCursor::Tint(TPoint Point, TColor Color, bool RebuildNow) {
    FColorImage = FColorOriginal;
    FloodFillSurface(FColorImage, Point, ResolveColor(Color));
    // Without RebuildNow the tint stays in FColorImage, and the installed pointer keeps its old
    // look until Rebuild runs.
    if (RebuildNow)
        Rebuild();
}
