// Text-area layout and drawing, state and the list's look-ups.
#include "forms/TextAreasU.h"

#include "forms/HotspotsU.h"
#include "platform/QtConvertU.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// A paragraph after the ampersand rule: the characters shown and which are underlined.
struct TMarkedText {
    // Text and Underline grow together through Append, so Underline[I] belongs to Text[I] and
    // LineOf can index both with the same positions.
    QString Text;
    QList<bool> Underline;

    void Append(QChar C, bool Underlined) {
        Text.append(C);
        Underline.append(Underlined);
    }
};

// "&File" gives "File" with the F underlined, "A&&B" gives "A&B" with nothing underlined, and a
// lone ampersand at the end is dropped.
TMarkedText ApplyAmpersands(const QString& Paragraph) {
    TMarkedText Marked;
    for (qsizetype I = 0; I < Paragraph.size(); ++I) {
        QChar C = Paragraph[I];
        if (C != QLatin1Char('&')) {
            Marked.Append(C, false);
        } else if (I + 1 < Paragraph.size()) {
            // The character after the ampersand is consumed here, so the second one of "&&" cannot
            // start a new mark: "&&&X" gives "&X" with the X underlined.
            ++I;
            Marked.Append(Paragraph[I], Paragraph[I] != QLatin1Char('&'));
        }
    }
    return Marked;
}

// CR LF has to be replaced first, or the pair would count as two breaks. Empty text still gives
// one empty paragraph.
QList<QString> SplitParagraphs(const QString& Text) {
    QString Unified = Text;
    Unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Unified.split(QLatin1Char('\n'));
}

// To is exclusive. Underline positions are counted from the line's start: a mark at 7 in a line
// starting at 5 is stored as 2.
TTextLine LineOf(const TMarkedText& Marked, qsizetype From, qsizetype To) {
    TTextLine Line{Marked.Text.mid(From, To - From), {}};
    for (qsizetype I = From; I < To; ++I)
        if (Marked.Underline[I])
            Line.Underlined.append(int(I - From));
    return Line;
}

bool IsFolderSeparator(QChar C) {
    return C == QLatin1Char('/') || C == QLatin1Char('\\');
}

// Where to break a word that runs from From to To and is wider than Width: after the last
// folder separator that leaves a piece fitting Width, so that a path keeps its file name
// whole, else after as many characters as fit (at least one).
qsizetype BreakInWord(const QString& S, qsizetype From, qsizetype To, const QFontMetrics& Metrics,
                      int Width) {
    // The first character is taken without measuring, so each break moves forward even when Width
    // is narrower than one character.
    qsizetype Fitting = From + 1;
    while (Fitting < To && Metrics.horizontalAdvance(S.mid(From, Fitting + 1 - From)) <= Width)
        ++Fitting;
    // Looks backwards for the last separator that fits: if seven characters of "/usr/share" fit,
    // the break is at 5, after "/usr/". A separator that is the word's first character is passed
    // over, since breaking there would leave it alone on a line.
    for (qsizetype I = Fitting; I > From + 1; --I)
        if (IsFolderSeparator(S[I - 1]))
            return I;
    return Fitting;
}

// Greedy word wrap over one paragraph: a line ends before the word that would cross Width,
// and the spaces at the break are dropped. A word wider than Width is broken over lines.
void WrapParagraph(const TMarkedText& Marked, const QFontMetrics& Metrics, int Width,
                   std::vector<TTextLine>& Lines) {
    const QString& S = Marked.Text;
    qsizetype LineStart = 0;
    qsizetype LineEnd = 0; // end of the last word placed on the line
    qsizetype Pos = 0;
    while (Pos < S.size() && S[Pos] == QLatin1Char(' '))
        ++Pos; // leading blanks of a paragraph stay on its first line
    LineEnd = Pos;
    bool LineHasWord = false;
    while (Pos < S.size()) {
        qsizetype WordStart = Pos;
        while (WordStart < S.size() && S[WordStart] == QLatin1Char(' '))
            ++WordStart;
        if (WordStart == S.size())
            break;
        qsizetype WordEnd = WordStart;
        while (WordEnd < S.size() && S[WordEnd] != QLatin1Char(' '))
            ++WordEnd;
        // Measured from LineStart, so the blanks between the words, and any leading ones, count
        // towards the width.
        bool Fits = Metrics.horizontalAdvance(S.mid(LineStart, WordEnd - LineStart)) <= Width;
        // Without LineHasWord a first word that is too wide would push a line with no word ahead
        // of itself.
        if (LineHasWord && !Fits) {
            Lines.push_back(LineOf(Marked, LineStart, LineEnd));
            LineStart = WordStart;
        }
        // Cuts pieces off until the rest fits. The rest is not pushed, so the next word can still
        // join it on the same line.
        while (Metrics.horizontalAdvance(S.mid(LineStart, WordEnd - LineStart)) > Width) {
            const qsizetype Break = BreakInWord(S, LineStart, WordEnd, Metrics, Width);
            // A single character wider than Width cannot be split; it stays as the rest of the
            // line, where cutting it off would leave an empty piece behind.
            if (Break >= WordEnd)
                break;
            Lines.push_back(LineOf(Marked, LineStart, Break));
            LineStart = Break;
        }
        LineEnd = WordEnd;
        LineHasWord = true;
        Pos = WordEnd;
    }
    // The line still open is pushed here, so an empty paragraph gives one empty line and keeps its
    // height. Blanks after the last word are dropped, but a paragraph of blanks alone keeps them.
    Lines.push_back(LineOf(Marked, LineStart, LineHasWord ? LineEnd : S.size()));
}

int AlignedX(const QRect& Rect, int LineWidth, TTextAlign Align) {
    switch (Align) {
    case taRight:
        return Rect.left() + Rect.width() - LineWidth;
    case taCenter:
        return Rect.left() + (Rect.width() - LineWidth) / 2;
    default:
        return Rect.left();
    }
}

} // namespace

// Ampersands are resolved before wrapping, so the markers take no width and one at the end of a
// paragraph cannot mark a character of the next.
std::vector<TTextLine> LayoutText(const QString& Text, const QFontMetrics& Metrics, int Width) {
    std::vector<TTextLine> Lines;
    for (const QString& Paragraph : SplitParagraphs(Text))
        WrapParagraph(ApplyAmpersands(Paragraph), Metrics, Width, Lines);
    return Lines;
}

void DrawTextInRect(QPainter& Painter, const QRect& Rect, const QString& Text, TTextAlign Align,
                    const QFont& Font) {
    if (Rect.isEmpty() || Text.isEmpty())
        return;
    Painter.save();
    // Intersecting keeps a clip the caller has already set; replacing it could let the text paint
    // outside that region.
    Painter.setClipRect(Rect, Qt::IntersectClip);
    Painter.setFont(Font);
    QFontMetrics Metrics(Font);
    int Y = Rect.top();
    for (const TTextLine& Line : LayoutText(Text, Metrics, Rect.width())) {
        // QRect::bottom() is the last row inside: with top 10 and height 20 it is 29, so drawing
        // stops at Y 30. A line that starts inside but ends below is drawn and clipped.
        if (Y >= Rect.bottom() + 1)
            break;
        int X = AlignedX(Rect, Metrics.horizontalAdvance(Line.Text), Align);
        int Baseline = Y + Metrics.ascent();
        Painter.drawText(QPoint(X, Baseline), Line.Text);
        for (int Index : Line.Underlined) {
            // Line.Text no longer holds the ampersands, so the underline is placed by measuring
            // the characters before it.
            int Start = X + Metrics.horizontalAdvance(Line.Text.left(Index));
            int Width = Metrics.horizontalAdvance(Line.Text.at(Index));
            QRect Under(Start, Baseline + Metrics.underlinePos(), Width,
                        std::max(1, Metrics.lineWidth()));
            // The pen's colour is used, so the underline matches the text; callers set the pen
            // before calling.
            Painter.fillRect(Under, Painter.pen().color());
        }
        Y += Metrics.height();
    }
    Painter.restore();
}

void TTextArea::SetText(const std::string& AText) {
    FText = AText;
    Invalidate();
}

void TTextArea::SetHighlighted(bool AHighlighted) {
    if (AHighlighted == FHighlighted)
        return;
    FHighlighted = AHighlighted;
    Invalidate();
}

// Schedules a repaint of the current Rect only. Code that moves Rect needs a call before and after
// the change, or the old place keeps its text until something else repaints it.
void TTextArea::Invalidate() const {
    if (Owner)
        Owner->update(ToQRect(Rect));
}

void TTextArea::Draw(QPainter& Painter) const {
    const TFontDesc& Shown = FHighlighted ? HiFont : Font;
    Painter.save();
    Painter.setPen(ToQColor(Shown.Color));
    DrawTextInRect(Painter, ToQRect(Rect), QString::fromStdString(FText), Align, ToQFont(Shown));
    Painter.restore();
}

// Only runs the handler, if one is set; URL and ModalResult are not acted on here.
void TTextArea::Click() {
    if (OnClick)
        OnClick(*this);
}

// Each area is held by its own pointer, so the returned reference stays valid when the vector
// grows.
TTextArea& TTextAreas::Add(QWidget* Owner, int Id) {
    FItems.push_back(std::make_unique<TTextArea>(Owner, Id));
    return *FItems.back();
}

// Where areas overlap, the one added first wins. Areas that are not Clickable() are found too.
TTextArea* TTextAreas::TextAreaAt(int X, int Y) const {
    for (const auto& Item : FItems)
        if (Item->Rect.Contains(TPoint{X, Y}))
            return Item.get();
    return nullptr;
}

TTextArea* TTextAreas::FindByKey(char32_t Key) const {
    // Zero is the default Key of an area, so without this check it would match the first area that
    // has no key.
    if (Key == 0)
        return nullptr;
    for (const auto& Item : FItems)
        if (UpperKey(Item->Key) == UpperKey(Key))
            return Item.get();
    return nullptr;
}
