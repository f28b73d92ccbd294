// The animal pictures: cat, dog, rabbit, elephant, lion, owl, turtle, butterfly, fish, dinosaur.
#include "PicturesU.h"
#include "SceneryU.h"

namespace {

// Closed, smiling eyes: two downward arcs.
[[maybe_unused]] void HappyEyes(TSketch& S, QPointF Left, QPointF Right, qreal Size) {
    // Each arc starts at 200 degrees and sweeps 140, ending at 340. That is centred on 270, so the
    // eye leans to neither side.
    S.Stroke(Arc(Left, Size, Size * 0.8, 200, 140));
    S.Stroke(Arc(Right, Size, Size * 0.8, 200, 140));
}

// Oval black eyes.
void Eyes(TSketch& S, QPointF Left, QPointF Right, qreal Rx, qreal Ry) {
    // Rx and Ry are half the width and half the height: 13 and 20 give an eye 26 wide and 40 high.
    // Call this after the head is drawn, or the head covers the eyes.
    S.Blot(Ellipse(Left, Rx, Ry));
    S.Blot(Ellipse(Right, Rx, Ry));
}

} // namespace

// The picture is built from back to front, since a later shape covers whatever it overlaps. The
// cushion and the cat itself, apart from the tail, are mirrored about x = 400, so a point moved on
// one side needs its partner moved to 800 - x.
void DrawCat(TSketch& S) {
    // Cushion with two buttons.
    S.Shape(Box(QRectF(170, 470, 460, 100), 45));
    S.Dot({215, 520}, 7);
    S.Dot({585, 520}, 7);
    // Ball of wool with its loose thread.
    S.Stroke(Curve({{660, 520}, {700, 560}, {750, 540}, {780, 575}}));
    const QPainterPath Wool = Circle({660, 470}, 62);
    S.Shape(Wool);
    // The strands are parts of two big circles centred 141 away from the ball's centre. The ball
    // reaches from 79 to 203 of that distance, so radii 110 and 155 both cross it. Passing Wool
    // keeps the rest of each circle off the picture.
    S.Stroke(Circle({560, 570}, 110), Wool);
    S.Stroke(Circle({560, 570}, 155), Wool);
    // Tail curling up behind the body.
    S.Shape(Thick(Curve({{450, 440}, {540, 440}, {585, 390}, {590, 340}}), 36));
    S.Shape(Ellipse({400, 385}, 125, 115));
    // Tummy patch.
    S.Shape(Ellipse({400, 418}, 62, 46));
    S.Shape(Ellipse({345, 492}, 50, 28));
    S.Shape(Ellipse({455, 492}, 50, 28));
    for (const qreal X : {330, 345, 360, 440, 455, 470})
        S.Line({X, 490}, {X, 505});
    // Ears, then the head over their bases.
    S.Shape(Polygon({{285, 215}, {290, 70}, {395, 150}}));
    S.Shape(Polygon({{515, 215}, {510, 70}, {405, 150}}));
    S.Shape(Thick(Arc({400, 238}, 104, 94, 55, 70), 36));
    // The head has to follow the ears and the collar, because it hides the ear bases and the
    // collar's upper edge. The tag comes after it and stays whole.
    S.Shape(Ellipse({400, 225}, 120, 100));
    S.Shape(Circle({400, 346}, 21));
    S.Line({400, 352}, {400, 366});
    Eyes(S, {355, 205}, {445, 205}, 13, 20);
    S.Blot(Polygon({{385, 245}, {415, 245}, {400, 262}}));
    S.Stroke(Arc({385, 262}, 15, 14, 0, 180));
    S.Stroke(Arc({415, 262}, 15, 14, 0, 180));
    for (const qreal Dy : {-10, 10}) {
        // Dy moves the outer end four times as far as the inner one, so the whiskers fan out: -10
        // runs from (320, 250) to (225, 225), and 10 from (320, 260) to (225, 265).
        S.Line({320, 255 + Dy * 0.5}, {225, 245 + Dy * 2});
        S.Line({480, 255 + Dy * 0.5}, {575, 245 + Dy * 2});
    }
}

namespace {

// A bone: a bar with two round knobs at each end.
QPainterPath Bone(QPointF Centre, qreal Length) {
    // The thickness follows from the length, so a bone keeps its proportions. Length 105 gives H =
    // 16.8.
    const qreal H = Length * 0.16;
    QPainterPath Path = Box(QRectF(Centre.x() - Length / 2, Centre.y() - H / 2, Length, H));
    // The knobs sit at the four corners, a little outside the bar. With H = 16.8 they are 10.9
    // above and below the middle with radius 12.6, so the two at one end overlap, and uniting them
    // leaves a single outline with no seams inside.
    for (const qreal Sx : {-0.5, 0.5})
        for (const qreal Sy : {-0.5, 0.5})
            Path = Path.united(Circle(Centre + QPointF(Sx * Length, Sy * H * 1.3), H * 0.75));
    return Path.simplified();
}

} // namespace

// The ground line runs from -10 to 810, past both sides of the 800 wide page, so its ends never
// show.
void DrawDog(TSketch& S) {
    S.Stroke(Wave({-10, 505}, {810, 505}, 4, 8));
    // Kennel.
    S.Shape(Box(QRectF(55, 300, 220, 225)));
    S.Shape(Polygon({{30, 315}, {165, 185}, {300, 315}}));
    // The path goes up the left side, over the arch and down the right. The arc's box is centred
    // on (165, 440), so 180 degrees is (110, 440), exactly where the line before it ends; a sweep
    // of -180 passes over the top to (220, 440). Change the box and both sides must change with
    // it, or arcTo adds a joining line.
    QPainterPath Door(QPointF(110, 525));
    Door.lineTo(110, 440);
    Door.arcTo(QRectF(110, 395, 110, 90), 180, -180);
    Door.lineTo(220, 525);
    Door.closeSubpath();
    S.Shape(Door);
    S.Shape(Box(QRectF(120, 330, 90, 42), 8));
    S.Shape(Bone({372, 555}, 105));
    // Wagging tail with motion lines.
    S.Shape(Thick(Curve({{560, 470}, {640, 440}, {690, 370}}), 30));
    // Both motion lines are centred on (690, 370), the tip of the tail, so they must move together
    // with it.
    S.Stroke(Arc({690, 370}, 55, 55, 290, 50));
    S.Stroke(Arc({690, 370}, 75, 75, 290, 50));
    // Body, haunch, legs and paws.
    S.Shape(Ellipse({510, 410}, 110, 105));
    // The haunch goes over the body but under the two legs that follow, and the paws come last to
    // cover the leg ends.
    S.Shape(Ellipse({590, 470}, 62, 55));
    S.Shape(Box(QRectF(445, 400, 46, 120), 20));
    S.Shape(Box(QRectF(525, 400, 46, 120), 20));
    S.Shape(Ellipse({463, 525}, 40, 22));
    S.Shape(Ellipse({553, 525}, 40, 22));
    S.Shape(Ellipse({635, 525}, 42, 22));
    // Collar with a round tag.
    S.Shape(Thick(Arc({510, 262}, 95, 90, 55, 70), 32));
    S.Shape(Circle({510, 382}, 22));
    // Head, floppy ears, muzzle and a patch round one eye.
    S.Shape(Circle({510, 240}, 100));
    // The patch shares its centre with the left eye, (470, 215). It is drawn after the head and
    // before the ear and the eyes, so the ear can overlap it and the eye stays on top.
    S.Shape(Ellipse({470, 215}, 34, 40));
    S.Shape(Blob({{435, 165}, {390, 170}, {370, 250}, {385, 320}, {420, 315}, {440, 240}}));
    S.Shape(Blob({{585, 165}, {630, 170}, {650, 250}, {635, 320}, {600, 315}, {580, 240}}));
    S.Shape(Ellipse({510, 290}, 62, 45));
    Eyes(S, {470, 215}, {550, 215}, 11, 16);
    S.Blot(Ellipse({510, 268}, 22, 15));
    S.Line({510, 280}, {510, 300});
    S.Stroke(Arc({510, 280}, 40, 30, 25, 130));
    S.Shape(Blob({{490, 312}, {530, 312}, {528, 345}, {510, 355}, {492, 345}}));
}

void DrawRabbit(TSketch& S) {
    S.Stroke(Wave({-10, 755}, {610, 755}, 3, 8));
    for (const qreal X : {60, 140, 490, 560})
        S.Stroke(Curve({{X, 757}, {X - 10, 725}, {X - 25, 705}}));
    // Ears with their pink insides.
    for (const qreal Side : {-1, 1}) {
        // Side is -1 or 1 and mirrors the ear about x = 300, giving bases at x = 255 and 345.
        const QPointF Base(300 + Side * 45, 270);
        // Both ellipses of an ear have the same centre and turn about the same Base by the same
        // angle, so the inside stays in the middle of the ear. The head, drawn later, covers the
        // lower ends.
        S.Shape(Turned(Ellipse(Base + QPointF(0, -130), 44, 125), Base, Side * 14));
        S.Shape(Turned(Ellipse(Base + QPointF(0, -130), 20, 92), Base, Side * 14));
    }
    // Body and feet.
    S.Shape(Ellipse({300, 545}, 125, 140));
    S.Shape(Ellipse({215, 702}, 68, 30));
    S.Shape(Ellipse({385, 702}, 68, 30));
    // The carrot, held in both paws, leaves first.
    for (const qreal Turn : {-40, 0, 40})
        S.Shape(Turned(Leaf({432, 462}, {432, 340}, 24), {432, 462}, Turn + 40));
    // The carrot is drawn over the foot of its leaves, which all turn about (432, 462), and before
    // the paws, so that the paws appear to hold it.
    const QPainterPath Carrot = Blob({{402, 418}, {440, 430}, {476, 477}, {400, 580}, {252, 655}});
    S.Shape(Carrot);
    S.Stroke(Curve({{380, 440}, {410, 470}, {440, 500}}), Carrot);
    S.Stroke(Curve({{320, 520}, {345, 545}, {370, 580}}), Carrot);
    S.Shape(Ellipse({375, 505}, 40, 30));
    S.Shape(Ellipse({298, 595}, 40, 30));
    // Head and face.
    S.Shape(Circle({300, 320}, 105));
    Eyes(S, {260, 295}, {340, 295}, 12, 17);
    S.Blot(Heart({300, 340}, 28));
    S.Stroke(Arc({285, 355}, 15, 14, 0, 180));
    S.Stroke(Arc({315, 355}, 15, 14, 0, 180));
    for (const qreal Dy : {-8, 8}) {
        // The outer end moves 2.5 times as far as the inner one, so the whiskers spread: at Dy = 8
        // the line goes from y = 353 to y = 365.
        S.Line({240, 345 + Dy}, {185, 345 + Dy * 2.5});
        S.Line({360, 345 + Dy}, {415, 345 + Dy * 2.5});
    }
}

void DrawElephant(TSketch& S) {
    S.Stroke(Wave({-10, 530}, {810, 530}, 4, 8));
    // Tail with a tuft.
    S.Stroke(Curve({{665, 330}, {700, 360}, {705, 410}}));
    // The tuft is placed just below the tail's last point, (705, 410), and needs to move with it.
    S.Shape(Drop({705, 420}, 24));
    // Legs, body, then the front legs.
    S.Shape(Box(QRectF(540, 380, 70, 180), 25));
    S.Shape(Box(QRectF(450, 380, 70, 180), 25));
    S.Shape(Ellipse({480, 330}, 195, 130));
    // These two legs come after the body and stand in front of it, while the body hides the tops
    // of the two before it. They also reach lower, to 565 instead of 560.
    S.Shape(Box(QRectF(330, 390, 72, 175), 25));
    S.Shape(Box(QRectF(590, 390, 72, 175), 25));
    // Trunk curling up, then the water it sprays.
    const QPainterPath Trunk =
        Thick(Curve({{250, 300}, {190, 370}, {130, 350}, {100, 280}, {110, 210}}), 46);
    S.Shape(Trunk);
    // The creases are straight lines longer than the trunk is wide, and passing Trunk trims them
    // to it. The pairs are spelled out because a range-for cannot deduce an element type from
    // nested braces.
    for (const auto& [From, To] : {std::pair{QPointF(60, 245), QPointF(160, 245)},
                                   std::pair{QPointF(60, 290), QPointF(160, 290)},
                                   std::pair{QPointF(100, 380), QPointF(170, 310)}})
        S.Stroke(Curve({From, To}), Trunk);
    S.Shape(Drop({90, 140}, 26));
    S.Shape(Drop({150, 110}, 30));
    S.Shape(Drop({40, 95}, 24));
    S.Shape(Drop({110, 50}, 22));
    // Head, tusk and the big ear.
    S.Shape(Circle({280, 250}, 115));
    // The tusk and ear follow the head so that they lie on it. The head in turn hides the trunk's
    // root at (250, 300).
    S.Shape(Blob({{230, 335}, {275, 340}, {240, 385}, {195, 395}}));
    S.Shape(Blob({{330, 150}, {430, 160}, {460, 250}, {430, 350}, {360, 360}, {330, 280}}));
    S.Blot(Ellipse({240, 225}, 12, 17));
    S.Stroke(Arc({255, 262}, 50, 40, 30, 70));
}

void DrawLion(TSketch& S) {
    S.Stroke(Wave({-10, 590}, {810, 590}, 5, 6));
    // Tail with its tuft, body and paws behind the head.
    S.Shape(Thick(Curve({{560, 470}, {650, 470}, {690, 400}, {670, 330}}), 26));
    S.Shape(Leaf({671, 336}, {652, 240}, 34));
    S.Shape(Ellipse({450, 440}, 170, 115));
    S.Shape(Ellipse({330, 545}, 62, 30));
    S.Shape(Ellipse({470, 545}, 62, 30));
    for (const qreal X : {315, 345, 455, 485})
        S.Line({X, 535}, {X, 560});
    // Mane, ears and face.
    QPainterPath Mane = Circle({360, 270}, 170);
    // Fourteen tufts of radius 52 are set 180 from the centre, 25.7 degrees apart. Neighbours are
    // about 80 apart, less than two radii, so they overlap, and they reach in to 128, well inside
    // the disc of radius 170. Writing 360.0 keeps the division from being cut to whole degrees.
    for (int I = 0; I < 14; ++I)
        Mane = Mane.united(Turned(Circle({360, 270 - 180}, 52), {360, 270}, I * 360.0 / 14));
    // The united mane goes down as one shape, so the tufts have no lines between them. It must
    // come before the ears and face, which lie on top of it.
    S.Shape(Mane.simplified());
    for (const qreal Side : {-1, 1}) {
        S.Shape(Circle({360 + Side * 88, 175}, 38));
        S.Shape(Circle({360 + Side * 88, 175}, 18));
    }
    S.Shape(Circle({360, 280}, 120));
    S.Shape(Ellipse({360, 330}, 72, 52));
    Eyes(S, {315, 250}, {405, 250}, 13, 18);
    // The nose is mirrored about x = 360: the x values of each pair, control points included, add
    // up to 720, such as 332 and 388 or 395 and 325. The second curve ends on the starting point,
    // so closing adds no visible edge.
    QPainterPath Nose(QPointF(332, 295));
    Nose.lineTo(388, 295);
    Nose.quadTo(395, 300, 368, 322);
    Nose.lineTo(352, 322);
    Nose.quadTo(325, 300, 332, 295);
    Nose.closeSubpath();
    S.Blot(Nose);
    S.Line({360, 320}, {360, 340});
    S.Stroke(Arc({340, 340}, 20, 16, 0, 180));
    S.Stroke(Arc({380, 340}, 20, 16, 0, 180));
    for (const QPointF P : {QPointF(315, 325), QPointF(300, 340), QPointF(325, 345),
                            QPointF(405, 325), QPointF(420, 340), QPointF(395, 345)})
        S.Dot(P, 3);
}

void DrawOwl(TSketch& S) {
    // Moon and stars.
    S.Shape(Circle({480, 110}, 70).subtracted(Circle({515, 85}, 60)));
    S.Shape(Star({120, 110}, 44, 20, 5));
    S.Shape(Star({320, 75}, 38, 18, 5, 10));
    S.Shape(Star({80, 300}, 36, 17, 5, -10));
    // Branch with leaves.
    S.Shape(Leaf({480, 650}, {570, 570}, 30));
    S.Shape(Leaf({140, 655}, {50, 585}, 30));
    S.Shape(Leaf({520, 650}, {590, 740}, 28));
    // Ear tufts, body, wings and belly.
    S.Shape(Polygon({{195, 340}, {170, 215}, {270, 290}}));
    S.Shape(Polygon({{405, 340}, {430, 215}, {330, 290}}));
    S.Shape(Ellipse({300, 450}, 150, 195));
    S.Shape(Blob({{165, 400}, {120, 470}, {125, 560}, {175, 600}, {190, 500}}));
    S.Shape(Blob({{435, 400}, {480, 470}, {475, 560}, {425, 600}, {410, 500}}));
    // The belly is kept in a variable because the feather arcs below are trimmed to it as well.
    const QPainterPath Belly = Ellipse({300, 500}, 95, 110);
    S.Shape(Belly);
    for (const QPointF P :
         {QPointF(260, 460), QPointF(340, 460), QPointF(220, 520), QPointF(300, 520),
          QPointF(380, 520), QPointF(260, 580), QPointF(340, 580)})
        S.Stroke(Arc(P, 22, 16, 20, 140), Belly);
    // The branch in front of the body, and the feet holding on to it.
    S.Shape(Thick(Curve({{-20, 660}, {200, 645}, {420, 660}, {620, 640}}), 40));
    for (const qreal X : {250, 350}) {
        // The feet are drawn after the branch, whose middle line runs near y = 650, so they rest
        // on its upper part instead of disappearing behind it.
        S.Shape(Ellipse({X, 638}, 34, 17));
        S.Line({X - 11, 654}, {X - 11, 642});
        S.Line({X + 11, 654}, {X + 11, 642});
    }
    // Eyes and beak.
    for (const qreal Side : {-1, 1}) {
        // The eye discs are centred at 242 and 358 with radius 62, so they overlap by 8 in the
        // middle, and the right one, drawn second, lies on top. The beak then covers part of the
        // join.
        S.Shape(Circle({300 + Side * 58, 360}, 62));
        S.Dot({300 + Side * 55, 368}, 27);
    }
    S.Shape(Polygon({{270, 372}, {330, 372}, {300, 440}}));
}

void DrawTurtle(TSketch& S) {
    S.Stroke(Wave({-10, 535}, {810, 535}, 4, 8));
    for (const qreal X : {60, 130, 720})
        Tuft(S, {X, 540}, 40);
    Sun(S, {700, 110}, 50);
    // Legs, tail, neck and head, then the shell over them.
    for (const qreal X : {215, 290, 445, 520})
        S.Shape(Box(QRectF(X - 32, 390, 64, 120), 28));
    S.Shape(Leaf({170, 418}, {80, 450}, 20));
    // The neck starts at (520, 380), inside the outline of the shell. The shell is drawn later and
    // hides that end.
    S.Shape(Thick(Curve({{520, 380}, {610, 330}, {680, 280}}), 62));
    S.Shape(Ellipse({705, 265}, 78, 64));
    S.Blot(Ellipse({728, 245}, 12, 17));
    S.Stroke(Arc({705, 275}, 45, 30, 20, 90));
    QPainterPath Shell(QPointF(150, 410));
    // The box is centred on (375, 410), so the arc begins at the path's own start, (150, 410), and
    // runs over the top at y = 140 to (600, 410). Closing it gives a flat lower edge at y = 410.
    Shell.arcTo(QRectF(150, 140, 450, 540), 180, -180);
    Shell.closeSubpath();
    S.Shape(Shell);
    // Shell pattern: a middle plate and spokes to the rim.
    const QPointF Middle(375, 290);
    // The corners are offsets from Middle, listed in order round the plate. The polygon below uses
    // that order, and swapping two entries would make its edges cross.
    const QPointF Corners[] = {{-65, -55}, {65, -55}, {100, 0}, {65, 55}, {-65, 55}, {-100, 0}};
    // Each spoke ends four times as far out as its corner: (100, 0) gives a line from (475, 290)
    // to (775, 290), well past the shell. Passing Shell stops it at the rim.
    for (const QPointF& C : Corners)
        S.Stroke(Curve({Middle + C, Middle + C * 4}), Shell);
    S.Shape(Polygon({Middle + Corners[0], Middle + Corners[1], Middle + Corners[2],
                     Middle + Corners[3], Middle + Corners[4], Middle + Corners[5]}));
    // The rim spans y = 395 to 435 and is drawn last, covering the shell's flat edge at 410 and
    // the tops of nothing else but the legs behind it.
    S.Shape(Box(QRectF(138, 395, 474, 40), 20));
}

void DrawButterfly(TSketch& S) {
    StemFlower(S, {90, 560}, 150, 72, 6);
    StemFlower(S, {710, 560}, 130, 64, 5);
    S.Shape(Ground(555, {800, 600}));
    Tuft(S, {190, 562}, 36);
    Tuft(S, {610, 562}, 36);
    for (const qreal Side : {-1, 1}) {
        // X mirrors a distance from the centre line: X(120) is 280 for the left side and 520 for
        // the right. It takes and returns qreal, so the results can stand inside braces, where a
        // whole-number variable would be a narrowing error.
        auto X = [Side](qreal Dx) { return 400 + Side * Dx; };
        S.Shape(Blob({{X(-5), 330},
                      {X(120), 330},
                      {X(210), 400},
                      {X(190), 480},
                      {X(90), 480},
                      {X(-5), 420}}));
        S.Shape(Circle({X(130), 420}, 34));
        S.Shape(Blob({{X(-5), 210},
                      {X(90), 110},
                      {X(250), 70},
                      {X(320), 140},
                      {X(270), 270},
                      {X(120), 320},
                      {X(-5), 300}}));
        S.Shape(Circle({X(200), 170}, 48));
        S.Shape(Circle({X(110), 245}, 32));
        S.Shape(Circle({X(275), 215}, 26));
        // Antenna with a knob.
        S.Stroke(Curve({{400 + Side * 8, 150}, {X(40), 80}, {X(90), 50}}));
        S.Dot({X(90), 50}, 12);
    }
    // Each wing reaches 5 past the centre line, X(-5), so no gap is left between the two sides.
    // The body is 60 wide and drawn afterwards, which hides the overlap.
    S.Shape(Ellipse({400, 330}, 30, 125));
    S.Shape(Circle({400, 180}, 45));
    S.Face({400, 183}, 32);
}

void DrawFish(TSketch& S) {

    // A scallop shell and a starfish on the sand.
    // Seaweed growing from the sand.
    for (const qreal X : {70, 140, 730})
        S.Shape(
            Thick(Curve({{X, 560}, {X + 22, 460}, {X - 18, 390}, {X + 18, 320}, {X, 270}}), 28));
    // The sand starts near y = 505 and the seaweed's roots are at 560, so drawing the sand second
    // buries them.
    S.Shape(Ground(505, {800, 600}, 5, 8));
    QPainterPath Shell;
    // Moving to the arc's start first matters: arcTo on an empty path would draw a line from (0,
    // 0). From 200 degrees the sweep of -220 passes over the top and ends at -20, leaving both
    // ends level near y = 595. The line to (620, 590) then forms the hinge.
    Shell.arcMoveTo(QRectF(560, 515, 120, 120), 200);
    Shell.arcTo(QRectF(560, 515, 120, 120), 200, -220);
    Shell.lineTo(620, 590);
    Shell.closeSubpath();
    S.Shape(Shell);
    // The ribs fan out from the hinge to x = 557.5, 620 and 682.5 at y = 510, just above the
    // shell's top at 515, and are trimmed to its outline.
    for (const qreal Dx : {-25, 0, 25})
        S.Stroke(Curve({{620, 590}, {620 + Dx * 2.5, 510}}), Shell);
    S.Shape(Star({250, 560}, 36, 17, 5, 15));
    // Bubbles.
    S.Shape(Circle({640, 180}, 26));
    S.Shape(Circle({690, 110}, 34));
    S.Shape(Circle({650, 45}, 22));
    // Tail and fins behind the body.
    S.Shape(Blob({{240, 300}, {170, 190}, {150, 230}, {185, 300}, {150, 370}, {170, 410}}));
    S.Shape(Blob({{330, 210}, {390, 120}, {470, 140}, {500, 220}}));
    S.Shape(Blob({{380, 380}, {430, 460}, {490, 400}}));
    const QPainterPath Body = Blob({{220, 300},
                                    {300, 210},
                                    {430, 185},
                                    {560, 230},
                                    {600, 300},
                                    {560, 370},
                                    {430, 410},
                                    {300, 390}});
    // The body covers the inner ends of the tail and fins, so those have to be drawn before it.
    // The small fin at the end goes on top.
    S.Shape(Body);
    for (const qreal X : {320, 400})
        S.Stroke(Curve({{X, 180}, {X + 25, 300}, {X, 420}}), Body);
    // Face: a big eye and a small smile, and a fin to wave with.
    S.Shape(Circle({500, 275}, 32));
    S.Dot({508, 280}, 15);
    S.Stroke(Arc({555, 320}, 25, 18, 30, 100));
    S.Shape(Leaf({500, 335}, {430, 365}, 28));
}

void DrawDinosaur(TSketch& S) {
    // Volcano with lava on top and puffs of smoke.
    S.Shape(Cloud(QRectF(90, 95, 140, 80)));
    S.Shape(Cloud(QRectF(170, 20, 120, 70)));
    // Both slopes are single curves that steepen towards the crater, whose rim runs from (120,
    // 220) to (190, 220). The lava begins with the same two points, so move them together.
    QPainterPath Volcano(QPointF(-30, 520));
    Volcano.quadTo(100, 420, 120, 220);
    Volcano.lineTo(190, 220);
    Volcano.quadTo(215, 420, 345, 520);
    Volcano.closeSubpath();
    S.Shape(Volcano);
    S.Shape(Polygon({{120, 220},
                     {190, 220},
                     {200, 270},
                     {182, 252},
                     {165, 290},
                     {150, 250},
                     {130, 275},
                     {115, 250}}));
    // A palm tree: trunk, fronds and coconuts.
    S.Shape(Thick(Curve({{710, 530}, {712, 400}, {725, 280}}), 30));
    for (const qreal Turn : {-105, -52, 0, 52, 105})
        S.Shape(Turned(Leaf({725, 275}, {725, 190}, 28), {725, 275}, Turn));
    for (const QPointF P : {QPointF(710, 285), QPointF(740, 285), QPointF(725, 305)})
        S.Shape(Circle(P, 17));
    // The ground follows the volcano and the palm because their feet, at y = 520 and 530, lie
    // below the horizon at about 500 and are hidden by it.
    S.Shape(Ground(500, {800, 600}, 4, 6));
    // Legs: the far ones first, then the body with its neck and tail, then the near ones.
    S.Shape(Box(QRectF(425, 390, 56, 130), 24));
    S.Shape(Box(QRectF(565, 390, 56, 130), 24));
    const QPainterPath Body = Blob({{665, 455},
                                    {600, 385},
                                    {550, 305},
                                    {480, 268},
                                    {400, 285},
                                    {350, 225},
                                    {320, 145},
                                    {270, 140},
                                    {285, 215},
                                    {315, 300},
                                    {345, 390},
                                    {430, 435},
                                    {550, 438},
                                    {620, 448}});
    // The outline starts at the tip of the tail, follows the back up to the head and returns along
    // the belly. The head drawn later covers its narrow upper end near (270, 140).
    S.Shape(Body);
    for (const QPointF P : {QPointF(430, 320), QPointF(500, 300), QPointF(545, 362)})
        S.Shape(Ellipse(P, 30, 20));
    S.Shape(Box(QRectF(375, 400, 56, 125), 24));
    S.Shape(Box(QRectF(515, 400, 56, 125), 24));
    // Head and face.
    S.Shape(Ellipse({265, 130}, 62, 40));
    S.Blot(Ellipse({270, 115}, 9, 13));
    S.Dot({215, 118}, 4);
    S.Stroke(Arc({235, 130}, 30, 20, 30, 100));
}

void DrawGiraffe(TSketch& S) {
    Sun(S, {510, 90}, 45);
    S.Shape(Cloud(QRectF(260, 40, 150, 80)));
    // A flat-topped tree to nibble.
    S.Shape(Thick(Curve({{480, 720}, {485, 500}, {490, 360}}), 36));
    S.Shape(Cloud(QRectF(380, 240, 190, 140)));
    S.Shape(Ground(690, {600, 800}, 3, 8));
    Tuft(S, {60, 730}, 36);
    // Tail, far legs, neck, body and near legs.
    S.Stroke(Curve({{420, 470}, {450, 520}, {455, 580}}));
    S.Shape(Drop({455, 595}, 30));
    for (const qreal X : {255, 395})
        S.Shape(Box(QRectF(X - 20, 470, 40, 250), 16));
    // The neck and body outlines are kept because the spots are intersected with them. The spot at
    // (200, 420) reaches left to x = 174, while the neck's edge is near 185 there, so it is cut
    // off along that edge.
    const QPainterPath Neck = Polygon({{200, 500}, {300, 440}, {215, 190}, {145, 210}});
    S.Shape(Neck);
    const QPainterPath Body = Ellipse({320, 470}, 135, 78);
    S.Shape(Body);
    for (const qreal X : {215, 355})
        S.Shape(Box(QRectF(X - 20, 480, 40, 255), 16));
    for (const qreal X : {215, 355, 255, 395})
        S.Blot(Box(QRectF(X - 20, X == 215 || X == 355 ? 720 : 705, 40, 16), 6));
    // Spots on the neck and body.
    for (const QPointF P : {QPointF(190, 260), QPointF(225, 340), QPointF(200, 420)})
        S.Shape(Ellipse(P, 26, 22).intersected(Neck));
    for (const QPointF P :
         {QPointF(280, 440), QPointF(370, 430), QPointF(300, 505), QPointF(410, 495)})
        S.Shape(Ellipse(P, 30, 24).intersected(Body));
    // Horns with knobs, ears, then the head.
    for (const qreal X : {165, 205}) {
        S.Line({X, 160}, {X - 5, 105});
        S.Dot({X - 5, 100}, 11);
    }
    S.Shape(Leaf({150, 170}, {70, 135}, 26));
    S.Shape(Leaf({220, 165}, {295, 125}, 26));
    S.Shape(Turned(Ellipse({170, 190}, 72, 46), {170, 190}, 15));
    S.Shape(Ellipse({130, 215}, 42, 32));
    S.Blot(Ellipse({190, 180}, 9, 13));
    S.Dot({118, 205}, 5);
    S.Stroke(Arc({125, 215}, 28, 18, 30, 110));
}

void DrawPenguin(TSketch& S) {
    for (const QPointF P : {QPointF(90, 90), QPointF(500, 130), QPointF(300, 60)})
        S.Shape(Star(P, 34, 14, 6));
    // Icebergs and the ice the penguin stands on.
    S.Shape(Polygon({{-20, 560}, {40, 380}, {90, 420}, {150, 360}, {230, 560}}));
    S.Shape(Polygon({{380, 560}, {450, 400}, {520, 450}, {620, 360}, {620, 560}}));
    // The wavy edge runs left to right, so the path can go on down the right side and back along
    // the bottom to close. Reversing the end points would make the sides cross.
    QPainterPath Sea = Scallops({-20, 690}, {620, 690}, 6, -10);
    Sea.lineTo(620, 820);
    Sea.lineTo(-20, 820);
    Sea.closeSubpath();
    S.Shape(Box(QRectF(-20, 540, 640, 160)));
    // The water's edge is at about 690 and the ice ends at 700, so the sea must come second to
    // cover the lower edge of the ice.
    S.Shape(Sea);
    S.Stroke(Scallops({60, 750}, {240, 750}, 3, -8));
    // Feet, flippers, body and belly; the head, its scarf, eyes and beak.
    S.Shape(Turned(Ellipse({180, 490}, 30, 95), {180, 490}, 20));
    S.Shape(Turned(Ellipse({420, 490}, 30, 95), {420, 490}, -20));
    S.Shape(Ellipse({238, 642}, 48, 20));
    S.Shape(Ellipse({362, 642}, 48, 20));
    S.Shape(Ellipse({300, 470}, 130, 160));
    S.Shape(Ellipse({300, 490}, 88, 120));
    S.Shape(Circle({300, 240}, 90));
    S.Shape(Box(QRectF(320, 330, 44, 110), 14));
    for (const qreal Y : {385, 415})
        S.Line({320, Y}, {364, Y});
    // The scarf's band goes over the top of its hanging end, which starts at y = 330, while the
    // band reaches down to 354.
    S.Shape(Box(QRectF(195, 312, 210, 42), 20));
    for (const qreal X : {265, 335}) {
        S.Shape(Circle({X, 225}, 26));
        S.Dot({X + 3, 228}, 11);
    }
    S.Shape(Polygon({{275, 262}, {325, 262}, {300, 298}}));
}

void DrawPig(TSketch& S) {
    Sun(S, {700, 90}, 45);
    // Fence behind, mud puddle in front.
    for (int I = 0; I < 3; ++I)
        S.Shape(Polygon({{20.0 + I * 60, 420},
                         {20.0 + I * 60, 260},
                         {50.0 + I * 60, 230},
                         {80.0 + I * 60, 260},
                         {80.0 + I * 60, 420}}));
    S.Shape(Box(QRectF(0, 300, 260, 30)));
    S.Shape(Ground(400, {800, 600}, 4, 6));
    S.Shape(Ellipse({420, 540}, 330, 45));
    Tuft(S, {60, 480}, 34);
    Tuft(S, {760, 470}, 34);
    // Curly tail, far legs, body, near legs.
    S.Stroke(Wave({630, 330}, {720, 300}, 3, 12));
    S.Shape(Box(QRectF(360, 390, 48, 120), 18));
    S.Shape(Box(QRectF(560, 390, 48, 120), 18));
    S.Shape(Ellipse({480, 360}, 160, 110));
    S.Shape(Box(QRectF(320, 400, 50, 125), 18));
    S.Shape(Box(QRectF(520, 400, 50, 125), 18));
    S.Shape(Circle({520, 320}, 36));
    // Ears, head, snout.
    S.Shape(Polygon({{240, 190}, {215, 100}, {290, 160}}));
    S.Shape(Polygon({{380, 190}, {405, 100}, {330, 160}}));
    S.Shape(Circle({310, 260}, 100));
    S.Shape(Ellipse({300, 295}, 48, 34));
    S.Blot(Ellipse({284, 295}, 8, 12));
    S.Blot(Ellipse({316, 295}, 8, 12));
    S.Blot(Ellipse({270, 230}, 10, 14));
    S.Blot(Ellipse({350, 230}, 10, 14));
    S.Stroke(Arc({300, 310}, 50, 40, 40, 100));
}

void DrawFrog(TSketch& S) {
    Sun(S, {90, 90}, 45);
    // Reeds at the back of the pond.
    for (const qreal X : {620, 680, 740}) {
        S.Shape(Thick(Curve({{X, 360}, {X + 5, 250}, {X, 170}}), 20));
        S.Shape(Ellipse({X, 170}, 18, 50));
    }
    // The wave is only the water's upper edge. The lines carry it past the bottom and sides of the
    // page, so the closed shape fills the lower part of the picture and covers the feet of the
    // reeds.
    QPainterPath Pond = Wave({-20, 300}, {820, 300}, 4, 8);
    Pond.lineTo(820, 620);
    Pond.lineTo(-20, 620);
    Pond.closeSubpath();
    S.Shape(Pond);
    S.Stroke(Scallops({40, 360}, {200, 360}, 3, -8));
    S.Stroke(Scallops({560, 420}, {760, 420}, 3, -8));
    // Lily pads with a notch, and a water lily.
    auto Pad = [&](QPointF C, qreal Rx, qreal Ry) {
        // The cut runs from the pad's centre to 1.2 times its half width, so it goes right through
        // the edge. For the pad at (660, 520) the outer points are (780, 500) and (780, 524).
        S.Shape(Ellipse(C, Rx, Ry).subtracted(
            Polygon({C, C + QPointF(Rx * 1.2, -Ry * 0.5), C + QPointF(Rx * 1.2, Ry * 0.1)})));
    };
    // This pad is built by hand because its notch opens to the left, while Pad cuts only to the
    // right.
    S.Shape(Ellipse({120, 500}, 110, 45).subtracted(Polygon({{120, 500}, {-20, 470}, {-20, 505}})));
    Pad({660, 520}, 100, 40);
    S.Shape(Ellipse({400, 500}, 230, 70));
    // The frog: back legs, body, belly, front legs, then the eyes on top of the head.
    S.Shape(Ellipse({290, 460}, 70, 45));
    S.Shape(Ellipse({510, 460}, 70, 45));
    S.Shape(Ellipse({400, 380}, 140, 105));
    S.Shape(Ellipse({400, 435}, 80, 50));
    S.Shape(Ellipse({330, 490}, 40, 18));
    S.Shape(Ellipse({470, 490}, 40, 18));
    for (const qreal X : {340, 460}) {
        S.Shape(Circle({X, 270}, 44));
        S.Dot({X, 274}, 16);
    }
    S.Stroke(Arc({400, 325}, 70, 28, 20, 140));
}

void DrawBear(TSketch& S) {
    // Trees in the wood behind.
    for (const QPointF P : {QPointF(90, 200), QPointF(745, 170)}) {
        // The trunk starts 60 below the crown's centre and is 300 long. The crown covers its top,
        // and the ground, drawn later, its foot.
        S.Shape(Box(QRectF(P.x() - 22, P.y() + 60, 44, 300)));
        S.Shape(Crown(P, 80));
    }
    S.Shape(Ground(470, {800, 600}, 4, 6));
    // A pot of honey beside the bear.
    S.Shape(Box(QRectF(585, 400, 150, 140), 40));
    S.Shape(Box(QRectF(575, 385, 170, 40), 14));
    S.Shape(Blob({{600, 425},
                  {725, 425},
                  {715, 470},
                  {695, 455},
                  {675, 490},
                  {655, 455},
                  {625, 480},
                  {610, 450}}));
    // Two bees.
    for (const QPointF P : {QPointF(560, 250), QPointF(620, 330)}) {
        S.Shape(Ellipse(P + QPointF(-12, -36), 22, 30));
        S.Shape(Ellipse(P + QPointF(20, -36), 22, 30));
        S.Shape(Ellipse(P, 46, 30));
        // The stripe runs 35 above and below the centre, 5 more than the bee's half height, and is
        // trimmed to the same ellipse. Change the body's size in both places.
        S.Stroke(Curve({P + QPointF(-5, -35), P + QPointF(-5, 35)}), Ellipse(P, 46, 30));
        S.Dot(P + QPointF(28, -6), 5);
    }
    // Legs, body, belly, arms, then ears and the head.
    S.Shape(Ellipse({300, 510}, 70, 50));
    S.Shape(Ellipse({480, 510}, 70, 50));
    S.Shape(Ellipse({390, 400}, 135, 130));
    S.Shape(Ellipse({390, 430}, 80, 80));
    for (const qreal X : {260, 520}) {
        S.Shape(Circle({X, 525}, 28));
    }
    // The arms turn about their own centres by 35 and -35, which keeps them mirrored about x =
    // 390.
    S.Shape(Turned(Ellipse({265, 380}, 40, 75), {265, 380}, 35));
    S.Shape(Turned(Ellipse({515, 380}, 40, 75), {515, 380}, -35));
    for (const qreal X : {305, 475}) {
        S.Shape(Circle({X, 120}, 42));
        S.Shape(Circle({X, 120}, 22));
    }
    S.Shape(Circle({390, 200}, 105));
    S.Shape(Ellipse({390, 245}, 50, 38));
    S.Blot(Ellipse({390, 228}, 17, 12));
    S.Stroke(Arc({390, 248}, 25, 16, 20, 140));
    Eyes(S, {350, 185}, {430, 185}, 10, 14);
}
