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
    double debris;  // 0 for none; ground blasts throw dirt and sparks
    uint32_t seed;
};

// Fire colour for heat h (1 white hot .. 0 burnt out).
Color fireColor(double h, double alpha) {
    if (h > 0.75) return withAlpha(mix(hex(0xFFD34A), hex(0xFFFCE8), (h - 0.75) / 0.25), alpha);
    if (h > 0.45) return withAlpha(mix(hex(0xFF7A1A), hex(0xFFD34A), (h - 0.45) / 0.3), alpha);
    return withAlpha(mix(hex(0x8A1E08), hex(0xFF7A1A), h / 0.45), alpha);
}

double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A piece of the wreck thrown out of a ground blast: an irregular shard that tumbles as it flies,
// glowing at first and cooling to scorched metal, lit on one side and soft at its edge (a faint
// smudge of smoke under it), so it reads as debris rather than a dead pixel. `shape` gives the
// same shard on every frame of the blast.
void fragment(cairo_t* cr, double x, double y, Scatter& shape, double t, double alpha) {
    const double size = shape.range(2.8, 4.8), spin = shape.range(-6, 6), turn = shape.range(0, 2 * M_PI);
    double k[5];
    for (double& v : k) v = shape.range(0.6, 1.0);
    if (alpha <= 0) return;
    glow(cr, x, y + 0.8, size * 2.4, hex(0x1A120C, 0.3 * alpha));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn + spin * t);
    polygon(cr, {{size * k[0], 0},
                 {size * 0.3 * k[1], size * 0.9 * k[1]},
                 {-size * 0.8 * k[2], size * 0.5 * k[2]},
                 {-size * 0.9 * k[3], -size * 0.4 * k[3]},
                 {size * 0.2 * k[4], -size * 0.85 * k[4]}});
    const double heat = std::clamp(1 - t * 2.5, 0.0, 1.0);
    const Color lit = mix(hex(0x9C8466), hex(0xFFB85A), heat),
                shade = mix(hex(0x2E241C), hex(0x8A3A12), heat);
    linear(cr, -size, -size, size, size, {{0, withAlpha(lit, alpha)}, {1, withAlpha(shade, alpha)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x140E0A, 0.45 * alpha));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Billowing fire over rolling smoke, worked out per pixel from turbulent noise: the fireball swells
// fast and cools from white through orange to red while the smoke grows, darkens and thins away.
Image paintBlast(const Blast& b, int frame) {
    Image image(b.size, b.size);
    const double c = b.size / 2.0, R = b.size / 2.0 - 2;
    const double t = (frame - 1) / double(b.frames - 1);
    const double swell = 1 - std::pow(1 - std::min(1.0, t * 1.8), 3);
    const double fireR = R * (0.22 + 0.5 * swell) * (1 - 0.25 * t);
    const double smokeR = R * (0.3 + 0.62 * std::min(1.0, t * 1.3));
    const double fireFade = 1 - smoothstep(0.45, 0.85, t);
    // The last frame still holds a wisp of smoke, so the animation does not end on an empty frame.
    const double smokeAlpha = smoothstep(0.05, 0.3, t) * (1 - smoothstep(0.65, 1.12, t)) * 0.85;
    cairo_surface_flush(image.surface());
    unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    const double scale = b.size / 5.0;
    for (int y = 0; y < b.size; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < b.size; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c, d = std::hypot(dx, dy);
            if (d > R) continue;
            // Turbulence drifts upwards as the blast ages.
            const double n = fbm(x / scale + b.seed, y / scale + t * 1.5, b.seed, 4);
            const double n2 = fbm(x / scale * 0.7 + 17, y / scale * 0.7 + t * 0.8, b.seed + 9, 4);
            Color out{0, 0, 0, 0};
            const double sf = 1 - d / (smokeR * (0.65 + 0.7 * n2));
            if (sf > 0 && smokeAlpha > 0) {
                const double a = smoothstep(0, 0.35, sf) * smokeAlpha;
                const Color smoke =
                    mix(hex(0x2A2420), hex(0x6A5E54), smoothstep(0.35, 0.75, n2) * (1 - t * 0.5));
                out = withAlpha(smoke, a);
            }
            const double ff = 1 - d / (fireR * (0.7 + 0.6 * n));
            if (ff > 0 && fireFade > 0) {
                const double heat = std::clamp(ff * 1.3 * (1.15 - t) + (n - 0.5) * 0.4, 0.0, 1.0);
                const double a = smoothstep(0, 0.25, ff) * fireFade;
                const Color fire = fireColor(heat, 1);
                // Fire over smoke, in straight colour.
                const double alpha = a + out.a * (1 - a);
                const double under = out.a * (1 - a);
                out = {(fire.r * a + out.r * under) / alpha, (fire.g * a + out.g * under) / alpha,
                       (fire.b * a + out.b * under) / alpha, alpha};
            }
            if (out.a <= 0.002) continue;
            auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
            // Premultiplied for cairo.
            row[x] = ch(out.a) << 24 | ch(out.r * out.a) << 16 | ch(out.g * out.a) << 8 | ch(out.b * out.a);
        }
    }
    cairo_surface_mark_dirty(image.surface());

    Pen cr(image);
    if (t < 0.2) glow(cr, c, c, R * (0.3 + t * 1.5), hex(0xFFFFF0, 1 - t / 0.2));
    if (t < 0.35) {
        cairo_arc(cr, c, c, std::min(R, R * (0.3 + t * 2.0)), 0, 2 * M_PI);
        setColor(cr, hex(0xFFF1C8, 0.5 * (1 - t / 0.35)));
        cairo_set_line_width(cr, 3 * (1 - t));
        cairo_stroke(cr);
    }
    if (b.debris > 0) {
        Scatter d(b.seed * 13 + 5);
        for (int i = 0; i < 16; ++i) {
            const double a = d.range(0, 2 * M_PI), speed = d.range(0.5, 1.0);
            const double dist = R * (0.15 + t * speed * 0.85);
            const double x = c + std::cos(a) * dist, y = c + std::sin(a) * dist;
            const double alpha = std::clamp(1 - t * 1.1, 0.0, 1.0);
            if (i % 2) {
                setColor(cr, hex(0xFFD070, alpha));
                cairo_set_line_width(cr, 1.6);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x - std::cos(a) * 7, y - std::sin(a) * 7);
                cairo_stroke(cr);
            } else {
                fragment(cr, x, y, d, t, alpha * b.debris);
            }
        }
    }
    return image;
}

constexpr Blast kAirBlast{96, 12, 0.0, 101};
constexpr Blast kGroundBlast{128, 12, 1.0, 202};
constexpr Blast kBigBlast{168, 14, 0.8, 303};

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
