// Draws the colouring pictures, checks that every area is closed and big enough to fill,
// and packs them into picture files with the catalogue beside them.
#include "PicturesU.h"
#include "RegionCheckU.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

QImage Render(const TPictureDef& Picture) {
    // The four-byte pixel format matters: ToLineArt reads the rows as QRgb values.
    QImage Image(Picture.Size().Width, Picture.Size().Height, QImage::Format_RGB32);
    TSketch Sketch(Image, Picture.DesignSize());
    Picture.Draw(Sketch);
    return Image;
}

// Black and white pixels only; any other colour counts in Impure.
TLineArt ToLineArt(const QImage& Image, int& Impure) {
    TLineArt Art{Image.width(), Image.height(), {}};
    Art.White.resize(std::size_t(Art.Width) * Art.Height);
    Impure = 0;
    for (int Y = 0; Y < Art.Height; ++Y) {
        const QRgb* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Art.Width; ++X) {
            // The mask drops the top byte, which holds no colour in this format.
            const QRgb C = Row[X] & 0xFFFFFF;
            // An impure pixel adds one to the count and is stored as black, so the areas are still
            // measured before the picture is reported.
            Impure += C != 0 && C != 0xFFFFFF;
            Art.White[std::size_t(Y) * Art.Width + X] = C == 0xFFFFFF;
        }
    }
    return Art;
}

// Turns the line art back into pixels after sealing, so that what is saved and packed is what the
// region check has judged.
QImage ToImage(const TLineArt& Art) {
    QImage Image(Art.Width, Art.Height, QImage::Format_RGB32);
    for (int Y = 0; Y < Art.Height; ++Y) {
        QRgb* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Art.Width; ++X)
            Row[X] = Art.IsWhite(X, Y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return Image;
}

// Each area in its own light colour, so a leak or a sliver shows at a glance.
QImage FalseColours(const TLineArt& Art) {
    const std::vector<int> Labels = LabelWhiteRegions(Art);
    QImage Image(Art.Width, Art.Height, QImage::Format_RGB32);
    for (int Y = 0; Y < Art.Height; ++Y) {
        QRgb* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Art.Width; ++X) {
            const int L = Labels[std::size_t(Y) * Art.Width + X];
            // The wrapping multiplication scatters neighbouring labels, so that areas numbered one
            // after another tend to get clearly different colours. Each channel falls between 110
            // and 255, which keeps areas apart from the black lines; the value for label -1 is not
            // used.
            const unsigned H = unsigned(L) * 2654435761u;
            Row[X] = L < 0
                         ? qRgb(0, 0, 0)
                         : qRgb(110 + (H >> 8) % 146, 110 + (H >> 16) % 146, 110 + (H >> 24) % 146);
        }
    }
    return Image;
}

QImage ContactSheet(const std::vector<QImage>& Images, const std::vector<QString>& Names) {
    const int Columns = 6, CellW = 300, CellH = 250, ThumbH = 225;
    // Rounds up to whole rows: 13 pictures in 6 columns need 3.
    const int Rows = (int(Images.size()) + Columns - 1) / Columns;
    QImage Sheet(Columns * CellW, Rows * CellH, QImage::Format_RGB32);
    Sheet.fill(QColor(200, 200, 200));
    QPainter P(&Sheet);
    for (std::size_t I = 0; I < Images.size(); ++I) {
        const QRect Cell(int(I % Columns) * CellW, int(I / Columns) * CellH, CellW, CellH);
        const QImage& Image = Images[I];
        const int FitW = CellW - 10, FitH = ThumbH - 5;
        // Compares the proportions by cross-multiplying, without fractions. At 800 x 600, 800 *
        // 220 exceeds 600 * 290, so the width limits and becomes 290; at 600 x 800 the height
        // limits and becomes 220, which makes the width 165.
        const QImage Thumb = Image.width() * FitH > Image.height() * FitW
                                 ? Image.scaledToWidth(FitW, Qt::SmoothTransformation)
                                 : Image.scaledToHeight(FitH, Qt::SmoothTransformation);
        P.drawImage(Cell.left() + (CellW - Thumb.width()) / 2, Cell.top() + 5, Thumb);
        P.drawText(QRect(Cell.left(), Cell.top() + ThumbH, CellW, CellH - ThumbH), Qt::AlignCenter,
                   Names[I]);
    }
    return Sheet;
}

// The image is checked line art already: packed as it is, since twkpack's cleaning (made for
// photos and scans) would redraw the lines the check passed.
bool Pack(const QString& Twkpack, const QString& Image, const QString& Output,
          const TPictureDef& Picture) {
    QProcess Process;
    // The tool's own messages go straight to this program's output, so a failed pack explains
    // itself there.
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
    // The image is clean line art already and was checked as it is: cleaning it again would
    // move the lines the check passed.
    Process.start(Twkpack, {"pack", Image, "-o", Output, "--keep-colours", "--title", Picture.Title,
                            "--author", "Tintwick", "--description", Picture.Description});
    // A program that cannot be started also ends up here as false, as does one still running after
    // 60 seconds. The exit code means something just after a normal exit, so that is tested first.
    return Process.waitForFinished(60000) && Process.exitStatus() == QProcess::NormalExit &&
           Process.exitCode() == 0;
}

bool WriteCatalog(const QString& FileName) {
    QFile File(FileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream Out(&File);
    Out << "[Catalog]\n";
    // One key with an empty value per picture, in the order of Pictures(), whether or not the
    // picture was drawn in this run.
    for (const TPictureDef& Picture : Pictures())
        Out << Picture.FileName << "=\n";
    return Out.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform when constructed. The
    // offscreen one lets the program run without a display, and a value already set by the caller
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    QCommandLineParser Parser;
    Parser.setApplicationDescription("Draws, checks and packs Tintwick's colouring pictures.");
    // A plain option of its own: parse() gives it no special treatment, so the code below prints
    // the help itself.
    const QCommandLineOption HelpOpt(QStringList{"h", "help"}, "Show this text and end.");
    const QCommandLineOption DataOpt("data", "Write pictures/*.twk and catalog.ini into <dir>.",
                                     "dir");
    const QCommandLineOption PackOpt("twkpack", "The picture-file tool.", "program");
    const QCommandLineOption ImagesOpt("images", "Also write each picture as PNG into <dir>.",
                                       "dir");
    const QCommandLineOption SheetOpt("sheet", "Write a contact sheet of all pictures.", "png");
    const QCommandLineOption RegionsOpt("regions",
                                        "Show the areas in colours on the sheet and images.");
    const QCommandLineOption OnlyOpt("only", "Draw only pictures whose file name contains <text>.",
                                     "text");
    Parser.addOptions({HelpOpt, DataOpt, PackOpt, ImagesOpt, SheetOpt, RegionsOpt, OnlyOpt});
    // Anything unknown ends the run before a file is written.
    const bool Parsed = Parser.parse(App.arguments());
    // A parse error comes before a stray argument, and both come before --help, so a mistyped
    // option ends with code 2 even when help was asked for.
    const QString Error = !Parsed ? Parser.errorText()
                          : Parser.positionalArguments().isEmpty()
                              ? QString()
                              : "Unexpected argument: " + Parser.positionalArguments().front();
    if (!Error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(Error), qPrintable(Parser.helpText()));
        return 2;
    }
    if (Parser.isSet(HelpOpt)) {
        std::fputs(qPrintable(Parser.helpText()), stdout);
        return 0;
    }
    // Checked before any drawing, since packing cannot be done without the tool.
    if (Parser.isSet(DataOpt) && !Parser.isSet(PackOpt)) {
        std::fprintf(stderr, "--data needs --twkpack\n");
        return 2;
    }

    // Holds the bitmaps handed to the packer; the folder and its contents are removed when main
    // returns.
    QTemporaryDir Scratch;
    // Empty without --data, and that emptiness is what switches off packing and the catalogue
    // below.
    const QString DataDir = Parser.value(DataOpt);
    if (!DataDir.isEmpty() && !QDir().mkpath(DataDir + "/pictures")) {
        std::fprintf(stderr, "cannot create %s/pictures\n", qPrintable(DataDir));
        return 1;
    }
    std::vector<QImage> Sheet;
    std::vector<QString> Names;
    int Failed = 0;
    for (const TPictureDef& Picture : Pictures()) {
        // Cuts the four characters of ".twk", so every FileName has to end in a suffix of that
        // length.
        const QString Name = QString(Picture.FileName).chopped(4);
        if (Parser.isSet(OnlyOpt) && !Name.contains(Parser.value(OnlyOpt)))
            continue;
        int Impure = 0;
        TLineArt Art = ToLineArt(Render(Picture), Impure);
        // Slivers grow with the lines.
        const int Units = std::max(1, Art.Height / 600);
        // Sealing has to come before the image is made and the faults are listed, so that both see
        // the same pixels. At a height of 1200, Units is 2: thickness limits grow with it to 14
        // and area limits with its square to 1200.
        const int Pinholes = SealPinholes(Art) + SealSlivers(Art, 300 * Units * Units, 7 * Units);
        const QImage Image = ToImage(Art);
        std::vector<std::string> Faults = RegionFaults(Art);
        // Shades of grey would come from antialiased drawing; they count as a fault because a
        // picture may hold just the two colours.
        if (Impure > 0)
            Faults.push_back(std::to_string(Impure) + " pixels neither black nor white");
        const int Areas = int(FindWhiteRegions(Art).size());
        std::printf("%-24s %4dx%-4d %3d areas, %2d pinholes and slivers closed%s\n",
                    qPrintable(Name), Picture.Size().Width, Picture.Size().Height, Areas, Pinholes,
                    Faults.empty() ? "" : "  FAULTY");
        for (const std::string& Fault : Faults)
            std::printf("    %s\n", Fault.c_str());
        std::fflush(stdout);
        // Adds one per faulty picture, however many faults it has.
        Failed += !Faults.empty();

        // Written for faulty pictures too, so that the faults can be looked at.
        if (Parser.isSet(ImagesOpt))
            (Parser.isSet(RegionsOpt) ? FalseColours(Art) : Image)
                .save(Parser.value(ImagesOpt) + "/" + Name + ".png");
        if (Parser.isSet(SheetOpt)) {
            Sheet.push_back(Parser.isSet(RegionsOpt) ? FalseColours(Art) : Image);
            Names.push_back(Name);
        }
        // A faulty picture is skipped and the run goes on to report the rest, while a failed save
        // or pack ends it at once.
        if (!DataDir.isEmpty() && Faults.empty()) {
            const QString Bmp = Scratch.filePath(Name + ".bmp");
            if (!Image.convertToFormat(QImage::Format_RGB888).save(Bmp, "BMP") ||
                !Pack(Parser.value(PackOpt), Bmp, DataDir + "/pictures/" + Picture.FileName,
                      Picture)) {
                std::fprintf(stderr, "could not pack %s\n", Picture.FileName);
                return 1;
            }
        }
    }
    // With --only the catalogue is left as it was, since such a run packs just part of the
    // pictures.
    if (!DataDir.isEmpty() && !Parser.isSet(OnlyOpt) && !WriteCatalog(DataDir + "/catalog.ini")) {
        std::fprintf(stderr, "could not write %s/catalog.ini\n", qPrintable(DataDir));
        return 1;
    }
    if (Parser.isSet(SheetOpt))
        ContactSheet(Sheet, Names).save(Parser.value(SheetOpt));
    if (Failed > 0)
        std::printf("%d picture(s) with faults\n", Failed);
    // The exit code is 0 when all drawn pictures passed, 1 for faults or failed output, and 2 for
    // wrong arguments.
    return Failed > 0 ? 1 : 0;
}
