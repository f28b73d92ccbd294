// The picture shown above its natural size at a scale that is not a whole number, and the
// fit of a picture to a box both ways.
//
// Repeating pixels at such a scale makes a line one view pixel wide in one place and two in
// the next. Here each view pixel covers a square of less than one picture pixel, so it meets
// at most four of them, and shows their average by the share of it each covers. So a line
// keeps the same darkness along its length (the ink across it is its width times the
// scale), a line of two picture pixels or more, as every shipped picture's and the marker's
// are, has a solid black core at any scale above 1, and a thin one never fades below half;
// where two colours meet, only their blend appears, one view pixel wide.
#pragma once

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

    // One view row of the colour layer: view columns Left to Right - 1 (inside the view) into
    // Out[0] to Out[Right - Left - 1].
    void RenderRow(std::uint32_t* Out, int Y, int Left, int Right, const TBitmap& Color) const;

private:
    // A view column (or row) meets picture column First and, with Weight / 256 of its width,
    // the next one (Weight 0: only First; never past the picture's edge).
    struct TTap {
        int First = 0;
        int Weight = 0;
    };
    static void MakeTaps(int PictureSize, TViewRatio R, std::vector<TTap>& Out);

    int FPictureWidth = 0;
    int FPictureHeight = 0;
    TViewRatio FRatio;
    std::vector<TTap> FColumns;
    std::vector<TTap> FRows;
};
