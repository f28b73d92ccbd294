// The child's tools as one table, the only description of a tool: what a press on the
// picture does, what it paints with, what it changes, its names in the theme, language and
// help files, its pointers and size slot, what a click on a palette or mixer blob means, the
// sound a press makes and the paint screen's hotspot id it answers. Everything else (the name
// lists, the button routing, the theme generator, the theme and help checks) reads the rows.
// Adding a tool is its mode, one row here and, for a new kind of press or paint, its canvas
// operation.
#pragma once

#include "painting/PaintCommonU.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    Stamp,        // lays the chosen sticker under the outline, centred on the press
};

// What a fill or a stroke puts down. Paint is the plain paint colour or the magic paint in
// the hand (painting/MagicPaintU.h), whichever the child chose.
enum class TToolInk : std::uint8_t {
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
enum class TSizeSlot : std::uint8_t { None, Brush, Marker, Eraser, Sticker };
inline constexpr int SizeSlotCount = 5;

struct TToolTraits {
    TPaintMode Mode;
    // The hotspot "frmPaint" + Name (its images, place, key, and its hint under the same key
    // in the language file) and the stem of its pointer files.
    const char* Name;
    char Key;            // the key the default theme gives the tool's button
    const char* HelpKey; // the id of the tool's row on every help page
    int ActionId;        // the paint screen's hotspot id
    TToolPress Press;
    TToolInk Ink;
    bool ChangesColoring; // a press leaves a colouring worth keeping
    bool ChangesOutline;  // ... and its line mask too
    TSoundEffect PressSound;
    // 1, or one pointer per level of paint the tool holds (Name + "0", Name + "1", ...).
    int Pointers;
    bool TintedByPaint; // the pointer shows the paint colour
    TSizeSlot SizeSlot;
    int FirstSize; // the size (index into the size row) the slot starts with
    TBlobClick PaletteClick;
    TBlobClick MixerClick;
};

// In TPaintMode order, which is also the order of the tool buttons and of the key that
// steps through the tools. Hotspot ids 18 to 24 are those themes were written for; a new
// tool takes the next id after the screen's last action (26, Choose).
inline constexpr auto ToolTable = std::to_array<TToolTraits>({
    // clang-format off
    // mode, name, key, help key, hotspot id, press, ink, changes colouring, changes outline,
    // press sound, pointers, tinted, size slot, first size, palette click, mixer click
    {pmFill,    "Fill",    'F', "tool-fill",    18, TToolPress::Fill,         TToolInk::Paint,   true,  false, seSplash,   1, true,  TSizeSlot::None,   -1, TBlobClick::TakePaint, TBlobClick::TakePaint},
    {pmBrush,   "Brush",   'B', "tool-brush",   19, TToolPress::Stroke,       TToolInk::Paint,   true,  false, seStrokeUp, 1, true,  TSizeSlot::Brush,   4, TBlobClick::TakePaint, TBlobClick::TakePaint},
    {pmMBrush,  "MBrush",  'M', "tool-mbrush",  20, TToolPress::MaskedStroke, TToolInk::Paint,   true,  false, seStrokeUp, 1, true,  TSizeSlot::Brush,   4, TBlobClick::TakePaint, TBlobClick::TakePaint},
    {pmDropper, "Dropper", 'D', "tool-dropper", 21, TToolPress::Pick,         TToolInk::None,    false, false, seNone,     6, false, TSizeSlot::None,   -1, TBlobClick::Dropper,   TBlobClick::Dropper},
    {pmMarker,  "Marker",  'K', "tool-marker",  22, TToolPress::Stroke,       TToolInk::Outline, true,  true,  seStrokeUp, 1, false, TSizeSlot::Marker,  0, TBlobClick::None,      TBlobClick::None},
    {pmEraser,  "Eraser",  'E', "tool-eraser",  23, TToolPress::Stroke,       TToolInk::Erase,   true,  true,  seStrokeUp, 1, false, TSizeSlot::Eraser,  2, TBlobClick::None,      TBlobClick::None},
    {pmTap,     "Tap",     'T', "tool-tap",     24, TToolPress::Restore,      TToolInk::None,    false, false, seWash,     1, false, TSizeSlot::None,   -1, TBlobClick::None,      TBlobClick::Wash},
    // Each sticker makes a sound of its own, played by the owner.
    {pmSticker, "Sticker", 'S', "tool-sticker", 27, TToolPress::Stamp,        TToolInk::None,    true,  false, seNone,     1, false, TSizeSlot::Sticker, 3, TBlobClick::None,      TBlobClick::None},
    // clang-format on
});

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

// The tool whose button has the hotspot id; null for any other id.
constexpr const TToolTraits* ToolOfAction(int ActionId) {
    for (const TToolTraits& Tool : ToolTable)
        if (Tool.ActionId == ActionId)
            return &Tool;
    return nullptr;
}

// ---- Pointers: the tools' pointers one after another, in table order ----

// The index of the tool's first pointer among all of them.
constexpr int FirstPointer(TPaintMode Mode) {
    int Pointer = 0;
    for (std::size_t I = 0; I < ToolTable.size() && ToolTable[I].Mode != Mode; ++I)
        Pointer += ToolTable[I].Pointers;
    return Pointer;
}

inline constexpr int ToolPointerCount = [] {
    int Count = 0;
    for (const TToolTraits& Tool : ToolTable)
        Count += Tool.Pointers;
    return Count;
}();

// The tool a pointer belongs to and the level it shows; null past the last pointer.
constexpr const TToolTraits* ToolOfPointer(int Pointer, int* Level = nullptr) {
    for (const TToolTraits& Tool : ToolTable) {
        if (Pointer >= 0 && Pointer < Tool.Pointers) {
            if (Level)
                *Level = Pointer;
            return &Tool;
        }
        Pointer -= Tool.Pointers;
    }
    return nullptr;
}

// The stem of a pointer's theme files and points ("Fill", "Dropper3"); empty past the last.
inline std::string ToolPointerName(int Pointer) {
    int Level = 0;
    const TToolTraits* Tool = ToolOfPointer(Pointer, &Level);
    if (!Tool)
        return {};
    return Tool->Pointers == 1 ? Tool->Name : Tool->Name + std::to_string(Level);
}

// The pointer is tinted: in the paint colour, or, for a tool that holds paint, in the paint it
// holds from the first level up.
constexpr bool PointerIsTinted(int Pointer) {
    int Level = 0;
    const TToolTraits* Tool = ToolOfPointer(Pointer, &Level);
    return Tool && (Tool->TintedByPaint || (Tool->Pointers > 1 && Level > 0));
}

// ---- What ties the rest of the program to the rows ----

// Every row sits at its mode's place, so ToolTraits can index the table.
static_assert([] {
    for (std::size_t I = 0; I < ToolTable.size(); ++I)
        if (ToolTable[I].Mode != TPaintMode(I))
            return false;
    return true;
}());

// Names, keys and hotspot ids are each one tool's.
static_assert([] {
    for (std::size_t I = 0; I < ToolTable.size(); ++I)
        for (std::size_t J = I + 1; J < ToolTable.size(); ++J)
            if (std::string_view(ToolTable[I].Name) == ToolTable[J].Name ||
                ToolTable[I].Key == ToolTable[J].Key ||
                std::string_view(ToolTable[I].HelpKey) == ToolTable[J].HelpKey ||
                ToolTable[I].ActionId == ToolTable[J].ActionId)
                return false;
    return true;
}());

// A tool with a size slot starts on a size; one without has none.
static_assert([] {
    for (const TToolTraits& Tool : ToolTable)
        if ((Tool.SizeSlot == TSizeSlot::None) != (Tool.FirstSize < 0) || Tool.Pointers < 1 ||
            int(Tool.SizeSlot) >= SizeSlotCount)
            return false;
    return true;
}());
