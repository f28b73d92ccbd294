// The default theme's layout: the paint screen, the start screen and both dialogs, measured
// against an 800x600 screen and grown with the screen height.
#include "ThemeGenLayout.h"

#include "ThemeGenArt.h"

#include "painting/StickerTableU.h"
#include "painting/ToolTableU.h"

#include <algorithm>
#include <cmath>

namespace themegen {

namespace {

const QColor Navy(0x1F, 0x2D, 0x5C);
const QColor SoftNavy(0x4A, 0x5A, 0x85);
const QColor White(0xFF, 0xFF, 0xFF);

struct TScale {
    double U;
    int operator()(double V) const { return int(std::lround(V * U)); }
};

THotSpotSpec Spot(std::string Name, QRect Rect, TPicto Picto, std::string Key = "") {
    THotSpotSpec S;
    S.Name = std::move(Name);
    S.Rect = Rect;
    S.Picto = Picto;
    S.Key = std::move(Key);
    return S;
}

TTextSpec Text(std::string Name, QRect Rect, int Height, bool Bold, QColor Color, char Align,
               std::string Sample) {
    TTextSpec T;
    T.Name = std::move(Name);
    T.Rect = Rect;
    T.Font = TFontSpec{Height, Bold, Color};
    T.HiFont = T.Font;
    T.Align = Align;
    T.Sample = std::move(Sample);
    return T;
}

// A column of buttons of the given heights, centred in Bar; in a tall bar the buttons and
// gaps grow a little so the column does not look lost, and in a short one they shrink to fit.
std::vector<QRect> Column(const QRect& Bar, int Width, std::vector<int> Heights,
                          std::vector<int> Gaps) {
    auto Sum = [&] {
        int Total = 0;
        for (std::size_t i = 0; i < Heights.size(); ++i)
            Total += Heights[i] + (i + 1 < Heights.size() ? Gaps[i] : 0);
        return Total;
    };
    const double Grow = Sum() > Bar.height() ? double(Bar.height()) / Sum()
                                             : std::clamp(Bar.height() * 0.9 / Sum(), 1.0, 1.15);
    for (int& H : Heights)
        H = int(H * Grow);
    for (int& G : Gaps)
        G = int(G * Grow);
    const int Total = Sum();
    int y = Bar.top() + (Bar.height() - Total) / 2;
    const int x = Bar.left() + (Bar.width() - Width) / 2;
    std::vector<QRect> Rects;
    for (std::size_t i = 0; i < Heights.size(); ++i) {
        Rects.emplace_back(x, y, Width, Heights[i]);
        y += Heights[i] + (i + 1 < Heights.size() ? Gaps[i] : 0);
    }
    return Rects;
}

// The same buttons laid along Bar from left to right, centred in it.
std::vector<QRect> Row(const QRect& Bar, int Height, const std::vector<int>& Widths,
                       const std::vector<int>& Gaps) {
    int Total = 0;
    for (std::size_t i = 0; i < Widths.size(); ++i)
        Total += Widths[i] + (i + 1 < Widths.size() ? Gaps[i] : 0);
    int x = Bar.left() + (Bar.width() - Total) / 2;
    const int y = Bar.top() + (Bar.height() - Height) / 2;
    std::vector<QRect> Rects;
    for (std::size_t i = 0; i < Widths.size(); ++i) {
        Rects.emplace_back(x, y, Widths[i], Height);
        x += Widths[i] + (i + 1 < Widths.size() ? Gaps[i] : 0);
    }
    return Rects;
}

void LayoutPaint(TThemeLayout& L) {
    const TScale S{L.U};
    const int W = L.Width;
    const int H = L.Height;
    const int M = S(6);
    const int ColW = S(80);
    const int TopH = S(58);
    const int BottomH = S(98);
    // A tall screen keeps the page as wide as the screen: the two button columns become two
    // rows between the page and the palette.
    const bool Portrait = H > W;
    const int RowH = S(80);
    L.TopBar = QRect(M, M, W - 2 * M, TopH - M);
    if (Portrait) {
        L.LeftBar = QRect(M, H - BottomH - 2 * RowH, W - 2 * M, RowH - M);
        L.RightBar = QRect(M, H - BottomH - RowH, W - 2 * M, RowH - M);
        L.BottomBar = QRect(M, H - BottomH, W - 2 * M, BottomH - M);
        L.Page = QRect(M, TopH + M, W - 2 * M, H - BottomH - 2 * RowH - TopH - 2 * M);
    } else {
        L.LeftBar = QRect(M, TopH + M, ColW - M, H - TopH - 2 * M);
        L.RightBar = QRect(W - ColW, TopH + M, ColW - M, H - TopH - 2 * M);
        L.BottomBar = QRect(ColW + M, H - BottomH, W - 2 * ColW - 2 * M, BottomH - M);
        L.Page = QRect(ColW + M, TopH + M, W - 2 * ColW - 2 * M, H - BottomH - TopH - 2 * M);
    }

    TFormSpec& F = L.Paint;
    F.Name = "frmPaint";
    F.Size = QSize(W, H);
    auto Add = [&F](const char* Suffix, QRect R, TPicto P, std::string Key = "") {
        F.HotSpots.push_back(Spot(std::string("frmPaint") + Suffix, R, P, std::move(Key)));
        return &F.HotSpots.back();
    };

    // Top bar: stop at the left; information, save and print at the right; the title with
    // the picture arrows on either side in the middle.
    const int Tb = S(46);
    const int TbY = L.TopBar.top() + (L.TopBar.height() - Tb) / 2;
    const QRect StopR(L.TopBar.left() + S(6), TbY, Tb, Tb);
    const QRect PrintR(L.TopBar.right() + 1 - S(6) - Tb, TbY, Tb, Tb);
    const QRect SaveR(PrintR.left() - S(6) - Tb, TbY, Tb, Tb);
    const QRect InfoR(SaveR.left() - S(20) - Tb, TbY, Tb, Tb);
    const QRect ChooseR(InfoR.left() - S(6) - Tb, TbY, Tb, Tb);
    const int MiddleL = StopR.right() + 1 + S(14);
    const int MiddleR = ChooseR.left() - S(8);
    const int TitleW = std::min(MiddleR - MiddleL - 2 * (Tb + S(10)), S(520));
    const int TitleL = (MiddleL + MiddleR - TitleW) / 2;
    const QRect PrevPicR(TitleL - S(10) - Tb, TbY, Tb, Tb);
    const QRect NextPicR(TitleL + TitleW + S(10), TbY, Tb, Tb);

    // Tools down the left (or along the first row).
    const int ToolW = ColW - M - S(10);
    const std::size_t Count = ToolTable.size();
    const std::vector<QRect> Tools = Portrait
                                         ? Row(L.LeftBar, S(66), std::vector<int>(Count, ToolW),
                                               std::vector<int>(Count - 1, S(12)))
                                         : Column(L.LeftBar, ToolW, std::vector<int>(Count, S(66)),
                                                  std::vector<int>(Count - 1, S(7)));

    // Undo, redo, zoom and the seven sizes down the right (or along the second row).
    std::vector<int> Heights{S(48), S(48), S(48), S(48)};
    std::vector<int> Gaps{S(4), S(10), S(4), S(14)};
    for (int i = 0; i < 7; ++i) {
        Heights.push_back(S(38));
        if (i < 6)
            Gaps.push_back(S(3));
    }
    std::vector<int> RowWidths{S(52), S(52), S(52), S(52)};
    std::vector<int> RowGaps{S(4), S(12), S(4), S(16)};
    for (int i = 0; i < 7; ++i) {
        RowWidths.push_back(S(50));
        if (i < 6)
            RowGaps.push_back(S(4));
    }
    const std::vector<QRect> Right = Portrait ? Row(L.RightBar, S(60), RowWidths, RowGaps)
                                              : Column(L.RightBar, ToolW, Heights, Gaps);

    // Bottom: palette arrows round the palette, then the mixing tray.
    const int Cell = S(36);
    const int ArrowW = S(40);
    const int Pad = S(6);
    const int TrayPad = S(8);
    const int ContentW = ArrowW + Pad + 10 * Cell + Pad + ArrowW + S(14) + TrayPad * 2 + 4 * Cell;
    const int X0 = L.BottomBar.left() + (L.BottomBar.width() - ContentW) / 2;
    const int Y0 = L.BottomBar.top() + (L.BottomBar.height() - 2 * Cell) / 2;
    const QRect PrevPalR(X0, Y0, ArrowW, 2 * Cell);
    L.Pal = TBlobGrid{QPoint(PrevPalR.right() + 1 + Pad, Y0), Cell, 10, 2};
    const QRect NextPalR(L.Pal.Pos.x() + L.Pal.Size().width() + Pad, Y0, ArrowW, 2 * Cell);
    L.MixTray = QRect(NextPalR.right() + 1 + S(14), Y0 - TrayPad, 4 * Cell + 2 * TrayPad,
                      2 * Cell + 2 * TrayPad);
    L.Mix = TBlobGrid{QPoint(L.MixTray.left() + TrayPad, Y0), Cell, 4, 2};
    L.Stickers = QRect(L.Pal.Pos, L.Pal.Size());
    for (int i = 0; i < StickersPerGroup; ++i)
        L.StickerCells.push_back(QRect(L.Stickers.width() * i / StickersPerGroup, 0,
                                       L.Stickers.width() * (i + 1) / StickersPerGroup -
                                           L.Stickers.width() * i / StickersPerGroup,
                                       L.Stickers.height()));

    // In the order of the hotspot ids, so theme.ini reads as the screen numbers them.
    Add("Stop", StopR, TPicto::Stop, "Q");
    Add("PrevPic", PrevPicR, TPicto::PrevPic);
    Add("NextPic", NextPicR, TPicto::NextPic);
    Add("PrevPal", PrevPalR, TPicto::PrevPal);
    Add("NextPal", NextPalR, TPicto::NextPal);
    Add("Save", SaveR, TPicto::Save);
    Add("Print", PrintR, TPicto::Print);
    Add("Info", InfoR, TPicto::Info, "I");
    Add("Undo", Right[0], TPicto::Undo, "U");
    Add("ZoomOut", Right[3], TPicto::ZoomOut);
    Add("ZoomIn", Right[2], TPicto::ZoomIn);
    const int Dots[7] = {4, 7, 10, 14, 19, 24, 30};
    for (int i = 0; i < 7; ++i) {
        const std::string Suffix = "Size" + std::to_string(i);
        THotSpotSpec* Size =
            Add(Suffix.c_str(), Right[std::size_t(4 + i)], TPicto::Size, std::to_string(i + 1));
        Size->DotSize = S(Dots[i]);
    }
    for (std::size_t i = 0; i < Count; ++i)
        Add(ToolTable[i].Name, Tools[i], ToolPicto(ToolTable[i].Mode),
            std::string(1, ToolTable[i].Key));
    Add("Redo", Right[1], TPicto::Redo, "Y");
    Add("Choose", ChooseR, TPicto::Choose, "P");

    // The arrows that move a zoomed picture, in the middle of each edge of the page; the
    // screen keeps the picture clear of them while they show.
    const int PanW = S(48);
    const int PanL = S(112);
    const int PanM = S(4);
    const QPoint Mid = L.Page.center();
    Add("PanLeft", QRect(L.Page.left() + PanM, Mid.y() - PanL / 2, PanW, PanL), TPicto::PanLeft);
    Add("PanRight", QRect(L.Page.right() + 1 - PanM - PanW, Mid.y() - PanL / 2, PanW, PanL),
        TPicto::PanRight);
    Add("PanUp", QRect(Mid.x() - PanL / 2, L.Page.top() + PanM, PanL, PanW), TPicto::PanUp);
    Add("PanDown", QRect(Mid.x() - PanL / 2, L.Page.bottom() + 1 - PanM - PanW, PanL, PanW),
        TPicto::PanDown);

    F.Texts.push_back(Text("frmPaintTitle", QRect(TitleL, L.TopBar.top() + S(3), TitleW, S(28)),
                           -S(22), true, Navy, 'C', "The Friendly Dragon"));
    F.Texts.push_back(Text("frmPaintAuthor", QRect(TitleL, L.TopBar.top() + S(31), TitleW, S(20)),
                           -S(14), false, SoftNavy, 'C', "drawn by Tintwick"));
    F.DragArea = QRect(TitleL, L.TopBar.top(), TitleW, L.TopBar.height());
}

// The picture chooser covers the paint screen: its title along the top with the way back at
// the right, the grid of cards between two big arrows, the page number below.
void LayoutChooser(TThemeLayout& L) {
    const TScale S{L.U};
    const int W = L.Width;
    const int H = L.Height;
    const int M = S(6);
    TFormSpec& F = L.Chooser;
    F.Name = "frmChooser";
    F.Size = QSize(W, H);
    const QRect Top(M, M, W - 2 * M, S(58) - M);
    const int Tb = S(46);
    const int TbY = Top.top() + (Top.height() - Tb) / 2;
    THotSpotSpec Back =
        Spot("frmChooserBack", QRect(Top.right() + 1 - S(6) - Tb, TbY, Tb, Tb), TPicto::No, "P");
    Back.Face = TFace::Round;
    Back.Accent = QColor(0xEF, 0x53, 0x50);
    F.HotSpots.push_back(Back);
    // The child's own saved pictures, opposite the way back.
    F.HotSpots.push_back(
        Spot("frmChooserMine", QRect(Top.left() + S(6), TbY, Tb, Tb), TPicto::Mine, "M"));
    F.Texts.push_back(Text(
        "frmChooserTitle",
        QRect(Top.left() + Tb + S(20), Top.top() + S(8), Top.width() - 2 * (Tb + S(20)), S(34)),
        -S(26), true, Navy, 'C', "Which picture shall we colour?"));

    const bool Portrait = H > W;
    const int ArrowW = S(66);
    const int ArrowH = S(130);
    const int PageTextH = S(30);
    const QRect Body(M, Top.bottom() + 1 + M, W - 2 * M, H - Top.bottom() - 1 - 2 * M);
    const int GridL = Body.left() + ArrowW + S(16);
    const int GridR = Body.right() + 1 - ArrowW - S(16);
    const int GridT = Body.top() + S(10);
    const int GridB = Body.bottom() + 1 - PageTextH - S(8);
    L.Grid.Rect = QRect(GridL, GridT, GridR - GridL, GridB - GridT);
    L.Grid.Cols = Portrait ? 3 : 4;
    L.Grid.Rows = Portrait ? 4 : 3;
    L.Grid.Gap = S(16);
    L.Grid.Padding = S(7);
    L.Grid.Radius = S(10);
    L.Grid.Card = White;
    L.Grid.Mark = QColor(0xFF, 0x8F, 0x00);
    L.Grid.MarkWidth = std::max(3, S(6));
    const int ArrowY = L.Grid.Rect.center().y() - ArrowH / 2;
    F.HotSpots.push_back(Spot("frmChooserPrevPage",
                              QRect(Body.left() + S(8), ArrowY, ArrowW, ArrowH), TPicto::PrevPage));
    F.HotSpots.push_back(Spot("frmChooserNextPage",
                              QRect(Body.right() + 1 - S(8) - ArrowW, ArrowY, ArrowW, ArrowH),
                              TPicto::NextPage));
    // Colours the marked picture, saved or not: under the arrow to the next page.
    F.HotSpots.push_back(Spot(
        "frmChooserColour",
        QRect(Body.right() + 1 - S(8) - ArrowW, Body.bottom() + 1 - S(8) - ArrowW, ArrowW, ArrowW),
        TPicto::Brush, "C"));
    F.Texts.push_back(Text("frmChooserPage",
                           QRect(L.Grid.Rect.center().x() - S(80), GridB + S(2), S(160), PageTextH),
                           -S(20), true, SoftNavy, 'C', "2 / 6"));
    F.DragArea = QRect();
}

// The children's screen: its question along the top with the way back at the right, and a
// card for each child below, as big as twelve of them allow.
void LayoutChildren(TThemeLayout& L) {
    const TScale S{L.U};
    const int W = L.Width;
    const int H = L.Height;
    const int M = S(6);
    TFormSpec& F = L.Children;
    F.Name = "frmChildren";
    F.Size = QSize(W, H);
    const QRect Top(M, M, W - 2 * M, S(58) - M);
    const int Tb = S(46);
    THotSpotSpec Back =
        Spot("frmChildrenBack",
             QRect(Top.right() + 1 - S(6) - Tb, Top.top() + (Top.height() - Tb) / 2, Tb, Tb),
             TPicto::No);
    Back.Face = TFace::Round;
    Back.Accent = QColor(0xEF, 0x53, 0x50);
    F.HotSpots.push_back(Back);
    F.Texts.push_back(Text(
        "frmChildrenTitle",
        QRect(Top.left() + Tb + S(20), Top.top() + S(8), Top.width() - 2 * (Tb + S(20)), S(34)),
        -S(26), true, Navy, 'C', "Who is colouring?"));
    const bool Portrait = H > W;
    TChooserGrid& G = L.ChildGrid;
    G.Rect = QRect(M + S(24), Top.bottom() + 1 + S(24), W - 2 * (M + S(24)),
                   H - Top.bottom() - 1 - S(24) - M - S(24));
    G.Cols = Portrait ? 3 : 4;
    G.Rows = Portrait ? 4 : 3;
    G.Gap = S(20);
    G.Padding = S(8);
    G.Radius = S(16);
    G.Card = White;
    G.Mark = QColor(0xFF, 0x8F, 0x00);
    G.MarkWidth = std::max(3, S(6));
    const int CardH = G.Rect.height() / G.Rows - G.Gap;
    L.AvatarSide = std::max(16, CardH * 3 / 5);
    F.DragArea = QRect();
}

// A card of 720 x 520 at 800 x 600, grown with the screen; on a tall screen the card stands
// up, 520 x 720, with more sky between the title and the play button.
void LayoutSplash(TThemeLayout& L) {
    const bool Portrait = L.Height > L.Width;
    const TScale S{Portrait ? std::min(L.Width / 600.0, L.Height / 800.0)
                            : std::min(L.Height / 600.0, L.Width / 800.0)};
    TFormSpec& F = L.Splash;
    F.Name = "frmVxSplash";
    F.Size = Portrait ? QSize(S(520), S(720)) : QSize(S(720), S(520));
    const int Drop = Portrait ? S(100) : 0; // how much lower the play button and motto sit
    auto Round = [&](const char* Suffix, QRect R, TPicto P, QColor C, std::string Key) {
        THotSpotSpec Sp = Spot(std::string("frmVxSplash") + Suffix, R, P, std::move(Key));
        Sp.Face = TFace::Round;
        Sp.Accent = C;
        F.HotSpots.push_back(Sp);
    };
    const int Big = S(164);
    Round("Play", QRect((F.Size.width() - Big) / 2, S(232) + Drop, Big, Big), TPicto::Play,
          QColor(0x43, 0xC0, 0x4F), "P");
    // Help, parent tools and web along the bottom left (the last two are often absent, so
    // they come last), quit at the bottom right, the version line below them all.
    const int Small = S(84);
    const int Row = F.Size.height() - S(30) - Small;
    Round("Help", QRect(S(22), Row, Small, Small), TPicto::Help, QColor(0xFF, 0xA7, 0x26), "H");
    Round("Parent", QRect(S(22) + Small + S(14), Row, Small, Small), TPicto::Parent,
          QColor(0xAB, 0x6B, 0xE0), "");
    Round("Web", QRect(S(22) + 2 * (Small + S(14)), Row, Small, Small), TPicto::Web,
          QColor(0x29, 0x9B, 0xF0), "W");
    Round("Quit", QRect(F.Size.width() - S(22) - Small, Row, Small, Small), TPicto::Quit,
          QColor(0xF0, 0x5A, 0x5A), "Q");
    F.Texts.push_back(Text("frmVxSplashMotto",
                           QRect(S(40), S(176) + Drop / 2, F.Size.width() - S(80), S(40)), -S(24),
                           true, Navy, 'C', "Colour, mix and paint!"));
    const int VersionInset = Portrait ? S(130) : S(230);
    F.Texts.push_back(Text("frmVxSplashVersion",
                           QRect(VersionInset, F.Size.height() - S(26),
                                 F.Size.width() - (Portrait ? S(260) : S(460)), S(20)),
                           -S(13), true, White, 'C', "Version 1.0.0.0"));
    F.DragArea = QRect(0, 0, F.Size.width(), S(170) + Drop / 2);
}

// A wide button with its caption drawn by a text area over its right part.
void AddPill(TFormSpec& F, const std::string& Name, const std::string& CaptionName, QRect R,
             TPicto P, QColor C, std::string Key, std::string Caption, const TScale& S) {
    THotSpotSpec Sp = Spot(Name, R, P, std::move(Key));
    Sp.Face = TFace::Pill;
    Sp.Accent = C;
    F.HotSpots.push_back(Sp);
    const int IconW = R.height();
    F.Texts.push_back(Text(CaptionName,
                           QRect(R.left() + IconW, R.top() + (R.height() - S(30)) / 2,
                                 R.width() - IconW - S(10), S(30)),
                           -S(21), true, White, 'C', std::move(Caption)));
}

void LayoutInfo(TThemeLayout& L) {
    const TScale S{L.U};
    TFormSpec& F = L.Info;
    F.Name = "dlgInfo";
    F.Size = QSize(S(560), S(340));
    const int W = F.Size.width();
    F.Texts.push_back(Text("dlgInfoTitle", QRect(S(30), S(22), W - S(60), S(34)), -S(24), true,
                           Navy, 'C', "The Friendly Dragon"));
    F.Texts.push_back(Text("dlgInfoPrompt", QRect(S(30), S(72), W - S(60), S(152)), -S(17), false,
                           QColor(0x33, 0x3D, 0x5C), 'C',
                           "A little dragon who likes flowers.\r\nColour him in green and gold!"));
    F.Texts.push_back(Text("dlgInfoSubtitle", QRect(S(30), S(230), W - S(60), S(26)), -S(15), true,
                           QColor(0x15, 0x65, 0xC0), 'C', "drawn by Tintwick"));
    AddPill(F, "dlgInfoBtnOK", "dlgInfoOK", QRect((W - S(160)) / 2, S(268), S(160), S(54)),
            TPicto::Ok, QColor(0x43, 0xB0, 0x4A), "O", "OK", S);
    F.DragArea = QRect(0, 0, W, S(62));
}

void LayoutClose(TThemeLayout& L) {
    const TScale S{L.U};
    TFormSpec& F = L.Close;
    F.Name = "dlgClose";
    F.Size = QSize(S(440), S(262));
    const int W = F.Size.width();
    F.Texts.push_back(Text("dlgClosePrompt", QRect(S(30), S(84), W - S(60), S(70)), -S(23), true,
                           Navy, 'C', "Do you want to stop\r\npainting now?"));
    AddPill(F, "dlgCloseBtnYes", "dlgCloseYes", QRect(S(44), S(172), S(160), S(56)), TPicto::Yes,
            QColor(0x43, 0xB0, 0x4A), "Y", "Yes", S);
    AddPill(F, "dlgCloseBtnNo", "dlgCloseNo", QRect(W - S(44) - S(160), S(172), S(160), S(56)),
            TPicto::No, QColor(0xEF, 0x53, 0x50), "N", "No", S);
    F.DragArea = QRect(0, 0, W, S(78));
}

} // namespace

TThemeLayout MakeLayout(int Width, int Height) {
    TThemeLayout L;
    L.ResName = std::to_string(Width) + "x" + std::to_string(Height);
    L.Width = Width;
    L.Height = Height;
    // Things grow with the screen's shorter side against the 800x600 copy.
    L.U = Height > Width ? 0.5 + 0.5 * Width / 800.0 : 0.5 + 0.5 * Height / 600.0;
    LayoutPaint(L);
    LayoutChooser(L);
    LayoutChildren(L);
    LayoutSplash(L);
    LayoutInfo(L);
    LayoutClose(L);
    L.HintColor = QColor(0xFF, 0xF8, 0xD6);
    L.HintFont = TFontSpec{-int(std::lround(15 * L.U)), false, Navy};
    return L;
}

} // namespace themegen
