// A sticker on the sky-and-grass page, over its horizon, with the keyboard alone: the arrows
// take the program's pointer onto the sheet and Space chooses a sticker, then onto the picture
// and Space sticks it on. It is in the saved file with the picture's black lines still on
// top; undone, the next save is byte for byte the save from before it.
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include "files/ImageFilesU.h"
#include "painting/ToolTableU.h"
#include "settings/VxCommonU.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString Paint = QStringLiteral("frmPaint");
const QString Splash = QStringLiteral("frmVxSplash");

class TStickerTest : public TE2eFixture {
    Q_OBJECT
public:
    TStickerTest(QString DisplayName, QString ProgramFolder)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)) {}

private slots:
    void initTestCase();
    void stickerIsSavedUnderTheLinesAndUndoneExactly();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    TWindow FPaint;
    TShownPicture FShown;

    QString Saved(const QString& Number) const {
        return Sandbox.Home() + "/Pictures/Tintwick/saved/" +
               QFileInfo(FCatalog[1]).completeBaseName() + "." + Number + ".gif";
    }
    QPoint FPointer; // where the keys have taken the program's pointer
    QByteArray SaveBytes(const QString& Number);
    void ArrowsTo(QPoint Target);
    QRect StickerCell(int Cell) const {
        return Theme->Rect(Paint + "Stickers" + QString::number(Cell))
            .translated(FPaint.Geometry.topLeft() + Theme->Point(Paint + "Stickers"));
    }
    // The sheet's ring round the chosen sticker, as the screen shows it.
    unsigned RingColour() const {
        const TColor Mark = TColor(Theme->Integer(Paint + "Stickers", "MarkColor"));
        return unsigned(GetRValue(Mark)) << 16 | unsigned(GetGValue(Mark)) << 8 | GetBValue(Mark);
    }
    void WaitForRing(int Cell, const char* What);
};

void TStickerTest::ArrowsTo(QPoint Target) {
    const QPoint Move = Target - FPointer;
    Desktop.Keys(PointerArrows(Move.x(), "Left", "Right") + PointerArrows(Move.y(), "Up", "Down"));
    FPointer = Target;
}

void TStickerTest::WaitForRing(int Cell, const char* What) {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return CountNear(Screen, StickerCell(Cell), RingColour(), 0) > StickerCell(Cell).height();
    }),
             What);
}

void TStickerTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->SetSetting(Settings::HideTaskbar, "0");
    FProgram->SetSetting(Settings::FitPicture, "0");
    FProgram->HalvePictures();
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);
    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY2(FCatalog.size() >= 2 && FCatalog[1] == "blank_sky_and_grass.twk",
             "the book's second page is not sky and grass");
}

QByteArray TStickerTest::SaveBytes(const QString& Number) {
    Desktop.Focus(FPaint);
    Desktop.Key("ctrl+s");
    DismissInfoDialog();
    QFile File(Saved(Number));
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return File.readAll();
}

void TStickerTest::stickerIsSavedUnderTheLinesAndUndoneExactly() {
    StartProgram({FProgram->Executable()});
    TWindow Start;
    E2E_STEP(WaitForForm(Splash, Start));
    ParkPointer();
    Desktop.Focus(Start);
    Desktop.Key("Return");
    E2E_STEP(WaitForForm(Paint, FPaint));
    Desktop.Focus(FPaint);
    Desktop.Key("Page_Down");
    const QImage Art = PictureImage(FProgram->Folder(), FCatalog[1]);
    E2E_STEP(FindShownPicture(FPaint, Art, FShown));

    const QByteArray Before = SaveBytes("001");
    QVERIFY2(!Before.isEmpty(), "nothing saved before the sticker");

    // The horizon down the middle of the shown part: the sticker goes over it.
    const QRect Part = FShown.Visible.translated(-FShown.Origin);
    const int Column = Part.center().x();
    int Horizon = Part.center().y();
    while (Horizon < Art.height() && (Art.pixel(Column, Horizon) & 0xFFFFFF) != 0)
        ++Horizon;
    QVERIFY2(Horizon < Art.height() &&
                 FShown.Visible.contains(FShown.Origin + QPoint(Column, Horizon)),
             "no horizon on the page");
    const QPoint At = FShown.Origin + QPoint(Column, Horizon);

    Desktop.Focus(FPaint);
    Desktop.MoveTo(FShown.Visible.topLeft() + QPoint(5, 5)); // out of the way
    Desktop.Key(QString(QChar(ToolTraits(pmSticker).Key)).toLower());
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(pmSticker).Name, 2));
    E2E_STEP(WaitForRing(0, "the sheet does not show the first sticker chosen"));
    // "." and "," step through the stickers too.
    Desktop.Key("period");
    E2E_STEP(WaitForRing(1, "\".\" did not choose the next sticker"));
    // The program's pointer starts in the middle of the page.
    FPointer = PageOnScreen(FPaint).center();
    E2E_STEP(ArrowsTo(StickerCell(2).center()));
    Desktop.Key("space");
    E2E_STEP(WaitForRing(2, "Space on the sheet did not choose the sticker"));
    E2E_STEP(ArrowsTo(At));
    const int Half = StickerSizes[std::size_t(ToolTraits(pmSticker).FirstSize)] / 2;
    const QRect Footprint(At - QPoint(Half, Half), QSize(2 * Half, 2 * Half));
    QImage Unstuck;
    Desktop.WaitForScreen([&](const QImage& Screen) {
        Unstuck = Screen.copy(Footprint);
        return true;
    });
    Desktop.Key("space");
    // A sticker may be white in places (a rabbit's face): it shows as a change of a good part
    // of its square, not as colour.
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        const QImage Now = Screen.copy(Footprint);
        int Changed = 0;
        for (int Y = 0; Y < Now.height(); ++Y)
            for (int X = 0; X < Now.width(); ++X)
                Changed += Now.pixel(X, Y) != Unstuck.pixel(X, Y);
        return Changed > Footprint.width() * Footprint.height() / 5;
    }),
             "Space on the picture stuck no sticker on");
    Desktop.WaitForCalm(FShown.Visible);

    const QByteArray WithSticker = SaveBytes("002");
    QVERIFY2(!WithSticker.isEmpty() && WithSticker != Before, "the sticker was not saved");
    const TBitmap Image = LoadImageFile(Saved("002").toStdString());
    int Coloured = 0;
    int LinesKept = 0;
    int Lines = 0;
    const QRect InPicture = Footprint.translated(-FShown.Origin);
    for (int Y = InPicture.top(); Y <= InPicture.bottom(); ++Y)
        for (int X = InPicture.left(); X <= InPicture.right(); ++X) {
            const unsigned Saved = ScreenColour(Image.Pixel(X, Y));
            const unsigned Picture = Art.pixel(X, Y) & 0xFFFFFF;
            if (Picture == 0) {
                ++Lines;
                LinesKept += Saved == 0;
            } else if (Saved != Picture) {
                ++Coloured;
            }
        }
    QVERIFY2(Lines > 0, "the sticker missed the horizon");
    QCOMPARE(LinesKept, Lines); // the black lines stay on top
    QVERIFY2(Coloured > InPicture.width() * InPicture.height() / 4,
             "the saved file lacks the sticker");

    Desktop.Focus(FPaint);
    Desktop.Key("Escape");
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return CountNear(Screen, Footprint.intersected(FShown.Visible), 0x000000, 0) <
               Footprint.width() * Footprint.height() / 4;
    }),
             "undo left the sticker");
    Desktop.WaitForCalm(FShown.Visible);
    const QByteArray Undone = SaveBytes("003");
    QVERIFY2(Undone == Before, "the save after undo differs from the one before the sticker");

    E2E_STEP(CloseAnswering(FPaint, "y"));
    E2E_STEP(DismissInfoDialog());
    E2E_STEP(ExpectCleanExit());
}

} // namespace

std::unique_ptr<QObject> MakeStickerTest(const QString& DisplayName, const QString& ProgramFolder) {
    return std::make_unique<TStickerTest>(DisplayName, ProgramFolder);
}

#include "StickerTest.moc"
