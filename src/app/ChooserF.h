// The picture chooser screen: the catalogue as a grid of thumbnails laid over the paint
// screen, paged by its arrows; on My pictures, the child's saved pictures in the same grid,
// or one of them large. Where the grid sits, its colours and its buttons come from the
// theme ([frmChooserGrid] and the frmChooser images); what the keys and clicks mean is the
// model's (TPictureChooser).
#pragma once

#include "app/CardGridU.h"
#include "forms/GraphicDlgF.h"
#include "model/PictureChooserU.h"

#include <QImage>
#include <QRect>

#include <vector>

class TfrmPaint;

enum TChooserAction : int { caPrevPage, caNextPage, caBack, caMine, caColour };

class TfrmChooser : public TfrmGraphicDlg, public TChooserView {
    Q_OBJECT
public:
    // Opens on the page of the picture on the paint screen.
    explicit TfrmChooser(TfrmPaint& Paint);

    TPictureChooser& Chooser() { return FChooser; }
    // A cell of the grid in client coordinates.
    QRect CellRect(int Cell) const;
    // The cell under a client point, -1 for none.
    int CellAt(int X, int Y) const;
    // The thumbnails of the page shown, by cell; a null image for an empty cell.
    const std::vector<QImage>& Thumbnails() const { return FThumbnails; }
    // The saved picture shown large, as drawn: null while the grid shows.
    const QImage& SlideImage() const { return FSlideImage; }
    QRect SlideRect() const;

    void HotSpotClick(THotSpot& HotSpot) override;
    std::vector<TAccessibleItem> AccessibleItems() override;

    // ---- What the chooser asks of the screen ----
    void PlayEffect(TSoundEffect Effect) override;
    void Say(const std::string& VoiceKey) override { Speak(VoiceKey); }
    void ShowChooserPage() override;
    void ShowMark() override;
    void CloseChooser() override;

protected:
    void PointerDown(int X, int Y) override;
    void PointerMove(int X, int Y) override;
    void PointerUp(int X, int Y) override;
    void Swiped(int Direction) override;
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    using TGridLook = TCardGridLook;
    static TGridLook ReadGridLook(const TIniFile& Theme, TClientSize Form);
    void ShowTitle();
    void LoadSlide();

    TfrmPaint& FPaint;
    TGridLook FLook;
    TThumbnailCache FCache;
    TPictureChooser FChooser;
    THotSpot* FMineSpot = nullptr;
    TTextArea* FTitleArea = nullptr;
    TTextArea* FPageArea = nullptr;
    QImage FSlideImage;
    std::vector<QImage> FThumbnails;
    int FPressedCell = -1;
};
