// Loading pictures into the canvas from files and saving its layers as BMP or GIF.
#include "files/PainterFilesU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

void LoadPainterFile(TPainter& Painter, const std::string& FileName, bool AsPicture) {
    Painter.LoadBitmap(LoadImageFile(FileName), AsPicture);
}

namespace {

std::string UpperExt(const std::string& FileName) {
    return UpperAscii(ExtractFileExt(FileName));
}

void CreateFolderOf(const std::string& FileName) {
    const std::string Folder = ExtractFileDir(FileName);
    if (Folder.empty())
        throw std::runtime_error("Unable to create directory");
    ForceDirectories(Folder);
}

// The colour layer or the line mask in the format of an upper-case extension; empty for an
// extension the canvas does not write.
std::vector<std::uint8_t> EncodeLayer(const TPainter& Painter, const std::string& UpperExt,
                                      bool AMaskLayer) {
    TMemorySink Sink;
    if (UpperExt == ".BMP") {
        if (AMaskLayer)
            EncodeBmp1(Painter.LineMask(), Sink);
        else
            EncodeBmp24(Painter.ColorLayer(), Sink);
    } else if (UpperExt == ".GIF") {
        EncodeGif(AMaskLayer ? MonoToColor(Painter.LineMask()) : Painter.ColorLayer(), Sink);
    }
    return std::move(Sink.Bytes);
}

} // namespace

void SavePainterFile(const TPainter& Painter, const std::string& FileName, bool MaskLayer) {
    CreateFolderOf(FileName);
    const std::vector<std::uint8_t> Bytes = EncodeLayer(Painter, UpperExt(FileName), MaskLayer);
    if (Bytes.empty())
        return; // not a format the canvas writes
    WriteFileAtomic(FileName, Bytes);
}

std::string SavePainterNumbered(const TPainter& Painter, const std::string& Stem,
                                const std::string& Ext) {
    CreateFolderOf(Stem);
    const std::vector<std::uint8_t> Bytes = EncodeLayer(Painter, UpperExt(Ext), false);
    if (Bytes.empty())
        throw std::runtime_error("Cannot save a picture as \"" + Ext + "\"");
    return WriteNumberedFile(Stem, Ext, Bytes.data(), Bytes.size());
}
