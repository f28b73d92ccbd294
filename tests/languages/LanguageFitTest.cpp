// Every text a language file puts into a text area fits that area at every copy of the theme
// the build stages, measured with the area's own font and the screens' own word wrap: a text
// that runs out of its area is cut off on screen. A saved file's long path keeps its name whole.
#include "LanguageFiles.h"

#include "files/AppUtilsU.h"
#include "forms/TextAreasU.h"
#include "platform/QtConvertU.h"
#include "theme/ThemeSettingsU.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace {

// Stand-ins for what the program fills in: a saved picture's path below the Pictures folder,
// a printer's name, a catalogue entry, the version.
const std::string SavedPath = "/home/sam/Pictures/Tintwick/saved/animals_cat.001.gif";
// A deep home folder on a school's server: 120 characters, wrapped after its folders.
const std::string SavedName = "sea_octopus.001.gif";
const std::string LongSavedPath =
    "/srv/schools/north_hill_primary/classrooms/s3_a/child/home_s1366_twelve/Pictures/Tintwick/"
    "saved_2026/" +
    SavedName;
const std::string PrinterName = "Office_Printer";
const std::string MissingEntry = "animals_butterfly.twk";
const std::string Version = "1.0.0.0";

struct TShownText {
    std::string Area;
    std::string Text;
    std::string From;  // where the text comes from, for the failure message
    std::string Whole; // a part no line break may split, such as a saved file's name
};

// What the screens show in each area: the area's own text, the dialogs' texts and the
// picture's title and description, as the program puts them together.
std::vector<TShownText> ShownTexts(const TIniText& Language) {
    auto Value = [&](const std::string& Section, const std::string& Key) {
        return BarsToLineBreaks(Language.ReadString(Section, Key, ""));
    };
    auto Message = [&](const std::string& Key, const TFormatArgs& Args) {
        return FormatText(Value("Message", Key), Args);
    };
    std::vector<TShownText> Shown = {
        {"frmVxSplashMotto", Value("Text", "frmVxSplashMotto"), "Text/frmVxSplashMotto"},
        {"frmChooserTitle", Value("Text", "frmChooserTitle"), "Text/frmChooserTitle"},
        {"frmChooserTitle", Value("Text", "frmChooserMineTitle"), "Text/frmChooserMineTitle"},
        {"frmChooserTitle", Value("Text", "frmChooserMineEmpty"), "Text/frmChooserMineEmpty"},
        {"frmVxSplashVersion", Message("msgVersion", {Version}), "Message/msgVersion"},
        {"dlgClosePrompt", Value("Text", "dlgClosePrompt"), "Text/dlgClosePrompt"},
        {"dlgCloseYes", Value("Text", "dlgCloseYes"), "Text/dlgCloseYes"},
        {"dlgCloseNo", Value("Text", "dlgCloseNo"), "Text/dlgCloseNo"},
        {"dlgInfoOK", Value("Text", "dlgInfoOK"), "Text/dlgInfoOK"},
        {"dlgInfoTitle", Value("ExitDlg", "Title"), "ExitDlg/Title"},
        {"dlgInfoPrompt", Value("ExitDlg", "Description"), "ExitDlg/Description"},
        {"dlgInfoPrompt", Value("ExitDlg", "DescriptionNotKept"), "ExitDlg/DescriptionNotKept"},
        {"dlgInfoTitle", Message("capColoringsNotKept", {}), "Message/capColoringsNotKept"},
        {"dlgInfoSubtitle", Value("ExitDlg", "Site"), "ExitDlg/Site"},
        {"dlgInfoTitle", Message("capSave", {}), "Message/capSave"},
        {"dlgInfoTitle", Message("capPrint", {}), "Message/capPrint"},
        {"dlgInfoTitle", Message("capWrongPassword", {}), "Message/capWrongPassword"},
        {"dlgInfoPrompt", Message("msgWrongPassword", {}), "Message/msgWrongPassword"},
        {"dlgInfoTitle", Message("capNotFound", {}), "Message/capNotFound"},
        {"dlgInfoPrompt", Message("msgNotFound", {MissingEntry}), "Message/msgNotFound"},
        {"dlgInfoSubtitle", Message("msgAnon", {}), "Message/msgAnon"},
        {"dlgInfoSubtitle", Message("msgPrintWait", {}), "Message/msgPrintWait"},
        {"dlgInfoSubtitle", Message("msgPrintDone", {}), "Message/msgPrintDone"},
    };
    // The colourings not kept name four pictures at most, then how many more: here the four
    // longest titles.
    std::vector<std::string> Titles;
    for (const std::string& Entry : Language.ReadSection("PictureTitle"))
        Titles.push_back(Value("PictureTitle", Entry));
    std::sort(Titles.begin(), Titles.end(),
              [](const std::string& A, const std::string& B) { return A.size() > B.size(); });
    std::string NotKept;
    for (std::size_t I = 0; I < Titles.size() && I < 4; ++I)
        NotKept += (I == 0 ? "" : ", ") + Titles[I];
    Shown.push_back(
        {"dlgInfoPrompt",
         Message("msgColoringsNotKept", {NotKept + " " + Message("msgMoreColorings", {"12"})}),
         "Message/msgColoringsNotKept"});
    for (const std::string& Entry : Language.ReadSection("PictureTitle")) {
        const std::string Title = Value("PictureTitle", Entry);
        const std::string From = "PictureTitle/" + Entry;
        Shown.push_back({"frmPaintTitle", Title, From});
        Shown.push_back({"dlgInfoTitle", Title, From});
        Shown.push_back({"dlgInfoPrompt", Message("msgSave", {Title, SavedPath}),
                         "Message/msgSave with " + From});
        Shown.push_back({"dlgInfoPrompt", Message("msgSave", {Title, LongSavedPath}),
                         "Message/msgSave with a long path and " + From, SavedName});
        Shown.push_back({"dlgInfoPrompt", Message("msgPrint", {Title, PrinterName}),
                         "Message/msgPrint with " + From});
    }
    for (const std::string& Entry : Language.ReadSection("PictureDescription"))
        Shown.push_back(
            {"dlgInfoPrompt", Value("PictureDescription", Entry), "PictureDescription/" + Entry});
    return Shown;
}

struct TThemeCopy {
    std::string Name; // "default_800x600"
    std::string File;
};

std::vector<TThemeCopy> StagedThemeCopies() {
    std::vector<TThemeCopy> Copies;
    for (const auto& Entry : std::filesystem::directory_iterator(ProgramDataFolder + "themes")) {
        const std::filesystem::path File = Entry.path() / "theme.ini";
        if (std::filesystem::is_regular_file(File))
            Copies.push_back({Entry.path().filename().string(), File.string()});
    }
    std::sort(Copies.begin(), Copies.end(),
              [](const TThemeCopy& A, const TThemeCopy& B) { return A.Name < B.Name; });
    return Copies;
}

// Why Text does not fit the area drawn with Font, or splits Whole over lines, or nothing
// when it fits.
std::string Overflow(const std::string& Text, const std::string& Whole, const TFontDesc& Font,
                     int Width, int Height) {
    const QFont Shown = ToQFont(Font);
    if (QFontInfo(Shown).family() != QString::fromStdString(Font.Name))
        return "its font " + Font.Name + " is not installed";
    const QFontMetrics Metrics(Shown);
    const std::vector<TTextLine> Lines = LayoutText(QString::fromStdString(Text), Metrics, Width);
    for (const TTextLine& Line : Lines)
        if (const int LineWidth = Metrics.horizontalAdvance(Line.Text); LineWidth > Width)
            return "\"" + Line.Text.toStdString() + "\" is " + std::to_string(LineWidth) +
                   " px wide in " + std::to_string(Width);
    if (const int Needed = int(Lines.size()) * Metrics.height(); Needed > Height)
        return std::to_string(Lines.size()) + " lines need " + std::to_string(Needed) + " px in " +
               std::to_string(Height);
    if (!Whole.empty() && std::none_of(Lines.begin(), Lines.end(), [&](const TTextLine& Line) {
            return Line.Text.contains(QString::fromStdString(Whole));
        }))
        return "\"" + Whole + "\" is split over lines";
    return {};
}

} // namespace

class TLanguageFitTests : public QObject {
    Q_OBJECT
private slots:
    void textsFitTheirAreas_data();
    void textsFitTheirAreas();
};

void TLanguageFitTests::textsFitTheirAreas_data() {
    QTest::addColumn<QString>("Name");
    for (const TLanguageFile& Each : ShippedLanguages())
        QTest::newRow(Each.Name.c_str()) << QString::fromStdString(Each.Name);
}

void TLanguageFitTests::textsFitTheirAreas() {
    QFETCH(QString, Name);
    const std::string File = SourceDataFolder + "tintwick_" + Name.toStdString() + ".ini";
    const std::vector<TShownText> Shown = ShownTexts(TIniFile(File).Load());
    const std::vector<TThemeCopy> Copies = StagedThemeCopies();
    QVERIFY(!Copies.empty());
    std::vector<std::string> Problems;
    for (const TThemeCopy& Copy : Copies) {
        const TIniFile Theme(Copy.File);
        for (const TShownText& Each : Shown) {
            if (Each.Text.empty() || !Theme.SectionExists(Each.Area))
                continue;
            TFontDesc Font{"Courier New", -12, false, clBlack};
            ReadFont(Theme, Each.Area, "", Font);
            TFontDesc HiFont = Font; // under the pointer, when the area is a link or button
            ReadFont(Theme, Each.Area, "Hi", HiFont);
            const int Width = Theme.ReadInteger(Each.Area, "w", 0);
            const int Height = Theme.ReadInteger(Each.Area, "h", 0);
            for (const TFontDesc& Drawn : {Font, HiFont})
                if (const std::string Why = Overflow(Each.Text, Each.Whole, Drawn, Width, Height);
                    !Why.empty()) {
                    Problems.push_back(Copy.Name + " " + Each.Area + " (" + Each.From +
                                       "): " + Why);
                    break;
                }
        }
    }
    std::string Listed;
    for (const std::string& Problem : Problems)
        Listed += "\n  " + Problem;
    QVERIFY2(Problems.empty(), Listed.c_str());
}

std::unique_ptr<QObject> MakeLanguageFitTests() {
    return std::make_unique<TLanguageFitTests>();
}

#include "LanguageFitTest.moc"
