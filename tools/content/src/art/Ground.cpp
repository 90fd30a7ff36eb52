// Ground units: eight kinds of hull, turret and wreck, and the opening covers of the two bunkers.
// Every unit faces down the screen (its front at the bottom of the picture) and its turret is drawn
// pointing down with the pivot where the unit's anchor puts it.

#include <cmath>

#include "art/Registry.h"
#include "art/Shared.h"
#include "art/Style.h"
#include "core/Noise.h"

namespace vx::content {

namespace {

constexpr int kBodyW = 98, kBodyH = 176;

struct TurretShape {
    int width, height;
    double anchorY;  // the unit's anchor, from the bottom of the picture
};

// Anchors follow the per-kind table the unit class uses; the muzzle sits about 48 below the pivot.
const TurretShape kTurrets[8] = {
    {46, 72, 0.75}, {48, 70, 0.714}, {44, 72, 0.78}, {48, 72, 0.68},
    {54, 80, 0.7},  {46, 70, 0.7},   {52, 96, 0.5},  {46, 96, 0.5},
};
// Where each kind's turret sits on the hull, as fractions from the bottom left.
const double kTurretSpot[8][2] = {{0.5, 0.4},  {0.5, 0.5}, {0.75, 0.7}, {0.75, 0.5},
                                  {0.55, 0.5}, {0.5, 0.5}, {0.5, 0.5},  {0.5, 0.5}};

Color hullColor(int kind, bool variant) {
    static const uint32_t kBase[8] = {0x66713F, 0x7A6A45, 0x8A8A80, 0x7E7F76,
                                      0x4F5A3A, 0x5E6650, 0x6B6F46, 0x5C5F55};
    static const uint32_t kVariant[8] = {0xA58B5A, 0x9A7F4E, 0x8A8A80, 0x7E7F76,
                                         0x8C7A52, 0x7D7050, 0x8E8358, 0x7A6E55};
    return hex(variant ? kVariant[kind - 1] : kBase[kind - 1]);
}

void camouflage(cairo_t* cr, double w, double h, Color base, unsigned seed) {
    Scatter s(seed);
    for (int i = 0; i < 9; ++i) {
        const double x = s.range(0, w), y = s.range(0, h), r = s.range(8, 18);
        ellipse(cr, x, y, r, r * s.range(0.5, 1.0));
        setColor(cr, withAlpha(i % 2 ? darker(base, 0.3) : lighter(base, 0.2), 0.55));
        cairo_fill(cr);
    }
}

void tracks(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 5);
    linear(cr, x, 0, x + w, 0, {{0, hex(0x2A2A28)}, {0.5, hex(0x4A4A46)}, {1, hex(0x222220)}});
    cairo_fill(cr);
    setColor(cr, hex(0x161614, 0.9));
    cairo_set_line_width(cr, 1.6);
    for (double ty = y + 4; ty < y + h - 2; ty += 6) {
        cairo_move_to(cr, x + 1.5, ty);
        cairo_line_to(cr, x + w - 1.5, ty);
    }
    cairo_stroke(cr);
}

// A tracked hull (kinds 1, 2, 5, 6) or a wheeled truck (kinds 7, 8).
void hull(cairo_t* cr, int kind, bool variant) {
    const Color base = hullColor(kind, variant);
    const bool wheeled = kind >= 7;
    const double x0 = 8, x1 = kBodyW - 8, top = 10, bottom = kBodyH - 8;
    const double cx = kBodyW / 2.0;
    // Ground shadow under the whole vehicle.
    roundedRect(cr, x0, top + 4, x1 - x0 + 4, bottom - top + 2, 10);
    setColor(cr, hex(0x000000, 0.28));
    cairo_fill(cr);
    if (wheeled) {
        for (int side : {0, 1}) {
            for (int w = 0; w < 4; ++w) {
                const double wx = side ? x1 - 8 : x0 - 2, wy = 22 + w * 38;
                roundedRect(cr, wx, wy, 10, 26, 4);
                linear(cr, wx, 0, wx + 10, 0, {{0, hex(0x2A2A28)}, {0.5, hex(0x4A4A46)}, {1, hex(0x1A1A18)}});
                cairo_fill(cr);
            }
        }
        // Bed behind (top), cab at the front (bottom) with its windscreen.
        auto bed = [&](cairo_t* c) { roundedRect(c, x0 + 3, top, x1 - x0 - 6, bottom - top - 50, 5); };
        bed(cr);
        shadedFill(cr, x0, top, x1, bottom - 50, base, 1.5);
        for (double y = top + 10; y < bottom - 60; y += 12) {
            setColor(cr, withAlpha(darker(base, 0.4), 0.7));
            cairo_rectangle(cr, x0 + 8, y, x1 - x0 - 16, 1.5);
            cairo_fill(cr);
        }
        polygon(cr,
                {{x0 + 6, bottom - 46}, {x1 - 6, bottom - 46}, {x1 - 10, bottom - 2}, {x0 + 10, bottom - 2}});
        shadedFill(cr, x0, bottom - 46, x1, bottom, darker(base, 0.05), 1.5);
        polygon(
            cr,
            {{x0 + 14, bottom - 22}, {x1 - 14, bottom - 22}, {x1 - 18, bottom - 10}, {x0 + 18, bottom - 10}});
        linear(cr, 0, bottom - 22, 0, bottom - 10,
               {{0, lighter(palette::kCanopy, 0.5)}, {1, palette::kCanopy}});
        cairo_fill(cr);
    } else {
        tracks(cr, x0 - 4, top - 4, 20, bottom - top + 8);
        tracks(cr, x1 - 16, top - 4, 20, bottom - top + 8);
        // Armoured hull with sloped corners, and side skirts over the tracks.
        auto body = [&](cairo_t* c) {
            polygon(c, {{x0 + 14, top},
                        {x1 - 14, top},
                        {x1 - 8, top + 10},
                        {x1 - 8, bottom - 22},
                        {x1 - 16, bottom},
                        {x0 + 16, bottom},
                        {x0 + 8, bottom - 22},
                        {x0 + 8, top + 10}});
        };
        body(cr);
        linear(cr, x0, top, x1, bottom, {{0, lighter(base, 0.3)}, {0.5, base}, {1, darker(base, 0.35)}});
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            const double sx = side < 0 ? x0 - 5 : x1 - 7;
            roundedRect(cr, sx, top + 16, 12, bottom - top - 40, 3);
            shadedFill(cr, sx, 0, sx + 12, 0, darker(base, 0.1), 1.0);
        }
        if (variant) {
            cairo_save(cr);
            body(cr);
            cairo_clip(cr);
            camouflage(cr, kBodyW, kBodyH, base, static_cast<unsigned>(kind * 17));
            cairo_restore(cr);
        }
        body(cr);
        setColor(cr, darker(base, 0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // Sloped front plate (bottom) with lights; engine deck grilles and exhausts at the rear (top).
        polygon(
            cr,
            {{x0 + 10, bottom - 24}, {x1 - 10, bottom - 24}, {x1 - 16, bottom - 2}, {x0 + 16, bottom - 2}});
        linear(cr, 0, bottom - 24, 0, bottom,
               {{0, withAlpha(lighter(base, 0.15), 0.9)}, {1, withAlpha(darker(base, 0.3), 0.9)}});
        cairo_fill(cr);
        for (int g = 0; g < 5; ++g) {
            roundedRect(cr, cx - 20, top + 8 + g * 6, 40, 3.2, 1.5);
            setColor(cr, darker(base, 0.5));
            cairo_fill(cr);
        }
        for (int side : {-1, 1}) {
            cairo_arc(cr, cx + side * 26, top + 6, 3.5, 0, 2 * M_PI);
            setColor(cr, hex(0x1A1A1A));
            cairo_fill(cr);
            setColor(cr, hex(0xFFF1B0, 0.95));
            cairo_arc(cr, cx + side * 24, bottom - 8, 2.6, 0, 2 * M_PI);
            cairo_fill(cr);
            // Tool boxes along the sides.
            roundedRect(cr, cx + side * 27 - 5, top + 48, 10, 30, 2);
            shadedFill(cr, 0, top + 48, 0, top + 78, darker(base, 0.2), 0.8);
        }
        // Spare track links and a tow cable across the rear.
        setColor(cr, withAlpha(hex(0x2A2A26), 0.85));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, cx - 22, top + 42);
        cairo_curve_to(cr, cx - 8, top + 46, cx + 8, top + 38, cx + 22, top + 42);
        cairo_stroke(cr);
    }
    // Unit number stencil.
    setColor(cr, withAlpha(hex(0xF2EEDC), 0.7));
    textPathCentred(cr, std::to_string(kind * 11 + (variant ? 3 : 0)), Font::SansCondensed, 10, cx + 30,
                    kBodyH * 0.72);
    cairo_fill(cr);
}

// The bunkers (kinds 3 and 4): a concrete emplacement with sandbags; the gun pit is where the turret sits.
void bunker(cairo_t* cr, int kind) {
    const Color concrete = hullColor(kind, false);
    roundedRect(cr, 4, 6, kBodyW - 8, kBodyH - 12, 14);
    linear(cr, 0, 0, kBodyW, kBodyH, {{0, lighter(concrete, 0.25)}, {1, darker(concrete, 0.3)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(concrete, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Sandbag rows along the front.
    Scatter s(static_cast<unsigned>(kind));
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
            const double bx = 10 + i * 14 + (row ? 7 : 0), by = kBodyH - 26 + row * 9;
            roundedRect(cr, bx, by, 13, 8, 4);
            shadedFill(cr, bx, by, bx, by + 8, mix(hex(0xB8A270), hex(0x9C8658), s.next()), 0.8);
        }
    }
    // Gun pit under the turret spot, and a hangar door on the other side.
    const double px = kBodyW * kTurretSpot[kind - 1][0], py = kBodyH * (1 - kTurretSpot[kind - 1][1]);
    cairo_arc(cr, px, py, 27, 0, 2 * M_PI);
    radial(cr, px, py, 8, 27, {{0, hex(0x1A1A18)}, {0.8, hex(0x33332F)}, {1, darker(concrete, 0.4)}});
    cairo_fill(cr);
    metalPlate(cr, 10, kind == 3 ? 96 : 20, 34, 46, 3, hex(0x5D6156));
    for (int k = 0; k < 5; ++k) {
        setColor(cr, hex(0x2E302B, 0.8));
        cairo_rectangle(cr, 12, (kind == 3 ? 100 : 24) + k * 8, 30, 2);
        cairo_fill(cr);
    }
    // Warning stripes.
    cairo_save(cr);
    cairo_rectangle(cr, 8, 10, kBodyW - 16, 8);
    cairo_clip(cr);
    for (int k = -2; k < 14; ++k) {
        polygon(cr, {{8.0 + k * 8, 10}, {14.0 + k * 8, 10}, {10.0 + k * 8, 18}, {4.0 + k * 8, 18}});
        setColor(cr, k % 2 ? hex(0x1A1A1A) : hex(0xE8B820));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

Image paintBody(int kind, bool variant) {
    Image image(kBodyW, kBodyH);
    Pen cr(image);
    if (kind == 3 || kind == 4)
        bunker(cr, kind);
    else
        hull(cr, kind, variant);
    return image;
}

Image paintTurret(int kind) {
    const TurretShape& t = kTurrets[kind - 1];
    Image image(t.width, t.height);
    Pen cr(image);
    const double cx = t.width / 2.0, pivot = t.height * (1 - t.anchorY);
    const Color base = darker(hullColor(kind, kind == 2), 0.05);
    const double below = t.height - pivot - 2;
    switch (kind) {
        case 2: {  // rocket pod: six tubes pointing down
            metalPlate(cr, cx - 19, pivot - 16, 38, 34, 5, base);
            for (int i = 0; i < 6; ++i) {
                const double tx = cx - 12 + (i % 3) * 12, ty = pivot + 2 + (i / 3) * 10;
                cairo_arc(cr, tx, ty, 4.2, 0, 2 * M_PI);
                setColor(cr, hex(0x151515));
                cairo_fill(cr);
                cairo_arc(cr, tx, ty, 2, 0, 2 * M_PI);
                setColor(cr, hex(0xD8342C));
                cairo_fill(cr);
            }
            roundedRect(cr, cx - 3, pivot + 18, 6, below - 18, 2);
            shadedFill(cr, cx - 3, 0, cx + 3, 0, darker(base, 0.3), 0.8);
            break;
        }
        case 7: {  // fixed missile rack: four missiles pointing down
            metalPlate(cr, cx - 22, pivot - 30, 44, 40, 4, base);
            for (int i = 0; i < 4; ++i) {
                const double mx = cx - 15 + i * 10;
                roundedRect(cr, mx - 3.5, pivot - 26, 7, 70, 3.5);
                shadedFill(cr, mx - 3.5, 0, mx + 3.5, 0, hex(0xE6E2D6), 0.8);
                polygon(cr, {{mx - 3.5, pivot + 44}, {mx + 3.5, pivot + 44}, {mx, pivot + 50}});
                setColor(cr, palette::kEnemyRed);
                cairo_fill(cr);
            }
            break;
        }
        case 3:
        case 4:
        case 8:
            // Bunker guns and the fixed anti-aircraft mount: a round ring with twin or single barrels.
            turretTop(cr, cx, pivot, 18, below, kind == 4 ? 1 : 2, base);
            break;
        default: {
            // A tank turret: a faceted cast housing, a long barrel with a muzzle brake, a hatch.
            const double r = kind == 5 ? 22 : 18;
            roundedRect(cr, cx - r * 0.2, pivot, r * 0.4, below - 2, r * 0.12);
            shadedFill(cr, cx - r * 0.2, 0, cx + r * 0.2, 0, darker(base, 0.2), 1.0);
            roundedRect(cr, cx - r * 0.3, pivot + below - 9, r * 0.6, 8, 2);
            shadedFill(cr, cx - r * 0.3, 0, cx + r * 0.3, 0, darker(base, 0.4), 1.0);
            polygon(cr, {{cx - r * 0.55, pivot - r},
                         {cx + r * 0.55, pivot - r},
                         {cx + r, pivot - r * 0.35},
                         {cx + r * 0.9, pivot + r * 0.6},
                         {cx + r * 0.4, pivot + r * 0.95},
                         {cx - r * 0.4, pivot + r * 0.95},
                         {cx - r * 0.9, pivot + r * 0.6},
                         {cx - r, pivot - r * 0.35}});
            linear(cr, cx - r, pivot - r, cx + r, pivot + r,
                   {{0, lighter(base, 0.4)}, {0.5, base}, {1, darker(base, 0.4)}});
            cairo_fill_preserve(cr);
            setColor(cr, darker(base, 0.6));
            cairo_set_line_width(cr, 1.4);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            cairo_arc(cr, cx + r * 0.35, pivot - r * 0.35, r * 0.26, 0, 2 * M_PI);
            shadedFill(cr, cx, pivot - r * 0.6, cx + r * 0.6, pivot, lighter(base, 0.15), 1.0);
            cairo_arc(cr, cx - r * 0.4, pivot - r * 0.1, r * 0.12, 0, 2 * M_PI);
            setColor(cr, hex(0x1A1A1A, 0.8));
            cairo_fill(cr);
            break;
        }
    }
    return image;
}

Image paintWreck(int kind, bool variant) {
    Image image(kBodyW, kBodyH);
    Pen cr(image);
    if (kind == 3 || kind == 4)
        bunker(cr, kind);
    else
        hull(cr, kind, variant);
    // Burnt through: darken everything, then break it up.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColor(cr, hex(0x1C1410, 0.6));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    damage(cr, kBodyW, kBodyH, static_cast<unsigned>(kind * 31 + variant), 1.0);
    // The turret ring is an empty, glowing hole.
    const double px = kBodyW * kTurretSpot[kind - 1][0], py = kBodyH * (1 - kTurretSpot[kind - 1][1]);
    cairo_arc(cr, px, py, 14, 0, 2 * M_PI);
    radial(cr, px, py, 2, 14, {{0, hex(0xFFB040)}, {0.4, hex(0x7A2A08)}, {1, hex(0x140A06)}});
    cairo_fill(cr);
    return image;
}

// Cover frames 10 (closed) to 16 (open): two armoured doors slide apart over the gun pit.
Image paintCover(int kind, int index) {
    Image image(kBodyW, kBodyH);
    Pen cr(image);
    const double open = (index - 10) / 6.0;
    const double px = kBodyW * kTurretSpot[kind - 1][0], py = kBodyH * (1 - kTurretSpot[kind - 1][1]);
    const double half = 30, slide = open * 34;
    for (int side : {-1, 1}) {
        const double x = side < 0 ? px - half - slide : px + slide;
        cairo_save(cr);
        metalPlate(cr, x, py - half, half, half * 2, 3, hex(0x6F7368));
        // Hazard chevrons on the closing edge.
        setColor(cr, hex(0xE8B820, 0.9));
        cairo_rectangle(cr, side < 0 ? x + half - 5 : x, py - half + 2, 5, half * 2 - 4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return image;
}

}  // namespace

Image paintArmyBody(int kind, bool variant) {
    return paintBody(kind, variant);
}
Image paintArmyTurret(int kind) {
    return paintTurret(kind);
}

void addGround(Registry& r) {
    static const char* const kPatterns[8] = {
        "NPC_Tank01_%02d.png", "NPC_Tank02_%02d.png", "NPC_Tank03_%02d.png", "NPC_Tank04_%02d.png",
        "NPC_Tank05_%02d.png", "NPC_Tank06_%02d.png", "NPC_Tank07_%02d.png", "NPC_Tank08_%02d.png"};
    for (int kind = 1; kind <= 8; ++kind) {
        r.add(kPatterns[kind - 1], [kind](int index, int) {
            switch (index) {
                case 1:
                    return paintBody(kind, false);
                case 2:
                    return paintBody(kind, true);
                case 3:
                    return paintTurret(kind);
                case 4:
                    return paintWreck(kind, false);
                case 5:
                    return paintWreck(kind, true);
                default:
                    return paintCover(kind, index);
            }
        });
    }
}

}  // namespace vx::content
