// Printing end to end: the painter prints to a PDF file, pdftoppm rasterises it at the
// printer's resolution, and the picture and its frame are looked for where the fit puts them.
#include "FakePlatform.h"
#include "ServicesTests.h"
#include "SettingLines.h"
#include "TempFolder.h"

#include "files/AppUtilsU.h"
#include "painting/PainterU.h"
#include "platform/PrinterU.h"
#include "theme/ThemeSettingsU.h"

#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

// Prints a two-coloured picture to a PDF, turns the page into an image and compares frame, colours
// and position with a fit worked out here a second time. Other tests cover paper choice, an
// aborted job, the lack of a printer and a replaced platform. Each test gets a fresh program
// folder, and its settings reach the printing code through the global ThemeSettings and
// ProgramFolder. Settings must therefore be written before a printer is opened.
constexpr int Dpi = 300; // the PDF printer's device pixels per inch
// Device pixels kept free on each side of the page, two thirds of an inch at 300 per inch.
constexpr int Margin = 200;
constexpr int Slack = 2; // device pixels the rasteriser may round either way

// The limits of the colour checks leave gaps between them, so a blended pixel, say a mid grey,
// counts as neither black nor white.
bool IsBlack(QRgb C) {
    return qRed(C) < 80 && qGreen(C) < 80 && qBlue(C) < 80;
}
bool IsWhite(QRgb C) {
    return qRed(C) > 200 && qGreen(C) > 200 && qBlue(C) > 200;
}
bool IsRed(QRgb C) {
    return qRed(C) > 200 && qGreen(C) < 60 && qBlue(C) < 60;
}
bool IsBlue(QRgb C) {
    return qRed(C) < 60 && qGreen(C) < 60 && qBlue(C) > 200;
}

// The first X in the row, walking by Step from Start, whose pixel is not white.
int FirstInk(const QImage& Page, int Y, int Start, int Step) {
    // Step is 1 or -1, so the same walk searches inwards from either edge. It ends at the border
    // of the page, and -1 tells that the row is blank.
    for (int X = Start; X >= 0 && X < Page.width(); X += Step)
        if (!IsWhite(Page.pixel(X, Y)))
            return X;
    return -1;
}
int FirstInkInColumn(const QImage& Page, int X, int Start, int Step) {
    for (int Y = Start; Y >= 0 && Y < Page.height(); Y += Step)
        if (!IsWhite(Page.pixel(X, Y)))
            return Y;
    return -1;
}

class TPrinterTests : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void printsThePictureAndItsFrameWhereTheFitPutsThem_data();
    void printsThePictureAndItsFrameWhereTheFitPutsThem();
    void printFileNamesThePrinter();
    void paperSizeReachesThePage_data();
    void paperSizeReachesThePage();
    void localePaperIsLetterOnlyAtLettersSize();
    void failedJobKeepsThePreviousPrintout();
    void noPrinterGivesAClearError();
    void anInstalledPlatformReplacesThePrinter();

private:
    // Coloring holds complete setting lines for the [Coloring] section and replaces what was there
    // before.
    void WriteSettings(const std::string& Coloring);
    std::unique_ptr<TTempFolder> FProg;
    // The global ThemeSettings points at this object, so it must be cleared before the set is
    // replaced or freed.
    std::unique_ptr<TIniSet> FSet;
};

void TPrinterTests::init() {
    FProg = std::make_unique<TTempFolder>();
    ProgramFolder = FProg->Path();
    // This file names settings.ini as the program's settings, so it must exist before
    // WriteSettings builds the set.
    FProg->Write("tintwick.ini", "[System]\n" + SettingLine(Settings::App, "settings.ini"));
    WriteSettings(SettingLine(Settings::PrintFile, "[ProgramFolder]\\out\\print.pdf"));
}

void TPrinterTests::cleanup() {
    // The global is cleared first, so that it never points at a freed set.
    ThemeSettings = nullptr;
    FSet.reset();
    FProg.reset();
}

void TPrinterTests::WriteSettings(const std::string& Coloring) {
    ThemeSettings = nullptr;
    FProg->Write("settings.ini", "[Coloring]\n" + Coloring);
    // Built only after the file is written, so the set finds the new lines. The assignment also
    // frees the old set, which is why ThemeSettings was cleared above.
    FSet = std::make_unique<TIniSet>(FProg->Path("tintwick"));
    ThemeSettings = FSet.get();
}

void TPrinterTests::printsThePictureAndItsFrameWhereTheFitPutsThem_data() {
    QTest::addColumn<int>("Width");
    QTest::addColumn<int>("Height");
    // The two shapes test both limits of the fit: on A4 the wide picture is bounded by the page's
    // width and the tall one by its height.
    QTest::newRow("wide picture, landscape page") << 300 << 200;
    QTest::newRow("tall picture, portrait page") << 150 << 330;
}

void TPrinterTests::printsThePictureAndItsFrameWhereTheFitPutsThem() {
    QFETCH(int, Width);
    QFETCH(int, Height);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");

    // Red on the left half, blue on the right: the split shows where the picture lies.
    TBitmap Picture(Width, Height);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Picture.SetPixel(X, Y, X < Width / 2 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    TPainter Painter;
    Painter.LoadBitmap(Picture, true);
    // The temporary printer lives until the end of this statement, so the job is complete before
    // the file is looked at.
    Painter.Print("Cat", *OpenPrinter());

    const std::string Pdf = FProg->Path("out/print.pdf");
    QVERIFY(std::filesystem::exists(Pdf));
    // A job is written under the .part name, which must be gone once the printout is in place.
    QVERIFY(!std::filesystem::exists(Pdf + ".part"));
    const QString Png = QString::fromStdString(FProg->Path("page"));
    // execute waits for the program and returns its exit code. With -singlefile the output name
    // gets no page number, so the image is page.png.
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {"-r", QString::number(Dpi), "-png", "-singlefile",
                                QString::fromStdString(Pdf), Png}),
             0);
    const QImage Page(Png + ".png");
    QVERIFY(!Page.isNull());
    QCOMPARE(Page.width() > Page.height(), Width >= Height);

    // The smaller scale keeps the whole picture inside the margins. On a landscape A4 page of
    // about 3508 x 2480 pixels, 3108 / 300 = 10.36 and 2080 / 200 = 10.4, so 10.36 wins and the
    // picture becomes 3108 x 2072.
    const double Fit = std::min(double(Page.width() - 2 * Margin) / Width,
                                double(Page.height() - 2 * Margin) / Height);
    const int W = int(std::nearbyint(Width * Fit));
    const int H = int(std::nearbyint(Height * Fit));
    // Centred on the page; whole-number division puts an odd spare pixel on the right or at the
    // bottom.
    const int Left = (Page.width() - W) / 2;
    const int Top = (Page.height() - H) / 2;
    const int MidY = Top + H / 2;
    const int MidX = Left + W / 4; // inside the red half

    // Each search starts at the page's edge and goes inwards, so the first ink it meets is the
    // frame.
    const int FoundLeft = FirstInk(Page, MidY, 0, 1);
    const int FoundRight = FirstInk(Page, MidY, Page.width() - 1, -1);
    const int FoundTop = FirstInkInColumn(Page, MidX, 0, 1);
    const int FoundBottom = FirstInkInColumn(Page, MidX, Page.height() - 1, -1);
    QVERIFY2(std::abs(FoundLeft - Left) <= Slack, qPrintable(QString::number(FoundLeft)));
    // Left + W is the first column past the picture, hence the 1 taken off for its last one.
    QVERIFY2(std::abs(FoundRight - (Left + W - 1)) <= Slack,
             qPrintable(QString::number(FoundRight)));
    QVERIFY2(std::abs(FoundTop - Top) <= Slack, qPrintable(QString::number(FoundTop)));
    QVERIFY2(std::abs(FoundBottom - (Top + H - 1)) <= Slack,
             qPrintable(QString::number(FoundBottom)));

    // A black frame one device pixel wide on every side, the picture right inside it.
    for (QPoint Edge : {QPoint(FoundLeft, MidY), QPoint(FoundRight, MidY), QPoint(MidX, FoundTop),
                        QPoint(MidX, FoundBottom)})
        QVERIFY2(IsBlack(Page.pixel(Edge)),
                 qPrintable(QString("%1,%2").arg(Edge.x()).arg(Edge.y())));
    // One pixel further in the colour must already show, which proves that the frame is no thicker
    // than one pixel.
    QVERIFY(IsRed(Page.pixel(FoundLeft + 1, MidY)));
    QVERIFY(IsBlue(Page.pixel(FoundRight - 1, MidY)));
    QVERIFY(IsRed(Page.pixel(MidX, FoundTop + 1)));
    QVERIFY(IsRed(Page.pixel(MidX, FoundBottom - 1)));

    // The halves meet where the scale puts the middle column, with a sharp edge.
    int Split = FoundLeft;
    // Stops at the right frame when no blue is found, and the comparison below then fails.
    while (Split < FoundRight && !IsBlue(Page.pixel(Split, MidY)))
        ++Split;
    // For the wide picture, column 150 at scale 10.36 lies 1554 pixels from the left, so with Left
    // = 200 the split is expected at 1754.
    const int ExpectedSplit = Left + int(std::lround((Width / 2) * double(W) / Width));
    QVERIFY2(std::abs(Split - ExpectedSplit) <= Slack, qPrintable(QString::number(Split)));
    // Two pixels before the blue the red must be pure, which a smoothly blended enlargement would
    // not give.
    QVERIFY(IsRed(Page.pixel(Split - 2, MidY)));

    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(Pdf)});
    // When pdfinfo cannot be started this is false and the title and page count go unchecked,
    // while the picture checks above still stand.
    if (Info.waitForFinished()) {
        const QString Text = QString::fromUtf8(Info.readAllStandardOutput());
        QVERIFY2(Text.contains(QRegularExpression("Title:\\s+Cat\\n")), qPrintable(Text));
        QVERIFY2(Text.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(Text));
    }
}

void TPrinterTests::printFileNamesThePrinter() {
    // The name is the full path with [ProgramFolder] filled in, and it is known without opening a
    // printer.
    QCOMPARE(CurrentPrinterName(), FProg->Path("out/print.pdf"));
}

void TPrinterTests::paperSizeReachesThePage_data() {
    QTest::addColumn<QString>("Setting");
    QTest::addColumn<QString>("Points"); // as pdfinfo gives the page: portrait, in points
    // A point is 1/72 inch: Letter's 8.5 x 11 inches give 612 x 792, and A4's 210 x 297 mm round
    // to 595 x 842.
    QTest::newRow("A4") << "1"
                        << "595 x 842";
    QTest::newRow("Letter") << "2"
                            << "612 x 792";
}

void TPrinterTests::paperSizeReachesThePage() {
    QFETCH(QString, Setting);
    QFETCH(QString, Points);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    // The print file is named again, because WriteSettings replaces the lines written by init.
    WriteSettings(SettingLine(Settings::PrintFile, "[ProgramFolder]\\out\\print.pdf") +
                  SettingLine(Settings::PaperSize, Setting.toStdString()));
    TBitmap Picture(20, 30); // taller than wide: the page stays portrait
    TPainter Painter;
    Painter.LoadBitmap(Picture, true);
    Painter.Print("Cat", *OpenPrinter());
    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(FProg->Path("out/print.pdf"))});
    // The tool was found above, so here a failure to run it fails the test.
    QVERIFY(Info.waitForFinished());
    const QString Text = QString::fromUtf8(Info.readAllStandardOutput());
    QVERIFY2(Text.contains(QRegularExpression("Page size:\\s+" +
                                              QRegularExpression::escape(Points) + " pts")),
             qPrintable(Text));
}

// Locales write Letter's 215.9 x 279.4 mm rounded either way; any other paper prints on A4.
void TPrinterTests::localePaperIsLetterOnlyAtLettersSize() {
    QCOMPARE(PaperOfSize(210, 297), QPageSize::A4);
    QCOMPARE(PaperOfSize(216, 279), QPageSize::Letter);
    QCOMPARE(PaperOfSize(215, 280), QPageSize::Letter);
    // The width alone would match Letter; the height has to match as well.
    QCOMPARE(PaperOfSize(216, 356), QPageSize::A4); // Legal
    QCOMPARE(PaperOfSize(0, 0), QPageSize::A4);     // no answer from the C library
    // The test runs in the C locale, whose paper is A4.
    QCOMPARE(ConfiguredPaper(0), QPageSize::A4);
    // 7 is neither the 1 for A4 nor the 2 for Letter tested above, and it ends on the same paper
    // as 0.
    QCOMPARE(ConfiguredPaper(7), QPageSize::A4);
}

void TPrinterTests::failedJobKeepsThePreviousPrintout() {
    // Nothing has been printed into this fresh folder yet, so the test makes the out folder
    // itself.
    std::filesystem::create_directories(FProg->Path("out"));
    FProg->Write("out/print.pdf", "the last printout");
    std::unique_ptr<TPainterPrinter> Printer = OpenPrinter();
    Printer->SetTitle("Cat");
    Printer->BeginDoc();
    // Something is drawn before the abort, so the job is really under way when it is dropped.
    Printer->FrameRect(TRect{10, 10, 50, 50});
    Printer->Abort();
    QCOMPARE(FProg->Read("out/print.pdf"), std::string("the last printout"));
    QVERIFY(!std::filesystem::exists(FProg->Path("out/print.pdf.part")));
}

void TPrinterTests::noPrinterGivesAClearError() {
    WriteSettings(SettingLine(Settings::PrintFile, ""));
    // With a default printer present OpenPrinter could succeed, and the error could not be tested.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QCOMPARE(CurrentPrinterName(), std::string());
    try {
        // Must throw; if it returns, the next line fails the test.
        OpenPrinter();
        QFAIL("a printer was opened");
    } catch (const std::runtime_error& E) {
        QVERIFY2(std::string(E.what()).find("No printer is set up") != std::string::npos, E.what());
    }
}

// Does nothing and reports an empty page; the test needs it only to recognise the object that
// OpenPrinter returns.
class TNullPrinter : public TPainterPrinter {
public:
    void SetOrientation(TPrinterOrientation) override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override {}
    int PageWidth() const override { return 0; }
    int PageHeight() const override { return 0; }
    void StretchDraw(const TRect&, const TBitmap&) override {}
    void FrameRect(const TRect&) override {}
    void EndDoc() override {}
    void Abort() override {}
};

void TPrinterTests::anInstalledPlatformReplacesThePrinter() {
    TPainterPrinter* Made = nullptr;
    // Declared outside the block, so the printer outlives the platform that made it.
    std::unique_ptr<TPainterPrinter> Printer;
    {
        TInstalledPlatform<> Fake;
        Fake->Printer = [&] {
            auto Null = std::make_unique<TNullPrinter>();
            // The address is noted before ownership leaves with the return, and it serves for
            // comparison only.
            Made = Null.get();
            return Null;
        };
        Printer = OpenPrinter();
    }
    QCOMPARE(Printer.get(), Made);
    // The fake platform ended with its block, so OpenPrinter is back to the print file from init
    // and must not return the null printer.
    QVERIFY(dynamic_cast<TNullPrinter*>(OpenPrinter().get()) == nullptr);
}

} // namespace

std::unique_ptr<QObject> MakePrinterTests() {
    return std::make_unique<TPrinterTests>();
}

#include "PrinterTest.moc"
