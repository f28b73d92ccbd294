// The picture shown below its natural size. Each view pixel stands for a box of picture
// pixels: it shows their average, or, when the box touches outline, the darkest outline
// pixel in it, so one-pixel lines stay whole and black instead of fading to grey.
//
// The reduced pixels are kept between repaints, so showing the view costs a copy; the parts
// that the canvas reports changed are worked out again when they are next shown. Everything
// that depends only on the scale and the picture's size (the boxes, the runs of one-pixel
// columns, the reciprocals of the box sizes) is worked out once, when the view is reset, and
// the working buffers are kept: a repaint divides only for boxes of more than 4096 pixels and
// allocates only for a wider area than it has met before.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"
#include "painting/RasterOpsU.h"

#include <cstdint>
#include <vector>

// A view scale of Num / Den, below 1.
struct TReduction {
    int Num = 1;
    int Den = 1;
    friend bool operator==(const TReduction&, const TReduction&) = default;
};

// The largest reduction that shows a Width x Height picture whole in a BoxWidth x BoxHeight
// box; 1 / 1 when it fits as it is.
TReduction FitReduction(int Width, int Height, int BoxWidth, int BoxHeight);

class TReducedView {
public:
    // A view of a Width x Height picture at R (Num < Den), all of it still to be worked out.
    void Reset(int PictureWidth, int PictureHeight, TReduction R);
    void Clear() { Reset(0, 0, TReduction{}); }

    int Width() const { return FWidth; }   // view pixels
    int Height() const { return FHeight; } // view pixels
    TReduction Reduction() const { return FReduction; }

    // View pixel (X, Y) stands for picture columns ColumnStart(X) to ColumnStart(X + 1) - 1
    // and rows RowStart(Y) to RowStart(Y + 1) - 1.
    int ColumnStart(int X) const { return FColumns[std::size_t(X)]; }
    int RowStart(int Y) const { return FRows[std::size_t(Y)]; }

    // The picture point a view point stands for: the middle of its box. Points outside the
    // view map outside the picture in the same direction.
    TPoint ViewToPicture(int X, int Y) const;
    // The view pixels that show any of the picture rectangle R.
    TRect PictureToView(const TRect& R) const;
    // The picture pixels that the view rectangle R shows.
    TRect ViewToPictureRect(const TRect& R) const;

    // A part of the view (view coordinates) whose picture pixels changed.
    void MarkStale(const TRect& Area);
    // The view pixels that show picture spans which changed, the spans in order of rows, at
    // most one a row. Each view row keeps the columns between its leftmost and rightmost
    // change, and only those are worked out again.
    void MarkStaleRows(const std::vector<TSpan>& PictureRows);
    // Works out the stale pixels inside Area from the layers, so Row() is current there.
    void Refresh(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask);
    const std::uint32_t* Row(int Y) const { return FPixels.data() + std::size_t(Y) * FWidth; }
    // Refresh, then Area copied into To; a few rows at a time, each band copied while its
    // newly worked out pixels are still in the cache.
    void Show(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask,
              const TPixelView32& To);

    // Gives back the memory kept for a larger view than this one.
    void ReleaseSpare();

private:
    void Render(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask);
    void CopyRows(const TRect& Area, const TPixelView32& To) const;
    void ForgetShown(const TRect& Shown);
    bool AllStale(const TRect& Band) const; // inside one stale part
    void RenderStaleRows(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask);
    void ForgetShownRows(const TRect& Shown);
    void RenderRow(int Y, int Left, int Right, const TBitmap& Color, const TMonoBitmap& Mask);
    // RenderRow, the row written to Shown too (the host's pixel of column Left).
    void RenderShownRow(int Y, int Left, int Right, const TBitmap& Color, const TMonoBitmap& Mask,
                        std::uint32_t* Shown);
    // Shown as for RenderShownRow, or none.
    void RenderOneRow(int Y, int Left, int Right, const TBitmap& Color, const TMonoBitmap& Mask,
                      std::uint32_t* Shown);
    void RenderRows(int Y, int Left, int Right, const TBitmap& Color, const TMonoBitmap& Mask);
    static constexpr int MaxFewRows = 4;
    void RenderFewRows(int Y, int Left, int Right, const TBitmap& Color, const TMonoBitmap& Mask);
    void RenderTwoRows(int Y, int Left, int Right, const TBitmap& Color, const TMonoBitmap& Mask);
    static constexpr int MaxSmallBox = 4; // columns and rows: a box's totals fit 16 bits
    void RenderSmallBoxes(int Y, int Left, int Right, const TBitmap& Color,
                          const TMonoBitmap& Mask);
    // The rounded average of a box's totals, by multiplying with the reciprocal of the count.
    std::uint32_t Average(std::uint32_t Total, std::uint32_t Count) const {
        Count = Count > 0 ? Count : 1;
        const std::uint32_t Rounded = Total + Count / 2;
        if (Count >= FReciprocals.size())
            return Rounded / Count;
        return std::uint32_t((std::uint64_t(Rounded) * FReciprocals[Count]) >> 40);
    }

    int FPictureWidth = 0;
    int FPictureHeight = 0;
    TReduction FReduction;
    int FWidth = 0;
    int FHeight = 0;
    std::vector<int> FColumns;    // FWidth + 1 box edges
    std::vector<int> FRows;       // FHeight + 1 box edges
    std::vector<int> FViewColumn; // per picture column: the view column that shows it
    std::vector<int> FViewRow;    // per picture row: the view row that shows it
    std::vector<std::uint32_t> FPixels;
    int FWidest = 0;          // picture columns behind the widest view column
    int FTallest = 0;         // picture rows behind the tallest view row
    std::vector<int> FRunEnd; // per view column: the first column at or after it not one
                              // picture column wide
    std::vector<std::uint64_t> FReciprocals;  // of the box sizes met: 2^40 / count, rounded up
    std::vector<std::uint32_t> FColumnTotals; // blue, green, red of the rows behind a view row
    std::vector<std::uint8_t> FPaper;         // their mask bits ANDed
    std::vector<std::uint64_t> FRedBlue;      // running totals over those rows' columns
    std::vector<std::uint32_t> FGreen;
    std::vector<std::uint16_t> FSmallTotals; // blue, green, red of a small box's columns
    std::vector<std::uint32_t> FRowPixels;   // the few picture rows behind a view row
    std::vector<TRect> FStale;               // parts still to be worked out
    std::vector<TRect> FStillStale;
    struct TColumns {
        int Left = 0;
        int Right = 0; // none when Left >= Right
    };
    std::vector<TColumns> FStaleColumns; // per view row: its columns still to be worked out
    int FStaleTop = 0;                   // rows outside these hold no stale columns
    int FStaleBottom = 0;
};
