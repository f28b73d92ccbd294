// The add-a-picture dialog: the drawing read, cleaned by the same steps as twkpack's, and
// shown as the child will see it while the parent tries the settings.
#include "parent/AddPictureDialogU.h"

#include "files/AppUtilsU.h"
#include "lineart/BookSizeU.h"
#include "parent/FileDialogsU.h"
#include "parent/ParentTextsU.h"
#include "platform/QtConvertU.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

// Lets a parent pick a drawing, adjust how it is cleaned and type its texts, with a preview of the
// result. LoadDrawing stores the decoded drawing, and Making() gathers the widgets' values into
// the settings from which Picture() makes the cleaned image. That image is cached under
// FPictureCurrent: a changed setting clears the flag at once but redraws the preview only after a
// short timer. A caller asking for Picture() before the timer fires therefore still gets the
// current settings. OK needs both a drawing and a title.
constexpr int PreviewWidth = 480;
constexpr int PreviewHeight = 360;

// The drawing's pixels; alpha below half is a transparent pixel, which the cleaning whitens.
TGifImage FromQImage(const QImage& Source) {
    // ARGB32 stores each pixel as one QRgb with colours not multiplied by alpha, which is what the
    // cast and the channel reads below rely on.
    const QImage Image = Source.convertToFormat(QImage::Format_ARGB32);
    TGifImage Drawing{TBitmap(Image.width(), Image.height()),
                      TMonoBitmap(Image.width(), Image.height(), false), false};
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X) {
            Drawing.Pixels.SetPixel(X, Y, RGB(qRed(Line[X]), qGreen(Line[X]), qBlue(Line[X])));
            // Alpha 127 counts as transparent, 128 as opaque; there is no partial transparency in
            // the result.
            if (qAlpha(Line[X]) < 128) {
                Drawing.Transparency.SetBit(X, Y, true);
                Drawing.HasTransparency = true;
            }
        }
    }
    // A drawing without transparent pixels carries an empty mask instead of a full-size one with
    // no bit set.
    if (!Drawing.HasTransparency)
        Drawing.Transparency = TMonoBitmap();
    return Drawing;
}

QSpinBox* PixelBox(int Maximum, int Value) {
    auto* Box = new QSpinBox;
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment.
    Box->setRange(0, Maximum);
    Box->setValue(Value);
    return Box;
}

QLabel* HelpLine(const char* Key) {
    auto* Help = new QLabel(ParentText(Key));
    Help->setWordWrap(true);
    Help->setForegroundRole(QPalette::PlaceholderText);
    return Help;
}

} // namespace

TGifImage ReadAnyDrawing(const QString& FileName) {
    const std::string Name = FileName.toStdString();
    // Formats our own readers know never reach Qt; their errors pass straight to the caller.
    if (CanReadDrawing(Name))
        return ReadDrawing(Name);
    QImageReader Reader(FileName);
    // Applies the orientation stored in the file, so a photo taken sideways comes out upright.
    Reader.setAutoTransform(true);
    // The same limit as our own readers: a huge image is refused, not decoded.
    const QSize Size = Reader.size();
    // The size is asked for before read(), since checking it afterwards would be too late to spare
    // the decoding. The temporary behind constData() lives until the call ends, so the format name
    // stays valid during the check.
    if (Size.isValid())
        CheckImageSize(Size.width(), Size.height(), Reader.format().constData());
    const QImage Image = Reader.read();
    // Qt reports failure with a null image; it becomes an exception here so that both ways of
    // reading fail alike.
    if (Image.isNull())
        throw std::runtime_error(Reader.errorString().toStdString());
    return FromQImage(Image);
}

TAddPictureDialog::TAddPictureDialog(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(ParentText("AddCaption"));

    FFile = new QLineEdit;
    FFile->setObjectName(QStringLiteral("DrawingFile"));
    FFile->setReadOnly(true);
    auto* Choose = new QPushButton(ParentText("AddChoose"));
    Choose->setObjectName(QStringLiteral("ChooseDrawing"));
    connect(Choose, &QPushButton::clicked, this, &TAddPictureDialog::ChooseDrawing);
    auto* FileRow = new QHBoxLayout;
    FileRow->addWidget(new QLabel(ParentText("AddDrawing")));
    FileRow->addWidget(FFile, 1);
    FileRow->addWidget(Choose);

    FPreview = new QLabel(ParentText("AddNoDrawing"));
    FPreview->setObjectName(QStringLiteral("Preview"));
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setMinimumSize(PreviewWidth, PreviewHeight);
    FPreview->setFrameShape(QFrame::StyledPanel);
    FPreview->setWordWrap(true);
    FSize = new QLabel;
    auto* PreviewGroup = new QGroupBox(ParentText("AddPreview"));
    auto* PreviewLayout = new QVBoxLayout(PreviewGroup);
    PreviewLayout->addWidget(FPreview, 1);
    PreviewLayout->addWidget(FSize);

    FLines = new QSlider(Qt::Horizontal);
    FLines->setObjectName(QStringLiteral("Lines"));
    // Zero, in the middle, leaves the automatic cleaning as it is; negative steps ask for fewer
    // lines, positive ones for more.
    FLines->setRange(-MaxLinesStep, MaxLinesStep);
    FLines->setPageStep(1);
    FLines->setTickPosition(QSlider::TicksBelow);
    FLines->setValue(0);
    FLines->setAccessibleName(ParentText("AddLines"));
    auto* LinesRow = new QHBoxLayout;
    LinesRow->addWidget(new QLabel(ParentText("AddLinesFewer")));
    LinesRow->addWidget(FLines, 1);
    LinesRow->addWidget(new QLabel(ParentText("AddLinesMore")));
    // Starts at the cleaning's own default, so an untouched dialog closes gaps just as the plain
    // settings would.
    FCloseGaps = PixelBox(MaxLineArtSteps, TLineArtCleaning{}.CloseGaps);
    FCloseGaps->setObjectName(QStringLiteral("CloseGaps"));
    FThicken = PixelBox(MaxLineArtSteps, 0);
    FThicken->setObjectName(QStringLiteral("Thicken"));
    FFit = new QCheckBox(ParentText("AddFit"));
    FFit->setObjectName(QStringLiteral("Fit"));
    FFitWidth = new QSpinBox;
    FFitWidth->setObjectName(QStringLiteral("FitWidth"));
    FFitHeight = new QSpinBox;
    FFitHeight->setObjectName(QStringLiteral("FitHeight"));
    // Has to precede the setValue calls below: a new spin box stops at 99 and would cut the book's
    // sizes down to that.
    for (QSpinBox* Box : {FFitWidth, FFitHeight})
        Box->setRange(16, 4096);
    FFitWidth->setValue(BookLandscape.Width);
    FFitHeight->setValue(BookLandscape.Height);
    auto* FitRow = new QHBoxLayout;
    FitRow->addWidget(FFit);
    FitRow->addWidget(FFitWidth);
    FitRow->addWidget(new QLabel(QStringLiteral("×")));
    FitRow->addWidget(FFitHeight);
    FitRow->addStretch(1);
    auto* Cleaning = new QGroupBox(ParentText("AddCleaning"));
    auto* CleaningForm = new QFormLayout(Cleaning);
    CleaningForm->addRow(ParentText("AddLines"), LinesRow);
    CleaningForm->addRow(HelpLine("AddLinesHelp"));
    CleaningForm->addRow(ParentText("AddCloseGaps"), FCloseGaps);
    CleaningForm->addRow(HelpLine("AddCloseGapsHelp"));
    CleaningForm->addRow(ParentText("AddThicken"), FThicken);
    CleaningForm->addRow(FitRow);

    FTitle = new QLineEdit;
    FTitle->setObjectName(QStringLiteral("Title"));
    FAuthor = new QLineEdit;
    FAuthor->setObjectName(QStringLiteral("Author"));
    FDescription = new QPlainTextEdit;
    FDescription->setObjectName(QStringLiteral("Description"));
    // Tab moves on to the next field instead of typing a tab into the description.
    FDescription->setTabChangesFocus(true);
    // Room for about four lines of text, with 12 pixels over for frame and margins.
    FDescription->setFixedHeight(FDescription->fontMetrics().lineSpacing() * 4 + 12);
    auto* About = new QGroupBox(ParentText("AddTexts"));
    auto* AboutForm = new QFormLayout(About);
    AboutForm->addRow(ParentText("AddTitle"), FTitle);
    AboutForm->addRow(ParentText("AddAuthor"), FAuthor);
    AboutForm->addRow(ParentText("AddDescription"), FDescription);

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    FOk = Buttons->button(QDialogButtonBox::Ok);
    FOk->setText(ParentText("AddOk"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &TAddPictureDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &TAddPictureDialog::reject);

    auto* Side = new QVBoxLayout;
    Side->addWidget(Cleaning);
    Side->addWidget(About);
    Side->addStretch(1);
    auto* Middle = new QHBoxLayout;
    Middle->addWidget(PreviewGroup, 1);
    Middle->addLayout(Side);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(FileRow);
    Layout->addLayout(Middle, 1);
    Layout->addWidget(Buttons);

    // The preview follows the settings a moment after the last change, so dragging the
    // slider over a large drawing stays smooth.
    FPreviewTimer = new QTimer(this);
    // Starting a running single-shot timer begins its wait anew, so a series of quick changes ends
    // in one update, 120 ms after the last.
    FPreviewTimer->setSingleShot(true);
    FPreviewTimer->setInterval(120);
    connect(FPreviewTimer, &QTimer::timeout, this, &TAddPictureDialog::UpdatePreview);
    // The signals are connected only after the starting values are set and the timer exists:
    // SettingsChanged uses the timer, and the setup itself should not trigger a preview.
    for (QSpinBox* Box : {FCloseGaps, FThicken, FFitWidth, FFitHeight})
        connect(Box, &QSpinBox::valueChanged, this, &TAddPictureDialog::SettingsChanged);
    connect(FLines, &QSlider::valueChanged, this, &TAddPictureDialog::SettingsChanged);
    connect(FFit, &QCheckBox::toggled, this, &TAddPictureDialog::SettingsChanged);
    connect(FFit, &QCheckBox::toggled, FFitWidth, &QWidget::setEnabled);
    connect(FFit, &QCheckBox::toggled, FFitHeight, &QWidget::setEnabled);
    connect(FTitle, &QLineEdit::textChanged, this, &TAddPictureDialog::ShowOkButton);
    // The fit box starts unchecked and toggled fires only on a change, so the size boxes need
    // disabling by hand this once.
    FFitWidth->setEnabled(false);
    FFitHeight->setEnabled(false);
    Choose->setFocus();
    ShowOkButton();
}

void TAddPictureDialog::ChooseDrawing() {
    const QString Name = QFileDialog::getOpenFileName(this, ParentText("AddChooseCaption"),
                                                      DialogStartPath(MyPicturesFolder()),
                                                      ParentText("AddChooseFilter"));
    // The chooser returns an empty name when it is cancelled; the present drawing then stays.
    if (!Name.isEmpty())
        LoadDrawing(Name);
}

bool TAddPictureDialog::LoadDrawing(const QString& FileName) {
    try {
        // If reading throws, the assignment does not happen, so the earlier drawing, its file name
        // and its preview stay in place.
        FDrawing = ReadAnyDrawing(FileName);
    } catch (const std::exception& Error) {
        ShowWarning(ParentText("AddCannotRead", QFileInfo(FileName).fileName()).toStdString() +
                    "\n" + Error.what());
        return false;
    }
    FFile->setText(FileName);
    // A title already typed is kept. The suggested one loses only the last extension:
    // "cat.big.png" gives "cat.big".
    if (FTitle->text().trimmed().isEmpty())
        FTitle->setText(QFileInfo(FileName).completeBaseName());
    // By default the drawing is fitted into the book's size for its orientation, larger or
    // smaller, so it opens like the shipped pictures and a size button paints the same width.
    const TBitmap& Pixels = FDrawing->Pixels;
    const TBookSize Class = BookSizeFor(Pixels.Width(), Pixels.Height());
    FFitWidth->setValue(Class.Width);
    FFitHeight->setValue(Class.Height);
    FFit->setChecked(true);
    // The setters above signal only when a value really changes. A second drawing of the same size
    // class may change none of them, and without this line Picture() would return the previous
    // drawing's image.
    FPictureCurrent = false;
    // Shows the new drawing at once. If the setters above started the timer, its later update
    // finds the picture current and only scales it again.
    UpdatePreview();
    // A title typed beforehand does not change here and so sends no signal; the button has to be
    // refreshed directly.
    ShowOkButton();
    return true;
}

TPictureMaking TAddPictureDialog::Making() const {
    TPictureMaking Making;
    Making.Cleaning.Lines = FLines->value();
    Making.Cleaning.CloseGaps = FCloseGaps->value();
    Making.Cleaning.Thicken = FThicken->value();
    // Unchecked, the fit sizes keep the defaults of the settings, whatever the disabled boxes
    // show.
    if (FFit->isChecked()) {
        Making.Cleaning.FitWidth = FFitWidth->value();
        Making.Cleaning.FitHeight = FFitHeight->value();
    }
    return Making;
}

TPictureTexts TAddPictureDialog::Texts() const {
    return {FTitle->text().trimmed().toStdString(), FAuthor->text().trimmed().toStdString(),
            FDescription->toPlainText().trimmed().toStdString()};
}

const TBitmap& TAddPictureDialog::Picture() {
    // The image is made on demand and reused until a setting or the drawing changes. The flag is
    // set only after the making succeeds, so a throw leaves it to be tried again. The returned
    // reference is to a member which the next remaking overwrites; copy it to keep it.
    if (!FPictureCurrent) {
        FPicture = FDrawing ? MakePictureImage(*FDrawing, Making()) : TBitmap();
        FPictureCurrent = true;
    }
    return FPicture;
}

void TAddPictureDialog::SettingsChanged() {
    // Cleared now and not when the timer fires, so that Picture() cannot return a stale image in
    // between.
    FPictureCurrent = false;
    FPreviewTimer->start();
}

void TAddPictureDialog::UpdatePreview() {
    const TBitmap& Image = Picture();
    // Without a drawing the picture is empty and the label keeps its text.
    if (Image.Width() <= 0)
        return;
    // Small pictures are shown pixel for pixel, larger ones reduced to the preview.
    QImage Shown = ToQImage(Image);
    const QSize Room = FPreview->contentsRect().size();
    // The limit is the label's present inside, not its minimum size. In a room of 480 by 360, a
    // picture of 1600 by 900 is shown at 480 by 270; the size line below still gives 1600 × 900.
    if (Shown.width() > Room.width() || Shown.height() > Room.height())
        Shown = Shown.scaled(Room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    FPreview->setPixmap(QPixmap::fromImage(Shown));
    FSize->setText(
        ParentText("AddSize", QStringLiteral("%1 × %2").arg(Image.Width()).arg(Image.Height())));
}

void TAddPictureDialog::ShowOkButton() {
    // A title of nothing but spaces counts as missing, the same as in accept().
    FOk->setEnabled(FDrawing.has_value() && !FTitle->text().trimmed().isEmpty());
}

void TAddPictureDialog::accept() {
    try {
        // Checked while the dialog is still open, so texts that are refused can be corrected
        // without losing the drawing or the settings.
        CheckPictureTexts(Texts());
    } catch (const EPictureMaking&) {
        ShowWarning(ParentText("AddTooLong").toStdString());
        return;
    }
    // Repeats the OK button's condition, because accept() is a public slot and can be called
    // without the button.
    if (!FDrawing || Texts().Title.empty())
        return;
    QDialog::accept();
}
