// The six boss machines. Every part is its own picture sized so that, at the positions the boss
// classes give as fractions of the boss's size, the parts join into one machine; each damaged part
// has a broken "_02" twin, blown open where the stage's explosions play. Bosses face down the
// screen: guns point down, engines glow at the top. The drawing rules are the kit's (BossKit.h).

#include <cmath>
#include <string>
#include <vector>

#include "art/BossKit.h"
#include "art/Registry.h"
#include "art/Style.h"
#include "core/Noise.h"

namespace vx::content {

namespace {

using namespace boss_kit;

// One machine's palette by role, so the paint functions name a job rather than a colour. The
// running lights have their own field, separate from the trim used for stripes and the flame used
// for nozzles and vents.
struct Theme {
    Color hull;
    Color trim;   // stripes, bands and warning lights
    Color flame;  // engine glow
    Color glass;  // canopies and sensor eyes
    Color light;  // running lights: each machine's own colour
};
// Indexed directly by boss number: slots 0 and 1 are empty fillers so that kThemes[2] belongs to
// boss two and kThemes[7] to boss seven. Inserting or removing a row would give the machines after
// it the wrong palette.
const Theme kThemes[8] = {
    {},
    {},
    {hex(0x5E6B3C), hex(0xC8402A), hex(0xFF8A2A), hex(0x7A1A14), hex(0xFF5A3A)},
    {hex(0xA8905E), hex(0xC8402A), hex(0xFF8A2A), hex(0x8A1A14), hex(0xFF6A30)},
    {hex(0x56687A), hex(0xE0A020), hex(0x5AC8FF), hex(0x1C4E7A), hex(0x7FE0FF)},
    {hex(0x5A6448), hex(0xD8342C), hex(0xFF7A2A), hex(0x2A6A3A), hex(0x9AFF5A)},
    {hex(0x8A7A5A), hex(0xD8342C), hex(0xFFB040), hex(0x6A1A10), hex(0xFFD040)},
    {hex(0x5A3A44), hex(0xE0A020), hex(0xE060FF), hex(0x4A1A5A), hex(0xFF60D0)},
};

// Turns breaches placed on a left wing into those of the right one. It works on the finished
// picture's points, because the Mirror used while painting is gone by then. The list is taken by
// value, so the caller's stays as it was.
std::vector<Breach> mirrored(std::vector<Breach> breaches, double w) {
    // Only x is reflected; height and radius stay. With w = 240, a breach at x = 60 moves to 180
    // and one at 120 stays on the centre line. So w has to be the wing picture's own width.
    for (Breach& b : breaches) b.x = w - b.x;
    return breaches;
}

// A part as it flies: its soft shadow on the ground added last.
Image flying(Image part) {
    // Has to come after the painting and any breaking, so that the shadow is made from the part as
    // it finally looks, holes and bites included.
    groundShadow(part);
    return part;
}

// The shade along the line where a neighbouring part lies over this one: (x0, y0) to (x1, y1), the
// shade falling `width` towards (nx, ny).
void occlusion(cairo_t* cr, double x0, double y0, double x1, double y1, double nx, double ny, double width,
               double alpha = 0.5) {
    // The gradient runs from the line along (nx, ny), which callers give as a unit vector at right
    // angles to the line; otherwise `width` would not be the real depth. For x = 78, direction (1,
    // 0) and width 14, the shade is full at 78 and gone at 92.
    linear(cr, x0, y0, x0 + nx * width, y0 + ny * width, {{0, hex(0x000000, alpha)}, {1, hex(0x000000, 0)}});
    polygon(cr, {{x0, y0}, {x1, y1}, {x1 + nx * width, y1 + ny * width}, {x0 + nx * width, y0 + ny * width}});
    cairo_fill(cr);
}

// The hidden base pictures are the machine's drop shadow: the bosses keep them for their colour.
Image shadowPlate(int w, int h, Color tint) {
    // A soft oval tinted from the hull colour, with no hull detail. It gets no ground shadow of
    // its own, since the registrations for these plates bypass `part`.
    Image image(w, h);
    Pen cr(image);
    ellipse(cr, w / 2.0, h / 2.0, w * 0.46, h * 0.44);
    // The fade is a circle reaching half the longer side, while the oval is cut at 0.46 of the
    // width and 0.44 of the height. For 525 by 429 the fade ends at 262.5 and the oval at 241.5
    // sideways, so little tint is left there to show an edge.
    radial(cr, w / 2.0, h / 2.0, 0, std::max(w, h) * 0.5,
           {{0, withAlpha(darker(tint, 0.7), 0.5)}, {1, withAlpha(tint, 0)}});
    cairo_fill(cr);
    return image;
}

// ---- boss two: a narrow fuselage with a big rotor and two wing pods ----

const Theme& kTwo = kThemes[2];

// Painted from the bottom up: fins, nozzles, then the fuselage over their inner parts, and last
// the fittings on its back. Moving the body earlier would leave the fins lying across it.
Image boss2Base() {
    const int w = 70, h = 253;
    Image image(w, h);
    Pen cr(image);
    const Color base = kTwo.hull;
    // Smaller panels than the default 44 by 34, because the whole machine is only 70 wide.
    const Plating fine{18, 24, 6, 0.6};
    // Tail fins at the top.
    const Shape fins = outline({{35, 6}, {66, 38}, {64, 52}, {35, 40}, {6, 52}, {4, 38}});
    hull(cr, fins, w, h, darker(base, 0.1), 21, fine);
    for (double x : {24.0, 46.0}) nozzle(cr, x, 13, 6.5, kTwo.flame);
    const Shape body = [](cairo_t* c) {
        cairo_move_to(c, 35, 8);
        cairo_curve_to(c, 54, 14, 53, 60, 53, 120);
        cairo_curve_to(c, 53, 190, 49, 230, 35, 248);
        cairo_curve_to(c, 21, 230, 17, 190, 17, 120);
        cairo_curve_to(c, 17, 60, 16, 14, 35, 8);
        cairo_close_path(c);
    };
    // The shadow goes down before the hull that casts it. The hull then covers most of it, and
    // only the strip pushed 3 right and 4 down remains visible. The pods and guns below use the
    // same order.
    castShadow(cr, body, 3, 4, 3, 0.4);
    hull(cr, body, w, h, base, 22, fine);
    // A round tube: the light runs down its left side.
    cairo_save(cr);
    // The body is used as a clip so that the paint below tints the tube alone. The save and
    // restore around it matter, since a cairo clip can otherwise only shrink and would cut off
    // everything drawn later.
    body(cr);
    cairo_clip(cr);
    // The gradient spans the tube at its widest, 17 to 53. Its brightest stop, 0.3, falls at x =
    // 27.8, left of the centre line at 35, and the right edge is the darkest.
    linear(cr, 17, 0, 53, 0,
           {{0, hex(0x000000, 0.1)},
            {0.3, hex(0xFFFFFF, 0.16)},
            {0.6, hex(0x000000, 0)},
            {1, hex(0x000000, 0.35)}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The rotor's mast ring, where the propeller turns.
    cairo_arc(cr, 35, h - 98, 14, 0, 2 * M_PI);
    // The inner circle sits 4 up and left of the ring's centre, which moves the shading towards
    // the light. The same trick rounds the hub, the radar dish and the gun pivots further down.
    radial2(cr, 31, h - 102, 2, 35, h - 98, 14,
            {{0, hex(0x6A6A6A)}, {0.7, hex(0x2A2A2A)}, {1, hex(0x8A8A84)}});
    cairo_fill(cr);
    // The two vents near the engines glow; the one at 180 is cold because it fails the y < 100
    // test.
    for (double y : {70.0, 84.0, 180.0}) vent(cr, 28, y, 14, 8, 3, kTwo.flame, y < 100 ? 0.4 : 0);
    canopy(cr, 35, 212, 8, 15, kTwo.glass);
    lamp(cr, 35, 58, 2.2, kTwo.light);
    for (int side : {-1, 1}) lamp(cr, 35 + side * 13, 140, 1.6, kTwo.light);
    barrels(cr, 35, 234, 2, 15, 10, 4.5, base);
    return image;
}

// A see-through disc for the sweep, three blades with their blur, and a hub on top. It is
// registered without a ground shadow.
Image boss2Propeller() {
    const int size = 124;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    // The middle is clear and the haze thickens outwards. The fade to nothing in the last 2
    // percent softens the rim, because the disc's radius of 62 touches all four sides of the
    // 124-wide picture.
    radial(cr, c, c, 10, c,
           {{0, hex(0x202020, 0)},
            {0.75, hex(0x303030, 0.18)},
            {0.98, hex(0x202020, 0.3)},
            {1, hex(0x202020, 0)}});
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int b = 0; b < 3; ++b) {
        // Each blade is drawn pointing up from the origin, then placed by the transform at 0, 120
        // or 240 degrees. The restore at the end of the loop keeps the turns from adding up.
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, b * 2 * M_PI / 3);
        // The blade's blur trailing behind it, then the blade.
        for (int k = 1; k <= 3; ++k) {
            cairo_save(cr);
            // Negative angles turn anticlockwise on screen, so the blur lies behind a blade that
            // spins clockwise. The copies lag 0.09, 0.18 and 0.27 radians. Each has alpha 0.14, so
            // where all three overlap the cover builds up to about 0.36. If the spin were
            // reversed, this sign would have to change too.
            cairo_rotate(cr, -0.09 * k);
            cairo_move_to(cr, -4, -6);
            cairo_curve_to(cr, -9, -30, -7, -50, -2, -c + 3);
            cairo_line_to(cr, 4, -c + 5);
            cairo_curve_to(cr, 7, -40, 6, -20, 4, -6);
            cairo_close_path(cr);
            setColor(cr, hex(0x202020, 0.14));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_move_to(cr, -4, -6);
        cairo_curve_to(cr, -9, -30, -7, -50, -2, -c + 3);
        cairo_line_to(cr, 4, -c + 5);
        cairo_curve_to(cr, 7, -40, 6, -20, 4, -6);
        cairo_close_path(cr);
        // Set in the blade's own turned coordinates, so the pale edge goes round with the blade
        // and is not fixed to the top left.
        linear(cr, -8, 0, 8, 0,
               {{0, hex(0x7A7A7A, 0.95)}, {0.45, hex(0x2A2A2A, 0.95)}, {1, hex(0x151515, 0.95)}});
        cairo_fill(cr);
        cairo_rectangle(cr, -4, -c + 3, 8, 6);
        setColor(cr, hex(0xE0A020));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Comes last to hide the blade roots: they start 6 from the centre, and the hub's radius is 9.
    cairo_arc(cr, c, c, 9, 0, 2 * M_PI);
    radial2(cr, c - 3, c - 3, 0, c, c, 9, {{0, hex(0xE0E0E0)}, {0.6, hex(0x8A8A8A)}, {1, hex(0x3A3A3A)}});
    cairo_fill(cr);
    return image;
}

// The right-hand corners are the left ones reflected in a width of 48, written out by hand, so a
// change to one list needs the same change in the other. The root reaches the picture's border,
// leaving no gap beside the fuselage.
const Shape boss2PodWing(bool left) {
    return left ? outline({{48, 30}, {4, 36}, {2, 56}, {48, 60}})
                : outline({{0, 30}, {44, 36}, {46, 56}, {0, 60}});
}

// A wing pod of stage one (guns at its bottom, 28 below the centre).
Image boss2Pod(bool left) {
    // No Mirror is needed here: the pod is symmetrical about x = 24, and only the wing's corners
    // and the lamp, at 8 or 40, depend on the side. Different seeds give the two pods different
    // plating.
    const int w = 48, h = 96;
    Image image(w, h);
    Pen cr(image);
    const Color base = darker(kTwo.hull, 0.05);
    const Plating fine{16, 14, 5, 0.5};
    hull(cr, boss2PodWing(left), w, h, darker(base, 0.1), left ? 31 : 32, fine);
    const Shape pod = [](cairo_t* c) { roundedRect(c, 12, 6, 24, 72, 11); };
    castShadow(cr, pod, 3, 4, 3, 0.45);
    hull(cr, pod, w, h, base, left ? 33 : 34, fine);
    nozzle(cr, 24, 11, 5.5, kTwo.flame);
    vent(cr, 18, 26, 12, 7, 3, kTwo.flame, 0);
    barrels(cr, 24, 72, 2, 17, 8, 4, base);
    lamp(cr, left ? 8 : 40, 46, 1.8, kTwo.light);
    return image;
}

// What is left of a pod's wing once the pod has blown off.
Image boss2Stub(bool left) {
    // This picture is 60 high, not the pod's 96, so it is placed by its own centre. It comes back
    // already broken open, which is why its registration does not call broken() again.
    const int w = 48, h = 60;
    Image image(w, h);
    {
        // The inner block ends the Pen's life before broken() reads the image. The wings below
        // keep their drawing in such a block as well.
        Pen cr(image);
        const Shape stub = left ? outline({{48, 12}, {20, 16}, {12, 24}, {22, 30}, {10, 40}, {48, 46}})
                                : outline({{0, 12}, {28, 16}, {36, 24}, {26, 30}, {38, 40}, {0, 46}});
        hull(cr, stub, w, h, kTwo.hull, left ? 35 : 36, {16, 14, 5, 0.5});
    }
    return broken(image, {{left ? 16.0 : 32.0, 30, 9}}, left ? 37 : 38);
}

// A loose pod of stage two: a spinning turret with four guns.
Image boss2Turret(bool left) {
    const int size = 84;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    const Color base = kTwo.hull;
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        // The barrels stand a quarter turn apart, tilted 0.2 radians one way on the left turret
        // and the other way on the right, so the two do not look like copies.
        cairo_rotate(cr, k * M_PI / 2 + (left ? 0.2 : -0.2));
        // Each barrel starts 14 from the centre and reaches 40. The body of radius 24, drawn
        // afterwards, hides the inner end and leaves 16 showing, and the picture's half-width of
        // 42 leaves a little room at the muzzle at any angle.
        barrels(cr, 0, 14, 1, 26, 0, 5, base);
        cairo_restore(cr);
    }
    const Shape body = [c](cairo_t* cc) { cairo_arc(cc, c, c, 24, 0, 2 * M_PI); };
    castShadow(cr, body, 3, 4, 3, 0.45);
    hull(cr, body, size, size, base, left ? 39 : 40, {14, 12, 5, 0.4});
    cairo_arc(cr, c, c, 10, 0, 2 * M_PI);
    radial(cr, c, c, 0, 10, {{0, hex(0xFFD070)}, {0.6, hex(0xD04A1A)}, {1, hex(0x3A1A0A)}});
    cairo_fill(cr);
    // The eighth-turn offset puts the lamps between the barrels. At 17 from the centre they sit
    // midway between the glowing core, radius 10, and the rim, radius 24.
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + M_PI / 4;
        lamp(cr, c + std::cos(a) * 17, c + std::sin(a) * 17, 1.5, kTwo.light);
    }
    return image;
}

// ---- boss three: a wide four-part fortress plane ----

const Theme& kThree = kThemes[3];

Image boss3Body1() {
    const int w = 210, h = 310;
    Image image(w, h);
    Pen cr(image);
    const Color base = kThree.hull;
    const Shape body = outline({{60, 6}, {150, 6}, {204, 80}, {196, 300}, {14, 300}, {6, 80}});
    hull(cr, body, w, h, base, 41);
    for (double x : {70.0, 105.0, 140.0}) nozzle(cr, x, 20, 10, kThree.flame);
    // The spine between the wings: command bridge, vents and the deck guns' magazines.
    const Shape bridge = [](cairo_t* c) { roundedRect(c, 76, 118, 58, 96, 14); };
    raised(cr, bridge, w, h, lighter(base, 0.1), 42, 7, {30, 24, 6, 0.5});
    canopy(cr, 105, 192, 20, 11, kThree.glass);
    // The vents get hotter down the bridge: 0.25, 0.45, then 0.65.
    for (int k = 0; k < 3; ++k) vent(cr, 88, 132 + k * 13, 34, 8, 4, kThree.flame, 0.25 + 0.2 * k);
    for (double x : {40.0, 170.0}) turret(cr, x, 170, 14, 30, 2, darker(base, 0.1), kThree.trim);
    vent(cr, 80, 232, 50, 12, 6, kThree.flame, 0.5);
    hullCode(cr, "03", 105, 272, 22, withAlpha(lighter(base, 0.6), 0.75));
    lamp(cr, 20, 90, 2.4, kThree.light);
    lamp(cr, 190, 90, 2.4, kThree.light);
    // The wings lie over the sides: their inner edges shade the spine.
    occlusion(cr, 78, 26, 78, 256, 1, 0, 14, 0.55);
    // The right wing's shade is narrower and weaker than the left one's, as the light comes from
    // the top left. Both lines are 27 from the centre at 105 and run from 26 to 256, the 230 of
    // the wing picture's height, so a wing of another size needs them moved. Drawn last, they
    // darken the fittings as well as the hull.
    occlusion(cr, 132, 26, 132, 256, -1, 0, 8, 0.3);
    return image;
}

Image boss3Wing(bool left) {
    const int w = 240, h = 230;
    Image image(w, h);
    {
        Pen cr(image);
        // Declared after the Pen, so it is destroyed first, while the cairo context is still
        // alive. It covers everything drawn in this block; for the left wing it is switched off.
        const Mirror mirror(cr, w, !left);
        const Color base = darker(kThree.hull, 0.05);
        // Drawn as the left wing; the right one is its mirror image.
        const Shape wing = outline({{236, 20}, {60, 60}, {6, 120}, {20, 170}, {236, 214}});
        hull(cr, wing, w, h, base, left ? 43 : 44);
        // The outer nozzle, at x = 90, sits at y = 60 and the inner one, at 150, at 54, partly
        // following the slope of the wing's edge.
        for (double x : {90.0, 150.0}) nozzle(cr, x, 60 - (x - 90) * 0.1, 9.5, kThree.flame);
        // Red stripes on the wing tip.
        cairo_save(cr);
        wing(cr);
        cairo_clip(cr);
        // Slanted bars 12 wide, one every 22, leaning 16 to the right over their height. They
        // start outside the wing and rely on the clip to be trimmed. The pod is raised after them
        // and covers the parts that run beneath it.
        for (int k = 0; k < 3; ++k) {
            polygon(cr,
                    {{0.0 + k * 22, 100}, {12.0 + k * 22, 100}, {28.0 + k * 22, 180}, {16.0 + k * 22, 180}});
            setColor(cr, withAlpha(kThree.trim, 0.8));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        const Shape pod = [](cairo_t* c) { roundedRect(c, 40, 100, 60, 70, 12); };
        raised(cr, pod, w, h, lighter(base, 0.08), 45, 7, {30, 22, 6, 0.4});
        vent(cr, 52, 110, 36, 8, 4, kThree.flame, 0.35);
        barrels(cr, 70, 164, 3, 22, 12, 5, base);
        for (double x : {140.0, 175.0}) vent(cr, x - 12, 80, 24, 40, 5, kThree.flame, 0);
        for (double x : {130.0, 170.0, 210.0}) lamp(cr, x, 190, 2.2, kThree.light);
    }
    return image;
}

Image boss3Front() {
    // Tall enough to reach up under the centre part.
    const int w = 190, h = 136;
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kThree.hull, 0.05);
    const Shape nose = outline({{20, 4}, {170, 4}, {186, 66}, {140, 132}, {50, 132}, {4, 66}});
    hull(cr, nose, w, h, base, 46, {34, 28, 6, 0.8});
    // The stripes are painted on the hull before the guns, so that anything reaching down over
    // them stays on top.
    hazardStripes(cr, 56, 116, 78, 10, hex(0x1A1A1A), withAlpha(kThree.trim, 0.9), 7);
    for (double x : {45.0, 145.0}) {
        barrels(cr, x, 62, 2, 36, 8, 4.5, base);
        lamp(cr, x, 44, 2.2, kThree.light);
    }
    turret(cr, 95, 56, 22, 60, 3, darker(base, 0.15), kThree.trim);
    // The centre part's shadow where this one tucks under it.
    occlusion(cr, 20, 4, 170, 4, 0, 1, 14, 0.45);
    return image;
}

// ---- boss four: a flying battleship with three turrets ----

const Theme& kFour = kThemes[4];

Image boss4Upper() {
    const int w = 404, h = 170;
    Image image(w, h);
    Pen cr(image);
    const Color base = kFour.hull;
    const Shape body =
        outline({{150, 4}, {254, 4}, {400, 70}, {396, 120}, {260, 166}, {144, 166}, {8, 120}, {4, 70}});
    hull(cr, body, w, h, base, 51, {40, 30, 7, 0.8});
    for (double x : {170.0, 202.0, 234.0}) nozzle(cr, x, 17, 9.5, kFour.flame);
    for (double x : {90.0, 314.0}) nozzle(cr, x, 62, 8, kFour.flame);
    // Vents along both flanks, the deck house, and the hull number on the wings.
    for (int side : {-1, 1}) {
        // The 9 taken off is half a vent's width, as vent() takes the left edge. For k = 0 that
        // gives 89 to 107 on the left and 297 to 315 on the right, mirror images about 202. Each
        // further vent is 26 out and 6 lower.
        for (int k = 0; k < 3; ++k)
            vent(cr, 202 + side * (104 + k * 26) - 9, 84 + k * 6, 18, 22, 4, kFour.flame, 0.3);
        hullCode(cr, "04", 202 + side * 78, 140, 16, withAlpha(lighter(base, 0.65), 0.7));
    }
    const Shape deck = [](cairo_t* c) { roundedRect(c, 150, 40, 104, 110, 16); };
    // Stacked in order of height: deck house, mast on it, radar dish on the mast. Each shadow must
    // fall on what is already painted, so this order cannot be swapped.
    raised(cr, deck, w, h, lighter(base, 0.1), 52, 8, {34, 26, 6, 0.4});
    const Shape mast = [](cairo_t* c) { roundedRect(c, 186, 54, 32, 40, 8); };
    raised(cr, mast, w, h, lighter(base, 0.18), 53, 5, {16, 20, 0, 0.2});
    cairo_arc(cr, 202, 72, 9, 0, 2 * M_PI);  // radar dish
    radial2(cr, 199, 69, 0, 202, 72, 9, {{0, hex(0xE8EEF2)}, {0.7, hex(0x8A9AA8)}, {1, hex(0x3A4652)}});
    cairo_fill(cr);
    canopy(cr, 202, 122, 26, 13, kFour.glass);
    for (double x : {60.0, 120.0, 284.0, 344.0}) lamp(cr, x, 108, 2.2, kFour.light);
    // These two wing-tip lamps take fixed colours instead of the theme's: red at the picture's
    // left and green at its right.
    lamp(cr, 16, 92, 2.6, hex(0xFF3A2A));
    lamp(cr, 388, 92, 2.6, hex(0x3AFF6A));
    return image;
}

Image boss4Lower() {
    const int w = 260, h = 120;
    Image image(w, h);
    Pen cr(image);
    const Color base = darker(kFour.hull, 0.05);
    const Shape keel = outline({{10, 4}, {250, 4}, {220, 100}, {160, 116}, {100, 116}, {40, 100}});
    hull(cr, keel, w, h, base, 54, {36, 26, 7, 0.8});
    hazardStripes(cr, 96, 104, 68, 8, hex(0x1A1A1A), withAlpha(kFour.trim, 0.9), 6);
    // The four vents run from 106 to 153, close to centred on the hull's middle at 130.
    for (int k = 0; k < 4; ++k) vent(cr, 106 + k * 13, 20, 8, 26, 4, kFour.flame, 0.35);
    // The upper hull's edge shades this one where it overlaps.
    occlusion(cr, 10, 4, 250, 4, 0, 1, 14, 0.5);
    for (double x : {70.0, 190.0}) turret(cr, x, 44, 15, 34, 2, darker(base, 0.1), kFour.trim);
    for (int k = 0; k < 5; ++k) lamp(cr, 90 + k * 20, 94, 1.8, kFour.light);
    return image;
}

Image boss4Turret() {
    const int size = 64;
    Image image(size, size);
    Pen cr(image);
    turret(cr, 32, 26, 19, 34, 2, darker(kFour.hull, 0.1), kFour.trim);
    return image;
}

// ---- boss five: four parts around a central gun ----

const Theme& kFive = kThemes[5];

Image boss5Centre() {
    const int w = 160, h = 250;
    Image image(w, h);
    Pen cr(image);
    const Color base = kFive.hull;
    const Shape body = outline({{50, 4}, {110, 4}, {156, 70}, {150, 246}, {10, 246}, {4, 70}});
    hull(cr, body, w, h, base, 61);
    for (double x : {62.0, 98.0}) nozzle(cr, x, 15, 10.5, kFive.flame);
    for (int k = 0; k < 4; ++k) vent(cr, 72, 40 + k * 12, 16, 7, 3, kFive.flame, 0.4);
    // The gun's turntable in the middle, sunk into the deck.
    cairo_arc(cr, 80, 128, 34, 0, 2 * M_PI);
    // Dark inside with a bright outermost ring, the opposite of a raised dome, so the deck seems
    // to drop away around the gun. The gun itself is a separate picture that turns above this one.
    radial2(cr, 74, 122, 8, 80, 128, 34,
            {{0, hex(0x1A1A1A)},
             {0.75, darker(base, 0.45)},
             {0.92, darker(base, 0.65)},
             {1, lighter(base, 0.25)}});
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {
        // Twelve bolts 30 degrees apart, on a circle of 29 inside the turntable's 34; the first is
        // at (109, 128).
        const double a = k * M_PI / 6;
        cairo_arc(cr, 80 + std::cos(a) * 29, 128 + std::sin(a) * 29, 1.8, 0, 2 * M_PI);
        setColor(cr, hex(0xC8C8C8, 0.7));
        cairo_fill(cr);
    }
    vent(cr, 56, 180, 48, 12, 6, kFive.flame, 0.45);
    lamp(cr, 30, 220, 2.4, kFive.light);
    lamp(cr, 130, 220, 2.4, kFive.light);
    // The wings' inner edges over the sides and the front part over the tail end.
    occlusion(cr, 69, 6, 69, 176, 1, 0, 12, 0.55);
    // As on boss three, the left shade is the stronger. The span from 6 to 176 is the wing
    // picture's height of 170.
    occlusion(cr, 91, 6, 91, 176, -1, 0, 6, 0.3);
    return image;
}

Image boss5Wing(bool left) {
    const int w = 190, h = 170;
    Image image(w, h);
    {
        Pen cr(image);
        const Mirror mirror(cr, w, !left);
        const Color base = darker(kFive.hull, 0.05);
        const Shape wing = outline({{186, 14}, {40, 40}, {4, 100}, {40, 150}, {186, 160}});
        hull(cr, wing, w, h, base, left ? 62 : 63);
        cairo_save(cr);
        wing(cr);
        cairo_clip(cr);
        // A band that follows the wing tip's three corners and comes back about 12 to 14 further
        // in. It shares its outer points with the wing outline, so the two have to change
        // together.
        polygon(cr, {{4, 100}, {40, 40}, {52, 44}, {18, 100}, {52, 148}, {40, 150}});
        setColor(cr, withAlpha(kFive.trim, 0.85));
        cairo_fill(cr);
        cairo_restore(cr);
        // Rocket launchers on the wing (they fire sideways).
        for (double x : {80.0, 130.0}) {
            const Shape rack = [x](cairo_t* c) { roundedRect(c, x - 18, 70, 36, 44, 6); };
            // The rack's x doubles as its seed, so racks 80 and 130 differ from each other while
            // both wings carry the same pair.
            raised(cr, rack, w, h, lighter(base, 0.1), static_cast<unsigned>(x), 6, {18, 22, 5, 0.3});
            for (int k = 0; k < 4; ++k) {
                // Four tubes in two columns and two rows: k % 2 picks the column and the
                // whole-number k / 2 the row. For the rack at 80, k = 3 lands at (88, 102).
                const double rx = x - 8 + (k % 2) * 16, ry = 82 + (k / 2) * 20;
                cairo_arc(cr, rx, ry, 5.5, 0, 2 * M_PI);
                // Inside a Mirror the x axis is flipped, so a plain -2 would put the highlight on
                // the right of the finished picture. lightX() turns the offset round, and both
                // wings stay lit from the left.
                radial2(cr, rx - 2 * lightX(), ry - 2, 0, rx, ry, 5.5,
                        {{0, hex(0x3A3A3A)}, {1, hex(0x080808)}});
                cairo_fill(cr);
                cairo_arc(cr, rx, ry, 2.6, 0, 2 * M_PI);
                radial2(cr, rx - lightX(), ry - 1, 0, rx, ry, 2.6,
                        {{0, lighter(kFive.trim, 0.5)}, {1, darker(kFive.trim, 0.3)}});
                cairo_fill(cr);
            }
        }
        nozzle(cr, 110, 32, 9, kFive.flame);
        vent(cr, 100, 124, 60, 10, 7, kFive.flame, 0);
        lamp(cr, 14, 100, 2.4, kFive.light);
    }
    return image;
}

Image boss5Front() {
    const int w = 150, h = 80;
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kFive.hull, 0.05);
    const Shape nose = outline({{10, 4}, {140, 4}, {120, 70}, {30, 70}});
    hull(cr, nose, w, h, base, 64, {30, 24, 6, 0.6});
    occlusion(cr, 10, 4, 140, 4, 0, 1, 12, 0.45);
    hazardStripes(cr, 34, 60, 82, 7, hex(0x1A1A1A), withAlpha(kFive.trim, 0.9), 6);
    // The muzzle reaches y = 76, past the nose's lower edge at 70 but inside the 80-high picture.
    barrels(cr, 75, 48, 1, 28, 0, 6, base);
    canopy(cr, 75, 26, 17, 9, kFive.glass);
    for (int side : {-1, 1}) lamp(cr, 75 + side * 44, 20, 2, kFive.light);
    return image;
}

// A gun that turns about a pivot `pivotFromTop` below its top edge; its barrel points down.
Image gun(int w, int h, double pivotFromTop, double barrelLength, const Theme& theme, int count) {
    // The pivot and barrel length should add up to no more than h, or the muzzle is cut off. Both
    // callers use it exactly: 24 + 56 = 80 and 18 + 56 = 74.
    Image image(w, h);
    Pen cr(image);
    // Barrels come first so that the housing covers their upper ends. In the 40-wide gun the
    // housing ends at 50.8, leaving about 29 of barrel in view.
    barrels(cr, w / 2.0, pivotFromTop, count, barrelLength, 9, count > 1 ? 5 : 6, theme.hull);
    const Shape housing = [w, pivotFromTop](cairo_t* c) {
        // The housing is sized from the width and starts 0.42 w above the pivot, so the pivot has
        // to be at least that far down. At w = 40 that is 16.8, against a pivot of 24.
        roundedRect(c, w / 2.0 - w * 0.42, pivotFromTop - w * 0.42, w * 0.84, w * 0.84 + 10, w * 0.3);
    };
    castShadow(cr, housing, 2.5, 3.5, 2.5, 0.45);
    // The seed comes from the size alone, 360 for the 40 by 80 gun. A whole gun and its broken
    // twin of the same size therefore use the same plating seed.
    hull(cr, housing, w, h, theme.hull, static_cast<unsigned>(w * 7 + h), {w * 0.5, 12, 4, 0.3});
    cairo_arc(cr, w / 2.0, pivotFromTop, w * 0.17, 0, 2 * M_PI);
    radial2(cr, w / 2.0 - 2, pivotFromTop - 2, 0, w / 2.0, pivotFromTop, w * 0.17,
            {{0, lighter(theme.hull, 0.6)}, {1, darker(theme.hull, 0.3)}});
    cairo_fill(cr);
    lamp(cr, w / 2.0, pivotFromTop + w * 0.3, 1.6, theme.light);
    return image;
}

// ---- boss six: a fortress with two aimed guns ----

const Theme& kSix = kThemes[6];

Image boss6Centre() {
    const int w = 170, h = 260;
    Image image(w, h);
    Pen cr(image);
    const Color base = kSix.hull;
    const Shape body =
        outline({{40, 4}, {130, 4}, {166, 60}, {166, 200}, {120, 256}, {50, 256}, {4, 200}, {4, 60}});
    hull(cr, body, w, h, base, 71);
    for (double x : {55.0, 85.0, 115.0}) nozzle(cr, x, 17, 9.5, kSix.flame);
    const Shape tower = [](cairo_t* c) { roundedRect(c, 55, 60, 60, 70, 12); };
    raised(cr, tower, w, h, lighter(base, 0.1), 72, 8, {30, 22, 6, 0.4});
    for (int k = 0; k < 3; ++k) vent(cr, 66, 70 + k * 12, 38, 7, 5, kSix.flame, 0.3);
    lamp(cr, 85, 120, 2.4, kSix.light);
    hazardStripes(cr, 56, 206, 58, 9, hex(0x1A1A1A), withAlpha(kSix.light, 0.9), 6);
    hullCode(cr, "06", 85, 170, 20, withAlpha(lighter(base, 0.6), 0.7));
    canopy(cr, 85, 234, 19, 9, kSix.glass);
    barrels(cr, 85, 240, 3, 16, 10, 4.5, base);
    // The wings lie over the flanks.
    for (int side : {-1, 1}) {
        // The left line at 38 shades to the right and the right line at 132 to the left, since
        // -side points inwards. They lie 47 either side of the centre at 85, and 30 to 230 matches
        // the wing picture's height of 200.
        const double x = side < 0 ? 38 : 132;
        occlusion(cr, x, 30, x, 230, -side, 0, side < 0 ? 14 : 8, side < 0 ? 0.55 : 0.3);
    }
    return image;
}

Image boss6Wing(bool left) {
    const int w = 156, h = 200;
    Image image(w, h);
    {
        Pen cr(image);
        const Mirror mirror(cr, w, !left);
        const Color base = darker(kSix.hull, 0.05);
        const Shape wing = outline({{154, 10}, {30, 40}, {4, 120}, {30, 190}, {154, 170}});
        hull(cr, wing, w, h, base, left ? 73 : 74);
        nozzle(cr, 90, 34, 9.5, kSix.flame);
        nozzle(cr, 50, 48, 7.5, kSix.flame);
        cairo_save(cr);
        wing(cr);
        cairo_clip(cr);
        // The band rises 20 from tip to root and starts at x = 0, outside the wing; the clip cuts
        // it to the outline.
        polygon(cr, {{0, 150}, {154, 130}, {154, 146}, {0, 166}});
        setColor(cr, withAlpha(kSix.trim, 0.85));
        cairo_fill(cr);
        cairo_restore(cr);
        for (int k = 0; k < 3; ++k) vent(cr, 60 + k * 26, 76, 16, 34, 5, kSix.flame, 0.2);
        for (double y : {110.0, 140.0}) lamp(cr, 20, y, 2.2, kSix.light);
    }
    return image;
}

Image boss6Plate() {
    const int w = 80, h = 70;
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kSix.hull, 0.12);
    const Shape plate = outline({{10, 4}, {70, 4}, {78, 36}, {64, 66}, {16, 66}, {2, 36}});
    hull(cr, plate, w, h, base, 75, {26, 20, 6, 0.5});
    for (int k = 0; k < 3; ++k) vent(cr, 20, 16 + k * 14, 40, 8, 6, kSix.flame, 0.55);
    return image;
}

// ---- boss seven: the carrier, its belly turret and its drones ----

const Theme& kSeven = kThemes[7];

Image boss7Base() {
    const int w = 440, h = 352;
    Image image(w, h);
    Pen cr(image);
    const Color base = kSeven.hull;
    const Shape body =
        outline({{160, 6}, {280, 6}, {436, 120}, {420, 230}, {300, 346}, {140, 346}, {20, 230}, {4, 120}});
    hull(cr, body, w, h, base, 81, {48, 36, 7, 0.9});
    for (double x : {170.0, 205.0, 235.0, 270.0}) nozzle(cr, x, 19, 11, kSeven.flame);
    for (double x : {70.0, 370.0}) nozzle(cr, x, 120, 9.5, kSeven.flame);
    // Armoured strakes along the flanks, with the carrier's violet running lights.
    for (int side : {-1, 1}) {
        // The right strake's corners are the left ones taken from 440, so 24 becomes 416 and 60
        // becomes 380. They are written out because this picture is drawn whole, without a Mirror.
        const Shape strake = side < 0 ? outline({{24, 150}, {60, 150}, {60, 220}, {36, 224}})
                                      : outline({{416, 150}, {380, 150}, {380, 220}, {404, 224}});
        raised(cr, strake, w, h, lighter(base, 0.08), side < 0 ? 84 : 85, 5, {20, 24, 5, 0.3});
        for (int k = 0; k < 3; ++k) lamp(cr, 220 + side * 170, 162 + k * 22, 2.2, kSeven.light);
    }
    // Drone docking bays where the five drones sit in formation, lit inside.
    for (double x : {66.0, 154.0, 286.0, 374.0, 220.0}) {
        // The middle bay sits 6 higher than the other four. The exact comparison is sound, as x
        // comes straight from the listed values and is never calculated.
        const double y = x == 220.0 ? 118 : 124;
        roundedRect(cr, x - 23, y - 25, 46, 50, 8);
        setColor(cr, hex(0x0A0608));
        cairo_fill(cr);
        roundedRect(cr, x - 20, y - 22, 40, 44, 6);
        radial(cr, x, y, 0, 26, {{0, withAlpha(kSeven.light, 0.35)}, {1, hex(0x160C10, 0.9)}});
        cairo_fill(cr);
        // The outline has to be built again because cairo_fill() used up the path. Stroking last
        // lays the trim over the edges of both fills.
        roundedRect(cr, x - 23, y - 25, 46, 50, 8);
        setColor(cr, withAlpha(kSeven.trim, 0.85));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int side : {-1, 1}) lamp(cr, x + side * 17, y + 21, 1.4, kSeven.trim);
    }
    // The belly turret's socket: only seen once the turret is shot away, so it is left scorched and open.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    // The scorch reaches 62 from (220, 340), well past the hull's lower edge at 346, so without
    // the clip it would darken empty picture. The bridge and stripes are drawn afterwards and stay
    // unburnt.
    radial(cr, 220, 340, 0, 62, {{0, hex(0x050302, 0.9)}, {0.5, hex(0x1E1208, 0.6)}, {1, hex(0x1E1208, 0)}});
    cairo_paint(cr);
    cairo_arc(cr, 220, 340, 30, 0, 2 * M_PI);
    radial2(cr, 214, 334, 4, 220, 340, 30, {{0, hex(0x000000)}, {0.75, hex(0x24120C)}, {1, hex(0x6A4A3A)}});
    cairo_fill(cr);
    setColor(cr, hex(0xFF7A1A, 0.7));
    cairo_set_line_width(cr, 1.4);
    // Angles grow clockwise on screen, so this glowing arc runs from the left side over the top to
    // the upper right, the part of the rim that lies inside the hull.
    cairo_arc(cr, 220, 340, 24, M_PI * 0.9, M_PI * 1.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    const Shape bridge = [](cairo_t* c) { roundedRect(c, 170, 180, 100, 100, 18); };
    raised(cr, bridge, w, h, lighter(base, 0.1), 82, 9, {34, 30, 6, 0.4});
    for (int k = 0; k < 3; ++k) vent(cr, 186, 192 + k * 12, 68, 7, 8, kSeven.flame, 0.35);
    canopy(cr, 220, 252, 30, 13, kSeven.glass);
    hazardStripes(cr, 176, 296, 88, 10, hex(0x1A1A1A), withAlpha(kSeven.trim, 0.9), 7);
    // The lamps form a shallow V like the lower hull: y is 288 at both ends and 312 for the middle
    // two. Measuring from 2.5 keeps the six symmetrical about x = 220.
    for (int k = 0; k < 6; ++k) lamp(cr, 110 + k * 44, 318 - std::abs(k - 2.5) * 12, 2.2, kSeven.light);
    return image;
}

Image boss7Turret() {
    const int w = 100, h = 90;
    Image image(w, h);
    Pen cr(image);
    turret(cr, w / 2.0, 34, 28, 48, 3, darker(kSeven.hull, 0.05), kSeven.trim);
    return image;
}

// A drone: anchor (0.5, 0.76) is its pivot; twin barrels 5 either side reach 38 below it.
Image drone() {
    const int w = 36, h = 60;
    // The anchor counts from the bottom, so it is turned round here: 60 * 0.24 = 14.4 from the
    // top. Barrels and body are both placed from this value, which keeps them together if the
    // anchor changes.
    const double pivot = h * (1 - 0.76);
    Image image(w, h);
    Pen cr(image);
    const Color base = lighter(kSeven.hull, 0.1);
    // Two single barrels at x = 13 and 23, ending at 52.4. The body, drawn over them, stops at
    // 32.4 and leaves 20 of each showing.
    for (int side : {-1, 1}) barrels(cr, w / 2.0 + side * 5, pivot, 1, 38, 0, 4, base);
    const Shape body = outline(
        {{w / 2.0, 1}, {w - 2.0, pivot + 4.0}, {w - 8.0, pivot + 18.0}, {8, pivot + 18.0}, {2, pivot + 4.0}});
    castShadow(cr, body, 2.5, 3.5, 2.5, 0.45);
    hull(cr, body, w, h, base, 83, {12, 10, 0, 0.3});
    lamp(cr, w / 2.0, pivot + 5, 2, kSeven.light);
    return image;
}

}  // namespace

// Ties each picture name to the function that paints it. The two numbers passed to a painter are
// ignored, because each part has a fixed size that its coordinates rely on. A broken twin paints
// the whole part again with the same seeds and then damages it, so its plating starts from the
// same design.
void addBosses(Registry& r) {
    // Every part casts its shadow, whole or broken; the rotor's disc and the hidden shadow plates do not.
    const auto part = [&r](const char* name, std::function<Image()> paint) {
        // The stored function owns `paint`, moved into it. Only the outer helper holds `r` by
        // reference, and it is used no longer than this call.
        r.add(name, [paint = std::move(paint)](int, int) { return flying(paint()); });
    };
    // Parts that spin or turn to aim take their shadow round with them: it lies right under them.
    const auto turning = [&r](const char* name, std::function<Image()> paint) {
        r.add(name, [paint = std::move(paint)](int, int) {
            Image image = paint();
            // With an offset, the shadow would swing round the part as it turned, as if the light
            // moved. Zero offset avoids that, and the alpha is lower than the default 0.4.
            groundShadow(image, 0, 0, 0.35);
            return image;
        });
    };
    part("Boss02_Base.png", []() { return boss2Base(); });
    r.add("Boss02_Propeller.png", [](int, int) { return boss2Propeller(); });
    part("Boss02_WL02_01.png", []() { return boss2Pod(true); });
    part("Boss02_WR02_01.png", []() { return boss2Pod(false); });
    part("Boss02_WL02_02.png", []() { return boss2Stub(true); });
    part("Boss02_WR02_02.png", []() { return boss2Stub(false); });
    turning("Boss02_WL01_01.png", []() { return boss2Turret(true); });
    turning("Boss02_WR01_01.png", []() { return boss2Turret(false); });

    // Each breach lies mostly in the lower half of the part, where the stage's explosions play.
    r.add("Boss03_Base.png", [](int, int) { return shadowPlate(525, 429, kThree.hull); });
    part("Boss03_Body01_01.png", []() { return boss3Body1(); });
    part("Boss03_Body01_02.png", []() {
        // Breaches are in the picture's own points, here within 210 by 310, so resizing a part
        // means placing them again. The last number is the damage's seed, separate from those of
        // the plating.
        return broken(boss3Body1(), {{105, 262, 28}, {150, 290, 17}}, 301);
    });
    part("Boss03_Body02_01.png", []() { return boss3Wing(true); });
    part("Boss03_Body02_02.png", []() {
        return broken(boss3Wing(true), {{120, 150, 36}, {60, 172, 20}}, 302);
    });
    part("Boss03_Body03_01.png", []() { return boss3Wing(false); });
    part("Boss03_Body03_02.png", []() {
        // The 240 repeats the width set in boss3Wing() and must follow it. Both wings are hit in
        // matching places, but their different seeds vary the damage.
        return broken(boss3Wing(false), mirrored({{120, 150, 36}, {60, 172, 20}}, 240), 303);
    });
    part("Boss03_Body04_01.png", []() { return boss3Front(); });
    part("Boss03_Body04_02.png", []() { return broken(boss3Front(), {{80, 84, 31}, {150, 62, 15}}, 304); });

    r.add("Boss04_Base.png", [](int, int) { return shadowPlate(404, 290, kFour.hull); });
    part("Boss04_Body01_01.png", []() { return boss4Upper(); });
    part("Boss04_Body01_02.png", []() { return broken(boss4Upper(), {{120, 112, 34}, {300, 96, 25}}, 401); });
    part("Boss04_Body02_01.png", []() { return boss4Lower(); });
    part("Boss04_Body02_02.png", []() { return broken(boss4Lower(), {{140, 72, 34}, {214, 40, 15}}, 402); });
    part("Boss04_Body03_01.png", []() { return boss4Turret(); });
    part("Boss04_Body03_02.png", []() { return broken(boss4Turret(), {{30, 30, 17}}, 403); });

    r.add("Boss05_Base.png", [](int, int) { return shadowPlate(400, 283, kFive.hull); });
    part("Boss05_Body01_01.png", []() { return boss5Centre(); });
    part("Boss05_Body01_02.png", []() {
        return broken(boss5Centre(), {{38, 190, 17}, {124, 192, 15}}, 501);
    });
    part("Boss05_Body02_01.png", []() { return boss5Wing(true); });
    part("Boss05_Body02_02.png", []() {
        return broken(boss5Wing(true), {{100, 118, 34}, {150, 96, 18}}, 502);
    });
    part("Boss05_Body03_01.png", []() { return boss5Wing(false); });
    part("Boss05_Body03_02.png", []() {
        // In a width of 190 the breaches at 100 and 150 move to 90 and 40.
        return broken(boss5Wing(false), mirrored({{100, 118, 34}, {150, 96, 18}}, 190), 503);
    });
    part("Boss05_Body04_01.png", []() { return boss5Front(); });
    part("Boss05_Body04_02.png", []() { return broken(boss5Front(), {{62, 46, 22}}, 504); });
    // Pivot at 0.7 of the height from the bottom: 24 from the top; the muzzle 56 below it.
    turning("Boss05_Gun01_01.png", []() { return gun(40, 80, 24, 56, kFive, 2); });

    r.add("Boss06_Base.png", [](int, int) { return shadowPlate(400, 275, kSix.hull); });
    part("Boss06_Body01_01.png", []() { return boss6Centre(); });
    part("Boss06_Body01_02.png", []() { return broken(boss6Centre(), {{85, 196, 31}, {70, 112, 18}}, 601); });
    part("Boss06_Body02_01.png", []() { return boss6Wing(true); });
    part("Boss06_Body02_02.png", []() {
        return broken(boss6Wing(true), {{80, 128, 34}, {124, 84, 18}}, 602);
    });
    part("Boss06_Body03_01.png", []() { return boss6Wing(false); });
    part("Boss06_Body03_02.png", []() {
        // In a width of 156 the breaches at 80 and 124 move to 76 and 32.
        return broken(boss6Wing(false), mirrored({{80, 128, 34}, {124, 84, 18}}, 156), 603);
    });
    part("Boss06_Body04_01.png", []() { return boss6Plate(); });
    part("Boss06_Body04_02.png", []() { return broken(boss6Plate(), {{40, 44, 21}}, 604); });
    // Anchor (0.5, 0.755): pivot 18 from the top of a 74-high gun, muzzle 56 below.
    turning("Boss06_Gun01_01.png", []() { return gun(36, 74, 18, 56, kSix, 1); });
    // The damage is done inside the painter, so the centred shadow is added to the gun after it
    // has been broken.
    turning("Boss06_Gun01_02.png", []() {
        return broken(gun(36, 74, 18, 56, kSix, 1), {{18, 26, 13}}, 605);
    });

    part("Boss07_Base.png", []() { return boss7Base(); });
    // Registered as a plain part, like boss four's turret, so its shadow falls to the lower right;
    // the drones below get the centred one.
    part("Boss07_Gun02_01.png", []() { return boss7Turret(); });
    turning("Boss07_Gun01_01.png", []() { return drone(); });
    turning("Boss07_Gun01_02.png", []() { return broken(drone(), {{18, 24, 11}}, 701); });
}

}  // namespace vx::content
