// The child's tools as one table: what a press on the picture does, which layer a stroke
// paints, what it changes, its pointer and size slot, what a click on a palette or mixer blob
// means, and the sound a press makes. Adding a tool is one row here, its hotspot and pointer
// names, and, for a new kind of press, its canvas operation.
#pragma once

#include "painting/PaintCommonU.h"

#include <array>
#include <cstdint>

// The paint screen's sound effects, in the order of the theme's sound names.
enum TSoundEffect : int {
    seDropperIn,
    seDropperOut,
    seSplash,
    seStrokeUp,
    seStrokeDown,
    seGetPaint,
    seWash,
    sePageTurn,
    seToolChange,
    seUndo,
    seRedo,
    seCount,
    seNone = seCount // a press that makes no sound of its own
};

// What a press on the picture does.
enum class TToolPress : std::uint8_t {
    Fill,         // paints the area under the press
    Stroke,       // paints along the drag
    MaskedStroke, // paints along the drag, only inside the area where it began
    Pick,         // the owner takes the paint under the press
    Restore,      // the owner washes the picture back to its outline
};

// The layer a stroke paints on.
enum class TStrokeInk : std::uint8_t {
    None,
    Paint,   // the colour layer, in the paint colour and mix mode
    Outline, // draws outline into the line mask
    Erase,   // rubs outline and paint back to white paper
};

// What a click on a palette or mixer blob means while the tool is in the hand.
enum class TBlobClick : std::uint8_t {
    None,      // nothing: the pointer says so
    TakePaint, // the blob's colour becomes the paint colour
    Dropper,   // the dropper draws from the blob (and empties into a mixer blob)
    Wash,      // a mixer blob is washed empty
};

// Tools that share a slot share the size the child last chose for them.
enum class TSizeSlot : std::uint8_t { None, Brush, Marker, Eraser };
inline constexpr int SizeSlotCount = 4;

struct TToolTraits {
    TPaintMode Mode;
    TToolPress Press;
    TStrokeInk Ink;
    bool ChangesColoring; // a press leaves a colouring worth keeping
    bool ChangesOutline;  // ... and its line mask too
    TSoundEffect PressSound;
    int Pointer;        // index into the theme's pointer names; the dropper adds its level
    bool TintedByPaint; // the pointer shows the paint colour
    TSizeSlot SizeSlot;
    int FirstSize; // the size (index into the size row) the slot starts with
    TBlobClick PaletteClick;
    TBlobClick MixerClick;
};

// In TPaintMode order, which is also the order of the tool buttons and of the key that
// steps through the tools.
inline constexpr std::array<TToolTraits, 7> ToolTable = {{
    // clang-format off
    // mode, press, ink, changes colouring, changes outline, press sound, pointer, tinted,
    // size slot, first size, palette click, mixer click
    {pmFill,    TToolPress::Fill,         TStrokeInk::None,    true,  false, seSplash,   0,  true,  TSizeSlot::None,   -1, TBlobClick::TakePaint, TBlobClick::TakePaint},
    {pmBrush,   TToolPress::Stroke,       TStrokeInk::Paint,   true,  false, seStrokeUp, 1,  true,  TSizeSlot::Brush,   4, TBlobClick::TakePaint, TBlobClick::TakePaint},
    {pmMBrush,  TToolPress::MaskedStroke, TStrokeInk::Paint,   true,  false, seStrokeUp, 2,  true,  TSizeSlot::Brush,   4, TBlobClick::TakePaint, TBlobClick::TakePaint},
    {pmDropper, TToolPress::Pick,         TStrokeInk::None,    false, false, seNone,     3,  false, TSizeSlot::None,   -1, TBlobClick::Dropper,   TBlobClick::Dropper},
    {pmMarker,  TToolPress::Stroke,       TStrokeInk::Outline, true,  true,  seStrokeUp, 9,  false, TSizeSlot::Marker,  0, TBlobClick::None,      TBlobClick::None},
    {pmEraser,  TToolPress::Stroke,       TStrokeInk::Erase,   true,  true,  seStrokeUp, 10, false, TSizeSlot::Eraser,  2, TBlobClick::None,      TBlobClick::None},
    {pmTap,     TToolPress::Restore,      TStrokeInk::None,    false, false, seWash,     11, false, TSizeSlot::None,   -1, TBlobClick::None,      TBlobClick::Wash},
    // clang-format on
}};

constexpr const TToolTraits& ToolTraits(TPaintMode Mode) {
    return ToolTable[Mode < ToolTable.size() ? Mode : 0];
}

constexpr bool IsStrokePress(TToolPress Press) {
    return Press == TToolPress::Stroke || Press == TToolPress::MaskedStroke;
}

// The tool after Mode in the table, the first after the last.
constexpr TPaintMode NextToolAfter(TPaintMode Mode) {
    return ToolTable[(std::size_t(Mode) + 1) % ToolTable.size()].Mode;
}

// Every row sits at its mode's place, so ToolTraits can index the table.
static_assert([] {
    for (std::size_t I = 0; I < ToolTable.size(); ++I)
        if (ToolTable[I].Mode != TPaintMode(I))
            return false;
    return true;
}());
