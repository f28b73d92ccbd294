// Loading pictures into the canvas from files and saving its layers as BMP or GIF.
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "painting/PainterU.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

// LoadBitmap runs only once the file is decoded; saving encodes the line mask or the colour layer
// in the format the extension names.
void TPainter::LoadFromFile(const std::string& AFileName, bool AAsPicture) {
    LoadBitmap(LoadImageFile(AFileName), AAsPicture);
}

void TPainter::SaveToFile(const std::string& AFileName, bool AMaskLayer) const {
    const std::string Folder = ExtractFileDir(AFileName);
    if (Folder.empty())
        throw std::runtime_error("Unable to create directory");
    ForceDirectories(Folder);

    std::string Ext = ExtractFileExt(AFileName);
    // Goes through unsigned char because toupper is undefined for negative char values; .bmp and
    // .Bmp both become .BMP.
    std::transform(Ext.begin(), Ext.end(), Ext.begin(),
                   [](unsigned char C) { return char(std::toupper(C)); });
    // Encoding goes to memory first, so an encoder that throws leaves an existing file untouched.
    TMemorySink Sink;
    if (Ext == ".BMP") {
        if (AMaskLayer)
            EncodeBmp1(FLineMask, Sink);
        else
            EncodeBmp24(FColorLayer, Sink);
    } else if (Ext == ".GIF") {
        EncodeGif(AMaskLayer ? MonoToColor(FLineMask) : FColorLayer, Sink);
    } else {
        return; // not a format the canvas writes
    }
    WriteFileAtomic(AFileName, Sink.Bytes);
}
