// Rows of the enlarged view four and eight pixels at a time, where the processor has AVX2.
//
// A picture row blended across is kept with 16 bits per channel (blue, green, red, then a
// zero where the alpha goes), four to a view pixel, so the blend down needs no unpacking;
// the rounding is the same as one pixel at a time, so the view is the same to the bit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A view column (or row) meets picture column First and, with Weight / 256 of its width, the
// next one (Weight 0: only First; never past the picture's edge).
struct TEnlargeTap {
    int First = 0;
    int Weight = 0;
};

// Four view columns starting at picture column First; bit K - 1 of Steps says whether the
// K-th steps on to the next picture column.
struct TEnlargeQuad {
    int First = 0;
    int Steps = 0;
    std::uint8_t Weights[4] = {};
};

// Whether the wide forms below can run on this processor.
bool WideEnlargeAvailable();

// The view columns of one repaint, in groups of four for the wide blend across.
class TAcrossPlan {
public:
    // For the view columns Left to Right - 1, whose taps are Taps, of a picture Width pixels
    // wide.
    void Make(int Left, int Right, std::span<const TEnlargeTap> Taps, int Width);
    bool IsFor(int Left, int Right) const { return Left == FLeft && Right == FRight; }
    void Clear() { Make(-1, -1, {}, 0); }
    int Count() const { return int(FTaps.size()); }

    // The view pixels of one picture row (24-bit layer pixels) blended across, as 16 bits per
    // channel into Out (4 values per view column).
    void BlendAcross(const std::uint8_t* PictureRow, std::uint16_t* Out) const;

private:
    std::vector<TEnlargeTap> FTaps;
    std::vector<TEnlargeQuad> FQuads; // the leading groups whose 16 picture bytes lie in the row
    int FLeft = -1, FRight = -1;
};

// Count view pixels blending two rows blended across, Upper and Lower, by Weight / 256 of the
// lower; with Weight 0, Upper alone.
void BlendDownWide(const std::uint16_t* Upper, const std::uint16_t* Lower, int Weight,
                   std::uint32_t* Out, int Count);
