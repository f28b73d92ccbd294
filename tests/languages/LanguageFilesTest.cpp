// Every language file beside the English one: read as UTF-8, its own language code and help
// page, and every English text with the same placeholders, translated where it is a phrase. The
// English picture titles are the pictures' own, so that a translation starts from what the picture
// says.
#include "LanguageFiles.h"

#include "files/VxGraphicU.h"
#include "theme/ThemeSettingsU.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

#include <filesystem>

namespace {

QByteArray FileBytes(const std::string& Path) {
    QFile File(QString::fromStdString(Path));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// A file that is not UTF-8 is read as Windows-1252 all through: every accent goes wrong.
bool IsUtf8(const QByteArray& Bytes) {
    QStringDecoder Decoder(QStringDecoder::Utf8);
    const QString Decoded = Decoder.decode(Bytes);
    return !Decoder.hasError();
}

// The directives the program fills ("%s", "%d"), in order.
std::string Placeholders(const std::string& Text) {
    std::string Found;
    for (std::size_t At = Text.find('%'); At != std::string::npos && At + 1 < Text.size();
         At = Text.find('%', At + 2))
        Found += Text.substr(At, 2);
    return Found;
}

QByteArray Listed(const std::vector<std::string>& Problems) {
    std::string Text;
    for (const std::string& Problem : Problems)
        Text += "\n  " + Problem;
    return QByteArray::fromStdString(Text);
}

std::string SectionOf(const std::string& SectionKey) {
    return SectionKey.substr(0, SectionKey.find('/'));
}

std::string KeyOf(const std::string& SectionKey) {
    return SectionKey.substr(SectionKey.find('/') + 1);
}

std::string NormalLineBreaks(std::string Text) {
    for (std::size_t At; (At = Text.find('\r')) != std::string::npos;)
        Text.erase(At, 1);
    return Text;
}

// Words every language writes as English does: key names, and the names of the program and
// its files.
bool SameInEveryLanguage(const QString& Word) {
    static const QStringList Words = {"page", "up",    "down", "ctrl",     "shift",    "alt",
                                      "esc",  "enter", "tab",  "tintwick", "settings", "ini"};
    return Words.contains(Word.toLower());
}

// A phrase is two words or more (of two letters or more) besides those.
bool IsPhrase(const std::string& Text) {
    static const QRegularExpression Word(QStringLiteral("\\p{L}{2,}"));
    int Words = 0;
    for (auto Match = Word.globalMatch(QString::fromStdString(Text)); Match.hasNext();)
        Words += !SameInEveryLanguage(Match.next().captured());
    return Words >= 2;
}

} // namespace

class TLanguageFileTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsAsUtf8WithItsOwnHelpPage_data();
    void readsAsUtf8WithItsOwnHelpPage();
    void hasEveryEnglishText_data();
    void hasEveryEnglishText();
    void translatesEveryEnglishPhrase_data();
    void translatesEveryEnglishPhrase();
    void englishPictureTextsAreThePicturesOwn();
    void everyCataloguePictureHasEnglishTexts();

private:
    std::vector<TLanguageFile> FFiles;
    const TLanguageFile& File(const QString& Name) const;
    void AddRows(bool WithEnglish) const;
};

void TLanguageFileTests::initTestCase() {
    FFiles = ShippedLanguages();
    QVERIFY(!FFiles.empty());
    QCOMPARE(FFiles.front().Name, std::string("English"));
}

const TLanguageFile& TLanguageFileTests::File(const QString& Name) const {
    for (const TLanguageFile& Each : FFiles)
        if (Each.Name == Name.toStdString())
            return Each;
    throw std::runtime_error("no language " + Name.toStdString());
}

void TLanguageFileTests::AddRows(bool WithEnglish) const {
    QTest::addColumn<QString>("Name");
    for (const TLanguageFile& Each : FFiles)
        if (WithEnglish || Each.Name != "English")
            QTest::newRow(Each.Name.c_str()) << QString::fromStdString(Each.Name);
}

void TLanguageFileTests::readsAsUtf8WithItsOwnHelpPage_data() {
    AddRows(true);
}

void TLanguageFileTests::readsAsUtf8WithItsOwnHelpPage() {
    QFETCH(QString, Name);
    const TLanguageFile& Language = File(Name);
    QVERIFY2(IsUtf8(FileBytes(Language.Path)), "the language file is not UTF-8");
    const std::string Code = Language.Text.ReadString("Language", "Code", "");
    QVERIFY2(!Code.empty(), "no [Language] Code: the desktop's language never picks it");

    const std::string Help = Language.Text.ReadString("URL", "Help", "");
    QVERIFY2(!Help.empty(), "no [URL] Help");
    const QByteArray Page = FileBytes(SourceDataFolder + Help);
    QVERIFY2(!Page.isEmpty(), ("help page " + Help + " missing").c_str());
    QVERIFY2(IsUtf8(Page), "the help page is not UTF-8");
    QVERIFY(Page.contains("<meta charset=\"utf-8\">"));
    QVERIFY2(Page.contains(QByteArray::fromStdString("<html lang=\"" + Code + "\">")),
             "the help page does not say its language");
    // Each help page leads to the others, for a parent who reads another language better.
    std::vector<std::string> Unlinked;
    for (const TLanguageFile& Other : FFiles) {
        const std::string OtherPage =
            std::filesystem::path(Other.Text.ReadString("URL", "Help", "")).filename().string();
        if (&Other != &Language &&
            !Page.contains(QByteArray::fromStdString("href=\"" + OtherPage + "\"")))
            Unlinked.push_back(OtherPage);
    }
    QVERIFY2(Unlinked.empty(), "no link to:" + Listed(Unlinked));
}

void TLanguageFileTests::hasEveryEnglishText_data() {
    AddRows(false);
}

void TLanguageFileTests::hasEveryEnglishText() {
    QFETCH(QString, Name);
    const TIniText& English = EnglishFile(FFiles).Text;
    const TIniText& Language = File(Name).Text;
    std::vector<std::string> Problems;
    for (const std::string& SectionKey : SectionKeys(English)) {
        const std::string Section = SectionOf(SectionKey);
        const std::string Key = KeyOf(SectionKey);
        const std::string Source = English.ReadString(Section, Key, "");
        const std::optional<std::string> Text = Language.Find(Section, Key);
        if (!Text)
            Problems.push_back(SectionKey + " is missing");
        else if (Text->empty() && !Source.empty())
            Problems.push_back(SectionKey + " is empty");
        else if (Placeholders(*Text) != Placeholders(Source))
            Problems.push_back(SectionKey + " has \"" + Placeholders(*Text) + "\" for \"" +
                               Placeholders(Source) + "\"");
    }
    // A key the English file lacks is a misspelt one: the program never reads it.
    for (const std::string& SectionKey : SectionKeys(Language))
        if (!English.Find(SectionOf(SectionKey), KeyOf(SectionKey)))
            Problems.push_back(SectionKey + " is not in the English file");
    QVERIFY2(Problems.empty(), Listed(Problems));
}

void TLanguageFileTests::translatesEveryEnglishPhrase_data() {
    AddRows(false);
}

// A phrase left as the English one is a text someone forgot to translate; single words (a
// dinosaur's name, "OK") may well be the same.
void TLanguageFileTests::translatesEveryEnglishPhrase() {
    QFETCH(QString, Name);
    const TIniText& English = EnglishFile(FFiles).Text;
    const TIniText& Language = File(Name).Text;
    std::vector<std::string> Untranslated;
    for (const std::string& SectionKey : SectionKeys(English)) {
        const std::string Section = SectionOf(SectionKey);
        if (Section == "URL" || Section == "Language")
            continue;
        const std::string Source = English.ReadString(Section, KeyOf(SectionKey), "");
        const std::optional<std::string> Text = Language.Find(Section, KeyOf(SectionKey));
        if (Text && *Text == Source && IsPhrase(Source))
            Untranslated.push_back(SectionKey + "=" + Source);
    }
    QVERIFY2(Untranslated.empty(), "left in English:" + Listed(Untranslated));
}

void TLanguageFileTests::englishPictureTextsAreThePicturesOwn() {
    const TIniText& English = EnglishFile(FFiles).Text;
    std::vector<std::string> Problems;
    for (const std::string& Entry : English.ReadSection("PictureTitle")) {
        TVxGraphic Picture;
        try {
            Picture.Load(ProgramDataFolder + "pictures/" + Entry, true);
        } catch (...) {
            Problems.push_back(Entry + " cannot be read");
            continue;
        }
        if (English.ReadString("PictureTitle", Entry, "") != Picture.Title())
            Problems.push_back(Entry + " is called \"" + Picture.Title() + "\"");
        const std::string Description =
            BarsToLineBreaks(English.ReadString("PictureDescription", Entry, ""));
        if (NormalLineBreaks(Description) != NormalLineBreaks(Picture.Description()))
            Problems.push_back(Entry + " says \"" + Picture.Description() + "\"");
    }
    QVERIFY2(Problems.empty(), Listed(Problems));
}

// A picture without a title in the English file shows its own in every language, untranslated.
void TLanguageFileTests::everyCataloguePictureHasEnglishTexts() {
    const TIniText& English = EnglishFile(FFiles).Text;
    const TIniFile Catalog(ProgramDataFolder + "catalog.ini");
    const std::vector<std::string> Entries = Catalog.ReadSection("Catalog");
    QVERIFY(!Entries.empty());
    std::vector<std::string> Problems;
    for (const std::string& Entry : Entries)
        for (const char* Section : {"PictureTitle", "PictureDescription"})
            if (English.ReadString(Section, Entry, "").empty())
                Problems.push_back(std::string(Section) + "/" + Entry + " is missing");
    QVERIFY2(Problems.empty(), Listed(Problems));
}

std::unique_ptr<QObject> MakeLanguageFileTests() {
    return std::make_unique<TLanguageFileTests>();
}

#include "LanguageFilesTest.moc"
