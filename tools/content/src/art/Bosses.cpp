// The six boss machines. Every part is its own picture sized so that, at the positions the boss
// classes give as fractions of the boss's size, the parts join into one machine; each damaged part
// has a broken "_02" twin. Bosses face down the screen: guns point down, engines glow at the top.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/Style.h"
#include "core/Noise.h"

namespace vx::content {

namespace {

using Shape = std::function<void(cairo_t*)>;

// A straight-edged outline from its corner points, in order.
Shape outline(std::vector<Point> corners) {
    // The corner list moves into the lambda, so the Shape owns its points and can still be used
    // after this function returns. It can also be replayed, which armour relies on.
    return [corners = std::move(corners)](cairo_t* c) { polygon(c, corners); };
}

// The hull colour is the base that the parts lighten or darken for their plating; the trim colour
// is for signal lights, stripes and markings.
struct Theme {
    Color hull;
    Color trim;
};
// Indexed by boss number, so kThemes[2] belongs to boss two. The two empty entries at the front
// only keep that numbering; removing them would shift the colours of all the bosses.
const Theme kThemes[8] = {
    {},
    {},
    {hex(0x5E6B3C), hex(0xC8402A)},
    {hex(0xA8905E), hex(0xC8402A)},
    {hex(0x56687A), hex(0xE0A020)},
    {hex(0x5A6448), hex(0xD8342C)},
    {hex(0x8A7A5A), hex(0xD8342C)},
    {hex(0x5A3A44), hex(0xE0A020)},
};

// Armour plating inside `shape`: shaded fill, plate seams, rivets and a bright rim.
void armour(cairo_t* cr, const Shape& shape, double w, double h, Color base, unsigned seed) {
    // The shape is called three times because filling, clipping and stroking each use up the
    // current path. A Shape must therefore only build a path: if it also filled or stroked, the
    // clip and the outline would find nothing. w and h are the size of the whole picture, not of
    // the shape, since the texture is spread over all of it and then trimmed.
    shape(cr);
    linear(cr, 0, 0, w * 0.4, h, {{0, lighter(base, 0.3)}, {0.5, base}, {1, darker(base, 0.4)}});
    cairo_fill(cr);
    // The clip holds the weathering, seams and rivets inside the shape, which is why they can be
    // placed anywhere in the picture. The matching restore further down lifts it again.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // All the random values of a part come from this one generator, in order. The same seed gives
    // the same plating, so a damaged twin that repaints the part matches the whole one. Adding or
    // removing one draw changes everything drawn after it.
    Scatter s(seed);
    // Weathering.
    for (int i = 0; i < 18; ++i) {
        const double x = s.range(0, w), y = s.range(0, h), r = s.range(6, 22);
        radial(cr, x, y, 0, r, {{0, withAlpha(darker(base, 0.35), 0.25)}, {1, withAlpha(base, 0)}});
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Plate seams with a light lower edge.
    cairo_set_line_width(cr, 1);
    // The first seam lies 18 to 28 points down and the next ones 26 to 44 further each time, so a
    // part 60 high gets one or two. The light line one point below the dark one makes the seam
    // look like a step.
    for (double y = 18 + s.range(0, 10); y < h; y += s.range(26, 44)) {
        setColor(cr, withAlpha(darker(base, 0.55), 0.8));
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        cairo_stroke(cr);
        setColor(cr, withAlpha(lighter(base, 0.35), 0.35));
        cairo_move_to(cr, 0, y + 1);
        cairo_line_to(cr, w, y + 1);
        cairo_stroke(cr);
    }
    // Upright seams are further apart and have no light line, so they stay fainter than the level
    // ones. A part 48 wide gets just one: the first falls at 20 to 34 and the next would be at 54
    // or beyond.
    for (double x = 20 + s.range(0, 14); x < w; x += s.range(34, 60)) {
        setColor(cr, withAlpha(darker(base, 0.5), 0.6));
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
        cairo_stroke(cr);
    }
    // The 40 rivets are scattered over the whole picture, and those outside the shape are clipped
    // away. A small shape in a large picture thus shows fewer: the 24 by 72 pod in its 48 by 96
    // picture keeps about 15.
    for (int i = 0; i < 40; ++i) {
        cairo_arc(cr, s.range(0, w), s.range(0, h), 1.1, 0, 2 * M_PI);
        setColor(cr, withAlpha(lighter(base, 0.5), 0.6));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The outline is stroked after the clip has been lifted. Inside the clip the outer half of the
    // 2-point line would be lost. It also covers the cut ends of the seams.
    shape(cr);
    setColor(cr, darker(base, 0.65));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// An exhaust nozzle at the top edge of a part, glowing.
void engine(cairo_t* cr, double x, double y, double r) {
    // The glow goes down before the nozzle and is shifted up by 0.3 of the radius, away from the
    // direction of flight. For a radius of 10 it is 22 points wide from a centre 3 points above
    // the nozzle's.
    glow(cr, x, y - r * 0.3, r * 2.2, hex(0xFF9A3A, 0.55));
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radial(cr, x, y, 0, r,
           {{0, hex(0xFFF4C0)}, {0.45, hex(0xFF8A2A)}, {0.8, hex(0x5A2A10)}, {1, hex(0x2A2A2A)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x1A1A1A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Gun barrels pointing down from (x, y).
void barrels(cairo_t* cr, double x, double y, int count, double length, double spacing, Color base) {
    for (int b = 0; b < count; ++b) {
        // Spreads the barrels evenly about x. Two barrels 10 apart lie at -5 and +5, three barrels
        // 12 apart at -12, 0 and +12. A single barrel lies on x whatever the spacing, so callers
        // pass 0. Dividing by 2.0 matters: whole-number division would push an even count off
        // centre.
        const double bx = x + (b - (count - 1) / 2.0) * spacing;
        roundedRect(cr, bx - 2.5, y, 5, length, 2);
        shadedFill(cr, bx - 2.5, 0, bx + 2.5, 0, darker(base, 0.35), 1.0);
        // The muzzle is 7 wide against the barrel's 5 and takes up its last 5 points, so the gun
        // still ends at exactly y + length.
        roundedRect(cr, bx - 3.5, y + length - 5, 7, 5, 1.5);
        setColor(cr, hex(0x1A1A1A));
        cairo_fill(cr);
    }
}

void light(cairo_t* cr, double x, double y, Color c) {
    // The halo is painted first so that the small bright dot stays crisp on top of it.
    glow(cr, x, y, 7, withAlpha(c, 0.7));
    cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
    setColor(cr, lighter(c, 0.6));
    cairo_fill(cr);
}

void cockpit(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    // The glass is the same dark red on all bosses and does not follow the theme. The path is kept
    // after the fill so that the rim can be stroked on it, and the pale spot up and left is the
    // reflection.
    linear(cr, 0, y - ry, 0, y + ry,
           {{0, lighter(hex(0x6A1010), 0.3)}, {0.5, hex(0x8A1A14)}, {1, hex(0x2A0606)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x120404));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipse(cr, x - rx * 0.3, y - ry * 0.3, rx * 0.25, ry * 0.3);
    setColor(cr, hex(0xFFFFFF, 0.45));
    cairo_fill(cr);
}

Image broken(const Image& whole, unsigned seed, double amount) {
    // The copy has the size of the whole part, so the damaged picture can take its place at the
    // same position and anchor without a jump.
    Image out(whole.width(), whole.height());
    Pen cr(out);
    cairo_set_source_surface(cr, whole.surface(), 0, 0);
    cairo_paint(cr);
    // Burnt darker overall, then torn and holed.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColor(cr, hex(0x1A100A, 0.35));
    cairo_paint(cr);
    // The normal operator is put back before damage draws with the same context.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    damage(cr, whole.width(), whole.height(), seed, amount);
    return out;
}

Image mirrored(const Image& source) {
    Image out(source.width(), source.height());
    Pen cr(out);
    // The move has to come before the flip. Together they send x to width - x, so a point at 4 in
    // a picture 240 wide lands at 236. In the other order the picture would end up left of the
    // surface and nothing would show.
    cairo_translate(cr, source.width(), 0);
    cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_paint(cr);
    return out;
}

// The hidden base pictures are the machine's drop shadow: the bosses keep them for their colour.
Image shadowPlate(int w, int h, Color tint) {
    Image image(w, h);
    Pen cr(image);
    // The ellipse stops short of the picture's edges, and the fade is measured from half the
    // longer side. On a plate 525 by 429 the fade would end at 262.5, so the colour is nearly gone
    // at the left and right ends but still faintly there at the top and bottom.
    ellipse(cr, w / 2.0, h / 2.0, w * 0.46, h * 0.44);
    radial(cr, w / 2.0, h / 2.0, 0, std::max(w, h) * 0.5,
           {{0, withAlpha(darker(tint, 0.7), 0.5)}, {1, withAlpha(tint, 0)}});
    cairo_fill(cr);
    return image;
}

// ---- boss two: a narrow fuselage with a big rotor and two wing pods ----

Image boss2Base() {
    const int w = 70, h = 253;
    Image image(w, h);
    Pen cr(image);
    const Color base = kThemes[2].hull;
    // Tail fins at the top.
    Shape fins = [](cairo_t* c) { polygon(c, {{35, 6}, {68, 40}, {66, 54}, {35, 40}, {4, 54}, {2, 40}}); };
    // The fins and engines are painted before the fuselage, which then covers their inner parts so
    // that they seem to come out from under it.
    armour(cr, fins, w, h, darker(base, 0.1), 21);
    engine(cr, 24, 12, 7);
    engine(cr, 46, 12, 7);
    Shape body = [](cairo_t* c) {
        cairo_move_to(c, 35, 8);
        cairo_curve_to(c, 56, 14, 54, 60, 54, 120);
        cairo_curve_to(c, 54, 190, 50, 230, 35, 250);
        cairo_curve_to(c, 20, 230, 16, 190, 16, 120);
        cairo_curve_to(c, 16, 60, 14, 14, 35, 8);
        cairo_close_path(c);
    };
    armour(cr, body, w, h, base, 22);
    // Rotor mast ring where the propeller turns.
    cairo_arc(cr, 35, h - 98, 13, 0, 2 * M_PI);
    // The propeller is a separate picture that turns above this ring, so the two centres have to
    // agree. y counts down from the top: h - 98 is 155 here, which is 98 points up from the bottom
    // edge.
    radial(cr, 35, h - 98, 2, 13, {{0, hex(0x2A2A2A)}, {1, hex(0x6A6A6A)}});
    cairo_fill(cr);
    cockpit(cr, 35, 212, 9, 16);
    light(cr, 35, 60, kThemes[2].trim);
    // The barrels start at 236 and are 14 long, so they end at 250, level with the tip of the
    // nose.
    barrels(cr, 35, 236, 2, 14, 10, base);
    return image;
}

Image boss2Propeller() {
    // Three blades a third of a turn apart reach 59 points out in a picture with a half width of
    // 62. Their roots begin 6 points from the centre and vanish under the hub of radius 9, which
    // is painted last. The yellow band covers the outer 6 points of a blade.
    const int size = 124;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    radial(cr, c, c, 10, c,
           {{0, hex(0x202020, 0)},
            {0.75, hex(0x303030, 0.18)},
            {0.98, hex(0x202020, 0.3)},
            {1, hex(0x202020, 0)}});
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int b = 0; b < 3; ++b) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, b * 2 * M_PI / 3);
        cairo_move_to(cr, -4, -6);
        cairo_curve_to(cr, -9, -30, -7, -50, -2, -c + 3);
        cairo_line_to(cr, 4, -c + 5);
        cairo_curve_to(cr, 7, -40, 6, -20, 4, -6);
        cairo_close_path(cr);
        linear(cr, -8, 0, 8, 0,
               {{0, hex(0x6A6A6A, 0.95)}, {0.5, hex(0x2A2A2A, 0.95)}, {1, hex(0x151515, 0.95)}});
        cairo_fill(cr);
        cairo_rectangle(cr, -4, -c + 3, 8, 6);
        setColor(cr, hex(0xE0A020));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c, 9, 0, 2 * M_PI);
    shadedFill(cr, c - 9, c - 9, c + 9, c + 9, hex(0x9A9A9A), 1.2);
    return image;
}

// A wing pod of stage one (guns at its bottom, 28 below the centre).
Image boss2Pod(bool left) {
    // Both sides are drawn directly here, with their own corner points, instead of mirroring one
    // of them. The arm reaches the picture's inner edge, x 48 on the left pod and x 0 on the
    // right, where it meets the fuselage. Separate seeds give the two pods different plating.
    const int w = 48, h = 96;
    Image image(w, h);
    Pen cr(image);
    const Color base = darker(kThemes[2].hull, 0.05);
    Shape wing = [left](cairo_t* c) {
        if (left)
            polygon(c, {{48, 30}, {4, 36}, {2, 56}, {48, 60}});
        else
            polygon(c, {{0, 30}, {44, 36}, {46, 56}, {0, 60}});
    };
    armour(cr, wing, w, h, darker(base, 0.1), left ? 31 : 32);
    Shape pod = [](cairo_t* c) { roundedRect(c, 12, 6, 24, 72, 11); };
    armour(cr, pod, w, h, base, left ? 33 : 34);
    engine(cr, 24, 10, 6);
    barrels(cr, 24, 74, 2, 16, 8, base);
    light(cr, left ? 8 : 40, 46, kThemes[2].trim);
    return image;
}

Image boss2Stub(bool left) {
    // What remains when a pod is gone: a short arm with a ragged end. It is only 60 high against
    // the pod's 96, so it is not a same-size twin like the pictures that broken makes alone.
    const int w = 48, h = 60;
    Image image(w, h);
    {
        Pen cr(image);
        Shape stub = [left](cairo_t* c) {
            if (left)
                polygon(c, {{48, 12}, {20, 16}, {12, 24}, {22, 30}, {10, 40}, {48, 46}});
            else
                polygon(c, {{0, 12}, {28, 16}, {36, 24}, {26, 30}, {38, 40}, {0, 46}});
        };
        armour(cr, stub, w, h, kThemes[2].hull, left ? 35 : 36);
    }
    Image out = broken(image, left ? 37 : 38, 1.0);
    // The fire is added after broken has done its work, so the burn colour does not dull it and no
    // hole is torn in it.
    Pen cr(out);
    glow(cr, left ? 14 : 34, 28, 10, hex(0xFF8A2A, 0.7));
    return out;
}

// A loose pod of stage two: a spinning turret with four guns.
Image boss2Turret(bool left) {
    const int size = 84;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    const Color base = kThemes[2].hull;
    // The guns go down first, from 16 to 40 points out, and the round body of radius 24 then hides
    // their inner ends. The end at 40 leaves 2 points to the picture's edge. The small twist has
    // opposite signs for the two turrets, so they look like mirror images.
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, k * M_PI / 2 + (left ? 0.2 : -0.2));
        barrels(cr, 0, 16, 1, 24, 0, base);
        cairo_restore(cr);
    }
    Shape body = [c](cairo_t* cc) { cairo_arc(cc, c, c, 24, 0, 2 * M_PI); };
    armour(cr, body, size, size, base, left ? 39 : 40);
    cairo_arc(cr, c, c, 10, 0, 2 * M_PI);
    radial(cr, c, c, 0, 10, {{0, hex(0xFFD070)}, {0.6, hex(0xD04A1A)}, {1, hex(0x3A1A0A)}});
    cairo_fill(cr);
    return image;
}

// ---- boss three: a wide four-part fortress plane ----

Image boss3Body1() {
    const int w = 210, h = 310;
    Image image(w, h);
    Pen cr(image);
    const Color base = kThemes[3].hull;
    const Shape hull = outline({{60, 6}, {150, 6}, {204, 80}, {196, 300}, {14, 300}, {6, 80}});
    armour(cr, hull, w, h, base, 41);
    // Parts on either side of the hull are placed in pairs about x 105, half the width: 70 and
    // 140, 40 and 170, 20 and 190. Move both of a pair together to keep the machine even.
    for (double x : {70.0, 105.0, 140.0}) engine(cr, x, 18, 11);
    // Command bridge and deck guns.
    Shape bridge = [](cairo_t* c) { roundedRect(c, 70, 120, 70, 90, 14); };
    // This second layer of plating lies on top of the first. It gets the size of the whole picture
    // because the shape is given in picture points; a lighter base lifts the bridge off the hull.
    armour(cr, bridge, w, h, lighter(base, 0.1), 42);
    cockpit(cr, 105, 190, 22, 12);
    for (double x : {40.0, 170.0}) {
        turretTop(cr, x, 170, 14, 30, 2, darker(base, 0.1));
    }
    light(cr, 20, 90, kThemes[3].trim);
    light(cr, 190, 90, kThemes[3].trim);
    return image;
}

Image boss3Wing(bool left) {
    const int w = 240, h = 230;
    Image image(w, h);
    {
        Pen cr(image);
        const Color base = darker(kThemes[3].hull, 0.05);
        // Drawn as the left wing; the right one is its mirror image.
        const Shape wing = outline({{236, 20}, {60, 60}, {6, 120}, {20, 170}, {236, 214}});
        armour(cr, wing, w, h, base, left ? 43 : 44);
        // The outer engine sits at 58 and the inner one at 52, stepping up a little with the
        // sloping rear edge of the wing.
        for (double x : {90.0, 150.0}) engine(cr, x, 58 - (x - 90) * 0.1, 10);
        Shape pod = [](cairo_t* c) { roundedRect(c, 40, 100, 60, 70, 12); };
        armour(cr, pod, w, h, lighter(base, 0.08), 45);
        barrels(cr, 70, 166, 3, 20, 12, base);
        for (double x : {130.0, 170.0, 210.0}) light(cr, x, 190, kThemes[3].trim);
        // Red stripes on the wing tip.
        cairo_save(cr);
        // The outline is laid down again as a clip, because the slanted stripes run past the edge
        // of the wing tip. They are 12 wide with gaps of 10 and lean 16 points to the right.
        // Coming after the pod, the last stripe also runs across it.
        wing(cr);
        cairo_clip(cr);
        for (int k = 0; k < 3; ++k) {
            polygon(cr,
                    {{0.0 + k * 22, 100}, {12.0 + k * 22, 100}, {28.0 + k * 22, 180}, {16.0 + k * 22, 180}});
            setColor(cr, withAlpha(kThemes[3].trim, 0.8));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // The Pen's scope has closed by now, so the picture is complete when it is handed on.
    // std::move is needed because a conditional expression does not move a local by itself.
    // Mirroring flips everything painted, stripes and lights included.
    return left ? std::move(image) : mirrored(image);
}

Image boss3Front() {
    // Tall enough to reach up under the centre part.
    const int w = 190, h = 136;
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kThemes[3].hull, 0.05);
    const Shape nose = outline({{20, 4}, {170, 4}, {186, 66}, {140, 132}, {50, 132}, {4, 66}});
    armour(cr, nose, w, h, base, 46);
    // The turret is on the centre line, x 95, and the two side guns are 50 points either side of
    // it. Their barrels start at 66 and end at 100, well inside the nose, so they read as deck
    // guns.
    turretTop(cr, 95, 58, 22, 60, 3, darker(base, 0.15));
    for (double x : {45.0, 145.0}) {
        barrels(cr, x, 66, 2, 34, 8, base);
        light(cr, x, 46, kThemes[3].trim);
    }
    return image;
}

// ---- boss four: a flying battleship with three turrets ----

Image boss4Upper() {
    const int w = 404, h = 170;
    Image image(w, h);
    Pen cr(image);
    const Color base = kThemes[4].hull;
    // Each corner has a partner on the other side, and their x values add up to the width of 404,
    // as do those of the paired engines and lights below. A change on one side needs the same
    // change on the other.
    const Shape hull =
        outline({{150, 4}, {254, 4}, {400, 70}, {396, 120}, {260, 166}, {144, 166}, {8, 120}, {4, 70}});
    armour(cr, hull, w, h, base, 51);
    for (double x : {170.0, 202.0, 234.0}) engine(cr, x, 16, 10);
    for (double x : {90.0, 314.0}) engine(cr, x, 62, 8);
    Shape deck = [](cairo_t* c) { roundedRect(c, 150, 40, 104, 110, 16); };
    armour(cr, deck, w, h, lighter(base, 0.1), 52);
    cockpit(cr, 202, 120, 26, 14);
    for (double x : {60.0, 120.0, 284.0, 344.0}) light(cr, x, 108, kThemes[4].trim);
    return image;
}

Image boss4Lower() {
    const int w = 260, h = 120;
    Image image(w, h);
    Pen cr(image);
    const Color base = darker(kThemes[4].hull, 0.05);
    const Shape keel = outline({{10, 4}, {250, 4}, {220, 100}, {160, 116}, {100, 116}, {40, 100}});
    armour(cr, keel, w, h, base, 53);
    for (double x : {70.0, 190.0}) {
        turretTop(cr, x, 44, 15, 34, 2, darker(base, 0.1));
    }
    // Five lights from x 90 to 170, so the row is centred on 130, the middle of the keel.
    for (int k = 0; k < 5; ++k) light(cr, 90 + k * 20, 96, kThemes[4].trim);
    return image;
}

Image boss4Turret() {
    const int size = 64;
    Image image(size, size);
    Pen cr(image);
    // The turret is centred at 26 instead of 32, which leaves more room below for its guns. The
    // picture turns about the anchor given by the boss, so moving this centre would make the
    // turret swing off its spot.
    turretTop(cr, 32, 26, 20, 36, 2, darker(kThemes[4].hull, 0.1));
    return image;
}

// ---- boss five: four parts around a central gun ----

Image boss5Centre() {
    const int w = 160, h = 250;
    Image image(w, h);
    Pen cr(image);
    const Color base = kThemes[5].hull;
    const Shape hull = outline({{50, 4}, {110, 4}, {156, 70}, {150, 246}, {10, 246}, {4, 70}});
    armour(cr, hull, w, h, base, 61);
    for (double x : {62.0, 98.0}) engine(cr, x, 14, 11);
    // The gun's turntable in the middle.
    cairo_arc(cr, 80, 128, 34, 0, 2 * M_PI);
    // The gun is a picture of its own that lies over this disc, so the disc stays plain in the
    // middle. The twelve bolts are 30 degrees apart on a circle of 29, and with a radius of 1.8
    // they stay inside the rim at 34.
    radial(cr, 80, 128, 8, 34, {{0, hex(0x2A2A2A)}, {0.8, darker(base, 0.3)}, {1, darker(base, 0.6)}});
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_arc(cr, 80 + std::cos(a) * 29, 128 + std::sin(a) * 29, 1.8, 0, 2 * M_PI);
        setColor(cr, hex(0xC8C8C8, 0.7));
        cairo_fill(cr);
    }
    light(cr, 30, 220, kThemes[5].trim);
    light(cr, 130, 220, kThemes[5].trim);
    return image;
}

Image boss5Wing(bool left) {
    const int w = 190, h = 170;
    Image image(w, h);
    {
        Pen cr(image);
        const Color base = darker(kThemes[5].hull, 0.05);
        const Shape wing = outline({{186, 14}, {40, 40}, {4, 100}, {40, 150}, {186, 160}});
        armour(cr, wing, w, h, base, left ? 62 : 63);
        // Rocket launchers on the wing (they fire sideways).
        for (double x : {80.0, 130.0}) {
            Shape rack = [x](cairo_t* c) { roundedRect(c, x - 18, 70, 36, 44, 6); };
            // The rack's x doubles as its seed, 80 or 130, so the two racks on a wing differ while
            // left and right wings have the same pair.
            armour(cr, rack, w, h, lighter(base, 0.1), static_cast<unsigned>(x));
            for (int k = 0; k < 4; ++k) {
                // k % 2 picks the column and k / 2 the row, which gives a two by two grid. For the
                // rack at 80 the tubes are at x 72 and 88, y 82 and 102.
                cairo_arc(cr, x - 8 + (k % 2) * 16, 82 + (k / 2) * 20, 5, 0, 2 * M_PI);
                setColor(cr, hex(0x151515));
                cairo_fill(cr);
                cairo_arc(cr, x - 8 + (k % 2) * 16, 82 + (k / 2) * 20, 2.3, 0, 2 * M_PI);
                setColor(cr, kThemes[5].trim);
                cairo_fill(cr);
            }
        }
        engine(cr, 110, 30, 9);
    }
    return left ? std::move(image) : mirrored(image);
}

Image boss5Front() {
    const int w = 150, h = 80;
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kThemes[5].hull, 0.05);
    const Shape nose = outline({{10, 4}, {140, 4}, {120, 70}, {30, 70}});
    armour(cr, nose, w, h, base, 64);
    // The single barrel runs from 50 to 78, past the nose's lower edge at 70, so its last 8 points
    // stick out below the hull.
    barrels(cr, 75, 50, 1, 28, 0, base);
    cockpit(cr, 75, 26, 18, 10);
    return image;
}

// A gun that turns about a pivot `pivotFromTop` below its top edge; its barrel points down.
Image gun(int w, int h, double pivotFromTop, double barrelLength, Color base, int count) {
    Image image(w, h);
    Pen cr(image);
    // The barrels start at the pivot and are painted before the housing, which hides their upper
    // part. pivotFromTop plus barrelLength must not go past h or the muzzle is cut off; both guns
    // in use end exactly at the bottom, 24 + 56 = 80 and 18 + 56 = 74.
    barrels(cr, w / 2.0, pivotFromTop, count, barrelLength, 9, base);
    Shape housing = [w, pivotFromTop](cairo_t* c) {
        // A square of 0.84 of the width, centred on the pivot and made 10 points longer downwards.
        // At width 40 and pivot 24 it runs from 7.2 to 50.8, so about 29 points of barrel remain
        // visible.
        roundedRect(c, w / 2.0 - w * 0.42, pivotFromTop - w * 0.42, w * 0.84, w * 0.84 + 10, w * 0.3);
    };
    // The seed is worked out from the size, 360 for the 40 by 80 gun, so guns of different sizes
    // get different plating while one size looks the same on every call.
    armour(cr, housing, w, h, base, static_cast<unsigned>(w * 7 + h));
    cairo_arc(cr, w / 2.0, pivotFromTop, w * 0.16, 0, 2 * M_PI);
    setColor(cr, lighter(base, 0.4));
    cairo_fill(cr);
    return image;
}

// ---- boss six: a fortress with two aimed guns ----

Image boss6Centre() {
    const int w = 170, h = 260;
    Image image(w, h);
    Pen cr(image);
    const Color base = kThemes[6].hull;
    const Shape hull =
        outline({{40, 4}, {130, 4}, {166, 60}, {166, 200}, {120, 256}, {50, 256}, {4, 200}, {4, 60}});
    armour(cr, hull, w, h, base, 71);
    for (double x : {55.0, 85.0, 115.0}) engine(cr, x, 16, 10);
    Shape tower = [](cairo_t* c) { roundedRect(c, 55, 60, 60, 70, 12); };
    armour(cr, tower, w, h, lighter(base, 0.1), 72);
    cockpit(cr, 85, 236, 20, 10);
    // Painted after the cockpit, so the tops of the barrels lie over its lower rim. They end at
    // 256, level with the hull's lower edge.
    barrels(cr, 85, 240, 3, 16, 10, base);
    return image;
}

Image boss6Wing(bool left) {
    const int w = 156, h = 200;
    Image image(w, h);
    {
        Pen cr(image);
        const Color base = darker(kThemes[6].hull, 0.05);
        const Shape wing = outline({{154, 10}, {30, 40}, {4, 120}, {30, 190}, {154, 170}});
        armour(cr, wing, w, h, base, left ? 73 : 74);
        engine(cr, 90, 32, 10);
        engine(cr, 50, 46, 8);
        for (double y : {110.0, 140.0}) light(cr, 20, y, kThemes[6].trim);
        cairo_save(cr);
        wing(cr);
        cairo_clip(cr);
        // One slanted band 16 deep across the full width, trimmed to the wing by the clip. It
        // rises towards the body on the left wing, and mirroring makes the right wing match.
        polygon(cr, {{0, 150}, {154, 130}, {154, 146}, {0, 166}});
        setColor(cr, withAlpha(kThemes[6].trim, 0.8));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return left ? std::move(image) : mirrored(image);
}

Image boss6Plate() {
    const int w = 80, h = 70;
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kThemes[6].hull, 0.12);
    Shape plate = [](cairo_t* c) { polygon(c, {{10, 4}, {70, 4}, {78, 36}, {64, 66}, {16, 66}, {2, 36}}); };
    armour(cr, plate, w, h, base, 75);
    // Three dark slots 14 points apart and 6 high, starting at 18, which leaves 8 points of plate
    // between them.
    for (int k = 0; k < 3; ++k) {
        roundedRect(cr, 20, 18 + k * 14, 40, 6, 3);
        setColor(cr, hex(0x1A1A1A, 0.8));
        cairo_fill(cr);
    }
    return image;
}

// ---- boss seven: the carrier, its belly turret and its drones ----

Image boss7Base() {
    const int w = 440, h = 352;
    Image image(w, h);
    Pen cr(image);
    const Color base = kThemes[7].hull;
    const Shape hull =
        outline({{160, 6}, {280, 6}, {436, 120}, {420, 230}, {300, 346}, {140, 346}, {20, 230}, {4, 120}});
    armour(cr, hull, w, h, base, 81);
    for (double x : {170.0, 205.0, 235.0, 270.0}) engine(cr, x, 18, 12);
    for (double x : {70.0, 370.0}) engine(cr, x, 120, 10);
    // Drone docking bays where the five drones sit in formation.
    for (double x : {66.0, 154.0, 286.0, 374.0, 220.0}) {
        // The middle bay lies 6 points higher than the other four. The drones are separate
        // pictures that the boss places, so the bays must follow their formation or a drone would
        // hover beside its dock.
        const double y = x == 220.0 ? 118 : 124;
        roundedRect(cr, x - 22, y - 24, 44, 48, 8);
        setColor(cr, hex(0x160C10, 0.85));
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(kThemes[7].trim, 0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    Shape bridge = [](cairo_t* c) { roundedRect(c, 170, 180, 100, 100, 18); };
    armour(cr, bridge, w, h, lighter(base, 0.1), 82);
    cockpit(cr, 220, 250, 30, 14);
    // The row is centred on x 220 and bends with the hull: the outer lights at 110 and 330 lie at
    // y 280, the two inner ones at 304. k - 2.5 is a fraction, so std::abs must be the
    // floating-point one from cmath.
    for (int k = 0; k < 6; ++k) light(cr, 110 + k * 44, 310 - std::abs(k - 2.5) * 12, kThemes[7].trim);
    return image;
}

Image boss7Turret() {
    const int w = 100, h = 90;
    Image image(w, h);
    Pen cr(image);
    turretTop(cr, w / 2.0, 36, 30, 50, 3, darker(kThemes[7].hull, 0.05));
    return image;
}

// A drone: anchor (0.5, 0.76) is its pivot; twin barrels 5 either side reach 38 below it.
Image drone() {
    const int w = 36, h = 60;
    // The anchor counts from the bottom and the drawing from the top, so the pivot is 14.4 points
    // down. The barrels start there and end at 54.4; the body then covers their first 18 points. A
    // change to the anchor in the boss's table has to be made here as well, or the drone would
    // turn about the wrong point.
    const double pivot = h * (1 - 0.76);
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kThemes[7].hull, 0.1);
    for (int side : {-1, 1}) {
        roundedRect(cr, w / 2.0 + side * 5 - 2.2, pivot, 4.4, 40, 2);
        shadedFill(cr, w / 2.0 + side * 5 - 2.2, 0, w / 2.0 + side * 5 + 2.2, 0, darker(base, 0.3), 1.0);
    }
    const Shape body = outline(
        {{w / 2.0, 1}, {w - 2.0, pivot + 4.0}, {w - 8.0, pivot + 18.0}, {8, pivot + 18.0}, {2, pivot + 4.0}});
    armour(cr, body, w, h, base, 83);
    light(cr, w / 2.0, pivot + 4, kThemes[7].trim);
    return image;
}

}  // namespace

// Ties a painter to each part's picture name. A damaged picture mostly paints the whole part again
// and passes it through broken, so both have the same size, outline and plating. The damage seeds
// are the boss number followed by the part, and their different values tear the parts in different
// places.
void addBosses(Registry& r) {
    r.add("Boss02_Base.png", [](int, int) { return boss2Base(); });
    r.add("Boss02_Propeller.png", [](int, int) { return boss2Propeller(); });
    r.add("Boss02_WL02_01.png", [](int, int) { return boss2Pod(true); });
    r.add("Boss02_WR02_01.png", [](int, int) { return boss2Pod(false); });
    // The damaged twin of a wing pod is the stub left behind, not a broken pod, so it has its own
    // painter.
    r.add("Boss02_WL02_02.png", [](int, int) { return boss2Stub(true); });
    r.add("Boss02_WR02_02.png", [](int, int) { return boss2Stub(false); });
    r.add("Boss02_WL01_01.png", [](int, int) { return boss2Turret(true); });
    r.add("Boss02_WR01_01.png", [](int, int) { return boss2Turret(false); });

    r.add("Boss03_Base.png", [](int, int) { return shadowPlate(525, 429, kThemes[3].hull); });
    r.add("Boss03_Body01_01.png", [](int, int) { return boss3Body1(); });
    r.add("Boss03_Body01_02.png", [](int, int) { return broken(boss3Body1(), 301, 0.8); });
    r.add("Boss03_Body02_01.png", [](int, int) { return boss3Wing(true); });
    r.add("Boss03_Body02_02.png", [](int, int) { return broken(boss3Wing(true), 302, 1.0); });
    r.add("Boss03_Body03_01.png", [](int, int) { return boss3Wing(false); });
    r.add("Boss03_Body03_02.png", [](int, int) { return broken(boss3Wing(false), 303, 1.0); });
    r.add("Boss03_Body04_01.png", [](int, int) { return boss3Front(); });
    r.add("Boss03_Body04_02.png", [](int, int) { return broken(boss3Front(), 304, 1.0); });

    // The plate is as wide as the upper hull, and its height of 290 is that of the upper and lower
    // hull together, 170 + 120.
    r.add("Boss04_Base.png", [](int, int) { return shadowPlate(404, 290, kThemes[4].hull); });
    r.add("Boss04_Body01_01.png", [](int, int) { return boss4Upper(); });
    r.add("Boss04_Body01_02.png", [](int, int) { return broken(boss4Upper(), 401, 1.0); });
    r.add("Boss04_Body02_01.png", [](int, int) { return boss4Lower(); });
    r.add("Boss04_Body02_02.png", [](int, int) { return broken(boss4Lower(), 402, 1.0); });
    r.add("Boss04_Body03_01.png", [](int, int) { return boss4Turret(); });
    r.add("Boss04_Body03_02.png", [](int, int) { return broken(boss4Turret(), 403, 1.0); });

    r.add("Boss05_Base.png", [](int, int) { return shadowPlate(400, 283, kThemes[5].hull); });
    r.add("Boss05_Body01_01.png", [](int, int) { return boss5Centre(); });
    // The centre takes 0.8 damage while the outer parts take 1.0, as on boss three.
    r.add("Boss05_Body01_02.png", [](int, int) { return broken(boss5Centre(), 501, 0.8); });
    r.add("Boss05_Body02_01.png", [](int, int) { return boss5Wing(true); });
    r.add("Boss05_Body02_02.png", [](int, int) { return broken(boss5Wing(true), 502, 1.0); });
    r.add("Boss05_Body03_01.png", [](int, int) { return boss5Wing(false); });
    r.add("Boss05_Body03_02.png", [](int, int) { return broken(boss5Wing(false), 503, 1.0); });
    r.add("Boss05_Body04_01.png", [](int, int) { return boss5Front(); });
    r.add("Boss05_Body04_02.png", [](int, int) { return broken(boss5Front(), 504, 1.0); });
    // Pivot at 0.7 of the height from the bottom: 24 from the top; the muzzle 56 below it.
    r.add("Boss05_Gun01_01.png", [](int, int) { return gun(40, 80, 24, 56, kThemes[5].hull, 2); });

    r.add("Boss06_Base.png", [](int, int) { return shadowPlate(400, 275, kThemes[6].hull); });
    r.add("Boss06_Body01_01.png", [](int, int) { return boss6Centre(); });
    r.add("Boss06_Body01_02.png", [](int, int) { return broken(boss6Centre(), 601, 1.0); });
    r.add("Boss06_Body02_01.png", [](int, int) { return boss6Wing(true); });
    r.add("Boss06_Body02_02.png", [](int, int) { return broken(boss6Wing(true), 602, 1.0); });
    r.add("Boss06_Body03_01.png", [](int, int) { return boss6Wing(false); });
    r.add("Boss06_Body03_02.png", [](int, int) { return broken(boss6Wing(false), 603, 1.0); });
    r.add("Boss06_Body04_01.png", [](int, int) { return boss6Plate(); });
    r.add("Boss06_Body04_02.png", [](int, int) { return broken(boss6Plate(), 604, 1.0); });
    // Anchor (0.5, 0.755): pivot 18 from the top of a 74-high gun, muzzle 56 below.
    r.add("Boss06_Gun01_01.png", [](int, int) { return gun(36, 74, 18, 56, kThemes[6].hull, 1); });
    // The arguments have to stay the same as for the whole gun above. A different size or pivot
    // would make the gun jump when the picture changes to the damaged one.
    r.add("Boss06_Gun01_02.png",
          [](int, int) { return broken(gun(36, 74, 18, 56, kThemes[6].hull, 1), 605, 1.0); });

    // Unlike the bases of bosses three to six this is a fully drawn hull, so it does not go
    // through shadowPlate.
    r.add("Boss07_Base.png", [](int, int) { return boss7Base(); });
    r.add("Boss07_Gun02_01.png", [](int, int) { return boss7Turret(); });
    r.add("Boss07_Gun01_01.png", [](int, int) { return drone(); });
    r.add("Boss07_Gun01_02.png", [](int, int) { return broken(drone(), 701, 1.0); });
}

}  // namespace vx::content
