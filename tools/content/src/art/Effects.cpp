// Explosions (fire that burns out into smoke), the muzzle flash, the super bomb and its halo, and the
// shield bubble.

#include <algorithm>
#include <cmath>

#include "art/Registry.h"
#include "art/Style.h"
#include "core/Noise.h"

namespace vx::content {

namespace {

struct Blast {
    int size;
    int frames;
    int puffs;
    double debris;  // 0 for none; ground blasts throw dirt and sparks
    uint32_t seed;
};

// Fire colour for heat h (1 white hot .. 0 burnt out).
Color fireColor(double h, double alpha) {
    if (h > 0.75) return withAlpha(mix(hex(0xFFD34A), hex(0xFFFCE8), (h - 0.75) / 0.25), alpha);
    if (h > 0.45) return withAlpha(mix(hex(0xFF7A1A), hex(0xFFD34A), (h - 0.45) / 0.3), alpha);
    return withAlpha(mix(hex(0x8A1E08), hex(0xFF7A1A), h / 0.45), alpha);
}

Image paintBlast(const Blast& b, int frame) {
    Image image(b.size, b.size);
    Pen cr(image);
    const double c = b.size / 2.0, R = b.size / 2.0 - 2;
    const double t = (frame - 1) / double(b.frames - 1);  // 0 .. 1 over the animation
    Scatter s(b.seed);

    // Shock ring in the first frames.
    if (t < 0.35) {
        const double rr = R * (0.3 + t * 2.0), a = 0.6 * (1 - t / 0.35);
        cairo_arc(cr, c, c, std::min(rr, R), 0, 2 * M_PI);
        setColor(cr, hex(0xFFF1C8, a));
        cairo_set_line_width(cr, 3 * (1 - t));
        cairo_stroke(cr);
    }

    // Smoke: grows and darkens, fading at the end; it lags behind the fire.
    for (int i = 0; i < b.puffs; ++i) {
        const double a = s.range(0, 2 * M_PI), d = s.range(0.05, 0.45), rs = s.range(0.25, 0.42);
        const double grow = std::clamp((t - 0.15) / 0.85, 0.0, 1.0);
        const double dist = R * d * (0.6 + grow * 0.8), r = R * rs * (0.5 + grow * 0.7);
        const double x = c + std::cos(a) * dist, y = c + std::sin(a) * dist - grow * R * 0.12;
        const double alpha = std::clamp(t * 3, 0.0, 1.0) * (1 - std::pow(t, 2.5)) * 0.85;
        if (alpha <= 0.01 || r < 1) continue;
        const Color smoke = mix(hex(0x5A4A40), hex(0x2A2622), grow);
        radial2(cr, x - r * 0.3, y - r * 0.3, 0, x, y, r,
                {{0, withAlpha(lighter(smoke, 0.25), alpha)},
                 {0.7, withAlpha(smoke, alpha * 0.85)},
                 {1, withAlpha(smoke, 0)}});
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    // Fire: billows that swell quickly and cool from white to deep red.
    Scatter f(b.seed * 7 + 1);
    for (int i = 0; i < b.puffs; ++i) {
        const double a = f.range(0, 2 * M_PI), d = f.range(0.0, 0.35), rs = f.range(0.22, 0.4);
        const double swell = 1 - std::pow(1 - std::min(1.0, t * 2.2), 2);
        const double heat = std::clamp(1.05 - t * 1.5 - d * 0.6, 0.0, 1.0);
        const double alpha = std::clamp(1.0 - (t - 0.45) / 0.45, 0.0, 1.0);
        if (alpha <= 0.01) continue;
        const double x = c + std::cos(a) * R * d * (0.5 + swell), y = c + std::sin(a) * R * d * (0.5 + swell);
        const double r = R * rs * (0.35 + swell * 0.75) * (1 - 0.3 * t);
        radial(cr, x, y, 0, r,
               {{0, fireColor(heat, alpha)},
                {0.6, fireColor(heat * 0.7, alpha * 0.8)},
                {1, fireColor(heat * 0.4, 0)}});
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    if (t < 0.3) glow(cr, c, c, R * (0.35 + t), hex(0xFFFFF0, 1 - t / 0.3));

    // Debris and sparks flying outwards.
    if (b.debris > 0) {
        Scatter d(b.seed * 13 + 5);
        for (int i = 0; i < 14; ++i) {
            const double a = d.range(0, 2 * M_PI), speed = d.range(0.5, 1.0);
            const double dist = R * (0.15 + t * speed * 0.85);
            const double x = c + std::cos(a) * dist, y = c + std::sin(a) * dist;
            const double alpha = std::clamp(1 - t * 1.1, 0.0, 1.0);
            if (i % 2) {
                setColor(cr, hex(0xFFD070, alpha));
                cairo_set_line_width(cr, 1.6);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x - std::cos(a) * 6, y - std::sin(a) * 6);
                cairo_stroke(cr);
            } else {
                setColor(cr, hex(0x2A2018, alpha * b.debris));
                cairo_rectangle(cr, x - 2, y - 2, 4, 3.5);
                cairo_fill(cr);
            }
        }
    }
    return image;
}

constexpr Blast kAirBlast{96, 12, 9, 0.0, 101};
constexpr Blast kGroundBlast{128, 12, 12, 1.0, 202};
constexpr Blast kBigBlast{168, 14, 16, 0.8, 303};

Image muzzleFlash(int frame) {
    const int w = 40, h = 48;
    Image image(w, h);
    if (frame == 1 || frame == 5) return image;  // the sprite starts and ends empty
    Pen cr(image);
    const double strength = frame == 2 ? 1.0 : frame == 3 ? 0.75 : 0.45;
    const double cx = w / 2.0, cy = h * 0.62;
    glow(cr, cx, cy, 18 * strength, hex(0xFFD070, 0.8 * strength));
    star(cr, cx, cy, 16 * strength, 4 * strength, 4, 0);
    setColor(cr, hex(0xFFF4D0, 0.95));
    cairo_fill(cr);
    polygon(cr, {{cx - 4 * strength, cy}, {cx, cy - 22 * strength}, {cx + 4 * strength, cy}});
    setColor(cr, hex(0xFFFFFF, 0.9));
    cairo_fill(cr);
    return image;
}

Image halo() {
    const int size = 200;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0;
    radial(cr, c, c, 0, c,
           {{0, hex(0xFFFFFF, 0.0)},
            {0.55, hex(0xBFE6FF, 0.15)},
            {0.8, hex(0xE8F6FF, 0.85)},
            {0.9, hex(0x7FC4FF, 0.5)},
            {1, hex(0x3A8CFF, 0)}});
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    return image;
}

Image bomb() {
    const int w = 30, h = 62;
    Image image(w, h);
    Pen cr(image);
    const double cx = w / 2.0;
    glow(cr, cx, h - 8, 10, hex(0xFFB040, 0.9));
    // Tail fins at the bottom, nose up.
    for (int side : {-1, 1}) {
        polygon(cr, {{cx, 38}, {cx + side * 13, 52}, {cx + side * 13, 58}, {cx, 52}});
        shadedFill(cr, cx - 13, 0, cx + 13, 0, hex(0x4A5560), 0.8);
    }
    ellipse(cr, cx, 28, 8.5, 24);
    linear(cr, cx - 8, 0, cx + 8, 0, {{0, hex(0x8E9AA6)}, {0.35, hex(0xDDE4EA)}, {1, hex(0x3A4450)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x1A2028));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (double y : {18.0, 22.0}) {
        cairo_rectangle(cr, cx - 8, y, 16, 2.2);
        setColor(cr, hex(0xFFC21A));
        cairo_fill(cr);
    }
    return image;
}

Image shield() {
    const int size = 110;
    Image image(size, size);
    Pen cr(image);
    const double c = size / 2.0, r = 50;
    radial(cr, c, c, r * 0.5, r,
           {{0, hex(0x59C8FF, 0.05)}, {0.8, hex(0x59C8FF, 0.22)}, {1, hex(0xBFEFFF, 0.75)}});
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // Three bright arcs make the spin visible.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 3; ++k) {
        const double a = k * 2 * M_PI / 3;
        cairo_arc(cr, c, c, r - 3, a, a + 1.1);
        setColor(cr, hex(0xFFFFFF, 0.85));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, c, c, r - 9, a + 0.6, a + 1.3);
        setColor(cr, hex(0x9FE4FF, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    return image;
}

}  // namespace

void addEffects(Registry& r) {
    r.add("Explode01_%02d.png", [](int i, int) { return paintBlast(kAirBlast, i); });
    r.add("Explode02_%02d.png", [](int i, int) { return paintBlast(kGroundBlast, i); });
    r.add("Explode03_%02d.png", [](int i, int) { return paintBlast(kBigBlast, i); });
    r.add("Flash01_%02d.png", [](int i, int) { return muzzleFlash(i); });
    r.add("Halo01_01.png", [](int, int) { return halo(); });
    r.add("Bomb01.png", [](int, int) { return bomb(); });
    r.add("ShieldTaken_01.png", [](int, int) { return shield(); });
}

}  // namespace vx::content
