// "Who is colouring?": with two or more children on the account, each child taps the card
// with their avatar and name before the paint screen opens. Where the cards sit and how they
// look comes from the theme ([frmChildrenGrid], the frmChildrenAvatar images); the arrow keys
// move the mark, Enter or Space picks, the digits 1 to 9 pick a card at once, Escape goes
// back. A child's name is their parent's own typing, so no voice can be made for it before;
// the question is spoken.
#pragma once

#include "app/CardGridU.h"
#include "forms/GraphicDlgF.h"
#include "settings/ChildrenU.h"

#include <QImage>
#include <QRect>

#include <vector>

class TfrmChildren : public TfrmGraphicDlg {
    Q_OBJECT
public:
    TfrmChildren(std::vector<TChild> Children, QWidget* Owner);

    // After a modal run that ended in mrOk: the child picked.
    int Picked() const { return FPicked; }
    int Marked() const { return FMarked; }
    QRect CardRect(int Card) const;

    void HotSpotClick(THotSpot& HotSpot) override;
    std::vector<TAccessibleItem> AccessibleItems() override;

protected:
    void PointerDown(int X, int Y) override;
    void PointerMove(int X, int Y) override;
    void PointerUp(int X, int Y) override;
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    struct TCardLook : TCardGridLook {
        TFontDesc NameFont;
    };
    static TCardLook ReadCardLook(const TIniFile& Theme, TClientSize Form);
    int CardAt(int X, int Y) const;
    void Mark(int Card);
    void Pick(int Card);

    std::vector<TChild> FChildren;
    TCardLook FLook;
    std::vector<QImage> FAvatars; // the theme's, in order; a missing one leaves its card bare
    int FMarked = 0;
    int FPressed = -1;
    int FPicked = -1;
};
