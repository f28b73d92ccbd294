// Paint screen benchmarks, offscreen: the page turn to a large picture with its kept colouring
// against plain giflib reading the same two files, the pixels a stroke repaints at zoom 8
// against the visible page, the host's repaint against the engine's own paint, and a finger's
// stroke against the mouse's.
#include "BenchMainU.h"
#include "BenchTimingU.h"
#include "GiflibReferenceU.h"
#include "PaintFixture.h"

#include "files/ByteSourceU.h"
#include "files/ImageFilesU.h"
#include "platform/ApplicationU.h"
#include "platform/ControlHostU.h"

#include <QPaintEvent>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QTouchEvent>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr int LargeWidth = 2048;
constexpr int LargeHeight = 1536;
// The default theme's page on its 1024 x 768 screen.
constexpr TRect DefaultPage{98, 73, 926, 649};
constexpr TClientSize DefaultScreen{1024, 768};

void ReportRatio(benchmark::State& State, const std::vector<double>& Op,
                 const std::vector<double>& Ref, double Target, const char* Reference) {
    TComparison{Op, Ref}.Report(State, Target, Reference);
}

// Line art of 16 x 12 boxes with a ring in each, lines two pixels wide.
TBitmap LargeLineArt() {
    TBitmap Image(LargeWidth, LargeHeight);
    Image.Fill(clWhite);
    for (int Y = 0; Y < LargeHeight; ++Y)
        for (int X = 0; X < LargeWidth; ++X) {
            const int Cx = X % 128 - 64, Cy = Y % 128 - 64;
            const int R2 = Cx * Cx + Cy * Cy;
            if (X % 128 < 2 || Y % 128 < 2 || (R2 >= 30 * 30 && R2 < 32 * 32))
                Image.SetPixel(X, Y, clBlack);
        }
    return Image;
}

// The child's colouring: every area of the line art in one of twenty colours.
TBitmap KeptColouring(const TBitmap& LineArt) {
    TBitmap Colour = LineArt;
    for (int Y = 0; Y < LargeHeight; ++Y)
        for (int X = 0; X < LargeWidth; ++X) {
            if (LineArt.Pixel(X, Y) == clBlack)
                continue;
            const int Cx = X % 128 - 64, Cy = Y % 128 - 64;
            const bool Inside = Cx * Cx + Cy * Cy < 30 * 30;
            const int Box = (Y / 128) * 16 + X / 128;
            const int Shade = (Box * 7 + (Inside ? 3 : 0)) % 20;
            Colour.SetPixel(X, Y, RGB(40 + Shade * 10, 200 - Shade * 8, 90 + Shade * 5));
        }
    return Colour;
}

std::vector<std::uint8_t> GifOf(const TBitmap& Image) {
    TMemorySink Sink;
    EncodeGif(Image, Sink);
    return std::move(Sink.Bytes);
}

using giflib_reference::GiflibDecode;

// A screen on the default theme's page showing the large picture, with its kept colouring.
struct TLargePictureScreen {
    TPaintFixture Fixture{DefaultPage, DefaultScreen};
    std::vector<std::uint8_t> PictureGif;
    std::vector<std::uint8_t> KeptGif;
    std::unique_ptr<TfrmPaint> Screen;

    TLargePictureScreen() {
        const TBitmap LineArt = LargeLineArt();
        PictureGif = GifOf(LineArt);
        Fixture.WritePicture("large.twk", LineArt);
        KeptGif = GifOf(KeptColouring(LineArt));
        Fixture.WriteFile("saved/large.gif", std::string(KeptGif.begin(), KeptGif.end()));
        Fixture.WriteCatalog({"large.twk"});
        Fixture.Open();
        Screen = Fixture.MakeScreen();
        QCoreApplication::processEvents();
    }
};

// Load, decode, layers, layout, kept colouring and the first paint of the visible page.
void BM_ShowLargePictureWithKeptColouring(benchmark::State& State) {
    TLargePictureScreen Large;
    TfrmPaint& Screen = *Large.Screen;
    std::vector<double> Op, Ref;
    for (auto _ : State) {
        Op.push_back(SecondsOf([&] {
            Screen.ShowPicture(0);
            Probe(Screen).PainterScroll()->viewport()->repaint();
        }));
        Ref.push_back(SecondsOf([&] {
            GiflibDecode(Large.PictureGif);
            GiflibDecode(Large.KeptGif);
        }));
    }
    if (Probe(Screen).Painter().ColorAt(TPoint{10, 10}) == clWhite)
        State.SkipWithError("the kept colouring was not shown");
    ReportRatio(State, Op, Ref, 1.0, "of giflib reading the picture and its colouring");
}
BENCHMARK(BM_ShowLargePictureWithKeptColouring)->Unit(benchmark::kMillisecond)->Iterations(15);

// Adds up the pixels of every paint event a widget gets.
class TPaintCounter : public QObject {
public:
    long long Pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint)
            for (const QRect& R : static_cast<QPaintEvent*>(Event)->region())
                Pixels += static_cast<long long>(R.width()) * R.height();
        return false;
    }
};

// After a short brush stroke at zoom 8 the screen repaints the stroke's rectangle, not the
// visible page, let alone the 16384 x 12288 enlarged picture: the pixels of the paint events
// are counted, and the repaint is timed against a repaint of the whole visible page.
void BM_RepaintAfterStrokeAtZoom8(benchmark::State& State) {
    TLargePictureScreen Large;
    TfrmPaint& Screen = *Large.Screen;
    for (int I = 0; I < 3; ++I)
        ClickHotSpot(Screen, paZoomIn);
    ClickHotSpot(Screen, ToolAction(pmBrush));
    Probe(Screen).PainterScroll()->horizontalScrollBar()->setValue(5000);
    Probe(Screen).PainterScroll()->verticalScrollBar()->setValue(4000);
    QCoreApplication::processEvents();

    TPaintCounter Counter;
    Probe(Screen).PainterHost()->installEventFilter(&Counter);
    const QRect Visible = Probe(Screen).PainterHost()->visibleRegion().boundingRect();
    const QPoint From = Visible.center(), To = From + QPoint(40, 24);
    // The brush's squares at both ends and everything between, enlarged.
    const int Reach = Probe(Screen).Painter().BrushRadius() * 8 + 8;
    const QRect StrokeRect =
        QRect(From, To).normalized().adjusted(-Reach, -Reach, Reach, Reach).intersected(Visible);

    std::vector<double> Op, Ref;
    long long Rendered = 0, Page = 0;
    for (auto _ : State) {
        QMouseEvent Down(QEvent::MouseButtonPress, QPointF(From), QPointF(From), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Probe(Screen).PainterHost(), &Down);
        QMouseEvent Move(QEvent::MouseMove, QPointF(To), QPointF(To), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(Probe(Screen).PainterHost(), &Move);
        QMouseEvent Up(QEvent::MouseButtonRelease, QPointF(To), QPointF(To), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Probe(Screen).PainterHost(), &Up);
        Counter.Pixels = 0;
        Op.push_back(SecondsOf([&] { QCoreApplication::processEvents(); }));
        Rendered = Counter.Pixels;
        Counter.Pixels = 0;
        Ref.push_back(SecondsOf([&] { Probe(Screen).PainterHost()->repaint(Visible); }));
        Page = Counter.Pixels;
        ClickHotSpot(Screen, paUndo); // repaints the whole picture; done before the next round
        QCoreApplication::processEvents();
    }
    State.counters["rendered_px"] = double(Rendered);
    State.counters["stroke_rect_px"] = double(StrokeRect.width()) * StrokeRect.height();
    State.counters["visible_px"] = double(Page);
    if (Rendered == 0 || Rendered > StrokeRect.width() * StrokeRect.height())
        State.SkipWithError("the stroke repainted more than its rectangle");
    ReportRatio(State, Op, Ref, 1.0, "a repaint of the whole visible page");
}
BENCHMARK(BM_RepaintAfterStrokeAtZoom8)->Unit(benchmark::kMillisecond)->Iterations(20);

// The host's repaint of the visible page against the engine painting the same area into
// memory of its own, at zoom 1 and 8: what the host adds is its surface and the drawing.
void BM_HostRepaintAgainstEnginePaint(benchmark::State& State) {
    TLargePictureScreen Large;
    TfrmPaint& Screen = *Large.Screen;
    while (Probe(Screen).Painter().Scale() < State.range(0))
        ClickHotSpot(Screen, paZoomIn);
    Probe(Screen).PainterScroll()->horizontalScrollBar()->setValue(600);
    Probe(Screen).PainterScroll()->verticalScrollBar()->setValue(400);
    QCoreApplication::processEvents();
    const QRect Visible = Probe(Screen).PainterHost()->visibleRegion().boundingRect();
    const TRect Area{Visible.left(), Visible.top(), Visible.right() + 1, Visible.bottom() + 1};
    std::vector<std::uint32_t> Pixels(std::size_t(Area.Width()) * Area.Height());
    const TPixelView32 View{Pixels.data(), Area.Width(), Area};
    std::vector<double> Op, Ref;
    for (auto _ : State) {
        Ref.push_back(SecondsOf([&] { Probe(Screen).PaintCanvas(View); }));
        benchmark::DoNotOptimize(Pixels.data());
        Op.push_back(SecondsOf([&] { Probe(Screen).PainterHost()->repaint(Visible); }));
    }
    State.counters["visible_px"] = double(Area.Width()) * Area.Height();
    const double Ratio = Median(Op) / Median(Ref);
    State.counters["ratio"] = Ratio;
    char Label[200];
    std::snprintf(Label, sizeof Label,
                  "%.3fx of the engine's paint of the same area (no target: the rest is Qt "
                  "drawing the surface onto the window)",
                  Ratio);
    State.SetLabel(Label);
}
BENCHMARK(BM_HostRepaintAgainstEnginePaint)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// One finger's brush stroke through the picture's host against the same stroke of the mouse,
// in the fit view: each move event is timed with the repaint it leaves behind (for the finger,
// the pointer drawn under it too). The finger's stroke starts once its held moment is over.
void BM_TouchMoveAgainstMouseMove(benchmark::State& State) {
    TLargePictureScreen Large;
    TfrmPaint& Screen = *Large.Screen;
    ClickHotSpot(Screen, ToolAction(pmBrush));
    QCoreApplication::processEvents();
    QWidget* Host = Probe(Screen).PainterHost();
    static QPointingDevice Finger("bench touch screen", 1, QInputDevice::DeviceType::TouchScreen,
                                  QPointingDevice::PointerType::Finger,
                                  QInputDevice::Capability::Position, 10, 0);
    const QPoint From = Host->rect().center() - QPoint(100, 0);
    constexpr int Moves = 60;
    const auto At = [&](int I) { return From + QPoint((I % 20) * 10, (I / 20) * 6); };
    const auto Touch = [&](QEvent::Type Type, QEventPoint::State PointState, QPoint P) {
        const QPointF Global = Host->mapToGlobal(QPointF(P));
        QTouchEvent Event(Type, &Finger, Qt::NoModifier,
                          {QEventPoint(1, PointState, QPointF(P), Global)});
        QApplication::sendEvent(Host, &Event);
    };
    const auto Mouse = [&](QEvent::Type Type, QPoint P, Qt::MouseButton Button,
                           Qt::MouseButtons Held) {
        QMouseEvent Event(Type, QPointF(P), Host->mapToGlobal(QPointF(P)), Button, Held,
                          Qt::NoModifier);
        QApplication::sendEvent(Host, &Event);
    };
    std::vector<double> Op, Ref;
    for (auto _ : State) {
        Touch(QEvent::TouchBegin, QEventPoint::Pressed, At(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(160));
        QCoreApplication::processEvents(); // the held moment is over: the stroke begins
        for (int I = 1; I <= Moves; ++I)
            Op.push_back(SecondsOf([&] {
                Touch(QEvent::TouchUpdate, QEventPoint::Updated, At(I));
                QCoreApplication::processEvents();
            }));
        Touch(QEvent::TouchEnd, QEventPoint::Released, At(Moves));
        QCoreApplication::processEvents();

        Mouse(QEvent::MouseButtonPress, At(0), Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        for (int I = 1; I <= Moves; ++I)
            Ref.push_back(SecondsOf([&] {
                Mouse(QEvent::MouseMove, At(I), Qt::NoButton, Qt::LeftButton);
                QCoreApplication::processEvents();
            }));
        Mouse(QEvent::MouseButtonRelease, At(Moves), Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    if (Probe(Screen).Painter().HistoryCount() < 2)
        State.SkipWithError("the strokes left no undo steps");
    ReportRatio(State, Op, Ref, 1.2, "of the same mouse move");
}
BENCHMARK(BM_TouchMoveAgainstMouseMove)->Unit(benchmark::kMicrosecond)->Iterations(10);

} // namespace

int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TTintwickApplication Application(Argc, Argv);
    return RunBenchmarks(Argc, Argv);
}
