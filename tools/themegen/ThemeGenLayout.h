// Where every button, text area, colour blob and page of the default theme sits, for one
// screen size: one description that both the images and theme.ini are made from.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace themegen {

inline const char* const ThemeFontName = "DejaVu Sans";

enum class TPicto {
    Stop,
    PrevPic,
    NextPic,
    PrevPal,
    NextPal,
    Save,
    Print,
    Info,
    Choose,
    Mine,
    PrevPage,
    NextPage,
    Undo,
    Redo,
    ZoomOut,
    ZoomIn,
    Size,
    Fill,
    Brush,
    MBrush,
    Dropper,
    Marker,
    Eraser,
    Tap,
    Sticker,
    Play,
    Help,
    Parent,
    Web,
    Quit,
    Ok,
    Yes,
    No,
    PanLeft,
    PanRight,
    PanUp,
    PanDown
};

// Tile: a rounded square card; Round: a big coloured ball; Pill: a wide coloured button.
enum class TFace { Tile, Round, Pill };

struct THotSpotSpec {
    std::string Name; // section name, form name included
    QRect Rect;
    TPicto Picto;
    TFace Face = TFace::Tile;
    QColor Accent;   // ball and pill colour
    int DotSize = 0; // the size buttons' dot diameter
    std::string Key;
};

struct TFontSpec {
    int Height = -14; // negative: character height in pixels
    bool Bold = false;
    QColor Color;
};

struct TTextSpec {
    std::string Name;
    QRect Rect;
    TFontSpec Font;
    bool Active = false;
    TFontSpec HiFont;
    char Align = 'L';
    std::string Sample; // what the preview shows
};

struct TFormSpec {
    std::string Name;
    QSize Size;
    std::vector<THotSpotSpec> HotSpots;
    std::vector<TTextSpec> Texts;
    QRect DragArea;
};

// A grid of colour blobs: the control's place and one cell per blob.
struct TBlobGrid {
    QPoint Pos;
    int Cell = 0;
    int Cols = 0;
    int Rows = 0;
    QSize Size() const { return QSize(Cols * Cell, Rows * Cell); }
    QRect CellRect(int Index) const {
        return QRect((Index % Cols) * Cell, (Index / Cols) * Cell, Cell, Cell);
    }
};

// The picture chooser's grid of cards and the ring that marks one.
struct TChooserGrid {
    QRect Rect;
    int Cols = 4;
    int Rows = 3;
    int Gap = 0;
    int Padding = 0;
    int Radius = 0;
    QColor Card;
    QColor Mark;
    int MarkWidth = 0;
};

struct TThemeLayout {
    std::string ResName; // "1024x768"
    int Width = 0;
    int Height = 0;
    double U = 1; // the size of things against the 800x600 copy
    TFormSpec Paint, Splash, Info, Close, Chooser;
    TChooserGrid Grid;
    // "Who is colouring?": a card for each child, with the avatar above the name.
    TFormSpec Children;
    TChooserGrid ChildGrid;
    int AvatarSide = 0;
    QRect Page;
    QRect TopBar, LeftBar, RightBar, BottomBar; // the panels drawn behind the buttons
    TBlobGrid Pal, Mix;
    // The sticker sheet lies where the palette is while the sticker tool is in the hand: its
    // place on the form and its cells in its own coordinates.
    QRect Stickers;
    std::vector<QRect> StickerCells;
    QRect MixTray;
    QColor HintColor;
    TFontSpec HintFont;
};

TThemeLayout MakeLayout(int Width, int Height);

} // namespace themegen
