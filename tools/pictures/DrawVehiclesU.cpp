// The vehicles and space: car, train, sailing boat, aeroplane, rocket, and planets with stars.
#include "PicturesU.h"
#include "SceneryU.h"

namespace {

// A wheel with a hubcap.
void Wheel(TSketch& S, QPointF Centre, qreal Radius) {
    S.Shape(Circle(Centre, Radius));
    S.Shape(Circle(Centre, Radius * 0.45));
}

// A ringed planet: the ring passes behind the planet at the top and in front at the bottom.
void RingedPlanet(TSketch& S, QPointF Centre, qreal Radius, qreal Tilt) {
    // The ring's hole hides behind the planet, so no sliver of sky shows through it.
    const QPainterPath Ring = Turned(Ellipse(Centre, Radius * 1.8, Radius * 0.5)
                                         .subtracted(Ellipse(Centre, Radius * 0.98, Radius * 0.12)),
                                     Centre, Tilt);
    const QPainterPath Planet = Circle(Centre, Radius);
    const QPainterPath Below = Turned(
        Box(QRectF(Centre.x() - Radius * 3, Centre.y(), Radius * 6, Radius * 3)), Centre, Tilt);
    S.Shape(Ring);
    S.Shape(Planet);
    if (Radius >= 80) // room for a stripe
        S.Stroke(Turned(Arc(Centre + QPointF(0, -Radius * 1.3), Radius * 1.4, Radius * 0.9, 50, 80),
                        Centre, Tilt),
                 Planet);
    S.Shape(Ring.intersected(Planet).intersected(Below));
}

} // namespace

void DrawCar(TSketch& S) {
    Sun(S, {90, 90}, 48);
    S.Shape(Cloud(QRectF(300, 40, 190, 100)));
    S.Shape(Cloud(QRectF(580, 60, 150, 80)));
    // A hill with a tree, and the road.
    S.Shape(Thick(Curve({{715, 420}, {717, 330}, {713, 290}}), 34));
    S.Shape(Crown({715, 250}, 58));
    S.Stroke(Wave({-20, 400}, {820, 400}, 3, 22));
    S.Shape(Box(QRectF(-20, 460, 840, 120)));
    for (int I = 0; I < 6; ++I)
        S.Shape(Box(QRectF(-20 + I * 150, 536, 80, 22), 8));
    // The car: cabin, body, windows, door, lamp, bumpers and wheels.
    S.Shape(Blob({{260, 340}, {300, 230}, {500, 225}, {580, 340}}));
    S.Shape(Box(QRectF(160, 320, 480, 150), 50));
    S.Shape(Polygon({{285, 320}, {315, 248}, {390, 246}, {390, 320}}));
    S.Shape(Polygon({{420, 320}, {420, 246}, {490, 248}, {550, 320}}));
    S.Line({405, 325}, {405, 440});
    S.Blot(Box(QRectF(420, 345, 34, 12), 6));
    S.Shape(Ellipse({612, 360}, 18, 22));
    S.Shape(Box(QRectF(600, 410, 60, 28), 12));
    S.Shape(Box(QRectF(140, 410, 60, 28), 12));
    Wheel(S, {275, 465}, 56);
    Wheel(S, {525, 465}, 56);
}

void DrawTrain(TSketch& S) {
    Sun(S, {90, 90}, 48);
    // Track: sleepers under a rail.
    for (int I = 0; I < 11; ++I)
        S.Shape(Box(QRectF(12 + I * 72, 500, 42, 40)));
    S.Shape(Box(QRectF(-20, 492, 840, 20)));
    // Smoke from the chimney.
    S.Shape(Cloud(QRectF(470, 110, 110, 70)));
    S.Shape(Cloud(QRectF(370, 40, 130, 80)));
    // The engine: chimney, dome, boiler, cab, cowcatcher, wheels.
    S.Shape(Polygon({{590, 300}, {580, 200}, {650, 200}, {640, 300}}));
    S.Shape(Box(QRectF(570, 185, 90, 30), 8));
    S.Shape(Ellipse({540, 300}, 32, 36));
    S.Shape(Box(QRectF(470, 290, 230, 120), 30));
    S.Shape(Polygon({{690, 400}, {760, 470}, {690, 470}}));
    S.Shape(Box(QRectF(370, 220, 130, 190)));
    S.Shape(Box(QRectF(350, 200, 170, 30), 10));
    S.Shape(Box(QRectF(395, 250, 80, 70), 12));
    S.Shape(Box(QRectF(360, 400, 340, 40)));
    Wheel(S, {425, 450}, 45);
    Wheel(S, {560, 462}, 33);
    Wheel(S, {650, 462}, 33);
    // Two carriages with windows, coupled together.
    for (const qreal X : {30, 195}) {
        S.Line({X + 140, 420}, {X + 175, 420});
        S.Shape(Box(QRectF(X - 5, 270, 160, 26), 10));
        S.Shape(Box(QRectF(X, 290, 150, 135), 8));
        S.Shape(Box(QRectF(X + 15, 310, 52, 55), 8));
        S.Shape(Box(QRectF(X + 83, 310, 52, 55), 8));
        Wheel(S, {X + 38, 460}, 30);
        Wheel(S, {X + 112, 460}, 30);
    }
}

void DrawBoat(TSketch& S) {
    Sun(S, {90, 90}, 50);
    S.Shape(Cloud(QRectF(560, 40, 190, 100)));
    Bird(S, {220, 160}, 56);
    Bird(S, {640, 200}, 44);
    // Mast, sails and flag.
    S.Line({400, 380}, {400, 70});
    S.Shape(Polygon({{400, 70}, {470, 90}, {400, 110}}));
    S.Shape(Polygon({{400, 105}, {400, 345}, {215, 345}}));
    S.Shape(Polygon({{400, 135}, {400, 345}, {565, 345}}));
    // Hull with a stripe and portholes.
    QPainterPath Hull(QPointF(165, 365));
    Hull.lineTo(635, 365);
    Hull.lineTo(575, 500);
    Hull.lineTo(235, 500);
    Hull.closeSubpath();
    S.Shape(Hull);
    S.Stroke(Curve({{150, 395}, {650, 395}}), Hull);
    for (const qreal X : {300, 400, 500})
        S.Shape(Circle({X, 432}, 20));
    // The sea over the bottom of the hull, with waves.
    QPainterPath Sea = Scallops({-20, 470}, {820, 470}, 9, -10);
    Sea.lineTo(820, 620);
    Sea.lineTo(-20, 620);
    Sea.closeSubpath();
    S.Shape(Sea);
    S.Stroke(Scallops({60, 535}, {300, 535}, 3, -8));
    S.Stroke(Scallops({480, 555}, {720, 555}, 3, -8));
}

void DrawAeroplane(TSketch& S) {
    Sun(S, {90, 90}, 48);
    S.Shape(Cloud(QRectF(560, 30, 190, 100)));
    S.Shape(Cloud(QRectF(40, 420, 220, 120)));
    S.Shape(Cloud(QRectF(560, 440, 200, 110)));
    // Speed lines behind the plane.
    for (const qreal Y : {250, 290, 330})
        S.Line({40, Y}, {120, Y});
    // Tail fin, the far wing, body, cockpit with the pilot, near wing, propeller.
    S.Shape(Polygon({{150, 280}, {170, 150}, {230, 150}, {260, 280}}));
    S.Shape(Blob({{140, 290},
                  {250, 250},
                  {450, 240},
                  {620, 260},
                  {660, 300},
                  {620, 345},
                  {450, 360},
                  {250, 345}}));
    S.Shape(Ellipse({520, 250}, 75, 45).subtracted(Box(QRectF(440, 250, 160, 60))));
    S.Shape(Circle({522, 222}, 28));
    S.Face({522, 225}, 22);
    for (const qreal X : {270, 330, 390})
        S.Shape(Circle({X, 288}, 19));
    S.Shape(Turned(Ellipse({430, 345}, 150, 32), {430, 345}, -6));
    S.Shape(Ellipse({672, 300}, 16, 26));
    S.Shape(Ellipse({688, 235}, 14, 50));
    S.Shape(Ellipse({688, 365}, 14, 50));
    S.Shape(Circle({688, 300}, 18));
}

void DrawRocket(TSketch& S) {
    // Stars, a ringed planet and the moon.
    for (const QPointF P : {QPointF(80, 320), QPointF(520, 420), QPointF(90, 620),
                            QPointF(510, 640), QPointF(300, 40)})
        S.Shape(Star(P, 32, 15, 5));
    RingedPlanet(S, {125, 135}, 55, -15);
    S.Shape(Circle({490, 150}, 70).subtracted(Circle({525, 125}, 58)));
    // Flames, fins, body, nose, window with an astronaut.
    S.Shape(Turned(Drop({300, 690}, 85), {300, 690}, 180));
    S.Shape(Turned(Drop({300, 665}, 45), {300, 665}, 180));
    S.Shape(Polygon({{230, 470}, {150, 600}, {150, 640}, {235, 590}}));
    S.Shape(Polygon({{370, 470}, {450, 600}, {450, 640}, {365, 590}}));
    QPainterPath Body(QPointF(300, 90));
    Body.cubicTo(380, 170, 380, 250, 375, 320);
    Body.lineTo(365, 600);
    Body.lineTo(235, 600);
    Body.lineTo(225, 320);
    Body.cubicTo(220, 250, 220, 170, 300, 90);
    Body.closeSubpath();
    S.Shape(Body);
    S.Stroke(Curve({{200, 215}, {300, 240}, {400, 215}}), Body);
    S.Stroke(Curve({{200, 520}, {300, 540}, {400, 520}}), Body);
    S.Shape(Box(QRectF(285, 540, 30, 110), 12));
    S.Shape(Circle({300, 360}, 62));
    S.Shape(Circle({300, 360}, 40));
    S.Face({300, 362}, 30);
}

void DrawSpace(TSketch& S) {
    for (const QPointF P : {QPointF(60, 60), QPointF(470, 60), QPointF(560, 300), QPointF(60, 520),
                            QPointF(420, 540), QPointF(760, 560), QPointF(300, 560)})
        S.Shape(Star(P, 30, 14, 5));
    // A comet with its tail.
    for (const qreal Dy : {-14, 0, 14})
        S.Line({600, 60 + Dy}, {720, 120 + Dy * 0.5});
    S.Shape(Star({725, 125}, 36, 20, 6));
    RingedPlanet(S, {270, 290}, 110, -15);
    // A small planet with land on it.
    const QPainterPath Earth = Circle({620, 190}, 72);
    S.Shape(Earth);
    S.Shape(Blob({{580, 140}, {630, 130}, {650, 170}, {610, 210}, {570, 190}}).intersected(Earth));
    S.Shape(Blob({{640, 215}, {700, 200}, {700, 250}, {650, 260}}).intersected(Earth));
    // The moon with craters and a sleepy smile.
    S.Shape(Circle({630, 430}, 90));
    S.Shape(Circle({580, 470}, 20));
    S.Shape(Circle({680, 380}, 22));
    S.Shape(Circle({670, 480}, 16));
    S.Stroke(Arc({600, 410}, 16, 12, 200, 140));
    S.Stroke(Arc({650, 420}, 16, 12, 200, 140));
    S.Stroke(Arc({625, 440}, 30, 22, 30, 120));
    // A little flying saucer.
    S.Shape(Ellipse({150, 420}, 42, 40));
    S.Face({150, 408}, 24);
    S.Shape(Ellipse({150, 450}, 95, 28));
    for (const qreal X : {100, 150, 200})
        S.Dot({X, 452}, 7);
}

void DrawBus(TSketch& S) {
    Sun(S, {90, 80}, 42);
    S.Shape(Cloud(QRectF(360, 30, 180, 90)));
    // A bus stop, the pavement and the road.
    S.Shape(Box(QRectF(695, 160, 24, 260)));
    S.Shape(Circle({707, 150}, 42));
    S.Shape(Box(QRectF(-20, 400, 840, 40)));
    S.Shape(Box(QRectF(-20, 440, 840, 180)));
    for (int I = 0; I < 6; ++I)
        S.Shape(Box(QRectF(-20 + I * 150, 545, 80, 20), 8));
    // The bus: body, a row of windows with passengers, the door, lamps and wheels.
    S.Shape(Box(QRectF(60, 170, 600, 290), 40));
    S.Shape(Box(QRectF(80, 190, 100, 90), 14));
    for (const qreal X : {210, 330, 450}) {
        S.Shape(Box(QRectF(X, 190, 100, 90), 14));
        S.Shape(Circle({X + 50, 250}, 26).intersected(Box(QRectF(X, 190, 100, 90), 14)));
        S.Face({X + 50, 250}, 20);
    }
    S.Shape(Box(QRectF(570, 190, 70, 200), 10));
    S.Line({605, 195}, {605, 385});
    S.Shape(Box(QRectF(60, 320, 500, 40)));
    S.Shape(Ellipse({640, 410}, 14, 20));
    Wheel(S, {170, 460}, 55);
    Wheel(S, {500, 460}, 55);
}

void DrawTractor(TSketch& S) {
    Sun(S, {700, 90}, 45);
    S.Shape(Cloud(QRectF(120, 40, 180, 90)));
    // Fields on the hills and a barn.
    S.Shape(Box(QRectF(30, 230, 150, 130)));
    S.Shape(Polygon({{15, 240}, {105, 170}, {195, 240}}));
    S.Shape(Box(QRectF(80, 280, 50, 80)));
    S.Stroke(Wave({-20, 350}, {820, 350}, 3, 18));
    S.Shape(Ground(440, {800, 600}, 3, 8));
    for (const qreal Y : {500, 555})
        S.Stroke(Wave({-20, Y}, {820, Y}, 4, 6));
    // The tractor: exhaust, bonnet, cab with a window, wheels.
    S.Shape(Box(QRectF(560, 160, 24, 130), 6));
    S.Shape(Box(QRectF(430, 270, 260, 140), 24));
    S.Shape(Box(QRectF(250, 150, 200, 260), 16));
    S.Shape(Box(QRectF(275, 175, 150, 110), 12));
    S.Shape(Circle({350, 228}, 34));
    S.Face({350, 230}, 26);
    S.Shape(Box(QRectF(230, 140, 240, 26), 10));
    S.Shape(Ellipse({690, 320}, 14, 22));
    for (const qreal Y : {310, 350})
        S.Line({600, Y}, {670, Y});
    Wheel(S, {330, 440}, 105);
    Wheel(S, {620, 470}, 62);
}

void DrawFireEngine(TSketch& S) {
    // A house with smoke from its chimney.
    S.Shape(Cloud(QRectF(40, 10, 160, 80)));
    S.Shape(Box(QRectF(105, 120, 40, 60)));
    S.Shape(Box(QRectF(20, 180, 200, 200)));
    S.Shape(Polygon({{0, 190}, {120, 90}, {240, 190}}));
    S.Shape(Box(QRectF(50, 220, 60, 60), 6));
    S.Shape(Box(QRectF(130, 260, 60, 120), 6));
    S.Shape(Box(QRectF(-20, 380, 840, 240)));
    // The fire engine: ladder on top, body, cab, window, lamp, hose and wheels.
    for (int I = 0; I < 5; ++I)
        S.Shape(Box(QRectF(318.0 + I * 54, 175, 16, 70)));
    S.Shape(Box(QRectF(300, 166, 270, 18)));
    S.Shape(Box(QRectF(300, 232, 270, 18)));
    S.Shape(Box(QRectF(280, 250, 350, 200), 14));
    S.Shape(Polygon({{630, 450}, {630, 220}, {700, 220}, {770, 320}, {770, 450}}));
    S.Shape(Polygon({{650, 320}, {650, 245}, {695, 245}, {745, 320}}));
    S.Shape(Box(QRectF(650, 190, 40, 32), 8));
    S.Shape(Box(QRectF(300, 280, 130, 120), 10));
    S.Shape(Circle({365, 340}, 46));
    S.Shape(Circle({365, 340}, 18));
    for (const qreal X : {460, 540})
        S.Shape(Box(QRectF(X, 280, 60, 120), 8));
    S.Shape(Box(QRectF(750, 390, 40, 40), 8));
    Wheel(S, {380, 455}, 55);
    Wheel(S, {680, 455}, 55);
}

void DrawHelicopter(TSketch& S) {
    Sun(S, {90, 90}, 45);
    S.Shape(Cloud(QRectF(610, 470, 170, 100)));
    S.Shape(Cloud(QRectF(40, 420, 200, 110)));
    S.Shape(Cloud(QRectF(560, 40, 170, 90)));
    // Rotor mast and blades, tail boom with its small rotor, body, window and skids.
    S.Shape(Box(QRectF(385, 120, 30, 60)));
    S.Shape(Ellipse({400, 120}, 260, 16));
    S.Shape(Circle({400, 120}, 20));
    S.Shape(Polygon({{180, 260}, {470, 240}, {470, 300}, {180, 290}}));
    S.Shape(Circle({175, 275}, 42));
    S.Shape(Circle({175, 275}, 18));
    for (const qreal X : {400, 510})
        S.Shape(Box(QRectF(X - 9, 380, 18, 85)));
    S.Shape(Box(QRectF(320, 458, 300, 20), 10));
    S.Shape(Blob({{380, 200},
                  {520, 170},
                  {640, 220},
                  {660, 320},
                  {600, 400},
                  {430, 410},
                  {350, 340},
                  {340, 250}}));
    S.Shape(Blob({{540, 200}, {630, 240}, {645, 300}, {560, 305}}));
    S.Shape(Circle({580, 255}, 30));
    S.Face({580, 258}, 22);
    S.Line({460, 210}, {470, 400});
    S.Shape(Box(QRectF(380, 260, 60, 60), 10));
}

void DrawAstronaut(TSketch& S) {
    for (const QPointF P : {QPointF(60, 80), QPointF(200, 60), QPointF(90, 360), QPointF(520, 300)})
        S.Shape(Star(P, 30, 14, 5));
    // The earth far away.
    const QPainterPath Earth = Circle({490, 120}, 70);
    S.Shape(Earth);
    S.Shape(Blob({{450, 90}, {500, 70}, {520, 120}, {480, 150}, {440, 130}}).intersected(Earth));
    // The moon's ground with craters, and a flag.
    S.Shape(Ground(640, {600, 800}, 3, 12));
    S.Shape(Ellipse({100, 720}, 60, 20));
    S.Shape(Ellipse({470, 750}, 70, 22));
    S.Line({525, 650}, {525, 380});
    S.Shape(Box(QRectF(525, 380, 65, 70)));
    S.Line({525, 415}, {590, 415});
    // Legs with boots, body, arms and gloves.
    S.Shape(Box(QRectF(220, 500, 70, 140), 22));
    S.Shape(Box(QRectF(310, 500, 70, 140), 22));
    S.Shape(Box(QRectF(205, 610, 95, 50), 20));
    S.Shape(Box(QRectF(300, 610, 95, 50), 20));
    S.Shape(Box(QRectF(210, 310, 180, 230), 50));
    S.Shape(Box(QRectF(255, 400, 90, 70), 12));
    S.Dot({280, 435}, 10);
    S.Dot({320, 435}, 10);
    S.Shape(Thick(Curve({{255, 380}, {170, 430}, {150, 480}}), 48));
    S.Shape(Thick(Curve({{345, 380}, {430, 410}, {465, 445}}), 48));
    S.Shape(Circle({150, 500}, 30));
    S.Shape(Circle({468, 458}, 30));
    // The helmet and the face behind its visor.
    S.Shape(Circle({300, 232}, 100));
    S.Shape(Box(QRectF(222, 172, 156, 120), 50));
    S.Shape(Circle({300, 232}, 50));
    S.Face({300, 234}, 40);
}

void DrawUfo(TSketch& S) {
    for (const QPointF P : {QPointF(70, 70), QPointF(380, 40), QPointF(730, 120), QPointF(60, 330),
                            QPointF(740, 330)})
        S.Shape(Star(P, 30, 14, 5));
    RingedPlanet(S, {600, 110}, 55, 15);
    // A rocky planet below with craters.
    S.Shape(Ground(500, {800, 600}, 3, 14));
    S.Shape(Ellipse({150, 555}, 70, 22));
    S.Shape(Ellipse({620, 560}, 80, 24));
    // A beam of light down from the saucer.
    S.Shape(Polygon({{330, 380}, {470, 380}, {540, 520}, {260, 520}}));
    // The alien in its glass dome: antennae, head, face.
    S.Shape(Ellipse({400, 260}, 120, 110));
    for (const qreal Side : {-1, 1}) {
        S.Line({400 + Side * 25, 210}, {400 + Side * 60, 160});
        S.Dot({400 + Side * 60, 160}, 12);
    }
    S.Shape(Ellipse({400, 270}, 60, 55));
    S.Dot({400, 282}, 9);
    for (const qreal X : {370, 430})
        S.Dot({X, 260}, 9);
    S.Stroke(Arc({400, 300}, 26, 14, 20, 140));
    // The saucer with its lights.
    S.Shape(Ellipse({400, 350}, 230, 60));
    S.Shape(Box(QRectF(190, 330, 420, 40), 20));
    for (const qreal X : {250, 330, 410, 490, 560})
        S.Shape(Circle({X, 350}, 18));
}
