// Pieces of scenery that several pictures share: sun, flowers, drops, grass and birds.
#pragma once

#include "SketchU.h"

// A smiling sun with rays of long and short lines.
void Sun(TSketch& S, QPointF Centre, qreal Radius);
// A round tree crown: one big circle with smaller ones round its edge, merged.
QPainterPath Crown(QPointF Centre, qreal Radius);
// Petals round a round middle.
void Flower(TSketch& S, QPointF Centre, qreal Size, int Petals = 6);
// A flower on a stem with one leaf, growing from the ground at Foot. The stem reaches below
// Foot: draw the ground over it. Leave Height at least 1.6 Size so the leaf clears the petals.
void StemFlower(TSketch& S, QPointF Foot, qreal Height, qreal Size, int Petals = 6);
// The land below a gently waving line at height Y across the whole sheet; drawn over the
// stems and trunks that grow from it, so they meet it cleanly.
QPainterPath Ground(qreal Y, QSizeF Sheet, int Humps = 4, qreal Height = 8);
// A few blades of grass rising from the ground at Foot.
void Tuft(TSketch& S, QPointF Foot, qreal Height);
// A bird far away: two arcs like a flat "m".
void Bird(TSketch& S, QPointF Centre, qreal Width);

// A drop of water, point upwards.
QPainterPath Drop(QPointF Centre, qreal Size);
