// The canvas enlarged between whole steps: a fill's repaint at the fit of a 1600 x 1200
// picture on the device pixels of a 3840 x 2160 screen at twice the scale (its page is 3360 x
// 1692, so the view is 1.41 times the picture), against the same fill at zoom 1.
#include "BenchTimingU.h"
#include "painting/PainterU.h"
#include "painting/RasterOpsU.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 1600 x 1200 line art: a square area of a million pixels beside a column of rings.
TBitmap SquarePicture() {
    TBitmap Picture(1600, 1200);
    Picture.Fill(clWhite);
    for (int Y = 60; Y < 1200; Y += 120)
        for (int X = 1160; X < 1600; X += 120) {
            DrawEllipse(Picture, TRect{X - 40, Y - 40, X + 40, Y + 40}, clBlack, mmOver);
            DrawEllipse(Picture, TRect{X - 36, Y - 36, X + 36, Y + 36}, clWhite, mmOver);
        }
    for (const auto& [From, To] : {std::pair{TPoint{40, 40}, TPoint{1080, 40}},
                                   std::pair{TPoint{1080, 40}, TPoint{1080, 1080}},
                                   std::pair{TPoint{1080, 1080}, TPoint{40, 1080}},
                                   std::pair{TPoint{40, 1080}, TPoint{40, 40}}})
        DrawLine(Picture, From, To, 8, clBlack, mmOver);
    return Picture;
}

// A host that paints what the canvas asks for into a view of its size.
struct THost {
    int Width, Height;
    std::vector<std::uint32_t> Pixels;
    std::vector<TRect> Asked;
    explicit THost(TPainter& P)
        : Width(P.Width()), Height(P.Height()),
          Pixels(std::size_t(P.Width()) * std::size_t(P.Height())) {
        P.OnRequestRepaint = [this](const TRect& R) { Asked.push_back(R); };
    }
    void PaintAsked(TPainter& P) {
        for (const TRect& R : Asked) {
            const TRect Area = IntersectRect(R, TRect{0, 0, Width, Height});
            if (!Area.IsEmpty())
                P.Paint(TPixelView32{Pixels.data() + std::size_t(Area.Top) * Width + Area.Left,
                                     Width, Area});
        }
        Asked.clear();
        benchmark::DoNotOptimize(Pixels.data());
    }
};

double FillAndShowSeconds(TPainter& P, THost& Host, int Turn) {
    return SecondsOf([&] {
        P.SetPaintColor(Turn % 2 ? RGB(200, 40, 40) : RGB(40, 40, 200));
        P.FillAt({500, 500});
        Host.PaintAsked(P);
    });
}

} // namespace

// The enlarged view shows twice as many pixels as the picture has (1.41 squared), so the
// target allows for that: 1.5 times the zoom 1 cost for each pixel shown.
void BM_FillAtEnlargedFitAgainstZoom1(benchmark::State& State) {
    TPainter Fit, Natural;
    for (TPainter* P : {&Fit, &Natural}) {
        P->SetAutoSize(true);
        P->MaxHistory = 0;
        P->LoadBitmap(SquarePicture(), true);
        P->SetPaintMode(pmFill);
    }
    Fit.SetViewRatio(FitRatio(1600, 1200, 3360, 1692));
    THost FitHost(Fit), NaturalHost(Natural);
    TComparison C;
    int Turn = 0;
    for (auto _ : State) {
        ++Turn;
        C.Ref.push_back(FillAndShowSeconds(Natural, NaturalHost, Turn));
        C.Op.push_back(FillAndShowSeconds(Fit, FitHost, Turn));
        State.SetIterationTime(C.Op.back());
    }
    const double Shown = double(Fit.Width()) * Fit.Height() / (1600.0 * 1200.0);
    State.counters["view_per_picture_pixel"] = Shown;
    C.Report(State, 1.5 * Shown, "of the same fill and view update at zoom 1");
}
BENCHMARK(BM_FillAtEnlargedFitAgainstZoom1)->UseManualTime()->Unit(benchmark::kMicrosecond);
