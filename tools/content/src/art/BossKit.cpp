/*
 * Paints the metal parts of the bosses with cairo: plated hulls, guns, nozzles, vents, lamps and
 * markings, then the wrecked look of a finished picture. A Shape is a function that lays a path,
 * so one outline can be filled, clipped, shifted and stroked in turn, as hull does for its
 * plating, bevel and rim. The drawing helpers share gLight, which a Mirror flips for as long as it
 * lives, and multiply sideways light offsets by it. groundShadow and broken come after drawing, as
 * they read the pixels of a whole picture. Random details come from seeded Scatters, so the order
 * of draws shapes the result.
 */
#include "art/BossKit.h"

#include <algorithm>
#include <cmath>

#include "core/Noise.h"

namespace vx::content::boss_kit {

namespace {

// 1 drawing as designed; -1 inside a Mirror, where the light must come from the other side of the
// design so that it still falls from the picture's top left.
thread_local double gLight = 1;

// Everything outside `shape` moved by (dx, dy): inside a clip to the shape itself this leaves the
// band along the edges that face away from the move.
void outsideShifted(cairo_t* cr, const Shape& shape, double dx, double dy) {
    // The huge rectangle and the shifted shape form one path; under the even-odd rule the shape
    // becomes a hole in the rectangle. The restore undoes only the shift, since cairo keeps the
    // path outside its saved state. The even-odd rule stays set for the caller's fill, so callers
    // must put it back.
    cairo_new_path(cr);
    cairo_rectangle(cr, -4000, -4000, 8000, 8000);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    shape(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// Moving the shape down and right uncovers its upper-left edges, which get the light tone; the
// opposite move uncovers the lower-right edges for the dark one. Both moves follow gLight
// sideways.
void bevel(cairo_t* cr, const Shape& shape, Color base) {
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // Soft wide bands first, the crisp rim last.
    const double l = gLight;
    // The bands overlap towards the edge, so the tone builds up there: three light layers of 0.1
    // give about 0.27 within 2.5 points of the edge, and a single layer gives 0.1 between 5 and 9
    // points.
    for (double t : {9.0, 5.0, 2.5}) {
        outsideShifted(cr, shape, t * l, t);
        setColor(cr, withAlpha(lighter(base, 0.55), 0.1));
        cairo_fill(cr);
        outsideShifted(cr, shape, -t * l, -t);
        setColor(cr, withAlpha(darker(base, 0.7), 0.16));
        cairo_fill(cr);
    }
    outsideShifted(cr, shape, 1.2 * l, 1.2);
    setColor(cr, withAlpha(lighter(base, 0.75), 0.75));
    cairo_fill(cr);
    cairo_restore(cr);
    // The restore brings back whatever rule the caller had; this makes it winding in any case, so
    // that later fills of overlapping outlines do not open holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The stroke is centred on the outline, so 0.8 of its 1.6 points falls outside the shape. A
// picture needs that much room round its parts, and no clip to the shape may be active here.
void rim(cairo_t* cr, const Shape& shape, Color base) {
    cairo_new_path(cr);
    shape(cr);
    setColor(cr, darker(base, 0.72));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// An engraved seam: a dark groove with the light catching its far lip.
void seam(cairo_t* cr, double x0, double y0, double x1, double y1, Color base, double rivetStep) {
    setColor(cr, withAlpha(darker(base, 0.6), 0.75));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    setColor(cr, withAlpha(lighter(base, 0.45), 0.35));
    cairo_move_to(cr, x0 + 0.9 * gLight, y0 + 0.9);
    cairo_line_to(cr, x1 + 0.9 * gLight, y1 + 0.9);
    cairo_stroke(cr);
    // A step of zero or less means a plain groove, and also keeps the loop below from running
    // without end.
    if (rivetStep <= 0) return;
    const double length = std::hypot(x1 - x0, y1 - y0);
    // The seam's direction turned a quarter and scaled to 3 points. A seam drawn from left to
    // right gets its rivets 3 points below it; drawn the other way, they would lie above.
    const double nx = -(y1 - y0) / length * 3, ny = (x1 - x0) / length * 3;  // a row beside the seam
    // Starting half a step in keeps the row off the seam's ends: a 100 point seam with a step of
    // 20 has rivets at 10, 30, 50, 70 and 90.
    for (double t = rivetStep / 2; t < length; t += rivetStep) {
        const double x = x0 + (x1 - x0) * t / length + nx, y = y0 + (y1 - y0) * t / length + ny;
        cairo_arc(cr, x + 0.4 * gLight, y + 0.4, 0.9, 0, 2 * M_PI);
        setColor(cr, withAlpha(darker(base, 0.6), 0.6));
        cairo_fill(cr);
        cairo_arc(cr, x - 0.2 * gLight, y - 0.2, 0.7, 0, 2 * M_PI);
        setColor(cr, withAlpha(lighter(base, 0.6), 0.7));
        cairo_fill(cr);
    }
}

}  // namespace

// While it is on, x lands at width - x, so with a width of 100 a point at 10 is painted at 90. The
// light flips with the canvas, and a Mirror inside another turns it back to 1.
Mirror::Mirror(cairo_t* cr, double width, bool on) : cr_(cr), on_(on) {
    if (!on_) return;
    cairo_save(cr_);
    cairo_translate(cr_, width, 0);
    cairo_scale(cr_, -1, 1);
    gLight = -gLight;
}

// Undoes the constructor in reverse. Mirrors must therefore end in the opposite order to their
// making, and each cairo_save made meanwhile must already have its restore, or this one would pop
// the wrong state.
Mirror::~Mirror() {
    if (!on_) return;
    gLight = -gLight;
    cairo_restore(cr_);
}

// For drawing done outside these helpers: multiply a highlight's or shadow's sideways offset by
// this 1 or -1 and it keeps its side on the finished picture.
double lightX() {
    return gLight;
}

// The corners are moved into the closure, so the Shape stays valid after the caller's list is gone
// and can lay the same path as often as needed.
Shape outline(std::vector<Point> corners) {
    return [corners = std::move(corners)](cairo_t* c) { polygon(c, corners); };
}

// The plating is laid over the box from (0, 0) to (w, h), so the shape should lie inside it; parts
// to the left of or above the origin get the base gradient but no panels. Both panel sizes must be
// above zero, or the loops that cut rows and panels would not end. The same seed and sizes give
// the same plating.
void hull(cairo_t* cr, const Shape& shape, double w, double h, Color base, unsigned seed,
          const Plating& plating) {
    cairo_new_path(cr);
    shape(cr);
    linear(cr, gLight > 0 ? 0 : w, 0, gLight > 0 ? w * 0.55 : w * 0.45, h,
           {{0, lighter(base, 0.24)}, {0.45, base}, {1, darker(base, 0.32)}});
    cairo_fill(cr);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    Scatter s(seed);
    // Panels in rows, each row cut at its own places, each panel its own tone.
    std::vector<double> rows{0};
    // The first cut falls at 0.5 to 1 of a panel's height and later ones at 0.75 to 1.25 steps.
    // With panelH 40 that is a first row of 20 to 40 points and then 30 to 50; the last row takes
    // what is left.
    for (double y = plating.panelH * s.range(0.5, 1.0); y < h; y += plating.panelH * s.range(0.75, 1.25))
        rows.push_back(y);
    rows.push_back(h);
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        const double y0 = rows[r], y1 = rows[r + 1];
        double x0 = 0;
        while (x0 < w) {
            const double x1 = std::min(w, x0 + plating.panelW * s.range(0.7, 1.3));
            const double tone = s.range(-1, 1);
            // The sign picks lighter or darker and the size sets the strength: a tone of 0.5
            // lightens at alpha 0.035, while -0.5 darkens at 0.045.
            setColor(cr, tone > 0 ? withAlpha(lighter(base, 0.5), 0.07 * tone)
                                  : withAlpha(darker(base, 0.5), -0.09 * tone));
            cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
            cairo_fill(cr);
            if (x1 < w) seam(cr, x1, y0, x1, y1, base, 0);
            x0 = x1;
        }
        // Each row draws the seam along its own top, after its panels, because the lit lip and the
        // rivets lie just below the line and the panels would tint them. The first row has none,
        // as its top is the border of the box.
        if (r > 0) seam(cr, 0, y0, w, y0, base, plating.rivetStep);
    }
    // Grime: soft blotches and streaks blown back from the nose towards the top.
    for (int i = 0; i < static_cast<int>(22 * plating.grime); ++i) {
        // The count is cut to a whole number: a grime of 0.3 gives 6 blotches here and 4 streaks
        // below, and 0 gives neither.
        const double x = s.range(0, w), y = s.range(0, h), r = s.range(5, 18);
        radial(cr, x, y, 0, r, {{0, withAlpha(darker(base, 0.45), 0.22)}, {1, withAlpha(base, 0)}});
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    for (int i = 0; i < static_cast<int>(16 * plating.grime); ++i) {
        const double x = s.range(0, w), y = s.range(h * 0.2, h), len = s.range(14, 40);
        linear(cr, 0, y, 0, y - len, {{0, withAlpha(darker(base, 0.5), 0.22)}, {1, withAlpha(base, 0)}});
        cairo_rectangle(cr, x - 1.2, y - len, 2.4, len);
        cairo_fill(cr);
    }
    // The clip has to go before the rim, which needs its outer half. The bevel sets its own clip
    // and comes after the panels, so that its shading runs over the seams.
    cairo_restore(cr);
    bevel(cr, shape, base);
    rim(cr, shape, base);
}

// Six faint copies with outlines of shrinking width build a soft edge. The widest reaches `spread`
// beyond the shape and the narrowest a sixth of that. Deep inside, the layers add up to a little
// less than `alpha`: 0.45 gives about 0.37.
void castShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double spread, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, dx * gLight, dy);
    constexpr int kLayers = 6;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int k = 0; k < kLayers; ++k) {
        cairo_new_path(cr);
        shape(cr);
        setColor(cr, hex(0x000000, alpha / kLayers));
        cairo_set_line_width(cr, spread * 2 * (kLayers - k) / kLayers);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void raised(cairo_t* cr, const Shape& shape, double w, double h, Color base, unsigned seed, double height,
            const Plating& plating) {
    // The shadow goes first so that the hull covers its middle. A height of 10 moves it 6 points
    // sideways and 10 down, with 8 points of softness, so the picture needs about 18 free points
    // below the part.
    castShadow(cr, shape, height * 0.6, height, height * 0.8, 0.45);
    hull(cr, shape, w, h, base, seed, plating);
}

void barrels(cairo_t* cr, double x, double y, int count, double length, double spacing, double thickness,
             Color base) {
    const double t = thickness;
    for (int b = 0; b < count; ++b) {
        // Centres the row on x: three barrels spaced by 10 stand at -10, 0 and 10, and two stand
        // at -5 and 5. Each runs downwards from y to its muzzle at y + length.
        const double bx = x + (b - (count - 1) / 2.0) * spacing;
        // Shadow on the deck, then the tube lit from the left.
        roundedRect(cr, bx - t / 2 + 2 * gLight, y + 2, t, length, t * 0.4);
        setColor(cr, hex(0x000000, 0.3));
        cairo_fill(cr);
        roundedRect(cr, bx - t / 2, y, t, length, t * 0.4);
        linear(cr, bx - gLight * t / 2, 0, bx + gLight * t / 2, 0,
               {{0, darker(base, 0.2)}, {0.3, lighter(base, 0.35)}, {1, darker(base, 0.65)}});
        cairo_fill_preserve(cr);
        setColor(cr, darker(base, 0.8));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // Sleeve at the root and a muzzle brake at the end.
        for (double sy : {y + length * 0.18, y + length - t * 1.4}) {
            // With a thickness of 10 and a length of 100, the sleeve covers 18 to 31 and the brake
            // 86 to 99, which leaves one point of bare tube at the muzzle.
            const double bw = t * 1.45, bh = t * 1.3;
            roundedRect(cr, bx - bw / 2, sy, bw, bh, t * 0.3);
            linear(cr, bx - gLight * bw / 2, 0, bx + gLight * bw / 2, 0,
                   {{0, darker(base, 0.35)}, {0.3, lighter(base, 0.15)}, {1, darker(base, 0.75)}});
            cairo_fill_preserve(cr);
            setColor(cr, darker(base, 0.85));
            cairo_stroke(cr);
        }
        ellipse(cr, bx, y + length - 0.8, t * 0.28, t * 0.2);
        setColor(cr, hex(0x0A0A0A));
        cairo_fill(cr);
    }
}

// Paints from the deck upwards: ring, guns, then the housing over the guns' roots. barrelLength
// counts from 0.3 r below the centre, so about 0.73 r of a middle gun is hidden: with r 20 and
// length 40, roughly 25 points show.
void turret(cairo_t* cr, double cx, double cy, double r, double barrelLength, int barrels_, Color base,
            Color trim) {
    // The ring the turret turns in, sunk into the deck: dark towards the light, lit on its far side.
    cairo_arc(cr, cx, cy, r * 1.18, 0, 2 * M_PI);
    radial2(cr, cx - r * 0.3 * gLight, cy - r * 0.3, r * 0.6, cx, cy, r * 1.18,
            {{0, hex(0x0C0C0C, 0.9)},
             {0.8, withAlpha(darker(base, 0.6), 0.9)},
             {1, withAlpha(lighter(base, 0.3), 0.9)}});
    cairo_fill(cr);
    // More than two guns stand closer and are thinner to fit the housing. With r 20, a pair is 11
    // apart and 6 thick, while three are 8.4 apart and 4.8 thick; small turrets keep at least 3
    // points.
    const double spacing = barrels_ > 2 ? r * 0.42 : r * 0.55;
    const double thickness = std::max(3.0, r * (barrels_ > 2 ? 0.24 : 0.3));
    barrels(cr, cx, cy + r * 0.3, barrels_, barrelLength, spacing, thickness, base);
    // The housing: an armoured octagon drawn long towards the guns, casting its shadow down right.
    const Shape housing = [cx, cy, r](cairo_t* c) {
        cairo_new_sub_path(c);
        for (int k = 0; k < 8; ++k) {
            // Starting at an eighth of pi puts flat sides, not corners, at the front and back.
            // Since y grows downwards, a positive sine marks the half on the guns' side, which
            // gets the longer stretch.
            const double a = M_PI / 8 + k * M_PI / 4;
            cairo_line_to(c, cx + r * std::cos(a), cy + r * std::sin(a) * (std::sin(a) > 0 ? 1.12 : 0.95));
        }
        cairo_close_path(c);
    };
    castShadow(cr, housing, r * 0.18, r * 0.26, r * 0.2, 0.5);
    // The hull's box starts at the canvas origin, so its far corner is the turret's own, and the
    // clip keeps just the panels on the housing. The seed comes from the place, so turrets in
    // different spots usually differ; it must not be negative, as such a double has no defined
    // conversion to unsigned.
    hull(cr, housing, cx + r, cy + r, base, static_cast<unsigned>(cx * 13 + cy), {r * 0.9, r * 0.7, 0, 0.3});
    // Commander's hatch, a sight and a band of the machine's colour.
    const double hx = cx - r * 0.28 * gLight;
    cairo_arc(cr, hx, cy - r * 0.25, r * 0.28, 0, 2 * M_PI);
    radial2(cr, hx - r * 0.08 * gLight, cy - r * 0.34, 0, hx, cy - r * 0.25, r * 0.28,
            {{0, lighter(base, 0.45)}, {0.7, base}, {1, darker(base, 0.5)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(base, 0.7));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // In a Mirror the offset runs from -0.57 to -0.15, which the flipped canvas shows at 0.15 to
    // 0.57 again. The sight thus stays right of the hatch on the finished picture.
    roundedRect(cr, cx + r * (gLight > 0 ? 0.15 : -0.57), cy - r * 0.5, r * 0.42, r * 0.26, r * 0.08);
    linear(cr, 0, cy - r * 0.5, 0, cy - r * 0.24, {{0, hex(0x9AD8FF)}, {1, hex(0x0E2A44)}});
    cairo_fill(cr);
    cairo_save(cr);
    housing(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - r, cy + r * 0.45, 2 * r, r * 0.16);
    setColor(cr, withAlpha(trim, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
}

void nozzle(cairo_t* cr, double x, double y, double r, Color glowColor) {
    // The glow lies under the ring and is centred half a radius higher, towards the tail. It
    // reaches 2.4 r, so the picture needs room for it.
    glow(cr, x, y - r * 0.5, r * 2.4, withAlpha(glowColor, 0.5));
    // The housing ring, lit from the top left.
    cairo_arc(cr, x, y, r * 1.22, 0, 2 * M_PI);
    linear(cr, x - r * gLight, y - r, x + r * gLight, y + r,
           {{0, hex(0xB8B8B0)}, {0.5, hex(0x55575A)}, {1, hex(0x1E1F22)}});
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radial(cr, x, y, 0, r,
           {{0, hex(0xFFF6D0)},
            {0.35, lighter(glowColor, 0.3)},
            {0.75, darker(glowColor, 0.45)},
            {1, hex(0x1A1210)}});
    cairo_fill(cr);
    // Petals of the nozzle.
    setColor(cr, hex(0x101010, 0.55));
    cairo_set_line_width(cr, 0.8);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7);
        cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 1.22, 0, 2 * M_PI);
    setColor(cr, hex(0x0E0E0E));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void vent(cairo_t* cr, double x, double y, double w, double h, int slats, Color heat, double glowAmount) {
    roundedRect(cr, x, y, w, h, 2);
    setColor(cr, hex(0x0C0C0E, 0.9));
    cairo_fill(cr);
    if (glowAmount > 0) {
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, 2);
        radial(cr, x + w / 2, y + h / 2, 0, std::max(w, h) * 0.6,
               {{0, withAlpha(heat, glowAmount)}, {1, withAlpha(darker(heat, 0.6), 0)}});
        cairo_fill(cr);
    }
    const bool across = w >= h;  // slats run along the longer side
    // Slats are 2.4 points thick until their pitch drops below 3.4, then shrink with it so that
    // dark gaps remain: over 20 points, 5 slats keep 2.4 and 10 slats get about 1.4. A count of 0
    // leaves an open grille.
    for (int k = 0; k < slats; ++k) {
        const double t = (k + 0.5) / slats;
        if (across) {
            linear(cr, 0, y + t * h - 1.2, 0, y + t * h + 1.2, {{0, hex(0x9A9C9E)}, {1, hex(0x2A2C2E)}});
            cairo_rectangle(cr, x + 1, y + t * h - 1.2, w - 2, 2.4 * std::min(1.0, h / slats / 3.4));
        } else {
            linear(cr, x + t * w - 1.2 * gLight, 0, x + t * w + 1.2 * gLight, 0,
                   {{0, hex(0x9A9C9E)}, {1, hex(0x2A2C2E)}});
            cairo_rectangle(cr, x + t * w - 1.2, y + 1, 2.4 * std::min(1.0, w / slats / 3.4), h - 2);
        }
        cairo_fill(cr);
    }
    // Sunk into the plating: shadow under the upper-left lip, light on the lower-right.
    roundedRect(cr, x, y, w, h, 2);
    setColor(cr, hex(0x000000, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The lit lip runs along the bottom and up the side away from the light. In a Mirror that side
    // is the smaller x, so the two ends swap.
    const double nearX = gLight > 0 ? x + 1 : x + w - 1, farX = gLight > 0 ? x + w + 0.8 : x - 0.8;
    cairo_move_to(cr, nearX, y + h + 0.8);
    cairo_line_to(cr, farX, y + h + 0.8);
    cairo_line_to(cr, farX, y + 1);
    setColor(cr, hex(0xFFFFFF, 0.3));
    cairo_stroke(cr);
}

void lamp(cairo_t* cr, double x, double y, double r, Color color) {
    glow(cr, x, y, r * 4, withAlpha(color, 0.6));
    cairo_arc(cr, x, y, r * 1.5, 0, 2 * M_PI);
    linear(cr, x - r * gLight, y - r, x + r * gLight, y + r, {{0, hex(0x8A8A8A)}, {1, hex(0x1A1A1A)}});
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radial2(cr, x - r * 0.3 * gLight, y - r * 0.3, 0, x, y, r,
            {{0, hex(0xFFFFFF)}, {0.5, lighter(color, 0.4)}, {1, color}});
    cairo_fill(cr);
}

void canopy(cairo_t* cr, double x, double y, double rx, double ry, Color glass) {
    ellipse(cr, x + 2 * gLight, y + 3, rx + 1.5, ry + 1.5);
    setColor(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    ellipse(cr, x, y, rx + 2, ry + 2);
    setColor(cr, hex(0x1A1C1E));
    cairo_fill(cr);
    ellipse(cr, x, y, rx, ry);
    linear(cr, 0, y - ry, 0, y + ry, {{0, lighter(glass, 0.45)}, {0.5, glass}, {1, darker(glass, 0.6)}});
    cairo_fill(cr);
    // Frame bars and the sun's reflection on the upper left.
    cairo_save(cr);
    // The clip trims the bars to the curve of the glass, as they are drawn at the full height of
    // the ellipse, which is lower where they stand.
    ellipse(cr, x, y, rx, ry);
    cairo_clip(cr);
    setColor(cr, hex(0x1A1C1E, 0.8));
    cairo_set_line_width(cr, 1.2);
    for (double f : {-0.4, 0.4}) {
        cairo_move_to(cr, x + rx * f, y - ry);
        cairo_line_to(cr, x + rx * f, y + ry);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    ellipse(cr, x - rx * 0.35 * gLight, y - ry * 0.35, rx * 0.28, ry * 0.25);
    setColor(cr, hex(0xFFFFFF, 0.55));
    cairo_fill(cr);
}

void hazardStripes(cairo_t* cr, double x, double y, double w, double h, Color a, Color b, double width) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, a);
    cairo_paint(cr);
    setColor(cr, b);
    // Each stripe slants by h to the right on its way down, so the first starts h early to fill
    // the lower left corner, and the clip trims the overhang. `width` must be above zero, or k
    // would not advance.
    for (double k = x - h; k < x + w + h; k += 2 * width) {
        polygon(cr, {{k, y}, {k + width, y}, {k + width + h, y + h}, {k + h, y + h}});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void hullCode(cairo_t* cr, const char* text, double cx, double cy, double size, Color paint) {
    textPathCentred(cr, text, Font::Sans, size, cx, cy);
    setColor(cr, paint);
    cairo_fill(cr);
    // Worn paint: specks of the hull showing through.
    cairo_save(cr);
    // The fill used up the path, so the text is laid again as a clip that keeps the specks on the
    // letters.
    textPathCentred(cr, text, Font::Sans, size, cx, cy);
    cairo_clip(cr);
    Scatter s(static_cast<unsigned>(cx * 7 + cy * 3));
    for (int i = 0; i < 30; ++i) {
        cairo_arc(cr, cx + s.range(-size * 1.5, size * 1.5), cy + s.range(-size * 0.6, size * 0.6),
                  s.range(0.4, 1.2), 0, 2 * M_PI);
        setColor(cr, hex(0x000000, 0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

namespace {
// Opaque inside, fading to nothing over `fade` points at every border.
Image edgeFade(int w, int h, double fade) {
    // Each pass multiplies the alpha already there, so corners fade by both: with a fade of 10, a
    // point 5 in from two borders keeps 0.5 * 0.5 = 0.25. The sides should be at least twice
    // `fade`, or the gradient's stops would cross.
    Image mask(w, h);
    Pen p(mask);
    setColor(p, hex(0xFFFFFF));
    cairo_paint(p);
    cairo_set_operator(p, CAIRO_OPERATOR_DEST_IN);
    linear(p, 0, 0, w, 0, {{0, hex(0, 0)}, {fade / w, hex(0, 1)}, {1 - fade / w, hex(0, 1)}, {1, hex(0, 0)}});
    cairo_paint(p);
    linear(p, 0, 0, 0, h, {{0, hex(0, 0)}, {fade / h, hex(0, 1)}, {1 - fade / h, hex(0, 1)}, {1, hex(0, 0)}});
    cairo_paint(p);
    return mask;
}
}  // namespace

// The shadow is taken from the part before anything is added, then laid underneath with DEST_OVER,
// so it shows where the part is transparent. The mask stays at (0, 0) while the shadow moves,
// which ties the fade to the picture's borders. The offsets are the picture's own and ignore
// gLight.
void groundShadow(Image& part, double dx, double dy, double alpha) {
    const Image shadow = silhouetteShadow(part, alpha, 4);
    const Image fade = edgeFade(part.width(), part.height(), 10);
    Pen cr(part);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_push_group(cr);
    cairo_set_source_surface(cr, shadow.surface(), dx, dy);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, fade.surface(), 0, 0);
}

namespace {

// A ragged closed outline round (x, y) of about radius r.
void jagged(cairo_t* cr, Scatter& s, double x, double y, double r, int corners, double low, double high) {
    // Corners shift by up to 0.15 radians, less than half their spacing (about 0.48 for 13
    // corners), so they keep their order and the outline does not cross itself. The same seed,
    // count and limits repeat the outline at a scale set by r.
    cairo_new_sub_path(cr);
    for (int k = 0; k < corners; ++k) {
        const double a = k * 2 * M_PI / corners + s.range(-0.15, 0.15), rr = r * s.range(low, high);
        cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void smokePuff(cairo_t* cr, double x, double y, double r, double alpha) {
    radial2(cr, x - r * 0.3, y - r * 0.35, 0, x, y, r,
            {{0, hex(0x8A8A88, alpha)}, {0.55, hex(0x4A4846, alpha * 0.85)}, {1, hex(0x2A2826, 0)}});
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void flame(cairo_t* cr, double x, double y, double length, double width) {
    cairo_move_to(cr, x - width / 2, y);
    cairo_curve_to(cr, x - width * 0.6, y - length * 0.5, x - width * 0.1, y - length * 0.7, x, y - length);
    cairo_curve_to(cr, x + width * 0.2, y - length * 0.6, x + width * 0.7, y - length * 0.45, x + width / 2,
                   y);
    cairo_close_path(cr);
    linear(cr, 0, y, 0, y - length,
           {{0, hex(0xFFF4B0, 0.95)}, {0.4, hex(0xFF9A2A, 0.9)}, {1, hex(0xD0300A, 0)}});
    cairo_fill(cr);
}

}  // namespace

// Works on a new picture and leaves `whole` as it was; with no breaches the result is a plain
// copy. One Scatter serves the steps in turn, so an extra draw or another order of breaches
// changes the damage after it.
Image broken(const Image& whole, const std::vector<Breach>& breaches, unsigned seed) {
    const int w = whole.width(), h = whole.height();
    Image out(w, h);
    Pen cr(out);
    cairo_set_source_surface(cr, whole.surface(), 0, 0);
    cairo_paint(cr);
    // The untouched picture serves as the mask for the marks on the metal. It is read from
    // `whole`, not `out`, so its alpha stays the same while `out` is painted and cut.
    cairo_pattern_t* solid = cairo_pattern_create_for_surface(whole.surface());
    Scatter s(seed);

    // Scorch, soot blown back towards the tail, pocks and cracks: only where there is metal.
    cairo_push_group(cr);
    for (const Breach& b : breaches) {
        radial(cr, b.x, b.y, 0, b.r * 3,
               {{0, hex(0x050302, 0.97)},
                {0.3, hex(0x140C06, 0.9)},
                {0.6, hex(0x2A1A0E, 0.55)},
                {1, hex(0x3A2614, 0)}});
        cairo_arc(cr, b.x, b.y, b.r * 3, 0, 2 * M_PI);
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = s.range(0, 2 * M_PI), d = b.r * s.range(1.2, 2.8), r = b.r * s.range(0.4, 0.9);
            const double x = b.x + std::cos(a) * d, y = b.y + std::sin(a) * d;
            radial(cr, x, y, 0, r, {{0, hex(0x0A0604, 0.6)}, {1, hex(0x0A0604, 0)}});
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        // Soot streaks fanning back from the blast, tapering to nothing.
        for (int i = 0; i < 7; ++i) {
            // Up is -pi / 2 here, so the streaks fan about 40 degrees to each side of it. (px, py)
            // points across the streak, and the two curves below run out along one side to the tip
            // and back along the other.
            const double a = -M_PI / 2 + s.range(-0.7, 0.7), len = b.r * s.range(1.6, 3.4);
            const double half = b.r * s.range(0.12, 0.3), px = -std::sin(a), py = std::cos(a);
            const double tx = b.x + std::cos(a) * len, ty = b.y + std::sin(a) * len;
            linear(cr, b.x, b.y, tx, ty, {{0, hex(0x0A0604, 0.65)}, {1, hex(0x0A0604, 0)}});
            cairo_move_to(cr, b.x + px * half, b.y + py * half);
            cairo_curve_to(cr, b.x + px * half + std::cos(a) * len * 0.5,
                           b.y + py * half + std::sin(a) * len * 0.5, tx + px * half * 0.3,
                           ty + py * half * 0.3, tx, ty);
            cairo_curve_to(cr, tx - px * half * 0.3, ty - py * half * 0.3,
                           b.x - px * half + std::cos(a) * len * 0.5,
                           b.y - py * half + std::sin(a) * len * 0.5, b.x - px * half, b.y - py * half);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        // Shrapnel pocks round the blast.
        for (int i = 0; i < 26; ++i) {
            const double a = s.range(0, 2 * M_PI), d = b.r * s.range(1.0, 2.6);
            const double x = b.x + std::cos(a) * d, y = b.y + std::sin(a) * d, r = s.range(0.8, 2.2);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            setColor(cr, hex(0x0A0806, 0.85));
            cairo_fill(cr);
            cairo_arc(cr, x + r * 0.5, y + r * 0.5, r * 0.6, 0, 2 * M_PI);
            setColor(cr, hex(0xD8C8B0, 0.25));
            cairo_fill(cr);
        }
        // Cracks running out from the blast, each with a lit lip.
        for (int i = 0; i < 9; ++i) {
            double a = s.range(0, 2 * M_PI), x = b.x + std::cos(a) * b.r * 0.7,
                   y = b.y + std::sin(a) * b.r * 0.7;
            std::vector<Point> path{{x, y}};
            const double reach = b.r * s.range(1.2, 2.8);
            for (int k = 0; k < 5; ++k) {
                // The heading drifts a little at each of five equal steps, so the crack wanders
                // but keeps its total length. The points are stored because the dark line and its
                // lit lip must follow the same path.
                a += s.range(-0.5, 0.5);
                x += std::cos(a) * reach / 5;
                y += std::sin(a) * reach / 5;
                path.push_back({x, y});
            }
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                // The first line_to after new_path acts as a move_to, so the path needs no special
                // first point. The second pass is shifted 0.9 down and right.
                for (const Point& p : path) cairo_line_to(cr, p.first + pass * 0.9, p.second + pass * 0.9);
                setColor(cr, pass ? hex(0xE0D0B8, 0.25) : hex(0x080504, 0.9));
                cairo_set_line_width(cr, pass ? 0.7 : 1.3);
                cairo_stroke(cr);
            }
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, solid);

    // The holes: torn plating bent back, the dark inside with its ribs, metal glowing at the edge.
    cairo_push_group(cr);
    for (const Breach& b : breaches) {
        const double r = b.r * 0.75;
        // Petals of plating bent outwards round the hole, lit on their top-left faces.
        for (int k = 0; k < 7; ++k) {
            const double a = k * 2 * M_PI / 7 + s.range(-0.3, 0.3);
            const double tipR = r * s.range(1.2, 1.9), spread = s.range(0.18, 0.42);
            const double tx = b.x + std::cos(a) * tipR, ty = b.y + std::sin(a) * tipR;
            polygon(cr, {{b.x + std::cos(a - spread) * r * 0.85, b.y + std::sin(a - spread) * r * 0.85},
                         {tx, ty},
                         {b.x + std::cos(a + spread) * r * 0.85, b.y + std::sin(a + spread) * r * 0.85}});
            const double lit = std::clamp(0.5 - 0.5 * std::cos(a + M_PI / 4), 0.0, 1.0);
            setColor(cr, mix(hex(0x1A1410), hex(0x6A5E50), lit));
            cairo_fill_preserve(cr);
            setColor(cr, hex(0x0A0806, 0.9));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        jagged(cr, s, b.x, b.y, r, 13, 0.65, 1.2);
        radial(cr, b.x, b.y, 0, r * 1.2, {{0, hex(0x020100)}, {0.7, hex(0x160C06)}, {1, hex(0x3A1A08)}});
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // Frames and stringers of the structure inside, dimly lit by the fire.
        setColor(cr, hex(0x5A3A22, 0.9));
        cairo_set_line_width(cr, 1.6);
        // Gives four ribs, at -0.6, -0.2, 0.2 and 0.6; the limit of 0.61 allows for rounding in
        // the repeated additions. They overshoot the hole, and the clip trims them.
        for (double f = -0.6; f <= 0.61; f += 0.4) {
            cairo_move_to(cr, b.x + f * r, b.y - r * 1.3);
            cairo_line_to(cr, b.x + f * r + r * 0.15, b.y + r * 1.3);
        }
        cairo_move_to(cr, b.x - r * 1.3, b.y + r * 0.2);
        cairo_line_to(cr, b.x + r * 1.3, b.y - r * 0.1);
        cairo_stroke(cr);
        radial(cr, b.x, b.y + r * 0.2, 0, r * 0.7, {{0, hex(0xFFB040, 0.55)}, {1, hex(0xFF6010, 0)}});
        cairo_paint(cr);
        cairo_restore(cr);
        setColor(cr, hex(0xFF8A2A, 0.85));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, solid);

    // Holes punched right through near each blast, their edges charred and glowing.
    struct Bite {
        double x, y, r;
        uint32_t seed;
    };
    std::vector<Bite> bites;
    for (const Breach& b : breaches) {
        for (int i = 0; i < 4; ++i) {
            const double a = s.range(0, 2 * M_PI), d = b.r * s.range(1.3, 2.4);
            // Each bite keeps its own seed so that its outline can be drawn three times alike:
            // charred, glowing and cut out. The braces also fix the order of the draws, as a
            // braced list is evaluated from left to right.
            bites.push_back({b.x + std::cos(a) * d, b.y + std::sin(a) * d, b.r * s.range(0.22, 0.45),
                             static_cast<uint32_t>(s.next() * 1e6)});
        }
    }
    cairo_push_group(cr);
    for (const Bite& b : bites) {
        // Starting again from the bite's seed gives the same corners at another size. For a radius
        // of 10 the char is scaled from 12.8, the glow from 10.8 and the hole from 10, which
        // leaves a thin hot rim inside a wider burnt one.
        Scatter edge(b.seed);
        jagged(cr, edge, b.x, b.y, b.r * 1.28, 11, 0.5, 1.3);
        setColor(cr, hex(0x0A0604, 0.9));
        cairo_fill(cr);
        Scatter hot(b.seed);
        jagged(cr, hot, b.x, b.y, b.r * 1.08, 11, 0.5, 1.3);
        setColor(cr, hex(0xE0601A, 0.6));
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, solid);
    // DEST_OUT removes what is already painted, and the opaque colour matters just for its alpha.
    // The cut follows the coloured rims, which would otherwise fill the holes, and comes before
    // the smoke, which may drift across them.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    setColor(cr, hex(0x000000));
    for (const Bite& b : bites) {
        Scatter edge(b.seed);
        jagged(cr, edge, b.x, b.y, b.r, 11, 0.5, 1.3);
        cairo_fill(cr);
    }
    // Without this the fire and smoke would also erase the picture instead of covering it.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(solid);

    // Fire in the hole and smoke trailing back over the hull, faded before the picture's border.
    cairo_push_group(cr);
    // This group is not masked by the metal, so flames and smoke may spread past the hull and over
    // the holes.
    for (const Breach& b : breaches) {
        for (int i = 0; i < 4; ++i)
            flame(cr, b.x + s.range(-0.35, 0.35) * b.r, b.y + s.range(-0.1, 0.25) * b.r,
                  b.r * s.range(0.6, 1.1), b.r * s.range(0.25, 0.4));
        glow(cr, b.x, b.y, b.r * 1.1, hex(0xFF9A3A, 0.45));
        // Seven puffs climb from the hole, each 1.12 times larger and a little fainter than the
        // last: the radius grows from 0.45 to about 0.89 of the breach's, while alpha falls from
        // 0.5 to 0.2.
        double x = b.x, y = b.y - b.r * 0.4, r = b.r * 0.45;
        for (int i = 0; i < 7; ++i) {
            smokePuff(cr, x, y, r, 0.5 - i * 0.05);
            x += s.range(-0.25, 0.45) * b.r;
            y -= b.r * s.range(0.35, 0.6);
            r *= 1.12;
        }
    }
    cairo_pop_group_to_source(cr);
    const Image fade = edgeFade(w, h, 12);
    cairo_mask_surface(cr, fade.surface(), 0, 0);
    return out;
}

}  // namespace vx::content::boss_kit
