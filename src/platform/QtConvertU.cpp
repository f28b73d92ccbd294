// Image, colour and font conversions for the Qt side.
#include "platform/QtConvertU.h"

#include "files/AsciiTextU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"

#include <QFontMetrics>

#include <algorithm>
#include <cctype>

QColor ToQColor(TColor C) {
    TColor Rgb = ResolveColor(C);
    return QColor(GetRValue(Rgb), GetGValue(Rgb), GetBValue(Rgb));
}

QImage ToQImage(const TBitmap& Image) {
    if (Image.Empty())
        return {};
    // Wrapped only borrows Image's pixels, and RowBytes tells Qt where each row starts. The
    // conversion to another format below makes a copy that owns its memory, so the result may
    // outlive Image; returning Wrapped itself would not allow that.
    QImage Wrapped(Image.Data(), Image.Width(), Image.Height(), Image.RowBytes(),
                   QImage::Format_BGR888);
    return Wrapped.convertToFormat(QImage::Format_RGB32);
}

QImage ToQImage(const TGifImage& Image) {
    QImage Result = ToQImage(Image.Pixels);
    if (Result.isNull() || !Image.HasTransparency)
        return Result;
    // RGB32 has no usable alpha, so the format changes before any pixel is cleared. In
    // premultiplied form a fully clear pixel is plain 0.
    Result = Result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Result.height(); ++Y) {
        auto* Row = reinterpret_cast<QRgb*>(Result.scanLine(Y));
        for (int X = 0; X < Result.width(); ++X)
            if (Image.Transparency.Bit(X, Y))
                Row[X] = 0;
    }
    return Result;
}

QFont ToQFont(const TFontDesc& Font) {
    QFont Result(QString::fromStdString(Font.Name));
    Result.setBold(Font.Bold);
    if (Font.Height < 0) {
        Result.setPixelSize(-Font.Height);
    } else if (Font.Height > 0) {
        // A cell height includes the internal leading: find the character size that fills it.
        Result.setPixelSize(Font.Height);
        // For example, Height 20 with a measured cell of 25 gives 20 * 20 / 25 = 16. The division
        // rounds down, and the floor of 1 keeps the size valid for Qt.
        int Cell = QFontMetrics(Result).height();
        if (Cell > Font.Height)
            Result.setPixelSize(std::max(1, Font.Height * Font.Height / Cell));
    }
    return Result;
}

QImage LoadQImage(const std::string& FileName) {
    const std::string Ext = LowerAscii(ExtractFileExt(FileName));
    // GIFs are decoded here because the TBitmap overload gives an opaque picture, while TGifImage
    // carries the transparency mask.
    if (Ext == ".gif") {
        TFileSource Source(ResolvePath(FileName));
        return ToQImage(DecodeGif(Source));
    }
    return ToQImage(LoadImageFile(ResolvePath(FileName)));
}
