// The size class of the book: every shipped picture is made at one size for its orientation,
// its lines scaled to it, so a size button paints the same width on every picture at its
// opening view; the parent's window fits an added drawing into the same class. Both sizes
// have one height: on a page wider than tall, as every landscape screen's is, both open at
// the same scale.
#pragma once

struct TBookSize {
    int Width;
    int Height;
};

inline constexpr TBookSize BookLandscape{1600, 1200};
inline constexpr TBookSize BookPortrait{900, 1200};

// The class's size for a drawing of Width x Height: portrait when it is taller than wide.
constexpr TBookSize BookSizeFor(int Width, int Height) {
    return Height > Width ? BookPortrait : BookLandscape;
}
