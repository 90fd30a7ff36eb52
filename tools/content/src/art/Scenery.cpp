// The four scrolling maps (each one screen, tiling vertically), the clouds and the title background.

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>

#include "Layout.h"
#include "art/Registry.h"
#include "art/Shared.h"
#include "art/Style.h"
#include "art/Text.h"
#include "core/Noise.h"

namespace vx::content {

namespace {

// The ground painters rely on kMapH as the period of everything that varies with y, since a map is
// stacked on copies of itself. A term that does not repeat after 800 leaves a visible line at the
// seam.
constexpr int kMapW = 480, kMapH = 800;

// Fills every pixel from a colour function; the function sees design coordinates.
void paintPixels(Image& image, const std::function<Color(double x, double y)>& colorAt) {
    // Cairo may hold pending drawing, so it must be flushed before the pixels are written directly
    // and told afterwards, by the mark_dirty below, that they changed.
    cairo_surface_flush(image.surface());
    unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    for (int y = 0; y < image.height(); ++y) {
        // The stride is in bytes and may exceed the width times four, so the row address is worked
        // out on the byte pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width(); ++x) {
            const Color c = colorAt(x + 0.5, y + 0.5);
            auto channel = [](double v) {
                return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
            };
            // Alpha is fixed at 255, so the colours need no premultiplying. A channel of 0.5
            // becomes 0.5 * 255 + 0.5 = 128.
            row[x] = 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(image.surface());
}

// Draws `shape` at y and again one map height above and below, so features crossing the seam wrap.
void wrapped(cairo_t* cr, const std::function<void()>& shape) {
    // A shape at y = 795 is also drawn at -5 and 1595, so the part cut off at the bottom edge
    // appears at the top. The callback runs three times, with save and restore undoing the shift
    // between runs.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 0, k * kMapH);
        shape();
        cairo_restore(cr);
    }
}

// A periodic winding line: x at height y, repeating every map height.
double winding(double y, double centre, double a1, double a2, double phase) {
    // Going down one map takes t through a full turn, and the two sines run at one and two cycles
    // per turn, so x and the slope agree at y = 0 and y = 800. The line stays within |a1| + |a2|
    // of the centre: 300, 70, 25 gives 205 to 395.
    const double t = y / kMapH * 2 * M_PI;
    return centre + a1 * std::sin(t + phase) + a2 * std::sin(2 * t + phase * 1.7);
}

// Leaves an open path sampled every 8 points. It overshoots the map by 40 at both ends, so the cut
// ends of a stroke fall outside the picture.
void pathAlong(cairo_t* cr, const std::function<double(double)>& xAt) {
    cairo_move_to(cr, xAt(-40), -40);
    for (double y = -40; y <= kMapH + 40; y += 8) cairo_line_to(cr, xAt(y), y);
}

// Stroking consumes the path, so calls can follow one another directly. A wide dark stroke with a
// narrower light one on top leaves a border: widths 46 and 30 give 8 on either side.
void strokeAlong(cairo_t* cr, const std::function<double(double)>& xAt, double width, Color color) {
    pathAlong(cr, xAt);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Unlike fmod, this stays within 0 to period for negative input too: tile(-50, 800) is -50 + 800 =
// 750.
double tile(double v, double period) {
    return v - std::floor(v / period) * period;
}

// Noise that repeats every map height: features about `cellX` by `cellY` points, the vertical cell
// stretched a little so a whole number of cells fills the screen.
double mapNoise(double x, double y, double cellX, double cellY, uint32_t seed, int octaves) {
    // Rounds to whole cells, with at least one: cellY 160 gives 5 cells, while 180 gives 4.44, so
    // 4 cells of 200 points. Scaling y by period / kMapH then makes the map's height span exactly
    // that many.
    const int period = std::max(1, static_cast<int>(std::lround(kMapH / cellY)));
    return fbm(x / cellX, y * period / kMapH, seed, octaves, 0, period);
}

}  // namespace

// The shadow goes down first, shifted right and down, and the crown's highlight sits up and left,
// which puts the light at the top left as in the other scenery.
void drawTree(cairo_t* cr, double x, double y, double r, Color leaf) {
    ellipse(cr, x + r * 0.5, y + r * 0.6, r, r * 0.8);
    setColor(cr, hex(0x000000, 0.28));
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radial2(cr, x - r * 0.4, y - r * 0.4, 0, x, y, r,
            {{0, lighter(leaf, 0.3)}, {0.7, leaf}, {1, darker(leaf, 0.35)}});
    cairo_fill(cr);
}

namespace {

// Painted from the ground up: shadow, green star, then a half-size whitish star as snow on the
// tip.
void pine(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x + r * 0.7, y + r * 0.7, r * 1.1, r * 0.7);
    setColor(cr, hex(0x203050, 0.25));
    cairo_fill(cr);
    star(cr, x, y, r, r * 0.55, 7, 0.3);
    radial(cr, x - r * 0.2, y - r * 0.2, 0, r, {{0, hex(0x4F7A5A)}, {1, hex(0x1E3A2A)}});
    cairo_fill(cr);
    star(cr, x, y, r * 0.5, r * 0.3, 7, 0.1);
    setColor(cr, hex(0xF2F6FA, 0.8));
    cairo_fill(cr);
}

Image greenValley() {
    Image image(kMapW, kMapH);
    // The pixel pass, the strokes and the tree test share this curve, so banks, water and clearing
    // stay together when the river is moved.
    const auto river = [](double y) { return winding(y, 300, 70, 25, 0.4); };
    paintPixels(image, [&](double x, double y) {
        const double n = mapNoise(x, y, 160, 160, 11, 5);
        const double fine = mapNoise(x, y, 18, 18, 12, 3);
        // Patchwork of fields in a grid that repeats each screen.
        const int fx = static_cast<int>(std::floor((x + 30 * std::sin(y / kMapH * 2 * M_PI)) / 120));
        // Field rows are offset so that none ends on the seam.
        const int fy = static_cast<int>(std::floor(tile(y + 50, kMapH) / 100));
        const double field = hash01(fx, fy, 13);
        Color base = mix(hex(0x4E7A32), hex(0x78A044), n);
        if (field > 0.62) base = mix(base, field > 0.82 ? hex(0xB7A24E) : hex(0x8FB04C), 0.65);
        // Furrows are stripes 2 wide in every 10. The sway can make x - fx * 120 negative, hence
        // fabs before fmod.
        if (field > 0.62 && std::fmod(std::fabs(x - fx * 120), 10) < 2) base = darker(base, 0.12);
        base = mix(base, darker(base, 0.25), fine * 0.6);
        const double d = std::fabs(x - river(y));
        // Full bank colour up to 28 from the river's centre line, half at 34, plain ground from
        // 40. The 46-wide water stroke later covers the innermost 23.
        if (d < 40) base = mix(hex(0x8C7A4E), base, std::clamp((d - 28) / 12, 0.0, 1.0));  // banks
        return base;
    });
    // Vector shapes have to come after paintPixels, which overwrites the whole picture.
    Pen cr(image);
    wrapped(cr, [&] {
        strokeAlong(cr, river, 46, hex(0x2F6FA8));
        strokeAlong(cr, river, 30, hex(0x3E88C4));
        strokeAlong(
            cr, [&](double y) { return river(y) - 6; }, 4, hex(0x9CD2F2, 0.5));
        const auto road = [](double y) { return winding(y, 150, 40, 12, 2.1); };
        strokeAlong(cr, road, 26, hex(0x6A5E4A));
        strokeAlong(cr, road, 20, hex(0x9A8C70));
        strokeAlong(cr, road, 1.5, hex(0xE8E0C8, 0.7));
    });
    Scatter s(21);
    for (int i = 0; i < 170; ++i) {
        const double x = s.range(-10, kMapW + 10), y = s.range(0, kMapH), r = s.range(6, 13);
        // Drops trees near the river and road, measured horizontally from their centre lines, so
        // fewer than 170 may remain. The road's numbers repeat those of the road curve above and
        // must change with them.
        if (std::fabs(x - river(y)) < 48 || std::fabs(x - winding(y, 150, 40, 12, 2.1)) < 24) continue;
        wrapped(cr, [&] { drawTree(cr, x, y, r, mix(hex(0x2E5A22), hex(0x3F7A2C), s.next())); });
    }
    return image;
}

Image desert() {
    Image image(kMapW, kMapH);
    const auto canyon = [](double y) { return winding(y, 120, 50, 20, 1.1); };
    paintPixels(image, [&](double x, double y) {
        const double n = mapNoise(x, y, 200, 200, 31, 5);
        // The y term makes exactly 5 turns per map height, and a whole number is needed for the
        // dunes to join at the seam. The noise bends the ridges so they don't run as straight
        // bands.
        const double dunes =
            std::sin(x * 0.6 / 26 + y * 2 * M_PI * 5 / kMapH + mapNoise(x, y, 90, 90, 32, 3) * 9);
        Color base = mix(hex(0xC9A465), hex(0xE6C88A), n);
        // The sign picks the lit or the shaded side and the size sets the strength, so the tone
        // passes through plain sand at zero without a hard edge.
        base = mix(base, dunes > 0 ? lighter(base, 0.12) : darker(base, 0.12), std::fabs(dunes) * 0.6);
        // Truncating the pixel-centre coordinates gives one hash value per pixel, a grain finer
        // than the noise above.
        const double grit = hash01(static_cast<int>(x), static_cast<int>(tile(y, kMapH)), 33);
        base = mix(base, darker(base, 0.2), grit * 0.18);
        const double d = std::fabs(x - canyon(y));
        // Solid brown up to 18 from the canyon's centre line, half at 26, plain sand from 34.
        if (d < 34) base = mix(hex(0x8A5A32), base, std::clamp((d - 18) / 16, 0.0, 1.0));
        return base;
    });
    Pen cr(image);
    wrapped(cr, [&] {
        strokeAlong(cr, canyon, 22, hex(0x5E3A1E, 0.9));
        strokeAlong(
            cr, [&](double y) { return canyon(y) + 4; }, 6, hex(0x3A2210, 0.8));
        const auto road = [](double y) { return winding(y, 330, 30, 14, 0.2); };
        strokeAlong(cr, road, 22, hex(0xA08258));
        strokeAlong(cr, road, 16, hex(0x7A7068));
        for (int k = -1; k <= 1; k += 2)
            strokeAlong(
                cr, [&](double y) { return road(y) + k * 4; }, 1.2, hex(0xE0D6B8, 0.5));
    });
    Scatter s(41);
    for (int i = 0; i < 40; ++i) {
        // Position and size are picked outside the callback, so the three wrapped copies of a rock
        // match.
        const double x = s.range(0, kMapW), y = s.range(0, kMapH), r = s.range(7, 18);
        wrapped(cr, [&] {
            ellipse(cr, x + r * 0.4, y + r * 0.4, r * 1.1, r * 0.8);
            setColor(cr, hex(0x5A3A1A, 0.3));
            cairo_fill(cr);
            ellipse(cr, x, y, r, r * 0.75);
            radial2(cr, x - r * 0.4, y - r * 0.4, 0, x, y, r, {{0, hex(0xC08A5A)}, {1, hex(0x7A4E2A)}});
            cairo_fill(cr);
        });
    }
    for (int i = 0; i < 30; ++i) {
        const double x = s.range(0, kMapW), y = s.range(0, kMapH);
        wrapped(cr, [&] { drawTree(cr, x, y, s.range(3, 5), hex(0x6A7A3A)); });
    }
    return image;
}

Image frozenFront() {
    Image image(kMapW, kMapH);
    const auto lakeX = [](double y) { return winding(y, 340, 40, 18, 2.6); };
    paintPixels(image, [&](double x, double y) {
        const double n = mapNoise(x, y, 150, 150, 51, 5);
        const double drift = mapNoise(x, y, 40, 40, 52, 3);
        Color base = mix(hex(0xD6E2EE), hex(0xF6FAFF), n);
        base = mix(base, hex(0xB8CADC), std::max(0.0, drift - 0.55) * 1.5);
        // A frozen lake every screen.
        const double ly = tile(y, kMapH) - 420;
        // An elliptical distance of 95 by 170, roughened by noise: below 1 is ice, from 1 to 1.08
        // a pale rim, beyond that snow.
        const double lake = std::hypot((x - lakeX(y)) / 95, ly / 170) + mapNoise(x, y, 60, 60, 53, 2) * 0.25;
        if (lake < 1.0)
            base = mix(hex(0x8FB8D8), hex(0xB9D8EE), mapNoise(x, y, 30, 90, 54, 3));
        else if (lake < 1.08)
            base = hex(0xE8F0F8);
        // Bare rock showing through.
        const double rock = mapNoise(x, y, 70, 70, 55, 4);
        if (rock > 0.7 && lake > 1.1) {
            // Crisp outcrops, lit from the top left.
            const double lit = mapNoise(x - 3, y - 3, 70, 70, 55, 4) - rock;
            const Color stone = lit < 0 ? hex(0x8A929C) : hex(0x5A626C);
            // The factor 25 completes the blend between 0.70 and 0.74, which keeps the outcrop
            // edges sharp.
            base = mix(base, stone, std::min(1.0, (rock - 0.7) * 25));
        }
        return base;
    });
    Pen cr(image);
    wrapped(cr, [&] {
        const auto road = [](double y) { return winding(y, 140, 45, 10, 0.9); };
        strokeAlong(cr, road, 24, hex(0xAAB6C2));
        for (int k = -1; k <= 1; k += 2)
            strokeAlong(
                cr, [&](double y) { return road(y) + k * 6; }, 3, hex(0x8A96A4));
    });
    Scatter s(61);
    for (int i = 0; i < 150; ++i) {
        const double x = s.range(-10, kMapW + 10), y = s.range(0, kMapH), r = s.range(7, 12);
        if (std::fabs(x - winding(y, 140, 45, 10, 0.9)) < 22) continue;
        const double ly = tile(y, kMapH) - 420;
        // A slightly larger, noise-free ellipse than the painted lake: level with its middle,
        // pines stay 1.1 * 105 = 115.5 from the centre, against 95 for the ice.
        if (std::hypot((x - lakeX(y)) / 105, ly / 180) < 1.1) continue;
        wrapped(cr, [&] { pine(cr, x, y, r); });
    }
    return image;
}

Image openSea() {
    Image image(kMapW, kMapH);
    paintPixels(image, [&](double x, double y) {
        const double n = mapNoise(x, y, 180, 180, 71, 5);
        // Cells twice as wide as high draw the waves out into horizontal crests.
        const double waves = mapNoise(x, y, 24, 12, 72, 3);
        Color base = mix(hex(0x0F4C7A), hex(0x1E6E9E), n);
        base = mix(base, hex(0x3A90C0), std::max(0.0, waves - 0.55) * 2.2);
        if (waves > 0.8) base = mix(base, hex(0xE8F6FF), (waves - 0.8) * 3);
        // Two islands per screen with sandy shallows.
        for (int k = 0; k < 2; ++k) {
            const double ix = k ? 380 : 110, iy = k ? 560 : 170, rx = k ? 70 : 55, ry = k ? 90 : 75;
            // Signed distance to the nearest copy of the island, from -400 to 400. For iy = 170
            // and y = 750, tile(980) is 180, so dy is -220: the copy at 970 is nearer than the one
            // at 170.
            double dy = tile(y - iy + kMapH / 2.0, kMapH) - kMapH / 2.0;
            const double d =
                std::hypot((x - ix) / rx, dy / ry) + (mapNoise(x, y, 40, 40, 73 + k, 3) - 0.5) * 0.5;
            // The three tests run from the outside in, and later ones overwrite earlier ones.
            // Shallows fade from full at 1.1 to open sea at 1.45, sand lies below 1.1 and green
            // below 0.95.
            if (d < 1.45) base = mix(hex(0x3FB6C8), base, std::clamp((d - 1.1) / 0.35, 0.0, 1.0));
            if (d < 1.1) base = hex(0xE3D29A);
            if (d < 0.95) base = mix(hex(0x4F8A3A), hex(0x6AA84A), mapNoise(x, y, 20, 20, 75, 3));
        }
        return base;
    });
    Pen cr(image);
    Scatter s(81);
    for (int k = 0; k < 2; ++k) {
        // The centres repeat those in the pixel pass and must move with them. The offsets keep
        // trees inland: the far corner on the smaller island is hypot(35 / 55, 45 / 75), about
        // 0.87, before the shore noise.
        const double ix = k ? 380 : 110, iy = k ? 560 : 170;
        for (int i = 0; i < 14; ++i) {
            const double x = ix + s.range(-35, 35), y = iy + s.range(-45, 45);
            wrapped(cr, [&] { drawTree(cr, x, y, s.range(5, 8), hex(0x2E6A2A)); });
        }
    }
    return image;
}

// A cumulus worked out per pixel: soft blobs along the middle, broken up by noise, bright on top
// and grey-blue underneath, and thin enough at the edges to see the ground through.
Image cloud(int index) {
    const int w = 256, h = 190;
    // Seeding from the index gives the numbered clouds different shapes.
    Scatter s(static_cast<uint32_t>(index * 97));
    struct Blob {
        double x, y, r;
    };
    std::vector<Blob> blobs;
    const int count = 5 + index % 3;
    for (int i = 0; i < count; ++i) {
        // Spaces the blobs evenly, with radii largest in the middle: for five, t runs from 0.1 to
        // 0.9 and the radius from about 30 to 48 and back, before the random factor.
        const double t = (i + 0.5) / count;
        blobs.push_back({36 + t * (w - 72) + s.range(-14, 14), h * 0.58 + s.range(-10, 14),
                         (22 + 26 * std::sin(t * M_PI)) * s.range(0.8, 1.2)});
    }
    // Billows heaped on top.
    for (int i = 0; i < 3; ++i) {
        blobs.push_back({s.range(70, w - 70), h * s.range(0.32, 0.45), s.range(20, 34)});
    }
    Image image(w, h);
    cairo_surface_flush(image.surface());
    unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    // Sums a soft bump per blob, 1 at its centre and about 0.2 one radius to the side, squashed
    // vertically by the 1.6. Noise then frays the outline.
    auto density = [&](double x, double y) {
        double d = 0;
        for (const Blob& b : blobs) {
            const double q = ((x - b.x) * (x - b.x) + (y - b.y) * (y - b.y) * 1.6) / (b.r * b.r);
            d += std::exp(-q * 1.6);
        }
        return d + (fbm(x / 26, y / 26, 600 + static_cast<uint32_t>(index), 4) - 0.5) * 0.9;
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const double v = density(x + 0.5, y + 0.5);
            const double a = std::clamp((v - 0.25) / 0.6, 0.0, 1.0);
            // Leaves the pixel as the new Image had it, so the empty sky around the cloud depends
            // on images starting out transparent.
            if (a <= 0) continue;
            // Smoothstep softens both ends of the ramp, and 0.82 caps the opacity so that the
            // ground shows faintly through the thickest part. Density 0.55 gives a = 0.5 and alpha
            // 0.41.
            const double alpha = a * a * (3 - 2 * a) * 0.82;
            // Denser towards the light (top left) means this point is in the cloud's own shadow.
            const double shade = std::clamp((density(x - 4.5, y - 6.5) - v) * 0.9 + 0.3, 0.0, 1.0);
            const Color c = mix(hex(0xFFFFFF), hex(0xAEBFD2), shade);
            auto ch = [](double q) { return static_cast<uint32_t>(std::clamp(q, 0.0, 1.0) * 255 + 0.5); };
            // Cairo's ARGB32 format holds premultiplied colour, so the channels are scaled by
            // alpha: white at 0.41 is stored as 105 in all four.
            row[x] = ch(alpha) << 24 | ch(c.r * alpha) << 16 | ch(c.g * alpha) << 8 | ch(c.b * alpha);
        }
    }
    cairo_surface_mark_dirty(image.surface());
    return image;
}

void sky(cairo_t* cr, int w, int h) {
    linear(cr, 0, 0, 0, h,
           {{0, hex(0x0B1E3E)},
            {0.45, hex(0x27508A)},
            {0.72, hex(0x6A8FC0)},
            {0.86, hex(0xF0A65A)},
            {1, hex(0xF6D08A)}});
    cairo_paint(cr);
    glow(cr, w * 0.7, h * 0.86, 160, hex(0xFFE0A0, 0.55));
    // Cloud bands lit from below by the low sun.
    Scatter s(5);
    for (int band = 0; band < 4; ++band) {
        // Bands sit at 0.50, 0.62, 0.74 and 0.86 of the height. Puffs grow larger and more opaque
        // downwards, and the lower bands are painted over the upper ones.
        const double y = h * (0.5 + band * 0.12);
        for (int i = 0; i < 14; ++i) {
            const double x = s.range(-40, w + 40), r = s.range(24, 60) * (0.6 + band * 0.25);
            ellipse(cr, x, y + s.range(-14, 14), r * 1.8, r * 0.55);
            linear(cr, 0, y - r * 0.55, 0, y + r * 0.55,
                   {{0, hex(0xDCE6F2, 0.5 + band * 0.1)}, {1, hex(0xF6B070, 0.35 + band * 0.1)}});
            cairo_fill(cr);
        }
    }
    // A formation of jets climbing away, with contrails.
    for (int j = 0; j < 3; ++j) {
        // The middle jet gets an extra lift and flies highest: the heights are 0.5, 0.44 and 0.45
        // of h.
        const double x = w * (0.52 + j * 0.12), y = h * (0.5 - j * 0.025 + (j == 1 ? -0.035 : 0));
        // The trail widens from 6 to 20 points while its white fades to nothing, so its far end
        // has no visible edge.
        linear(cr, x, y, x - 160, y + 320, {{0, hex(0xFFFFFF, 0.7)}, {1, hex(0xFFFFFF, 0)}});
        cairo_move_to(cr, x - 3, y + 8);
        cairo_line_to(cr, x - 170, y + 330);
        cairo_line_to(cr, x - 150, y + 330);
        cairo_line_to(cr, x + 3, y + 8);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Matches the slope of the trail, atan(160 / 320), about 0.46 radians, so jet and contrail
        // line up.
        cairo_rotate(cr, 0.46);
        PlaneDesign d;
        d.body = hex(0x1A2230);
        d.wing = hex(0x1A2230);
        d.accent = hex(0x2A3444);
        d.marking = hex(0x2A3444);
        cairo_scale(cr, 0.55, 0.55);
        drawPlane(cr, d, 0);
        cairo_restore(cr);
    }
}

Image menuBackground() {
    Image image(480, 800);
    Pen cr(image);
    sky(cr, 480, 800);
    return image;
}

}  // namespace

Image paintTitleBackground() {
    Image image = menuBackground();
    Pen cr(image);
    // The menu puts its title's centre at (0.5 W, 0.742 H); the words under the name differ by
    // language, so the loading screen, which has one picture, shows the name alone.
    cairo_translate(cr, 240 - layout::kTitle.w / 2.0, 800 - 0.742 * 800 - layout::kTitle.h / 2.0);
    drawTitleEmblem(cr);
    return image;
}

// Paints a map on first request and keeps it for the rest of the run, so the reference stays
// valid. The map number must be 1 to 4, as it indexes the array. The lock is held while painting,
// so other callers wait, and the map painters must not call back in here: the mutex is not
// recursive.
const Image& mapPicture(int map) {
    static std::mutex mutex;
    static Image maps[4];
    std::lock_guard<std::mutex> lock(mutex);
    Image& m = maps[map - 1];
    if (m.empty()) m = map == 1 ? greenValley() : map == 2 ? desert() : map == 3 ? frozenFront() : openSea();
    return m;
}

void drawFitted(cairo_t* cr, const Image& picture, double cx, double cy, double w, double h) {
    // The smaller ratio keeps the proportions and leaves margins on the other axis: 480 x 800 into
    // 100 x 100 scales by 0.125 to 60 x 100, centred on (cx, cy). The picture must not be empty,
    // since its size is a divisor.
    const double scale = std::min(w / picture.width(), h / picture.height());
    cairo_save(cr);
    cairo_translate(cr, cx - picture.width() * scale / 2, cy - picture.height() * scale / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace {
// Gives the caller an Image with pixels of its own, so later drawing on it cannot alter the map
// kept by mapPicture.
Image copyOf(const Image& source) {
    Image out(source.width(), source.height());
    Pen cr(out);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_paint(cr);
    return out;
}
}  // namespace

// The painters run later, when called through the registry. The clouds alone use the index, and
// none here depends on the language.
void addScenery(Registry& r) {
    r.add("LevelMap01.png", [](int, int) { return copyOf(mapPicture(1)); });
    r.add("LevelMap02.png", [](int, int) { return copyOf(mapPicture(2)); });
    r.add("LevelMap03.png", [](int, int) { return copyOf(mapPicture(3)); });
    r.add("LevelMap04.png", [](int, int) { return copyOf(mapPicture(4)); });
    r.add("Airport.png", [](int, int) { return paintAirport(); });
    r.add("Cloud_%02d.png", [](int i, int) { return cloud(i); });
    r.add("MainBG.png", [](int, int) { return menuBackground(); });
}

}  // namespace vx::content
