// The engine's images: a 24-bit colour bitmap and a 1-bit mask, both top-down.
#pragma once

#include "painting/PaintCommonU.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Leaves a vector's new elements unset, for buffers whose every byte is written next.
template <typename T> struct TUnsetAllocator : std::allocator<T> {
    template <typename U> struct rebind { using other = TUnsetAllocator<U>; };
    TUnsetAllocator() = default;
    template <typename U> TUnsetAllocator(const TUnsetAllocator<U>&) noexcept {}
    template <typename U, typename... Args> void construct(U* P, Args&&... A) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(P)) U;
        else
            ::new (static_cast<void*>(P)) U(std::forward<Args>(A)...);
    }
};

// 24 bits per pixel, rows top to bottom, bytes blue, green, red, rows padded to 4 bytes:
// exactly the layout of a pixel block, so the blob control recolours it byte by byte.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int AWidth, int AHeight); // all pixels black
    // Pixels left unset (row padding is zero): for a decoder that writes every pixel, which
    // saves clearing megabytes it would overwrite anyway.
    static TBitmap Unset(int AWidth, int AHeight);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int RowBytes() const { return FRowBytes; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    std::uint8_t* Row(int Y) { return FData.data() + std::size_t(Y) * FRowBytes; }
    const std::uint8_t* Row(int Y) const { return FData.data() + std::size_t(Y) * FRowBytes; }
    std::uint8_t* Data() { return FData.data(); }
    const std::uint8_t* Data() const { return FData.data(); }
    std::size_t Size() const { return FData.size(); }

    // Outside the image reads clNoPixel and writes nothing.
    TColor Pixel(int X, int Y) const;
    void SetPixel(int X, int Y, TColor C);
    void Fill(TColor C);

    friend bool operator==(const TBitmap&, const TBitmap&) = default;

private:
    int FWidth = 0;
    int FHeight = 0;
    int FRowBytes = 0;
    std::vector<std::uint8_t, TUnsetAllocator<std::uint8_t>> FData;
};

// 1 bit per pixel, 1 = white, 0 = black; most significant bit is the leftmost pixel;
// rows padded to 4 bytes (the BMP layout, so snapshots cost w*h/8 bytes).
class TMonoBitmap {
public:
    TMonoBitmap() = default;
    TMonoBitmap(int AWidth, int AHeight, bool White = true);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int RowBytes() const { return FRowBytes; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    std::uint8_t* Row(int Y) { return FData.data() + std::size_t(Y) * FRowBytes; }
    const std::uint8_t* Row(int Y) const { return FData.data() + std::size_t(Y) * FRowBytes; }
    std::size_t Size() const { return FData.size(); }

    // Outside the image a bit reads as 0 (not white).
    bool Bit(int X, int Y) const;
    void SetBit(int X, int Y, bool White);
    // clBlack, clWhite, or clNoPixel outside.
    TColor Pixel(int X, int Y) const;
    void Fill(bool White);

    friend bool operator==(const TMonoBitmap&, const TMonoBitmap&) = default;

private:
    int FWidth = 0;
    int FHeight = 0;
    int FRowBytes = 0;
    std::vector<std::uint8_t> FData;
};

// A 32-bit view (0xAARRGGBB, premultiplied) onto part of a control's surface. Area is the
// rectangle of control coordinates it covers; Pixels points at Area's top-left pixel.
// Hosts clear it to transparent before painting, except for opaque controls, which write
// every pixel with alpha 255.
struct TPixelView32 {
    std::uint32_t* Pixels = nullptr;
    int Stride = 0; // in pixels
    TRect Area;

    std::uint32_t* At(int X, int Y) const {
        return Pixels + std::ptrdiff_t(Y - Area.Top) * Stride + (X - Area.Left);
    }
};

// Paints the pixels of Area outside Shown opaque white: the page round a picture smaller than
// the view. An empty Shown paints all of Area.
void FillOutsideWhite(const TPixelView32& View, const TRect& Area, const TRect& Shown);

// A picture as first shown, with the pixels a file marked transparent.
struct TGifImage {
    TBitmap Pixels;           // the picture as first shown, logical screen size
    TMonoBitmap Transparency; // 1 = transparent pixel; empty when HasTransparency is false
    bool HasTransparency = false;
};

// (A + B div 2) div B, truncating toward zero.
int RoundDiv(int A, int B);
// The largest A:B size that fits W x H, rounded half to even.
void FitSize(int A, int B, int& W, int& H);
