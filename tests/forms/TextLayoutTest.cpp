// Text-area layout: line breaks, word wrap (paths too) and the ampersand rule.
#include "FormsTests.h"

#include "forms/TextAreasU.h"

#include <QFontMetrics>
#include <QTest>

// Checks LayoutText against a table of texts, line widths and expected lines. The expected lines
// travel through Qt Test's data table, which needs their type declared as a metatype ahead of its
// first use. The table gives widths in characters, and the test turns them into pixels with a
// fixed-pitch font.
Q_DECLARE_METATYPE(std::vector<TTextLine>)

class TTextLayoutTests : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
};

void TTextLayoutTests::layout_data() {
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("WidthInChars");
    QTest::addColumn<std::vector<TTextLine>>("Lines");
    using L = std::vector<TTextLine>;
    QTest::newRow("plain") << "Hello" << 20 << L{{"Hello", {}}};
    QTest::newRow("CR LF breaks") << "one\r\ntwo" << 20 << L{{"one", {}}, {"two", {}}};
    QTest::newRow("empty line kept") << "a\r\n\r\nb" << 20 << L{{"a", {}}, {"", {}}, {"b", {}}};
    QTest::newRow("wrap between words") << "aaa bbb ccc" << 7 << L{{"aaa bbb", {}}, {"ccc", {}}};
    QTest::newRow("wrap drops the spaces at the break")
        << "aaa   bbb" << 4 << L{{"aaa", {}}, {"bbb", {}}};
    // At five characters "veryl" and "ongwo" fill their lines, and the leftover "rd" shares its
    // line with the next word.
    QTest::newRow("a word wider than the line is broken")
        << "a verylongword b" << 5 << L{{"a", {}}, {"veryl", {}}, {"ongwo", {}}, {"rd b", {}}};
    // "in /home/sam/" would fit in 14 characters, yet a word too wide for the rest of the line
    // first moves to a new line and is broken there.
    QTest::newRow("a path breaks after its folders, keeping the file name whole")
        << "in /home/sam/Pictures/cat.001.gif" << 14
        << L{{"in", {}}, {"/home/sam/", {}}, {"Pictures/", {}}, {"cat.001.gif", {}}};
    QTest::newRow("a name wider than the line is broken too")
        << "/a/verylongname" << 6 << L{{"/a/", {}}, {"verylo", {}}, {"ngname", {}}};
    QTest::newRow("ampersand underlines") << "&Play" << 20 << L{{"Play", {0}}};
    QTest::newRow("double ampersand shows one") << "Tom && Jerry" << 20 << L{{"Tom & Jerry", {}}};
    // Underline positions count within the wrapped line, after the ampersand is gone: in "bcd" the
    // c stands at 1.
    QTest::newRow("underline survives wrapping") << "aaa b&cd" << 4 << L{{"aaa", {}}, {"bcd", {1}}};
}

void TTextLayoutTests::layout() {
    QFETCH(QString, Text);
    QFETCH(int, WidthInChars);
    QFETCH(std::vector<TTextLine>, Lines);
    QFont Mono(QStringLiteral("DejaVu Sans Mono"));
    Mono.setPixelSize(12);
    QFontMetrics Metrics(Mono);
    // QFontInfo tells which font is really used, so a proportional substitute fails here.
    QVERIFY(QFontInfo(Mono).fixedPitch());
    std::vector<TTextLine> Result =
        LayoutText(Text, Metrics, Metrics.horizontalAdvance(QString(WidthInChars, 'x')));
    // Checked first, because a mismatch leaves the test before the loop can index past the end of
    // Result.
    QCOMPARE(Result.size(), Lines.size());
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        QCOMPARE(Result[I].Text, Lines[I].Text);
        QCOMPARE(Result[I].Underlined, Lines[I].Underlined);
    }
}

std::unique_ptr<QObject> MakeTextLayoutTests() {
    return std::make_unique<TTextLayoutTests>();
}

#include "TextLayoutTest.moc"
