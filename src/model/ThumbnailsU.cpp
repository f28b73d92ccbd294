// Making thumbnails with the engine's own reduction, and keeping them in the cache folder.
#include "model/ThumbnailsU.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "painting/PainterReducedU.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

// Bumped when thumbnails are made differently, so old ones are not taken for current.
constexpr const char* CacheFormat = "1";

std::uint64_t Fnv1a(const std::string& Text) {
    std::uint64_t Hash = 14695981039346656037ull;
    for (const char C : Text) {
        Hash ^= static_cast<unsigned char>(C);
        Hash *= 1099511628211ull;
    }
    return Hash;
}

std::string Hex(std::uint64_t Value) {
    char Text[17];
    std::snprintf(Text, sizeof Text, "%016llx", static_cast<unsigned long long>(Value));
    return Text;
}

// The size and modification time of a file, or "-" when it is not there.
std::string FileStamp(const std::string& FileName) {
    if (FileName.empty() || !FileExists(FileName))
        return "-";
    std::error_code Error;
    const std::filesystem::path Path(ResolvePath(FileName));
    const auto Size = std::filesystem::file_size(Path, Error);
    if (Error)
        return "-";
    const auto Time = std::filesystem::last_write_time(Path, Error);
    if (Error)
        return "-";
    return std::to_string(Size) + "@" + std::to_string(Time.time_since_epoch().count());
}

// The layers as the canvas shows them, reduced to fit the box.
TBitmap Reduce(const TBitmap& Colors, const TMonoBitmap& Lines, int Width, int Height) {
    const TReduction Fit = FitReduction(Colors.Width(), Colors.Height(), Width, Height);
    if (Fit.Num >= Fit.Den)
        return Colors;
    TReducedView View;
    View.Reset(Colors.Width(), Colors.Height(), Fit);
    const TRect All{0, 0, View.Width(), View.Height()};
    View.Refresh(All, Colors, Lines);
    TBitmap Out = TBitmap::Unset(View.Width(), View.Height());
    for (int Y = 0; Y < View.Height(); ++Y) {
        const std::uint32_t* From = View.Row(Y);
        std::uint8_t* To = Out.Row(Y);
        for (int X = 0; X < View.Width(); ++X, To += 3) {
            To[0] = std::uint8_t(From[X]);
            To[1] = std::uint8_t(From[X] >> 8);
            To[2] = std::uint8_t(From[X] >> 16);
        }
    }
    return Out;
}

} // namespace

TBitmap MakeThumbnail(const TThumbnailSource& Source, int Width, int Height) {
    TVxGraphic Picture;
    Picture.LoadFromFile(Source.PictureFile);
    TPainter Canvas;
    Canvas.LoadImage(Picture.Image(), true);
    auto Overlay = [&](const TBitmap& Layer, bool AsPicture) {
        if (Layer.Width() == Canvas.PictureWidth() && Layer.Height() == Canvas.PictureHeight())
            Canvas.LoadBitmap(Layer, AsPicture);
    };
    if (Source.InMemory) {
        Overlay(Source.InMemory->Lines(), true);
        Overlay(Source.InMemory->Colors(), false);
    } else {
        // The line file first: installing a whole picture rebuilds the colour layer too.
        for (const auto& [File, AsPicture] : {std::pair{Source.Coloring.LineFile, true},
                                              std::pair{Source.Coloring.ColorFile, false}}) {
            if (File.empty() || !FileExists(File))
                continue;
            try {
                Overlay(LoadImageFile(ResolvePath(File)), AsPicture);
            } catch (const std::exception&) {
                // The paint screen says so when the picture is shown; here it is left out.
            }
        }
    }
    return Reduce(Canvas.ColorLayer(), Canvas.LineMask(), Width, Height);
}

std::string DefaultThumbnailFolder() {
    const std::string Cache = UserCacheFolderOfEnvironment();
    return Cache.empty() ? std::string() : Cache + "thumbnails/";
}

TThumbnailCache::TThumbnailCache(std::string Folder, int Width, int Height)
    : FFolder(std::move(Folder)), FWidth(Width), FHeight(Height) {
    if (!FFolder.empty() && FFolder.back() != '/')
        FFolder += '/';
}

std::string TThumbnailCache::CacheFile(const TThumbnailSource& Source) const {
    const std::string Entry = std::string(CacheFormat) + "|" + ExpandFileName(Source.PictureFile) +
                              "|" + std::to_string(FWidth) + "x" + std::to_string(FHeight);
    const std::string State = FileStamp(Source.PictureFile) + "|" +
                              FileStamp(Source.Coloring.ColorFile) + "|" +
                              FileStamp(Source.Coloring.LineFile);
    return FFolder + Hex(Fnv1a(Entry)) + "-" + Hex(Fnv1a(State)) + ".bmp";
}

TBitmap TThumbnailCache::Thumbnail(const TThumbnailSource& Source) const {
    if (!FileExists(Source.PictureFile))
        return TBitmap(); // said when it is chosen, not here
    if (FFolder.empty() || Source.InMemory) {
        try {
            return MakeThumbnail(Source, FWidth, FHeight);
        } catch (const std::exception&) {
            return TBitmap();
        }
    }
    const std::string File = CacheFile(Source);
    if (FileExists(File)) {
        try {
            TBitmap Kept = LoadImageFile(File);
            if (Kept.Width() <= FWidth && Kept.Height() <= FHeight)
                return Kept;
        } catch (const std::exception&) {
            // damaged: made again and written over
        }
    }
    TBitmap Made;
    try {
        Made = MakeThumbnail(Source, FWidth, FHeight);
    } catch (const std::exception&) {
        return TBitmap();
    }
    Keep(File, Made);
    return Made;
}

// Written whole or not at all; the thumbnails of the same picture made before are removed.
void TThumbnailCache::Keep(const std::string& File, const TBitmap& Thumbnail) const {
    try {
        ForceDirectories(FFolder);
        TMemorySink Sink;
        EncodeBmp24(Thumbnail, Sink);
        WriteFileAtomic(File, Sink.Bytes);
        const std::string Name = ExtractFileName(File);
        const std::string SamePicture = Name.substr(0, Name.find('-') + 1);
        std::error_code Error;
        for (const auto& Item : std::filesystem::directory_iterator(FFolder, Error)) {
            const std::string Other = Item.path().filename().string();
            if (Other != Name && Other.rfind(SamePicture, 0) == 0 && Other.ends_with(".bmp"))
                std::filesystem::remove(Item.path(), Error);
        }
    } catch (const std::exception&) {
        // A cache that cannot be written only costs time.
    }
}
