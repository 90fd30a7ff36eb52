/*
 * Draws the building blocks that the painters share: planes seen from above, metal plates,
 * turrets, soft shadows and battle damage. Path helpers such as wingPath only lay down an outline,
 * and the caller then fills, strokes or clips it. Depth comes from painting order, with later
 * parts hiding the joints of earlier ones, and from gradients lit from the upper left. Planes are
 * drawn around the origin with the nose towards negative y, while plates and turrets take a
 * position. Shadows and damage work on finished pictures, so they come after the drawing.
 */
#include "art/Style.h"

#include <algorithm>
#include <cmath>

#include "core/Noise.h"

namespace vx::content {

namespace {

// One wing from the root outwards to side `side` (-1 left, 1 right), its span scaled by `spanScale`.
// A delta wing's trailing edge runs straight across, level with the root's.
void wingPath(cairo_t* cr, const PlaneDesign& d, double side, double spanScale, double span, double root,
              double tip, double sweep, double y0, bool delta, bool forward) {
    // The root starts at 0.4 of the body width, inside the fuselage's half-width of 0.5, so the
    // body drawn later covers the joint.
    const double rootX = d.bodyWidth * 0.4 * side;
    const double tipX = side * span / 2 * spanScale;
    const double tipLead = y0 + (forward ? -sweep * 0.6 : sweep);
    // A delta tip ends level with the root's trailing edge but at least 2 below its own leading
    // edge. With y0 = 0, root 40 and sweep 45, the tip runs from 45 to 47 instead of turning
    // inside out.
    const double tipTrail = delta ? std::max(tipLead + 2, y0 + root) : tipLead + tip;
    cairo_move_to(cr, rootX, y0);
    cairo_line_to(cr, tipX, tipLead);
    cairo_line_to(cr, tipX, tipTrail);
    cairo_line_to(cr, rootX, y0 + root);
    cairo_close_path(cr);
}

// Enemies get a white disc with a red centre, others a star in the marking colour on an accent
// disc. The star's radius of 0.85 r keeps its points inside the disc.
void roundel(cairo_t* cr, const PlaneDesign& d, double x, double y, double r) {
    if (d.enemy) {
        setColor(cr, hex(0xFFFFFF, 0.9));
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        setColor(cr, palette::kEnemyRed);
        cairo_arc(cr, x, y, r * 0.72, 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        setColor(cr, d.accent);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        setColor(cr, d.marking);
        star(cr, x, y, r * 0.85, r * 0.36, 5, 0);
        cairo_fill(cr);
    }
}

}  // namespace

// roll runs from -1 to 1, 0 being level, and a positive roll raises the left wing. The order
// matters: wings and canards first, then the fuselage over their roots, then fins, nose stripe,
// exhaust and canopy on top.
void drawPlane(cairo_t* cr, const PlaneDesign& d, double roll) {
    const double angle = roll * 0.7;  // radians, about 40 degrees at full bank
    const double squash = std::cos(angle);
    const double lift = std::sin(angle);
    const double half = d.length / 2;

    // Wings and tail planes, each side its own foreshortening and light: the raised wing is nearer
    // the sun, the lowered one in shade.
    for (int side : {-1, 1}) {
        const double raise = -side * lift;  // > 0 when this wing is up
        // At roll 1, squash is 0.76 and lift 0.64, so the raised wing is drawn at 0.80 of its span
        // and the lowered one at 0.73.
        const double scale = squash * (1 + 0.08 * raise);
        // raise is zero or negative in the second branch, so the minus sign makes the darkening
        // amount positive; a level plane keeps its plain wing colour.
        const Color wingColor = raise > 0 ? lighter(d.wing, 0.25 * raise) : darker(d.wing, -0.3 * raise);

        // Tail planes.
        wingPath(cr, d, side, scale, d.tailSpan, d.tailChord, d.tailChord * 0.55, d.tailChord * 0.5, d.tailY,
                 false, false);
        shadedFill(cr, 0, d.tailY, 0, d.tailY + d.tailChord, darker(wingColor, 0.08), 1.0);

        // Main wing.
        wingPath(cr, d, side, scale, d.wingSpan, d.wingRoot, d.wingTip, d.wingSweep, d.wingY, d.deltaWing,
                 d.forwardSwept);
        linear(cr, 0, d.wingY, side * d.wingSpan / 2, d.wingY + d.wingRoot,
               {{0, lighter(wingColor, 0.2)}, {0.6, wingColor}, {1, darker(wingColor, 0.25)}});
        // The preserve variant keeps the path for the outline stroke that follows; a plain fill
        // would discard it.
        cairo_fill_preserve(cr);
        setColor(cr, darker(wingColor, 0.55));
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);

        // Leading-edge highlight and a flap line.
        const double tipX = side * d.wingSpan / 2 * scale;
        const double tipLead = d.wingY + (d.forwardSwept ? -d.wingSweep * 0.6 : d.wingSweep);
        setColor(cr, withAlpha(lighter(wingColor, 0.7), 0.8));
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, side * d.bodyWidth * 0.5, d.wingY + 1.2);
        cairo_line_to(cr, tipX - side * 1.5, tipLead + 1.2);
        cairo_stroke(cr);
        setColor(cr, withAlpha(darker(wingColor, 0.5), 0.6));
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, side * d.bodyWidth * 0.6, d.wingY + d.wingRoot * 0.72);
        cairo_line_to(cr, tipX * 0.8, tipLead + d.wingTip * 0.75 + (d.wingRoot - d.wingTip) * 0.15);
        cairo_stroke(cr);

        // Wing-tip accent.
        cairo_save(cr);
        // The wing path is laid again as a clip, so a simple rectangle 6 points wide, taller than
        // the tip, is trimmed to the wing's slanted outline. The restore drops the clip before the
        // engines are drawn.
        wingPath(cr, d, side, scale, d.wingSpan, d.wingRoot, d.wingTip, d.wingSweep, d.wingY, d.deltaWing,
                 d.forwardSwept);
        cairo_clip(cr);
        setColor(cr, d.enemy ? darker(palette::kEnemyRed, 0.1) : d.accent);
        cairo_rectangle(cr, side > 0 ? tipX - 6 * scale : tipX, tipLead - 4, 6 * scale, d.wingRoot + 10);
        cairo_fill(cr);
        cairo_restore(cr);

        // Engines on the wing.
        for (int e = 0; e < d.engines; ++e) {
            const double ex =
                side * (d.bodyWidth * 0.9 + (e + 1) * (d.wingSpan / 2 - d.bodyWidth) / (d.engines + 1.3)) *
                scale;
            const double ey = d.wingY + d.wingSweep * std::fabs(ex) / (d.wingSpan / 2) - 6;
            ellipse(cr, ex, ey + 6, 4.2 * scale + 1, 11);
            shadedFill(cr, ex - 5, 0, ex + 5, 0, darker(d.body, 0.15), 1.0);
            // Spinning propeller disc.
            setColor(cr, hex(0x222222, 0.25));
            // Seen from above, the spinning disc is edge-on, hence the wide, thin ellipse with a
            // small hub in its middle.
            ellipse(cr, ex, ey - 4, 9 * scale + 1, 2.2);
            cairo_fill(cr);
            setColor(cr, hex(0x111111, 0.7));
            ellipse(cr, ex, ey - 4.5, 1.8, 1.8);
            cairo_fill(cr);
        }

        // 0.3 of the span is 60% of the way to the tip, so 60% of the sweep is added to follow the
        // leading edge. The radius stops growing at 5.5, reached with a wing root of 27.5.
        roundel(cr, d, side * d.wingSpan * 0.3 * scale, d.wingY + d.wingSweep * 0.6 + d.wingRoot * 0.38,
                std::min(5.5, d.wingRoot * 0.2));
    }

    // Canards.
    if (d.canardSpan > 0) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, side * d.bodyWidth * 0.4, -half * 0.45);
            cairo_line_to(cr, side * d.canardSpan / 2 * squash, -half * 0.3);
            cairo_line_to(cr, side * d.canardSpan / 2 * squash, -half * 0.22);
            cairo_line_to(cr, side * d.bodyWidth * 0.4, -half * 0.2);
            cairo_close_path(cr);
            shadedFill(cr, 0, -half * 0.45, 0, -half * 0.2, d.wing, 1.0);
        }
    }

    // Fuselage: a round tube lit from the left, the light moving with the bank.
    const double bw = d.bodyWidth / 2;
    // A lambda because the outline is needed three times, for the body fill and for the clips of
    // the seams and the nose stripe, and each of those uses the path up.
    auto fuselage = [&] {
        cairo_move_to(cr, 0, -half);
        cairo_curve_to(cr, bw * 0.9, -half * 0.8, bw, -half * 0.45, bw, -half * 0.2);
        cairo_line_to(cr, bw * 0.95, half * 0.75);
        cairo_curve_to(cr, bw * 0.8, half * 0.95, bw * 0.4, half, 0, half);
        cairo_curve_to(cr, -bw * 0.4, half, -bw * 0.8, half * 0.95, -bw * 0.95, half * 0.75);
        cairo_line_to(cr, -bw, -half * 0.2);
        cairo_curve_to(cr, -bw, -half * 0.45, -bw * 0.9, -half * 0.8, 0, -half);
        cairo_close_path(cr);
    };
    fuselage();
    // The bright line sits left of the middle, at 0.275 of the width when level, and slides to
    // about 0.15 at roll 1 and 0.40 at roll -1. The clamp below keeps this stop strictly between
    // the two end stops.
    const double lightX = -bw * 0.45 - lift * bw * 0.4;
    linear(cr, -bw, 0, bw, 0,
           {{0, darker(d.body, 0.2)},
            {std::clamp(0.5 + lightX / (2 * bw), 0.1, 0.9), lighter(d.body, 0.45)},
            {1, darker(d.body, 0.45)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(d.body, 0.6));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);

    // Intakes beside the cockpit and panel seams across the body.
    for (int side : {-1, 1}) {
        ellipse(cr, side * bw * 0.82, -half * 0.12, bw * 0.32, d.length * 0.07);
        setColor(cr, withAlpha(hex(0x0A0E14), 0.75));
        cairo_fill(cr);
    }
    cairo_save(cr);
    fuselage();
    cairo_clip(cr);
    setColor(cr, withAlpha(darker(d.body, 0.55), 0.6));
    cairo_set_line_width(cr, 0.8);
    // Positions are fractions of the half length from the centre, negative towards the nose. The
    // clip trims the full-width lines to the tapering body, and one stroke draws all three.
    for (double f : {-0.05, 0.28, 0.58}) {
        cairo_move_to(cr, -bw, half * f);
        cairo_line_to(cr, bw, half * f + 1.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);

    // Twin fins (seen edge-on from above as slim strips) or a single spine.
    if (d.twinFins) {
        for (int side : {-1, 1}) {
            roundedRect(cr, side * bw * 0.7 - 1.5, d.tailY - 6, 3, d.tailChord + 6, 1.5);
            shadedFill(cr, 0, d.tailY - 6, 0, d.tailY + d.tailChord, d.accent, 0.8);
        }
    } else {
        roundedRect(cr, -1.6, d.tailY - 8, 3.2, d.tailChord + 10, 1.6);
        shadedFill(cr, 0, d.tailY - 8, 0, d.tailY + d.tailChord, darker(d.body, 0.1), 0.8);
    }

    // Nose accent stripe and exhaust.
    cairo_save(cr);
    fuselage();
    cairo_clip(cr);
    setColor(cr, withAlpha(d.enemy ? palette::kEnemyRed : d.accent, 0.9));
    // The stripe is a plain rectangle over the front 9% of the length; the clip gives it the curve
    // of the nose.
    cairo_rectangle(cr, -bw, -half, bw * 2, d.length * 0.09);
    cairo_fill(cr);
    cairo_restore(cr);
    radial(cr, 0, half + 1, 0, bw * 1.3,
           {{0, hex(0xFFE9A0, 0.95)}, {0.5, hex(0xFF8A2A, 0.6)}, {1, hex(0xFF5000, 0)}});
    // The outermost stop is fully transparent, so the edge of the disc does not show and the
    // exhaust fades out behind the tail.
    cairo_arc(cr, 0, half + 1, bw * 1.3, 0, 2 * M_PI);
    cairo_fill(cr);

    // Canopy: glossy glass with a bright streak.
    const double cy = -half * 0.45;
    // The glass shifts sideways with the bank, and the streak below uses the same offset to stay
    // on it.
    ellipse(cr, -lift * 0.8, cy, bw * 0.62, d.length * 0.12);
    linear(
        cr, 0, cy - d.length * 0.12, 0, cy + d.length * 0.12,
        {{0, lighter(palette::kCanopy, 0.5)}, {0.5, palette::kCanopy}, {1, darker(palette::kCanopy, 0.5)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x0A1522));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    setColor(cr, hex(0xFFFFFF, 0.75));
    ellipse(cr, -bw * 0.22 - lift * 0.8, cy - d.length * 0.05, bw * 0.16, d.length * 0.045);
    cairo_fill(cr);
}

// Blurs by shrinking the picture and stretching it back: a larger factor leaves fewer pixels to
// interpolate between and so a softer result. factor must be at least 1, as it is a divisor.
Image blurred(const Image& source, int factor) {
    // The max keeps a picture smaller than the factor from shrinking to zero pixels.
    const int sw = std::max(1, source.width() / factor), sh = std::max(1, source.height() / factor);
    Image small(sw, sh);
    {
        Pen p(small);
        // Scales by the real size ratio and not by 1 / factor, because the division above
        // truncates: 50 pixels at factor 8 give 6, a scale of 0.12, and the whole picture still
        // fits.
        cairo_scale(p, double(sw) / source.width(), double(sh) / source.height());
        cairo_set_source_surface(p, source.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(p), CAIRO_FILTER_GOOD);
        cairo_paint(p);
    }
    Image out(source.width(), source.height());
    Pen p(out);
    cairo_scale(p, double(source.width()) / sw, double(source.height()) / sh);
    cairo_set_source_surface(p, small.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(p), CAIRO_FILTER_BILINEAR);
    cairo_paint(p);
    return out;
}

Image silhouetteShadow(const Image& source, double alpha, int blur) {
    Image flat(source.width(), source.height());
    {
        Pen p(flat);
        cairo_set_source_rgba(p, 0, 0, 0, alpha);
        // Only the source's alpha matters here: black is painted through it, so a half-transparent
        // pixel with alpha 0.4 gives a shadow of 0.2.
        cairo_mask_surface(p, source.surface(), 0, 0);
    }
    // A blur of 1 or less returns the hard-edged shape. The move is needed because a local named
    // inside a conditional expression would otherwise be copied.
    return blur > 1 ? blurred(flat, blur) : std::move(flat);
}

void metalPlate(cairo_t* cr, double x, double y, double w, double h, double r, Color base) {
    roundedRect(cr, x, y, w, h, r);
    linear(cr, x, y, x + w * 0.3, y + h, {{0, lighter(base, 0.3)}, {0.45, base}, {1, darker(base, 0.35)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(base, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, std::max(0.0, r - 2));
    setColor(cr, withAlpha(lighter(base, 0.6), 0.35));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void turretTop(cairo_t* cr, double cx, double cy, double r, double len, int barrels, Color base) {
    // Barrels first, the housing over their roots.
    for (int b = 0; b < barrels; ++b) {
        // Offsets are symmetric about the centre: two barrels sit at -0.25 r and 0.25 r, three at
        // -0.5 r, 0 and 0.5 r. Beyond two barrels each one gets thinner, so gaps remain between
        // them.
        const double off = barrels == 1 ? 0 : (b - (barrels - 1) / 2.0) * r * 0.5;
        const double bw = r * (barrels > 2 ? 0.22 : 0.3);
        roundedRect(cr, cx + off - bw / 2, cy, bw, len, bw * 0.3);
        shadedFill(cr, cx + off - bw / 2, 0, cx + off + bw / 2, 0, darker(base, 0.25), 1.0);
        // The muzzle is half as wide again as the barrel and ends level with it at cy + len; the
        // barrels point down the picture.
        roundedRect(cr, cx + off - bw * 0.75, cy + len - bw * 1.3, bw * 1.5, bw * 1.3, bw * 0.25);
        shadedFill(cr, cx + off - bw * 0.75, 0, cx + off + bw * 0.75, 0, darker(base, 0.45), 0.8);
    }
    // Octagonal armoured housing.
    cairo_new_path(cr);
    for (int k = 0; k < 8; ++k) {
        // Starting at an eighth of pi turns the octagon so that flat sides, not corners, face up,
        // down and sideways. After cairo_new_path the first line_to acts as a move_to.
        const double a = M_PI / 8 + k * M_PI / 4;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    linear(cr, cx - r, cy - r, cx + r, cy + r,
           {{0, lighter(base, 0.4)}, {0.5, base}, {1, darker(base, 0.45)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(base, 0.65));
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A dome on top, bolts round it.
    cairo_arc(cr, cx, cy - r * 0.05, r * 0.55, 0, 2 * M_PI);
    radial2(cr, cx - r * 0.25, cy - r * 0.3, 0, cx, cy, r * 0.55,
            {{0, lighter(base, 0.55)}, {0.7, base}, {1, darker(base, 0.35)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(base, 0.55));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        // Each bolt sits opposite the middle of a flat side, at 0.78 r: outside the dome's 0.55 r
        // and inside the side's 0.92 r. Its radius does not go below 0.8, so it still shows on
        // small turrets.
        cairo_arc(cr, cx + r * 0.78 * std::cos(a), cy + r * 0.78 * std::sin(a), std::max(0.8, r * 0.05), 0,
                  2 * M_PI);
        setColor(cr, withAlpha(lighter(base, 0.6), 0.8));
        cairo_fill(cr);
    }
}

// cr has to draw on an image surface, with one unit per pixel and its origin at the top left, or
// the mask will not line up with the picture. One random stream feeds all the steps, so changing
// the number of burns also moves the holes, cracks and bites that come after them.
void damage(cairo_t* cr, double w, double h, unsigned seed, double amount) {
    Scatter s(seed);
    cairo_save(cr);
    // Only where something is already drawn.
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    // A copy taken before any mark is made; its alpha is the plane or vehicle's outline, later
    // used as the mask.
    Image snapshot(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    {
        Pen p(snapshot);
        cairo_set_source_surface(p, target, 0, 0);
        cairo_paint(p);
    }
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(snapshot.surface());
    // The marks collect in a temporary layer, which is then painted once through the mask. Marks
    // that reach past the outline are cut off there and leave the transparent surroundings
    // untouched.
    cairo_push_group(cr);
    // An amount of 0 still gives 4 burns, 1 hole, 3 cracks and 2 bites; 0.5 gives 8, 2, 5 and 4,
    // since the casts round down.
    const int burns = static_cast<int>(4 + 8 * amount);
    for (int i = 0; i < burns; ++i) {
        const double x = s.range(0.1, 0.9) * w, y = s.range(0.1, 0.9) * h;
        const double r = s.range(0.08, 0.2) * std::min(w, h) * (0.6 + amount);
        radial(cr, x, y, 0, r, {{0, hex(0x0A0604, 0.95)}, {0.55, hex(0x2A1A10, 0.7)}, {1, hex(0x2A1A10, 0)}});
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Holes torn open, glowing inside.
    const int holes = static_cast<int>(1 + 3 * amount);
    for (int i = 0; i < holes; ++i) {
        const double x = s.range(0.15, 0.85) * w, y = s.range(0.15, 0.85) * h;
        const double r = s.range(0.03, 0.07) * std::min(w, h) + 2;
        cairo_move_to(cr, x + r, y);
        for (int k = 1; k < 9; ++k) {
            // Nine corners at even angles, all but the first with a random reach, make a ragged
            // hole.
            const double a = k * 2 * M_PI / 9, rr = r * s.range(0.5, 1.3);
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        }
        cairo_close_path(cr);
        setColor(cr, hex(0x050302));
        cairo_fill_preserve(cr);
        setColor(cr, hex(0xFF7A1A, 0.55));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        glow(cr, x, y, r * 0.8, hex(0xFFB040, 0.6));
    }
    // Cracks.
    setColor(cr, hex(0x120A06, 0.85));
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < static_cast<int>(3 + 5 * amount); ++i) {
        double x = s.range(0.1, 0.9) * w, y = s.range(0.1, 0.9) * h;
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            x += s.range(-0.12, 0.12) * w;
            y += s.range(-0.12, 0.12) * h;
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, mask);
    // The pattern's creator holds a reference to it, released here once the masking is done.
    cairo_pattern_destroy(mask);

    // Bites torn out of the outline.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    setColor(cr, hex(0x000000));
    const int bites = static_cast<int>(2 + 5 * amount);
    for (int i = 0; i < bites; ++i) {
        // 0 is the top edge, 1 right, 2 bottom and 3 left, with t as the position along it: edge 1
        // with t = 0.5 is (w, h / 2). A bite is centred on the edge, so part of it falls outside.
        const int edge = static_cast<int>(s.next() * 4);
        const double t = s.range(0.15, 0.85);
        const double x = edge == 0 ? t * w : edge == 1 ? w : edge == 2 ? t * w : 0;
        const double y = edge == 0 ? 0 : edge == 1 ? t * h : edge == 2 ? h : t * h;
        const double r = s.range(0.05, 0.12) * std::min(w, h) + 2;
        cairo_move_to(cr, x + r, y);
        for (int k = 1; k < 7; ++k) {
            const double a = k * 2 * M_PI / 7, rr = r * s.range(0.4, 1.2);
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace vx::content
