// Printing through QPrinter: the default printer, or a PDF file named in the settings, with
// the whole sheet as the page and every length in device pixels.
#include "platform/PrinterU.h"

#include "files/FileIoU.h"
#include "files/PlatformServicesU.h"
#include "platform/QtConvertU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdint>
#include <cstdio>
#include <langinfo.h>
#include <stdexcept>

namespace {

// Fine enough for crisp lines and small enough to keep the file light.
constexpr int PdfResolution = 300;

// The language file's text, or the program's own English before any settings exist.
std::string LanguageText(const std::string& Key, const std::string& English,
                         const TFormatArgs& Args = {}) {
    return ThemeSettings ? ThemeSettings->MessageOr(Key, English, Args) : FormatText(English, Args);
}

// The paper the user's locale names (LC_PAPER), by its size in millimetres.
QPageSize::PageSizeId LocalePaper() {
    // glibc answers these two items with the number itself in place of a text.
    const auto Width = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto Height = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    return PaperOfSize(Width, Height);
}

class TQtPrinter final : public TPainterPrinter {
public:
    // The printer Info, or a PDF file when PdfFile is not empty.
    TQtPrinter(const QPrinterInfo& Info, std::string PdfFile)
        : FPrinter(Info, QPrinter::HighResolution), FPdfFile(std::move(PdfFile)) {
        if (!FPdfFile.empty()) {
            FPrinter.setOutputFormat(QPrinter::PdfFormat);
            FPrinter.setResolution(PdfResolution);
        }
        FPrinter.setPageSize(QPageSize(ConfiguredPaper(VxIni().PaperSize())));
        FPrinter.setCreator(QStringLiteral("Tintwick"));
        FPrinter.setFullPage(true);
        FPrinter.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    ~TQtPrinter() override {
        if (FPainter.isActive())
            Abort();
    }
    TQtPrinter(const TQtPrinter&) = delete;
    TQtPrinter& operator=(const TQtPrinter&) = delete;

    void SetOrientation(TPrinterOrientation Orientation) override {
        FPrinter.setPageOrientation(Orientation == TPrinterOrientation::poLandscape
                                        ? QPageLayout::Landscape
                                        : QPageLayout::Portrait);
    }
    void SetTitle(const std::string& Title) override {
        FPrinter.setDocName(QString::fromStdString(Title));
    }

    void BeginDoc() override {
        if (FPainter.isActive())
            throw std::runtime_error("A print job is already running.");
        if (!FPdfFile.empty()) {
            ForceDirectories(ExtractFileDir(FPdfFile));
            // Written beside the file and renamed when complete, so a failed job keeps the
            // previous printout.
            FPrinter.setOutputFileName(PartFileName());
        }
        if (!FPainter.begin(&FPrinter))
            throw std::runtime_error(
                FPdfFile.empty()
                    ? LanguageText("msgPrinterRefused", "The printer refused the print job.")
                    : LanguageText("msgPrintFileFailed", "The print file \"%s\" cannot be written.",
                                   {FPdfFile}));
        FPage = FPrinter.pageLayout().fullRectPixels(FPrinter.resolution());
    }

    int PageWidth() const override { return FPage.width(); }
    int PageHeight() const override { return FPage.height(); }

    void StretchDraw(const TRect& Dest, const TBitmap& Image) override {
        // Paint areas stay flat: enlarged without smoothing and stored without loss.
        FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        FPainter.setRenderHint(QPainter::LosslessImageRendering, true);
        FPainter.drawImage(ToQRect(Dest), ToQImage(Image));
    }

    void FrameRect(const TRect& R) override {
        // Filled one-pixel bands land exactly on device pixels, where a stroked outline
        // would straddle two of them.
        const QRect Q = ToQRect(R);
        if (Q.isEmpty())
            return;
        FPainter.fillRect(QRect(Q.left(), Q.top(), Q.width(), 1), Qt::black);
        FPainter.fillRect(QRect(Q.left(), Q.bottom(), Q.width(), 1), Qt::black);
        FPainter.fillRect(QRect(Q.left(), Q.top(), 1, Q.height()), Qt::black);
        FPainter.fillRect(QRect(Q.right(), Q.top(), 1, Q.height()), Qt::black);
    }

    void EndDoc() override {
        if (!FPainter.end())
            throw std::runtime_error("The print job could not be finished.");
        if (FPdfFile.empty())
            return;
        // Renamed over the old file in one step, so the old one stays until the new one is whole.
        if (std::rename(PartFileName().toStdString().c_str(), FPdfFile.c_str()) != 0) {
            QFile::remove(PartFileName());
            throw std::runtime_error("The print file \"" + FPdfFile + "\" cannot be written.");
        }
    }

    void Abort() override {
        FPrinter.abort();
        if (FPainter.isActive())
            FPainter.end();
        if (!FPdfFile.empty())
            QFile::remove(PartFileName());
    }

private:
    QString PartFileName() const { return QString::fromStdString(FPdfFile + ".part"); }

    QPrinter FPrinter;
    QPainter FPainter;
    std::string FPdfFile;
    QRect FPage;
};

std::string ConfiguredPrintFile() {
    return VxIni().PrintFile();
}

} // namespace

QPageSize::PageSizeId PaperOfSize(int WidthMm, int HeightMm) {
    // Letter is 215.9 x 279.4 mm, which locales round either way.
    const bool Letter = (WidthMm == 215 || WidthMm == 216) && (HeightMm == 279 || HeightMm == 280);
    return Letter ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId ConfiguredPaper(int Setting) {
    switch (Setting) {
    case 1:
        return QPageSize::A4;
    case 2:
        return QPageSize::Letter;
    default:
        return LocalePaper();
    }
}

std::unique_ptr<TPainterPrinter> OpenSystemPrinter() {
    if (std::string PdfFile = ConfiguredPrintFile(); !PdfFile.empty())
        return std::make_unique<TQtPrinter>(QPrinterInfo(), ExpandFileName(PdfFile));
    const QPrinterInfo Default = QPrinterInfo::defaultPrinter();
    if (Default.isNull())
        throw std::runtime_error(LanguageText(
            "msgNoPrinter", "No printer is set up. Please install a printer and try again."));
    return std::make_unique<TQtPrinter>(Default, std::string());
}

std::string SystemPrinterName() {
    if (std::string PdfFile = ConfiguredPrintFile(); !PdfFile.empty())
        return PdfFile;
    const QPrinterInfo Default = QPrinterInfo::defaultPrinter();
    if (Default.isNull())
        return {};
    const QString Name =
        Default.description().isEmpty() ? Default.printerName() : Default.description();
    return Name.toStdString();
}

std::unique_ptr<TPainterPrinter> OpenPrinter() {
    return Platform().OpenPrinter();
}

std::string CurrentPrinterName() {
    return Platform().PrinterName();
}
