#pragma once
// Small pieces drawn by more than one family at different sizes: the gold
// coin (interface and world), experience gems, the star and ground shadows.

#include "Canvas.h"

namespace artcook {

// A chunky gold coin with a visible edge, centred on (cx, cy); `r` is the face radius.
void drawCoin(Canvas& c, double cx, double cy, double r);

// A faceted crystal `h` px tall in `base` colour, centred on (cx, cy), with a halo.
void drawGem(Canvas& c, double cx, double cy, double h, Color base);

// A rounded five-pointed star; `filled` false draws the empty slot.
void drawStar(Canvas& c, double cx, double cy, double r, bool filled);

// A soft oval ground shadow filling the ellipse, darkest in the middle.
void drawSoftShadow(Canvas& c, double cx, double cy, double rx, double ry, double alpha);

// The ember flame used as the game's emblem (coins, badges).
Shape flameShape(double cx, double cy, double h);

} // namespace artcook
