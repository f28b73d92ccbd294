// The children's cards: drawn from the theme, picked by pointer or key.
#include "app/ChildrenF.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "platform/CursorTableU.h"
#include "platform/KeyCodesU.h"
#include "platform/QtConvertU.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Shows one card for each child and closes with the picked card in FPicked, or as cancelled
// through the way back. The constructor reads the look and the avatars from the theme; after that,
// painting, hit testing and the accessible items all take their rectangles from CardRect, so what
// is seen and what can be pressed agree. Pointer and arrow keys move the mark through Mark, while
// clicks, keys and accessible items choose through Pick, and these two check the card number for
// their callers.
constexpr const char* FormNameOfChildren = "frmChildren";
constexpr int BackId = 0;

} // namespace

TfrmChildren::TCardLook TfrmChildren::ReadCardLook(const TIniFile& Theme, TClientSize Form) {
    const std::string Section = std::string(FormNameOfChildren) + "Grid";
    // A theme made before there were children has no cards: they fill the screen below its
    // title, so no child is kept from colouring.
    const std::optional<TRect> Area = ReadAreaOnForm(Theme, Form, Section);
    const QRect Rect =
        Area ? ToQRect(*Area)
             : QRect(Form.Width / 20, Form.Height / 6, Form.Width * 9 / 10, Form.Height * 3 / 4);
    TCardLook Look;
    // Assigns only the grid part of Look, so the name's font is filled in separately below.
    static_cast<TCardGridLook&>(Look) = ReadCardGridKeys(
        Theme, Section, {.Rect = Rect, .Gap = 20, .Padding = 8, .Radius = 16, .MarkWidth = 6});
    Look.NameFont.Height = -24;
    Look.NameFont.Bold = true;
    ReadFont(Theme, Section, "", Look.NameFont);
    return Look;
}

TfrmChildren::TfrmChildren(std::vector<TChild> Children, QWidget* Owner)
    : TfrmGraphicDlg(FormNameOfChildren, Owner), FChildren(std::move(Children)),
      FLook(ReadCardLook(*ThemeSettings->ThemeIni, ClientSize())) {
    setWindowTitle(QStringLiteral("Tintwick"));
    // A theme with fewer cards than children gets more rows: every child must find theirs.
    const int Needed = (int(FChildren.size()) + FLook.Columns - 1) / FLook.Columns;
    // Rounds up: 13 children in 4 columns need (13 + 3) / 4 = 4 rows. The grid's area stays the
    // same, so more rows make lower cards.
    FLook.Rows = std::max(FLook.Rows, Needed);
    CancelHotSpot = AddHotSpot(BackId, FormName() + "Back");
    AddTextArea(0, FormName() + "Title")
        ->SetText(ThemeSettings->LangIni->ReadString("Text", FormName() + "Title", ""));
    const std::string Section = std::string(FormNameOfChildren) + "Grid";
    const int Avatars =
        std::clamp(ThemeSettings->ThemeIni->ReadInteger(Section, "Avatars", 0), 0, 64);
    for (int Avatar = 1; Avatar <= Avatars; ++Avatar) {
        QImage Image;
        try {
            const std::string File = ThemeSettings->ThemeFile(
                FormName(), FormName() + "Avatar" + std::to_string(Avatar) + ".bmp");
            if (FileExists(File))
                Image = ToQImage(LoadImageFile(File));
        } catch (const std::exception&) {
            // A missing or unreadable picture still takes its place as a null image, so the later
            // avatars keep their numbers and paintEvent can leave this one out.
            Image = QImage();
        }
        FAvatars.push_back(std::move(Image));
    }
    SetFormCursor(crArrow);
}

QRect TfrmChildren::CardRect(int Card) const {
    return GridCardRect(FLook, Card);
}

int TfrmChildren::CardAt(int X, int Y) const {
    for (int Card = 0; Card < int(FChildren.size()); ++Card)
        if (CardRect(Card).contains(X, Y))
            return Card;
    // The gaps between cards belong to no card. Mark and Pick both ignore this -1.
    return -1;
}

void TfrmChildren::Mark(int Card) {
    // Callers pass numbers without checking them. An arrow key past the edge or a pointer between
    // cards leaves the mark where it was, and an unchanged mark causes no repaint.
    if (Card < 0 || Card >= int(FChildren.size()) || Card == FMarked)
        return;
    FMarked = Card;
    update();
}

void TfrmChildren::Pick(int Card) {
    if (Card < 0 || Card >= int(FChildren.size()))
        return;
    FPicked = Card;
    HideHint();
    SetModalResult(mrOk);
    hide();
}

void TfrmChildren::HotSpotClick(THotSpot& HotSpot) {
    if (HotSpot.Id == BackId) {
        HideHint();
        SetModalResult(mrCancel);
        hide();
    }
}

std::vector<TAccessibleItem> TfrmChildren::AccessibleItems() {
    std::vector<TAccessibleItem> Items = TfrmBaseGfx::AccessibleItems();
    // The action holds the card's number and this dialog, so it is valid only while the dialog
    // lives and FChildren keeps its order.
    for (int Card = 0; Card < int(FChildren.size()); ++Card)
        Items.push_back({TAccessibleItem::akButton, FChildren[std::size_t(Card)].Name,
                         ToTRect(CardRect(Card)), [this, Card] { Pick(Card); }});
    return Items;
}

void TfrmChildren::showEvent(QShowEvent* Event) {
    TfrmGraphicDlg::showEvent(Event);
    Speak(FormName() + "Title");
}

void TfrmChildren::paintEvent(QPaintEvent* Event) {
    TfrmGraphicDlg::paintEvent(Event);
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setFont(ToQFont(FLook.NameFont));
    for (int Card = 0; Card < int(FChildren.size()); ++Card) {
        const QRect R = CardRect(Card);
        QPainterPath Shape;
        Shape.addRoundedRect(QRectF(R), FLook.Radius, FLook.Radius);
        Painter.fillPath(Shape, ToQColor(FLook.CardColor));
        const TChild& Child = FChildren[std::size_t(Card)];
        const QRect Inside =
            R.adjusted(FLook.Padding, FLook.Padding, -FLook.Padding, -FLook.Padding);
        int NameTop = Inside.top();
        if (!FAvatars.empty()) {
            // Wraps numbers beyond the pictures at hand: avatar 7 with 5 pictures uses index 2.
            // The check for an empty list above keeps the divisor from being zero.
            const QImage& Avatar = FAvatars[std::size_t(Child.Avatar) % FAvatars.size()];
            if (!Avatar.isNull()) {
                // Pictures are only ever made smaller. Three quarters of the height is the limit,
                // which leaves the rest for the name: inside 200 by 160, a picture of 240 by 240
                // becomes 120 by 120.
                const QImage Fitted =
                    Avatar.width() <= Inside.width() && Avatar.height() <= Inside.height() * 3 / 4
                        ? Avatar
                        : Avatar.scaled(Inside.width(), Inside.height() * 3 / 4,
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
                Painter.drawImage(Inside.left() + (Inside.width() - Fitted.width()) / 2,
                                  Inside.top(), Fitted);
                NameTop += Fitted.height();
            }
        }
        Painter.setPen(ToQColor(FLook.NameFont.Color));
        const QRect NameRect(Inside.left(), NameTop, Inside.width(), Inside.bottom() - NameTop);
        Painter.drawText(NameRect, Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromStdString(Child.Name));
        if (Card == FMarked) {
            // A pen draws half its width to each side of the line. Moving the line out by that
            // half puts the mark round the card instead of over it: at width 6 it covers the 6
            // pixels outside the edge.
            const double Half = FLook.MarkWidth / 2.0;
            Painter.setPen(QPen(ToQColor(FLook.MarkColor), FLook.MarkWidth));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRoundedRect(QRectF(R).adjusted(-Half, -Half, Half, Half),
                                    FLook.Radius + Half, FLook.Radius + Half);
        }
    }
}

void TfrmChildren::keyPressEvent(QKeyEvent* Event) {
    const int Count = int(FChildren.size());
    const int Key = VirtualKeyCode(*Event);
    switch (Key) {
    case vkLeft:
        Mark(FMarked - 1);
        return;
    case vkRight:
        Mark(FMarked + 1);
        return;
    case vkUp:
        Mark(FMarked - FLook.Columns);
        return;
    case vkDown:
        // Stops at the last card when the row below is short: with 4 columns and 6 cards, down
        // from card 3 goes to card 5.
        Mark(std::min(FMarked + FLook.Columns, Count - 1));
        return;
    case vkReturn:
    case vkSpace:
        Pick(FMarked);
        return;
    default:
        break;
    }
    // Digits count from 1 and cards from 0, so 3 picks card 2. Pick ignores a digit beyond the
    // last card.
    if (Key >= '1' && Key <= '9') {
        Pick(Key - '1');
        return;
    }
    // Escape and the theme's key for the way back.
    TfrmGraphicDlg::keyPressEvent(Event);
}

void TfrmChildren::PointerDown(int X, int Y) {
    TfrmGraphicDlg::PointerDown(X, Y);
    FPressed = CardAt(X, Y);
}

void TfrmChildren::PointerMove(int X, int Y) {
    TfrmGraphicDlg::PointerMove(X, Y);
    const int Card = CardAt(X, Y);
    Mark(Card);
    // While a hot spot is under the pointer, the cursor is left as it is.
    if (!HoverHotSpot)
        SetFormCursor(Card >= 0 ? crHandPoint : crArrow);
}

void TfrmChildren::PointerUp(int X, int Y) {
    TfrmGraphicDlg::PointerUp(X, Y);
    const int Card = CardAt(X, Y);
    // A pick needs press and release on the same card, so sliding off a card cancels it. The
    // exchange clears the press as it is compared.
    if (Card >= 0 && Card == std::exchange(FPressed, -1))
        Pick(Card);
}
