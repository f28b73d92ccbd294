// A canvas on a small picture that records what it reports, shared by the canvas's tests.
#pragma once

#include "PaintingTestUtil.h"
#include "painting/PainterU.h"

#include <initializer_list>
#include <string>
#include <vector>

inline constexpr TColor Red = RGB(255, 0, 0);
inline constexpr TColor Blue = RGB(0, 0, 255);
inline constexpr TColor Yellow = RGB(255, 255, 0);
inline constexpr TColor Cyan = RGB(0, 255, 255);

// Two areas side by side, closed by one-pixel black outline.
inline const std::vector<std::string> TwoAreas = {
    "###########", "#....#....#", "#....#....#", "#....#....#", "#....#....#", "###########",
};

struct TCanvas {
    TPainter Painter;
    std::vector<TPoint> Clicks;
    std::vector<TColor> ColorsSet;
    std::vector<TRect> Repaints;

    explicit TCanvas(const std::vector<std::string>& Picture = TwoAreas) {
        Painter.OnClickAt = [this](TPainter*, TPoint P) { Clicks.push_back(P); };
        Painter.OnSetPaintColor = [this](TPainter*, TColor C) { ColorsSet.push_back(C); };
        Painter.OnRequestRepaint = [this](const TRect& R) { Repaints.push_back(R); };
        Painter.SetAutoSize(true);
        Painter.LoadBitmap(ImageFromText(Picture), true);
        Painter.SetPaintColor(Red);
        Repaints.clear();
    }

    // A press, optional moves and a release, in picture coordinates.
    void Stroke(std::initializer_list<TPoint> Points) {
        bool First = true;
        for (TPoint P : Points) {
            if (First)
                Painter.ToolDown(P);
            else if (Painter.Drawing())
                Painter.StrokeTo(P);
            First = false;
        }
        Painter.EndStroke();
    }
};
