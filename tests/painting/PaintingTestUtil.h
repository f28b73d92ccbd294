// Simple per-pixel references and image builders shared by the engine's tests.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/RasterOpsU.h"

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Builds a colour image from rows of characters: '#' black, '.' white, 'r' red, 'g' green,
// 'b' blue, 'y' yellow, 'c' cyan.
inline TBitmap ImageFromText(const std::vector<std::string>& Rows) {
    TBitmap Image(int(Rows.empty() ? 0 : Rows[0].size()), int(Rows.size()));
    for (int Y = 0; Y < Image.Height(); ++Y)
        for (int X = 0; X < Image.Width(); ++X) {
            TColor C = clWhite;
            switch (Rows[std::size_t(Y)][std::size_t(X)]) {
            case '#':
                C = clBlack;
                break;
            case 'r':
                C = RGB(255, 0, 0);
                break;
            case 'g':
                C = RGB(0, 255, 0);
                break;
            case 'b':
                C = RGB(0, 0, 255);
                break;
            case 'y':
                C = RGB(255, 255, 0);
                break;
            case 'c':
                C = RGB(0, 255, 255);
                break;
            default:
                break;
            }
            Image.SetPixel(X, Y, C);
        }
    return Image;
}

// A picture of random blobs of a few colours, black among them, so that fills meet
// every kind of boundary.
inline TBitmap RandomImage(std::mt19937& Rng, int W, int H, int Colours) {
    const TColor Palette[] = {clBlack,        clWhite,      RGB(255, 0, 0),
                              RGB(0, 0, 255), RGB(1, 0, 0), RGB(0, 255, 0)};
    TBitmap Image(W, H);
    std::uniform_int_distribution<int> Pick(0, Colours - 1);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Image.SetPixel(X, Y, Palette[Pick(Rng)]);
    return Image;
}

// White paper with a few random black lines and coloured dots: areas of many sizes.
inline TBitmap RandomLineArt(std::mt19937& Rng, int W, int H) {
    TBitmap Image(W, H);
    Image.Fill(clWhite);
    auto Point = [&] { return TPoint{int(Rng() % unsigned(W)), int(Rng() % unsigned(H))}; };
    for (int I = 0; I < 5; ++I)
        DrawLine(Image, Point(), Point(), 1, clBlack, mmOver);
    for (int I = 0; I < 4; ++I) {
        const TPoint P = Point();
        DrawEllipse(Image, TRect{P.x - 2, P.y - 2, P.x + 3, P.y + 3}, RGB(255, 0, 0), mmOver);
    }
    return Image;
}

// A breadth-first, pixel-by-pixel region of the pixels 4-connected to Seed for which
// Inside holds; Marked[y * W + x] tells the region.
inline std::vector<bool> ReferenceRegion(int W, int H, TPoint Seed,
                                         const std::function<bool(int, int)>& Inside) {
    std::vector<bool> Marked(std::size_t(W) * H, false);
    if (Seed.x < 0 || Seed.y < 0 || Seed.x >= W || Seed.y >= H || !Inside(Seed.x, Seed.y))
        return Marked;
    std::deque<TPoint> Queue{Seed};
    Marked[std::size_t(Seed.y) * W + Seed.x] = true;
    while (!Queue.empty()) {
        const TPoint P = Queue.front();
        Queue.pop_front();
        const TPoint Next[] = {{P.x - 1, P.y}, {P.x + 1, P.y}, {P.x, P.y - 1}, {P.x, P.y + 1}};
        for (const TPoint N : Next) {
            if (N.x < 0 || N.y < 0 || N.x >= W || N.y >= H)
                continue;
            const std::size_t I = std::size_t(N.y) * W + N.x;
            if (!Marked[I] && Inside(N.x, N.y)) {
                Marked[I] = true;
                Queue.push_back(N);
            }
        }
    }
    return Marked;
}

// The pixels of some spans as a W x H membership table; Overlaps counts pixels met twice.
inline std::vector<bool> SpansToTable(const TSpans& Spans, int W, int H, int* Overlaps = nullptr) {
    std::vector<bool> Table(std::size_t(W) * H, false);
    int Twice = 0;
    for (const TSpan& S : Spans)
        for (int X = S.Left; X < S.Right; ++X) {
            const std::size_t I = std::size_t(S.Y) * W + X;
            Twice += Table[I] ? 1 : 0;
            Table[I] = true;
        }
    if (Overlaps)
        *Overlaps = Twice;
    return Table;
}

inline int CountTrue(const std::vector<bool>& Table) {
    int N = 0;
    for (bool B : Table)
        N += B ? 1 : 0;
    return N;
}
