// The paint types shared by the engine, the controls and the screens.
#pragma once

#include <algorithm>
#include <cstdint>

using TColor = std::uint32_t; // 0x00BBGGRR; top bit set = system colour by its low byte

constexpr TColor clNone = 0x1FFFFFFF; // no colour: an empty blob or dropper
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clNoPixel = 0xFFFFFFFF; // what reading outside a picture gives

constexpr std::uint8_t GetRValue(TColor C) {
    return C & 0xFF;
}
constexpr std::uint8_t GetGValue(TColor C) {
    return (C >> 8) & 0xFF;
}
constexpr std::uint8_t GetBValue(TColor C) {
    return (C >> 16) & 0xFF;
}
constexpr TColor RGB(int R, int G, int B) {
    return TColor(R & 0xFF) | (TColor(G & 0xFF) << 8) | (TColor(B & 0xFF) << 16);
}

// A system colour reference (top bit set) becomes the RGB value of that colour.
TColor ResolveColor(TColor C);

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint P) const {
        return P.x >= Left && P.x < Right && P.y >= Top && P.y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect IntersectRect(const TRect& A, const TRect& B) {
    TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
    if (R.IsEmpty())
        return TRect{};
    return R;
}

inline TRect UnionRect(const TRect& A, const TRect& B) {
    if (A.IsEmpty())
        return B;
    if (B.IsEmpty())
        return A;
    return TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
                 std::max(A.Bottom, B.Bottom)};
}

inline bool RectsMeet(const TRect& A, const TRect& B) {
    return !IntersectRect(A, B).IsEmpty();
}

enum TPaintMode : std::uint8_t {
    pmFill,
    pmBrush,
    pmMBrush,
    pmDropper,
    pmMarker,
    pmEraser,
    pmTap,
    pmSticker
};
enum TPaintMixMode : std::uint8_t { mmOver, mmDarken, mmLighten };

enum class TMouseButton : std::uint8_t { Left, Right, Middle };

// Modifier keys held with a pointer or key event.
struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};
