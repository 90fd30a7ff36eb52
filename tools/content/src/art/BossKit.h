#pragma once

// How a boss machine is drawn, by the fighters' rules: lit from the top left, shaded hulls with a
// bevel and a bright leading rim, engraved panel lines with rivets, parts that cast soft shadows on
// what lies under them, turrets sunk in rings, and damage that breaks a part open where it was hit.

#include <functional>
#include <vector>

#include "art/Style.h"
#include "core/Image.h"

namespace vx::content::boss_kit {

// While one lives, everything drawn comes out as the mirror image of the design across a picture
// `width` wide (a right wing drawn from the left one's corners), lit still from the top left.
class Mirror {
  public:
    Mirror(cairo_t* cr, double width, bool on = true);
    ~Mirror();
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

  private:
    cairo_t* cr_;
    bool on_;
};
// 1, or -1 inside a Mirror: multiplies the x of every offset towards or away from the light.
double lightX();

// Adds a closed outline to the current path.
using Shape = std::function<void(cairo_t*)>;
Shape outline(std::vector<Point> corners);

// How the plating inside a hull is cut into panels.
struct Plating {
    double panelW = 44, panelH = 34;  // typical panel size
    double rivetStep = 7;             // 0: seams without rivets
    double grime = 1;                 // weathering, 0 .. 1
};

// A hull in `shape`: gradient from the lit corner, panels of slightly different tone, engraved
// seams with rivets, grime, a bevel (light band on the top-left edges, dark on the bottom-right)
// and a dark rim. (w, h) bound the shape.
void hull(cairo_t* cr, const Shape& shape, double w, double h, Color base, unsigned seed,
          const Plating& plating = {});
// A soft shadow of `shape` cast (dx, dy) away, blurred over `spread`: the occlusion where a raised
// part sits on the hull, or a part's shadow on the ground.
void castShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double spread, double alpha);
// A raised superstructure: its shadow on what lies under it, then its own hull.
void raised(cairo_t* cr, const Shape& shape, double w, double h, Color base, unsigned seed, double height = 6,
            const Plating& plating = {});

// A gun turret seen from above, barrels pointing down: a recessed ring in the deck, the housing's
// shadow, shaded barrels with muzzle brakes, a bevelled housing with a hatch and a sight.
void turret(cairo_t* cr, double cx, double cy, double r, double barrelLength, int barrels, Color base,
            Color trim);
// Gun barrels pointing down from (x, y), `spacing` apart.
void barrels(cairo_t* cr, double x, double y, int count, double length, double spacing, double thickness,
             Color base);
// A jet nozzle with its petals and the glow of its flame, exhaust upward (the machines fly down).
void nozzle(cairo_t* cr, double x, double y, double r, Color glowColor);
// A recessed grille of `slats` slats; `heat` > 0 lights its inside.
void vent(cairo_t* cr, double x, double y, double w, double h, int slats, Color heat, double glow);
// A navigation or warning light in a small housing.
void lamp(cairo_t* cr, double x, double y, double r, Color color);
// An armoured glass canopy or sensor eye.
void canopy(cairo_t* cr, double x, double y, double rx, double ry, Color glass);
// Diagonal warning stripes inside the current clip across the box.
void hazardStripes(cairo_t* cr, double x, double y, double w, double h, Color a, Color b, double width);
// A painted hull code, worn a little.
void hullCode(cairo_t* cr, const char* text, double cx, double cy, double size, Color paint);

// Finishes a part: its soft shadow on the ground below and to the right, kept inside the picture
// and faded out before its border so no straight edge shows.
void groundShadow(Image& part, double dx = 7, double dy = 10, double alpha = 0.4);

// Where a part broke, in its own picture points: the blast's centre and size.
struct Breach {
    double x, y, r;
};
// The damaged twin of `whole`: around each breach the plating is scorched and blown open (a torn
// hole showing the ribs inside, glowing edges, bent-back petals, cracks running out, bites out of
// the outline nearby), flames lick from the hole and smoke drifts back over the hull.
Image broken(const Image& whole, const std::vector<Breach>& breaches, unsigned seed);

}  // namespace vx::content::boss_kit
