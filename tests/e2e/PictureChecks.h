// Reading the paint screen's picture off a screenshot: where the picture lies, its white
// areas to paint in, and what changed between two screenshots.
#pragma once

#include "painting/PaintCommonU.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

// A screen colour, 0xRRGGBB, of a program colour (0x00BBGGRR).
unsigned ScreenColour(TColor Colour);

// How a screen pixel must relate to the picture's pixel at the same place.
using TPixelMatch = std::function<bool(unsigned Screen, unsigned Picture)>;
// The outlines agree: black exactly where the picture is black (colours may fill the rest).
bool SameOutlines(unsigned Screen, unsigned Picture);

// The picture's origin on the screen when it is shown at Scale: the one within Radius of
// Guess at which every pixel of Area (screen coordinates) matches it.
std::optional<QPoint> FindPicture(const QImage& Screen, QRect Area, const QImage& Picture,
                                  int Scale, QPoint Guess, int Radius, const TPixelMatch& Match);

// One 4-connected area of pure white pixels.
struct TWhiteArea {
    std::vector<QPoint> Pixels;
    QRect Bounds;
    QPoint Seed; // deep inside, where a click cannot land beside it
};

// The white areas of Visible that lie wholly inside it, with at least MinPixels each,
// largest first.
std::vector<TWhiteArea> WhiteAreas(const QImage& Screen, QRect Visible, int MinPixels);

// A Size rectangle of pure white inside Area, if there is one.
std::optional<QRect> FindWhiteBox(const QImage& Screen, const TWhiteArea& Area, QSize Size);

// How many of Pixels have Colour.
int CountColour(const QImage& Screen, const std::vector<QPoint>& Pixels, unsigned Colour);
// How many pixels of Area are within Tolerance (per channel) of Colour.
int CountNear(const QImage& Image, QRect Area, unsigned Colour, int Tolerance);
// The smallest rectangle holding every pixel of Area that differs between A and B.
QRect ChangedArea(const QImage& A, const QImage& B, QRect Area);
