#pragma once

// Pictures drawn by one part of the generator and shown again, smaller, by another (the menus' icons).

#include "art/Style.h"
#include "core/Image.h"

namespace vx::content {

Image paintPlayerFrame(int plane, int frame);
PlaneDesign playerPlaneDesign(int plane);  // plane 1 .. 6, for drawing one at another size
Image paintEnemyFrame(int picture, int frame);
Image paintHelicopterBody(int picture);
Image paintArmyBody(int kind, bool variant);
Image paintArmyTurret(int kind);
Image paintItemFrame(int item, int frame);  // item 0 .. 9 in the order of the item kinds, HP first
// The battle map of a level picture (1 to 4), drawn once and shared.
const Image& mapPicture(int map);

// A round deciduous tree with its shadow, as the maps scatter them.
void drawTree(cairo_t* cr, double x, double y, double r, Color leaf);
// The airfield the level ends on, to lie over any map.
Image paintAirport();

// Places `picture` scaled to fit a w x h box centred at (cx, cy).
void drawFitted(cairo_t* cr, const Image& picture, double cx, double cy, double w, double h);

}  // namespace vx::content
