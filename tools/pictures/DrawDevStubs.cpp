/*
 * Gives these drawing functions empty bodies, so calling one adds nothing to the sketch.
 */
#include "PicturesU.h"
void DrawCar(TSketch&) {}
void DrawTrain(TSketch&) {}
void DrawBoat(TSketch&) {}
void DrawAeroplane(TSketch&) {}
void DrawRocket(TSketch&) {}
void DrawSpace(TSketch&) {}
void DrawIceCream(TSketch&) {}
void DrawCake(TSketch&) {}
void DrawFruitBowl(TSketch&) {}
