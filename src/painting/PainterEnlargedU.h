// The picture shown above its natural size at a scale that is not a whole number, and the
// fit of a picture to a box both ways.
//
// Repeating pixels at such a scale makes a line one view pixel wide in one place and two in
// the next. Here each view pixel covers a square of less than one picture pixel, so it meets
// at most four of them, and shows their average by the share of it each covers (blended
// across, then down). So a line
// keeps the same darkness along its length (the ink across it is its width times the
// scale), a line of two picture pixels or more, as every shipped picture's and the marker's
// are, has a solid black core at any scale above 1, and a thin one never fades below half;
// where two colours meet, only their blend appears, one view pixel wide.
#pragma once

#include "painting/EnlargedRowsU.h"
#include "painting/GraphicsUtilU.h"
#include "painting/RasterOpsU.h"

#include <cstdint>
#include <vector>

// A view scale of Num / Den: view pixels per picture pixel.
struct TViewRatio {
    int Num = 1;
    int Den = 1;
    bool Below1() const { return Num < Den; }
    bool Whole() const { return Den > 0 && Num % Den == 0; }
    friend bool operator==(const TViewRatio&, const TViewRatio&) = default;
};

// The largest scale at which a Width x Height picture shows whole in a BoxWidth x BoxHeight
// box, above 1 as well as below, in lowest terms.
TViewRatio FitRatio(int Width, int Height, int BoxWidth, int BoxHeight);

class TEnlargedView {
public:
    // A view of a Width x Height picture at R (Num >= Den; a whole R repeats pixels).
    void Reset(int PictureWidth, int PictureHeight, TViewRatio R);
    void Clear() { Reset(0, 0, TViewRatio{}); }

    int Width() const { return int(FColumns.size()); }
    int Height() const { return int(FRows.size()); }
    TViewRatio Ratio() const { return FRatio; }

    // The picture pixel under the middle of a view pixel; outside the view, outside the
    // picture in the same direction.
    TPoint ViewToPicture(int X, int Y) const;
    // The view pixels that show any of the picture rectangle R.
    TRect PictureToView(const TRect& R) const;

    // Paints the part of Area inside the view from the colour layer into View (which holds
    // Area), several pixels at a time where the processor allows.
    void Render(const TRect& Area, const TBitmap& Color, const TPixelView32& View);
    // The same one pixel at a time: the form the wide one must match.
    void RenderPlain(const TRect& Area, const TBitmap& Color, const TPixelView32& View);

private:
    using TTap = TEnlargeTap;
    static void MakeTaps(int PictureSize, TViewRatio R, std::vector<TTap>& Out);
    void BlendAcross(int Row, int Left, int Right, const TBitmap& Color, std::uint32_t* Out);
    // Picture row Row blended across for the view columns being painted, kept for the next
    // view row.
    const std::uint32_t* AcrossRow(int Row, int Left, int Right, const TBitmap& Color);
    // The same, with 16 bits per channel, for the columns of FPlan.
    const std::uint16_t* WideAcrossRow(int Row, const TBitmap& Color);

    int FPictureWidth = 0;
    int FPictureHeight = 0;
    TViewRatio FRatio;
    std::vector<TTap> FColumns;
    std::vector<TTap> FRows;
    struct TAcross {
        int Row = -1;
        std::vector<std::uint32_t> Pixels;
    };
    TAcross FAcross[2];
    std::vector<std::uint32_t> FPictureRow;
    TAcrossPlan FPlan;
    struct TWideAcross {
        int Row = -1;
        std::vector<std::uint16_t> Channels;
    };
    TWideAcross FWideAcross[2];
};
