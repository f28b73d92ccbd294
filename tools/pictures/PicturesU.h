// The catalogue of colouring pictures: file name, texts, size and the drawing of each.
#pragma once

#include "SketchU.h"

#include "lineart/BookSizeU.h"

#include <vector>

// Ties each picture's catalogue texts to the function that draws it, so that one list drives
// drawing, checking, packing and the catalogue. A caller takes a record from Pictures(), makes an
// image of Size() pixels, wraps it in a TSketch with DesignSize() units and hands that to Draw.
// The orientation picks both sizes, so the two have to keep the same proportions.
enum TOrientation { Landscape, Portrait };

// Every picture is made at the book's size for its orientation.
struct TPictureDef {
    const char* FileName; // in the catalogue folder, "<theme>_<subject>.twk"
    const char* Title;
    const char* Description;
    TOrientation Orientation;
    // Gets a sheet already white and scaled, so it works in design units whatever the output size.
    // It has to draw from back to front, as later shapes cover earlier ones.
    void (*Draw)(TSketch& Sketch);

    TBookSize Size() const { return Orientation == Portrait ? BookPortrait : BookLandscape; }
    // The sketch takes its scale from the widths alone: 800 units on an image 1600 pixels wide
    // gives 2 for both axes. A pixel size of another shape would cut off the bottom or leave it
    // empty.
    QSizeF DesignSize() const {
        return Orientation == Portrait ? QSizeF(600, 800) : QSizeF(800, 600);
    }
};

// In catalogue order, grouped by theme.
const std::vector<TPictureDef>& Pictures();

// The drawings, one per picture, on the design sheet of their orientation.
void DrawBlankWhite(TSketch& S);
void DrawBlankSkyAndGrass(TSketch& S);
void DrawBlankNight(TSketch& S);

void DrawCat(TSketch& S);
void DrawDog(TSketch& S);
void DrawRabbit(TSketch& S);
void DrawElephant(TSketch& S);
void DrawLion(TSketch& S);
void DrawOwl(TSketch& S);
void DrawTurtle(TSketch& S);
void DrawButterfly(TSketch& S);
void DrawFish(TSketch& S);
void DrawDinosaur(TSketch& S);
void DrawGiraffe(TSketch& S);
void DrawPenguin(TSketch& S);
void DrawPig(TSketch& S);
void DrawFrog(TSketch& S);
void DrawBear(TSketch& S);

void DrawTRex(TSketch& S);
void DrawTriceratops(TSketch& S);
void DrawStegosaurus(TSketch& S);

void DrawOctopus(TSketch& S);
void DrawWhale(TSketch& S);
void DrawSeahorse(TSketch& S);

void DrawTree(TSketch& S);
void DrawGarden(TSketch& S);
void DrawSea(TSketch& S);
void DrawSunnyDay(TSketch& S);
void DrawSnowman(TSketch& S);

void DrawEasterEggs(TSketch& S);
void DrawBeach(TSketch& S);
void DrawAutumn(TSketch& S);
void DrawPumpkin(TSketch& S);
void DrawChristmasTree(TSketch& S);

void DrawHouse(TSketch& S);
void DrawCastle(TSketch& S);

void DrawDragon(TSketch& S);
void DrawUnicorn(TSketch& S);
void DrawGingerbreadHouse(TSketch& S);

void DrawFirefighter(TSketch& S);
void DrawDoctor(TSketch& S);
void DrawChef(TSketch& S);
void DrawBuilder(TSketch& S);

void DrawCar(TSketch& S);
void DrawTrain(TSketch& S);
void DrawBoat(TSketch& S);
void DrawAeroplane(TSketch& S);
void DrawRocket(TSketch& S);
void DrawBus(TSketch& S);
void DrawTractor(TSketch& S);
void DrawFireEngine(TSketch& S);
void DrawHelicopter(TSketch& S);

void DrawSpace(TSketch& S);
void DrawAstronaut(TSketch& S);
void DrawUfo(TSketch& S);

void DrawIceCream(TSketch& S);
void DrawCake(TSketch& S);
void DrawFruitBowl(TSketch& S);
void DrawPizza(TSketch& S);
void DrawCupcake(TSketch& S);
void DrawBurger(TSketch& S);

void DrawAbcBlocks(TSketch& S);
void DrawCounting(TSketch& S);
void DrawAForApple(TSketch& S);
