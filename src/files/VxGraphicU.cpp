// Reading and writing the colouring-book picture files.
#include "files/VxGraphicU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/FileIoU.h"

#include <algorithm>
#include <cctype>
#include <new>

// A refusal leaves by exception, so the only value returned is true, which Load passes on as the
// stream's Scrambled flag.
bool TVxGraphic::CheckExtension(const std::string& AFileName, const std::string& MessageKey) {
    const std::string Ext = LowerAscii(ExtractFileExt(AFileName));
    if (Ext != ".twk")
        AbortWithMessageFmt(MessageKey, {AFileName});
    return true;
}

void TVxGraphic::Load(const std::string& AFileName, bool HeaderOnly) {
    // Cleared first and set only after LoadFromStream returns, so a refused load leaves no file
    // name behind.
    FFileName.clear();
    const bool Scrambled = CheckExtension(AFileName, "errOpenBadExt");
    if (!FileExists(AFileName))
        AbortWithMessageFmt("errOpenNoExist", {AFileName});
    TVxFileStream Stream(AFileName, fmOpenRead, Scrambled);
    LoadFromStream(Stream, AFileName, HeaderOnly);
    FFileName = AFileName;
}

void TVxGraphic::LoadFromStream(TVxReader& Stream, const std::string& FileNameForMessages,
                                bool HeaderOnly) {
    FFileName.clear();
    FImageFault.clear();
    std::array<std::uint8_t, 4> Magic{};
    if (Stream.Read(Magic.data(), Magic.size()) != Magic.size() || Magic != PictureMagic)
        AbortWithMessageFmt("errCorrupt", {FileNameForMessages});

    // The fields must be read in the order EncodeVxPicture writes them, because each text's length
    // decides where the next field starts. The readers do not fail at the end of the data; they
    // give zeros and shortened texts.
    FVersion = Stream.ReadByte();
    FTitle = DecodeText(Stream.ReadShortStr());
    FAuthor = DecodeText(Stream.ReadShortStr());
    FDescription = DecodeText(Stream.ReadLongStr());
    if (FVersion >= 2) {
        FHeight = Stream.ReadSmallInt();
        FWidth = Stream.ReadSmallInt();
    }
    // A header-only load leaves FImage as it was and stops at the first byte of the GIF.
    if (HeaderOnly)
        return;
    try {
        // The old picture is dropped before decoding, so a failed decode leaves an empty image and
        // two pictures need not be in memory together.
        FImage = TGifImage();
        FImage = DecodeGif(Stream); // reads on from here, in one pass
        // The decoded size replaces the header's; when decoding throws, the header's size stays.
        FHeight = FImage.Pixels.Height();
        FWidth = FImage.Pixels.Width();
    } catch (const EImageTooLarge&) {
        // The header is worth having: the picture still counts as loaded.
        FImageFault = "errTooLarge";
    } catch (const std::bad_alloc&) {
        // This handler must stand before the one for std::exception, its base class, or running
        // out of memory would be reported as a damaged file.
        FImageFault = "errTooLarge";
    } catch (const std::exception&) {
        // Read errors thrown by the file stream end here too, not just faults in the GIF data.
        FImageFault = "errCorrupt";
    }
}

std::vector<std::uint8_t> EncodeVxPicture(const TVxPictureHeader& Header,
                                          const std::vector<std::uint8_t>& GifData) {
    // The writers below check the same limits, but their messages cannot say which text was too
    // long.
    if (Header.Title.size() > 0xFF)
        throw std::length_error("The title is longer than 255 bytes");
    if (Header.Author.size() > 0xFF)
        throw std::length_error("The author is longer than 255 bytes");
    if (Header.Description.size() > 0xFFFF)
        throw std::length_error("The description is longer than 65,535 bytes");
    TMemorySink Bytes;
    // One sink takes everything from the magic to the last GIF byte, because the key runs on
    // across the fields just as it does when the file is read.
    TVxScrambleSink Stream(Bytes);
    Stream.Write(PictureMagic.data(), PictureMagic.size());
    Stream.WriteByte(Header.Version);
    Stream.WriteShortStr(Header.Title);
    Stream.WriteShortStr(Header.Author);
    Stream.WriteLongStr(Header.Description);
    if (Header.Version >= 2) {
        Stream.WriteSmallInt(std::int16_t(Header.Height));
        Stream.WriteSmallInt(std::int16_t(Header.Width));
    }
    Stream.Write(GifData.data(), GifData.size());
    // Bytes.Bytes is a member of a local, which return would copy without the explicit move.
    return std::move(Bytes.Bytes);
}

void SaveVxGraphic(const std::string& FileName, const std::string& Title, const std::string& Author,
                   const std::string& Description, const TBitmap& Image) {
    // The header keeps each side as a signed 16-bit number: a width of 32768 would read back as
    // -32768.
    if (Image.Width() > 0x7FFF || Image.Height() > 0x7FFF)
        throw std::runtime_error("The picture is too large for a picture file");
    // The GIF is finished in memory first, so an encoding error comes before the target file is
    // touched.
    TMemorySink Gif;
    EncodeGif(Image, Gif);
    const TVxPictureHeader Header{PictureVersion, Title,         Author,
                                  Description,    Image.Width(), Image.Height()};
    WriteFileAtomic(FileName, EncodeVxPicture(Header, Gif.Bytes));
}
