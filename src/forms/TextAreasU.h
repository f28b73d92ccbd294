// Text areas: rectangles of a themed form with a text drawn straight onto the background,
// which can also act as links or buttons (highlighted under the pointer when clickable).
#pragma once

#include "theme/ThemeSettingsU.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QFontMetrics;
class QPainter;
class QRect;
class QWidget;

// One laid-out line: the characters shown and the positions of underlined ones.
struct TTextLine {
    QString Text;
    QList<int> Underlined;
    friend bool operator==(const TTextLine&, const TTextLine&) = default;
};

// Breaks at CR LF (or a lone CR or LF) and, between words, where the next word would cross
// Width; a word wider than Width is broken, after a folder separator where one fits (a
// path keeps its file name whole), else between characters. "&" underlines the next
// character, "&&" shows one ampersand.
std::vector<TTextLine> LayoutText(const QString& Text, const QFontMetrics& Metrics, int Width);
// Draws the lines from the top of Rect, each aligned by itself, nothing outside Rect.
void DrawTextInRect(QPainter& Painter, const QRect& Rect, const QString& Text, TTextAlign Align,
                    const QFont& Font);

class TTextArea {
public:
    TTextArea(QWidget* AOwner, int AId) : Owner(AOwner), Id(AId) {}

    QWidget* const Owner;
    const int Id;
    std::string Name;
    std::string Hint;
    TRect Rect;
    TFontDesc Font{"Courier New", -12, false, clBlack};
    TFontDesc HiFont = Font;
    TTextAlign Align = taLeft;
    std::string URL;
    bool Active = false;
    char32_t Key = 0;
    int ModalResult = 0;
    std::function<void(TTextArea&)> OnClick;

    // Highlighted and showing the hand pointer under the pointer; every area can be clicked.
    bool Clickable() const { return Active || !URL.empty(); }
    const std::string& Text() const { return FText; }
    void SetText(const std::string& AText); // repaints also for the same text
    bool Highlighted() const { return FHighlighted; }
    void SetHighlighted(bool AHighlighted); // repaints only on a change

    void Invalidate() const;
    void Draw(QPainter& Painter) const;
    void Click();

private:
    std::string FText;
    bool FHighlighted = false;
};

class TTextAreas {
public:
    TTextArea& Add(QWidget* Owner, int Id);
    TTextArea* TextAreaAt(int X, int Y) const;
    TTextArea* FindByKey(char32_t Key) const;
    int Count() const { return int(FItems.size()); }
    TTextArea& Items(int Index) const { return *FItems.at(Index); }

private:
    std::vector<std::unique_ptr<TTextArea>> FItems;
};
