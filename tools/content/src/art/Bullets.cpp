// Projectiles. The player's shots are cool-coloured and elongated; the enemies' are bright, round and
// dark-rimmed so they read over every map. Plain shots are drawn pointing up: they are turned to
// their heading in flight.

#include <algorithm>
#include <cmath>

#include "art/Registry.h"
#include "art/Style.h"
#include "core/Noise.h"

namespace vx::content {

namespace {

// An elongated energy bolt with a white-hot core.
Image bolt(int w, int h, Color edge, Color core, double coreWidth) {
    Image image(w, h);
    Pen cr(image);
    const double cx = w / 2.0;
    // The halo's gradient reaches zero only at radius h / 2, but the ellipse is narrower than
    // that, so the sides end while still tinted. For a 20 by 40 bolt the side edge lies 10 px out,
    // where alpha is still about 0.275.
    ellipse(cr, cx, h / 2.0, w / 2.0, h / 2.0);
    radial(cr, cx, h / 2.0, 0, h / 2.0, {{0, withAlpha(edge, 0.55)}, {1, withAlpha(edge, 0)}});
    cairo_fill(cr);
    roundedRect(cr, cx - coreWidth / 2, 3, coreWidth, h - 6, coreWidth / 2);
    linear(cr, cx - coreWidth / 2, 0, cx + coreWidth / 2, 0, {{0, edge}, {0.5, core}, {1, edge}});
    cairo_fill(cr);
    // The highlight covers 55% of the height from y = 5, so it sits towards the top, which is the
    // leading end in flight. At h = 40 it runs from 5 to 27.
    roundedRect(cr, cx - coreWidth * 0.18, 5, coreWidth * 0.36, h * 0.55, coreWidth * 0.18);
    setColor(cr, hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
    return image;
}

// An enemy shot: a bright ball with a dark rim, a hot centre and a halo that reads over any ground.
Image enemyBall(int size, Color body, Color rim) {
    Image image(size, size);
    Pen cr(image);
    // The radius leaves room for the rim, 2.2 px wider, inside the picture: at size 26, r is 9.36
    // and the rim ends at 11.56 of the 13 available.
    const double c = size / 2.0, r = size * 0.36;
    glow(cr, c, c, size / 2.0, withAlpha(lighter(body, 0.2), 0.55));
    cairo_arc(cr, c, c, r + 2.2, 0, 2 * M_PI);
    setColor(cr, rim);
    cairo_fill(cr);
    // Painted over the larger rim disc, so only a 2.2 px ring of the rim colour stays visible.
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    radial2(cr, c - r * 0.3, c - r * 0.3, 0, c, c, r,
            {{0, hex(0xFFFFFF)}, {0.3, lighter(body, 0.55)}, {0.75, body}, {1, darker(body, 0.15)}});
    cairo_fill(cr);
    return image;
}

// The number matches the one in the registered file name. Any number without its own case gets the
// violet bolt, so a new plain shot needs a case here as well as an entry in addBullets.
Image plainShot(int picture) {
    switch (picture) {
        case 1:
            return bolt(20, 40, hex(0x2EC8FF), hex(0xD8F6FF), 7);
        case 2:
            return bolt(24, 46, hex(0x6A7BFF), hex(0xE4E8FF), 10);
        case 3:
            return enemyBall(26, hex(0xFF7A1A), hex(0x3A0E02));
        case 4:
            return enemyBall(24, hex(0xFF3D8B), hex(0x3A0420));
        default:
            // 10: the fifth plane's weaving spray, and the gunship's and boss five's aimed shot. The
            // player fires it far more often, so it is drawn as a player's bolt.
            return bolt(18, 36, hex(0xB066FF), hex(0xF4E8FF), 8);
    }
}

// A ball of fire flying up: a white-hot head and flickering flame licking back down from it.
Image fireBall(int frame) {
    const int w = 40, h = 52;
    Image image(w, h);
    // Cairo must finish pending drawing before its pixels are written directly; the matching
    // mark_dirty call follows the loop.
    cairo_surface_flush(image.surface());
    unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    const double cx = w / 2.0, cy = 16;
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed w * 4, so each row is located through the byte
        // pointer before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // A teardrop: round at the head, stretched into a tail below it.
            const double stretch = dy > 0 ? 1 + dy / 14 : 1;
            // Subtracting frame * 5 from y moves the noise pattern 5 px down the picture per
            // frame, which makes the flame stream away from the head.
            const double n = fbm(x / 7.0, (y - frame * 5.0) / 7.0, 505, 3);
            // A distance scaled so that 1 is the flame's ragged edge. With n = 0.5 the head's
            // radius is 12 px, while the 0.45 factor lets the tail reach about 26.7 px below the
            // centre. Stretch narrows that tail: 14 px down, sideways distance counts double.
            const double d = std::hypot(dx * stretch, dy * (dy > 0 ? 0.45 : 1)) / (12 * (0.75 + 0.5 * n));
            if (d >= 1) continue;
            // The extra 0.2 keeps the core at full heat, and the dy term cools the tail. On the
            // axis 20 px down with n = 0.5, d is 0.75 and the sum is -0.05, clamped to the deepest
            // red.
            const double heat = std::clamp(1.2 - d - std::max(0.0, dy) / 40, 0.0, 1.0);
            const Color c = heat > 0.7 ? mix(hex(0xFFE060), hex(0xFFFFF0), (heat - 0.7) / 0.3)
                                       : mix(hex(0xE0300A), hex(0xFFB020), heat / 0.7);
            // Opaque up to d = 2/3, then fading to nothing across the outer third.
            const double a = std::clamp((1 - d) * 3, 0.0, 1.0);
            auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
            // Cairo's ARGB32 pixels hold premultiplied colour, so each channel is scaled by alpha
            // before packing.
            row[x] = ch(a) << 24 | ch(c.r * a) << 16 | ch(c.g * a) << 8 | ch(c.b * a);
        }
    }
    cairo_surface_mark_dirty(image.surface());
    Pen cr(image);
    // Draws the glow behind the finished flame, so it doesn't tint the opaque pixels.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    glow(cr, cx, cy + 4, 20, hex(0xFF7A1A, 0.45));
    return image;
}

Image rocket(int frame) {
    const int w = 16, h = 44;
    Image image(w, h);
    Pen cr(image);
    const double cx = w / 2.0;
    // Flame flickers at the tail (bottom): the rocket points up.
    const double flame = 10 + 3 * std::sin(frame * 2.1);
    glow(cr, cx, h - flame / 2 - 1, flame * 0.7, hex(0xFFB040, 0.9));
    // The flame's lower tip stays at y = 42 and only its upper end moves, between 29 and 35 as the
    // length varies from 13 to 7. The body is painted later and covers whatever reaches above y =
    // 32.
    ellipse(cr, cx, h - flame / 2 - 2, 3, flame / 2);
    setColor(cr, hex(0xFFF4C8));
    cairo_fill(cr);
    roundedRect(cr, cx - 3.5, 6, 7, 26, 3);
    shadedFill(cr, cx - 3.5, 0, cx + 3.5, 0, hex(0xE4E6EA), 0.8);
    // The nose's base at y = 8 overlaps the body's top at 6, hiding its rounded corners.
    polygon(cr, {{cx - 3.5, 8}, {cx, 0.5}, {cx + 3.5, 8}});
    setColor(cr, hex(0xD8342C));
    cairo_fill(cr);
    polygon(cr, {{cx - 3.5, 24}, {cx - 7, 32}, {cx - 3.5, 31}});
    polygon(cr, {{cx + 3.5, 24}, {cx + 7, 32}, {cx + 3.5, 31}});
    setColor(cr, hex(0x55606C));
    cairo_fill(cr);
    return image;
}

Image rocketBurst() {
    const int size = 32;
    Image image(size, size);
    Pen cr(image);
    glow(cr, 16, 16, 15, hex(0xFF8A2A, 0.9));
    star(cr, 16, 16, 14, 6, 8, 0.2);
    setColor(cr, hex(0xFFE9A0, 0.9));
    cairo_fill(cr);
    glow(cr, 16, 16, 6, hex(0xFFFFFF, 1.0));
    return image;
}

Image superGunShot(int frame) {
    const int w = 14, h = 30;
    Image image(w, h);
    Pen cr(image);
    // Repeats every four frames: frames 1 to 4 give 1.0, 0.8, 0.6 and 0.8.
    const double pulse = 0.8 + 0.2 * std::sin(frame * M_PI / 2);
    glow(cr, w / 2.0, h / 2.0, 13 * pulse, hex(0x40E0FF, 0.55));
    ellipse(cr, w / 2.0, h / 2.0, 3.2, 11);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    return image;
}

Image laser(int frame) {
    const int w = 18, h = 64;
    Image image(w, h);
    Pen cr(image);
    const double cx = w / 2.0, shimmer = 0.85 + 0.15 * std::sin(frame * 1.7);
    // Shimmer changes the strip's width between 11.2 and 16 px, but the gradient below keeps its
    // fixed span, so a narrower strip crops the soft edges rather than squeezing them.
    roundedRect(cr, cx - 8 * shimmer, 0, 16 * shimmer, h, 8);
    linear(cr, cx - 8, 0, cx + 8, 0,
           {{0, hex(0x2A7CFF, 0)}, {0.5, hex(0x4AA8FF, 0.65)}, {1, hex(0x2A7CFF, 0)}});
    cairo_fill(cr);
    roundedRect(cr, cx - 3, 2, 6, h - 4, 3);
    linear(cr, cx - 3, 0, cx + 3, 0, {{0, hex(0x8AD0FF)}, {0.5, hex(0xFFFFFF)}, {1, hex(0x8AD0FF)}});
    cairo_fill(cr);
    return image;
}

Image thunderBall(int frame) {
    const int size = 44;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    glow(cr, c, c, 21, hex(0x7AA8FF, 0.6));
    cairo_arc(cr, c, c, 10, 0, 2 * M_PI);
    radial(cr, c, c, 0, 10, {{0, hex(0xFFFFFF)}, {1, hex(0x7AB8FF)}});
    cairo_fill(cr);
    // Arcs of lightning that move from frame to frame.
    setColor(cr, hex(0xE8F2FF, 0.95));
    cairo_set_line_width(cr, 1.4);
    for (int k = 0; k < 4; ++k) {
        // Four arcs a quarter turn apart, all advancing 0.9 radians per frame. Starting at radius
        // 9, just inside the ball's 10, keeps them attached; four steps of 3 end at 21, within the
        // half size of 22.
        double a = frame * 0.9 + k * M_PI / 2, r = 9;
        cairo_move_to(cr, c + r * std::cos(a), c + r * std::sin(a));
        for (int s = 0; s < 4; ++s) {
            r += 3;
            // Alternating turns make the zigzag; over the four steps they nearly cancel, leaving
            // 0.1 radians.
            a += (s % 2 ? 0.35 : -0.3);
            cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
        }
        cairo_stroke(cr);
    }
    return image;
}

Image sineBall() {
    const int size = 28;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    glow(cr, c, c, c, hex(0x3DFF8A, 0.75));
    cairo_arc(cr, c, c, 7, 0, 2 * M_PI);
    radial2(cr, c - 2, c - 2, 0, c, c, 7, {{0, hex(0xFFFFFF)}, {0.6, hex(0xB8FFD0)}, {1, hex(0x3ADF7A)}});
    cairo_fill(cr);
    return image;
}

// A spinning crescent blade: a disc with an offset disc cut out of it.
Image crescent() {
    const int size = 34;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0, r = 13;
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    linear(cr, c - r, c - r, c + r, c + r, {{0, hex(0xFFFFFF)}, {0.5, hex(0xC9B8FF)}, {1, hex(0x7A5AF0)}});
    cairo_fill(cr);
    // DEST_OUT erases by the source's alpha, so the black below matters only for being opaque. The
    // cutting disc is shifted right and up, which leaves the blade thickest at the lower left.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_arc(cr, c + 6, c - 3, r * 0.86, 0, 2 * M_PI);
    setColor(cr, hex(0x000000));
    cairo_fill(cr);
    // The glow has to come after the cut, or the cut would erase it too; DEST_OVER places it
    // behind the blade and lets it show through the hollow.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    glow(cr, c, c, c, hex(0x9A7BFF, 0.45));
    return image;
}

}  // namespace

// Names with %02d pass their first argument on as the frame number; fixed names ignore both
// arguments. Frame is the only varying input to the drawings.
void addBullets(Registry& r) {
    r.add("Bullet_01.png", [](int, int) { return plainShot(1); });
    r.add("Bullet_02.png", [](int, int) { return plainShot(2); });
    r.add("Bullet_03.png", [](int, int) { return plainShot(3); });
    r.add("Bullet_04.png", [](int, int) { return plainShot(4); });
    r.add("Bullet_10.png", [](int, int) { return plainShot(10); });
    r.add("Bullet05_%02d.png", [](int i, int) { return fireBall(i); });
    r.add("Bullet06_%02d.png", [](int i, int) { return rocket(i); });
    r.add("Bullet06_EX.png", [](int, int) { return rocketBurst(); });
    r.add("Bullet07_%02d.png", [](int i, int) { return superGunShot(i); });
    r.add("Bullet08_%02d.png", [](int i, int) { return laser(i); });
    r.add("Bullet09_%02d.png", [](int i, int) { return thunderBall(i); });
    r.add("Bullet11_01.png", [](int, int) { return sineBall(); });
    r.add("Bullet13_01.png", [](int, int) { return crescent(); });
}

}  // namespace vx::content
