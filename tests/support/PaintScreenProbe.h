// The paint screen's test seam: what its tests read of the screen's state, and the widgets
// their input goes to. Tests act on the screen as a child would, through these widgets, its
// hotspots and keys; nothing else reaches the screen's members.
#pragma once

#include "app/PaintFRM.h"

#include <QScrollArea>

class TPaintScreenProbe {
public:
    explicit TPaintScreenProbe(const TfrmPaint& Screen) : FScreen(Screen) {}

    const TPaintModel& Model() const { return FScreen.Model; }
    const TPainter& Painter() const { return FScreen.Painter; }
    const TPaintBlobs& Palette() const { return FScreen.Palette; }
    const TPaintBlobs& Mixer() const { return FScreen.Mixer; }
    const TPaintBlobs& MagicPage() const { return FScreen.MagicPage; }
    const TTextArea* TitleArea() const { return FScreen.TitleArea; }
    const THotSpot* ActionSpot(int Id) const { return FScreen.ActionSpots[std::size_t(Id)]; }
    // "PanLeft", "PanRight", "PanUp", "PanDown" by index.
    const THotSpot* PanArrow(int Index) const { return FScreen.PanSpots[std::size_t(Index)]; }
    const TColorCursor& Cursor(int Pointer) const { return *FScreen.Cursors[std::size_t(Pointer)]; }
    const TKeyboardPointer& KeyPointer() const { return *FScreen.KeyPointer; }
    const TRect& PageRect() const { return FScreen.PageRect; }

    // The canvas drawn straight into a view: the benchmarks' reference for the screen's repaint.
    void PaintCanvas(const TPixelView32& View) const { FScreen.Painter.Paint(View); }

    // The widgets a child's pointer and scrolling reach.
    QScrollArea* PainterScroll() const { return FScreen.sbPainter.get(); }
    TControlHost* PainterHost() const { return FScreen.PainterHost; }
    TControlHost* PaletteHost() const { return FScreen.PaletteHost.get(); }
    TControlHost* MixerHost() const { return FScreen.MixerHost.get(); }
    TControlHost* MagicHost() const { return FScreen.MagicHost.get(); }

private:
    const TfrmPaint& FScreen;
};

inline TPaintScreenProbe Probe(const TfrmPaint& Screen) {
    return TPaintScreenProbe(Screen);
}
