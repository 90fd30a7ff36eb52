#pragma once

// The shared look: palettes and the drawing of machines seen from above, lit from the top left.

#include "core/Draw.h"
#include "core/Image.h"

namespace vx::content {

namespace palette {
inline constexpr Color kPlayerSteel = hex(0xC9D6E3);
inline constexpr Color kCanopy = hex(0x1C3E66);
inline constexpr Color kEnemyRed = hex(0xD8342C);
inline constexpr Color kShadow = hex(0x000000, 0.38);
inline constexpr Color kUiDeep = hex(0x0E2238);
inline constexpr Color kUiPlate = hex(0x24476B);
inline constexpr Color kUiEdge = hex(0x7FB4E0);
inline constexpr Color kUiAccent = hex(0xFFB43C);
}  // namespace palette

// A plane seen from above, nose up, centred on (0, 0) of the current transform, about `length` long.
struct PlaneDesign {
    double length = 80;     // nose to tail
    double bodyWidth = 12;  // fuselage width
    double wingSpan = 76;   // tip to tip
    double wingRoot = 30;   // chord at the fuselage
    double wingTip = 10;    // chord at the tip
    double wingSweep = 14;  // how far back the tip's leading edge sits behind the root's
    double wingY = -2;      // leading edge of the root, from the centre (negative is forward)
    double tailSpan = 30;
    double tailChord = 12;
    double tailY = 26;
    double canardSpan = 0;   // small fore-planes, 0 for none
    int engines = 0;         // engine nacelles on each wing (propeller planes and bombers)
    bool twinFins = false;   // two fins seen from above as slim strips
    bool deltaWing = false;  // wing trailing edge straight across
    bool forwardSwept = false;
    Color body = palette::kPlayerSteel;
    Color wing = palette::kPlayerSteel;
    Color accent = hex(0x2F7DE1);
    Color marking = hex(0xFFFFFF);
    bool enemy = false;  // red roundels instead of the player's stars
};

// roll: -1 banked fully left .. 1 fully right (about 40 degrees).
void drawPlane(cairo_t* cr, const PlaneDesign& d, double roll);

// Soft copy: drawn small and scaled back up, for shadows and glows.
Image blurred(const Image& source, int factor);
// A dark, soft silhouette of `source` for a ground shadow.
Image silhouetteShadow(const Image& source, double alpha, int blur);

// Brushed metal plate: gradient, bevel, panel lines and rivets inside the current clip.
void metalPlate(cairo_t* cr, double x, double y, double w, double h, double r, Color base);
// A round gun turret seen from above (barrel pointing down), ring radius r, barrel length len.
void turretTop(cairo_t* cr, double cx, double cy, double r, double len, int barrels, Color base);

// A blast-scarred, broken version of the picture just drawn: scorch marks, holes and torn edges,
// for damaged boss parts and wrecks. `seed` varies the damage.
void damage(cairo_t* cr, double w, double h, unsigned seed, double amount);

}  // namespace vx::content
