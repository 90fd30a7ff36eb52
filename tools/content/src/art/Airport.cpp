// The airbase the plane lands on. It scrolls in over whatever map the level flies, so it brings
// only its own airfield: paving, buildings and a mown field whose ragged edge fades out into the
// ground below, never a straight line across a river or a wood.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "art/AirportApproach.h"
#include "art/Shared.h"
#include "art/Style.h"
#include "core/Noise.h"

namespace vx::content {

namespace {

constexpr int kW = 480, kH = 420;
constexpr double kCx = kW / 2.0;
constexpr double kTouchdown = kH / 2.0 - kH / 4.0;  // the landing's aim, a quarter above the centre

struct Box {
    double x0, y0, x1, y1, r;
};
// The paved areas (runway, apron, fuel yard, taxiways); the field spreads around them.
constexpr Box kRunway{kCx - 36, 44, kCx + 36, kH - 44, 6};
constexpr Box kApron{34, 66, 152, 354, 10};
constexpr Box kYard{344, 80, 416, 262, 10};
constexpr Box kTaxiways[] = {
    {150, 188, kRunway.x0 + 2, 214, 4},
    {150, 300, kRunway.x0 + 2, 322, 4},
    {kRunway.x1 - 2, 140, 346, 160, 4},
};

// Signed distance from a rounded box: negative inside.
double boxDistance(const Box& b, double x, double y) {
    const double hx = (b.x1 - b.x0) / 2 - b.r, hy = (b.y1 - b.y0) / 2 - b.r;
    const double dx = std::fabs(x - (b.x0 + b.x1) / 2) - hx, dy = std::fabs(y - (b.y0 + b.y1) / 2) - hy;
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - b.r;
}

// A smooth union, so the field's outline rounds off between the paved areas.
double softMin(double a, double b, double k) {
    const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return b + (a - b) * h - k * h * (1 - h);
}

double paving(double x, double y) {
    double d = std::min({boxDistance(kRunway, x, y), boxDistance(kApron, x, y), boxDistance(kYard, x, y)});
    for (const Box& t : kTaxiways) d = std::min(d, boxDistance(t, x, y));
    return d;
}

// How far outside the field a point lies (negative inside): the paving grown by a verge, merged
// softly and frayed by noise.
double fieldDistance(double x, double y) {
    double d = softMin(boxDistance(kRunway, x, y) - 26, boxDistance(kApron, x, y) - 22, 40);
    d = softMin(d, boxDistance(kYard, x, y) - 22, 40);
    for (const Box& t : kTaxiways) d = softMin(d, boxDistance(t, x, y) - 16, 30);
    return d + (fbm(x / 70, y / 70, 95, 4) - 0.5) * 44;
}

double smoothstep(double e0, double e1, double v) {
    const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double fieldAlpha(double x, double y) {
    const double edge = std::min({x, kW - x, y, kH - y});  // nothing reaches the picture's border
    return (1 - smoothstep(-4, 22, fieldDistance(x, y))) * smoothstep(0, 14, edge);
}

// The field: mown grass in stripes along the runway, a gravel shoulder by the paving, the outer
// band thinning to nothing.
void paintField(Image& image) {
    cairo_surface_flush(image.surface());
    unsigned char* data = cairo_image_surface_get_data(image.surface());
    const int stride = cairo_image_surface_get_stride(image.surface());
    for (int py = 0; py < kH; ++py) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * stride);
        for (int px = 0; px < kW; ++px) {
            const double x = px + 0.5, y = py + 0.5;
            const double a = fieldAlpha(x, y);
            if (a <= 0) {
                row[px] = 0;
                continue;
            }
            const double n = fbm(x / 120, y / 120, 91, 4);
            Color c = mix(hex(0x56823A), hex(0x74A046), n);
            const double stripe = std::fmod(std::fabs(x - kCx) + 12, 48) < 24 ? 1 : -1;
            const double mown = 1 - smoothstep(-30, 0, fieldDistance(x, y));
            c = stripe > 0 ? lighter(c, 0.06 * mown) : darker(c, 0.05 * mown);
            c = mix(c, darker(c, 0.2), fbm(x / 9, y / 9, 92, 2) * 0.35);
            const double shoulder = 1 - smoothstep(1, 8, paving(x, y));
            c = mix(c, mix(hex(0x8C7E5E), hex(0xA89A78), hash01(px, py, 93)), shoulder * 0.85);
            auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
            row[px] = ch(a) << 24 | ch(c.r * a) << 16 | ch(c.g * a) << 8 | ch(c.b * a);
        }
    }
    cairo_surface_mark_dirty(image.surface());
}

void pave(cairo_t* cr, const Box& b, Color tone) {
    roundedRect(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, b.r);
    linear(cr, b.x0, b.y0, b.x1, b.y1, {{0, lighter(tone, 0.06)}, {1, darker(tone, 0.06)}});
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(darker(tone, 0.35), 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A soft shadow of a box cast to the lower right, away from the top-left light.
void boxShadow(cairo_t* cr, double x, double y, double w, double h, double reach) {
    for (int k = 4; k >= 1; --k) {
        roundedRect(cr, x + reach * 0.6 - k, y + reach - k, w + 2 * k, h + 2 * k, 3 + k);
        setColor(cr, hex(0x000000, 0.09));
        cairo_fill(cr);
    }
}

void hangar(cairo_t* cr, double x, double y, double w, double h) {
    boxShadow(cr, x, y, w, h, 8);
    metalPlate(cr, x, y, w, h, 4, hex(0x7E8A94));
    // Curved roof ribs: light on the sunny half, dark on the other.
    for (int k = 0; k < 7; ++k) {
        const double ry = y + 6 + k * (h - 12) / 6.0;
        linear(cr, x, 0, x + w, 0,
               {{0, hex(0xDDE4EA, 0.55)}, {0.45, hex(0xA4AEB8, 0.2)}, {1, hex(0x3A444E, 0.6)}});
        cairo_rectangle(cr, x + 3, ry - 0.8, w - 6, 1.6);
        cairo_fill(cr);
    }
    // Doors facing the apron's taxi lane.
    cairo_rectangle(cr, x + w - 5, y + 8, 3, h - 16);
    setColor(cr, hex(0x2A3038, 0.85));
    cairo_fill(cr);
}

void tank(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x + r * 0.45, y + r * 0.55, r * 1.05, r * 0.95);
    setColor(cr, hex(0x000000, 0.3));
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radial2(cr, x - r * 0.4, y - r * 0.4, 0, x, y, r,
            {{0, hex(0xF6F6F2)}, {0.7, hex(0xC8CCCE)}, {1, hex(0x8A9094)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x6A7074));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
    setColor(cr, hex(0x9AA0A4, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void dashes(cairo_t* cr, double x0, double y0, double x1, double y1, double on, double off, double width,
            Color color) {
    const double dash[] = {on, off};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void runway(cairo_t* cr) {
    const Box& r = kRunway;
    roundedRect(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0, r.r);
    linear(cr, r.x0, 0, r.x1, 0, {{0, hex(0x3C3E42)}, {0.5, hex(0x4C4F54)}, {1, hex(0x3A3C40)}});
    cairo_fill(cr);
    // Worn asphalt and the rubber of a thousand touchdowns.
    Scatter s(97);
    for (int i = 0; i < 60; ++i) {
        const double x = s.range(r.x0 + 4, r.x1 - 4), y = s.range(r.y0 + 4, r.y1 - 4), rr = s.range(4, 12);
        radial(cr, x, y, 0, rr, {{0, hex(0x2A2C30, 0.25)}, {1, hex(0x2A2C30, 0)}});
        cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    for (int side : {-1, 1}) {
        linear(cr, 0, kTouchdown - 30, 0, kTouchdown + 60,
               {{0, hex(0x16181A, 0)}, {0.3, hex(0x16181A, 0.55)}, {1, hex(0x16181A, 0)}});
        cairo_rectangle(cr, kCx + side * 12 - 4, kTouchdown - 30, 8, 90);
        cairo_fill(cr);
    }
    const Color paint = hex(0xF2F2F2, 0.9);
    dashes(cr, kCx, r.y0 + 44, kCx, r.y1 - 44, 18, 16, 4, paint);
    for (int side : {-1, 1})
        dashes(cr, kCx + side * 32, r.y0 + 4, kCx + side * 32, r.y1 - 4, 1, 0, 1.5, paint);
    // Threshold stripes at both ends and touchdown zone bars around the landing point.
    setColor(cr, paint);
    for (double ty : {r.y0 + 8, r.y1 - 28}) {
        for (int k = 0; k < 6; ++k) {
            cairo_rectangle(cr, kCx - 30 + k * 10.5, ty, 6, 20);
            cairo_fill(cr);
        }
    }
    for (int side : {-1, 1}) {
        cairo_rectangle(cr, kCx + side * 18 - 5, kTouchdown - 14, 10, 28);
        cairo_fill(cr);
    }
    setColor(cr, hex(0xFFC21A, 0.9));
    cairo_arc(cr, kCx, kTouchdown, 12, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Edge lights, and the approach lights running out into the grass below the runway.
    for (double y = r.y0 + 6; y < r.y1 - 2; y += 20) {
        for (int side : {-1, 1}) glow(cr, kCx + side * 40, y, 3.5, hex(0xFFF2A0, 0.9));
    }
    for (int k = 1; k <= 2; ++k) {
        for (int j = -2; j <= 2; ++j) glow(cr, kCx + j * 7, r.y1 + k * 9, 3, hex(0xFFFFFF, 0.85));
    }
}

}  // namespace

Image paintAirport() {
    Image image(kW, kH);
    paintField(image);
    Pen cr(image);
    pave(cr, kApron, hex(0x9A9C96));
    pave(cr, kYard, hex(0x8E908A));
    for (const Box& t : kTaxiways) pave(cr, t, hex(0x5C5E60));
    // Concrete joints on the apron and taxi lines leading out to the runway.
    cairo_save(cr);
    roundedRect(cr, kApron.x0, kApron.y0, kApron.x1 - kApron.x0, kApron.y1 - kApron.y0, kApron.r);
    cairo_clip(cr);
    setColor(cr, hex(0x7A7C76, 0.6));
    cairo_set_line_width(cr, 0.8);
    for (double x = kApron.x0 + 20; x < kApron.x1; x += 20) {
        cairo_move_to(cr, x, kApron.y0);
        cairo_line_to(cr, x, kApron.y1);
    }
    for (double y = kApron.y0 + 20; y < kApron.y1; y += 20) {
        cairo_move_to(cr, kApron.x0, y);
        cairo_line_to(cr, kApron.x1, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    const Color taxiLine = hex(0xF2C230, 0.85);
    dashes(cr, 136, kApron.y0 + 12, 136, kApron.y1 - 12, 1, 0, 1.5, taxiLine);
    for (const Box& t : kTaxiways) {
        const double ty = (t.y0 + t.y1) / 2;
        dashes(cr, t.x0 - (&t == &kTaxiways[2] ? 0 : 14), ty, t.x1, ty, 1, 0, 1.5, taxiLine);
    }
    for (int i = 0; i < 3; ++i) hangar(cr, 44, 80 + i * 92, 80, 70);
    for (int i = 0; i < 3; ++i) tank(cr, 380, 110 + i * 60, 20);
    // The control tower between the apron and the runway, and its windsock.
    boxShadow(cr, 162, 246, 22, 22, 12);
    metalPlate(cr, 162, 246, 22, 22, 3, hex(0xB8BCC0));
    cairo_rectangle(cr, 165, 249, 16, 16);
    linear(cr, 165, 249, 181, 265, {{0, hex(0x7FB4E0)}, {1, hex(0x1C3E66)}});
    cairo_fill(cr);
    cairo_move_to(cr, 176, 236);
    cairo_line_to(cr, 190, 232);
    cairo_line_to(cr, 190, 238);
    cairo_close_path(cr);
    setColor(cr, hex(0xFF7A1A));
    cairo_fill(cr);
    runway(cr);
    // A few trees where the field runs out, so it meets the map's own woods.
    Scatter s(99);
    for (int i = 0; i < 400; ++i) {
        const double x = s.range(0, kW), y = s.range(0, kH), r = s.range(4.5, 8.5);
        const double d = fieldDistance(x, y);
        if (d < -12 || d > 2 || paving(x, y) < 20 || std::min({x, kW - x, y, kH - y}) < 14) continue;
        drawTree(cr, x, y, r, mix(hex(0x2E5A22), hex(0x3F7A2C), s.next()));
    }
    return image;
}

}  // namespace vx::content

namespace vx::content {

Image paintAirportApproaches(const std::function<const Image*(const std::string&)>& find) {
    // Where the approach stops the airport: its top edge this far below the screen's.
    constexpr double kStopBelowTop = 75, kMargin = 40, kTitle = 30, kScreenW = 480, kScreenH = 800;
    struct View {
        int map;
        double scroll;  // how far the map has moved down, in points
    };
    // The game lands over map 1 (levels 1 and 5); the others show the edge against sand and snow.
    constexpr View kViews[] = {{1, 0}, {1, 330}, {2, 150}, {3, 520}};
    Image sheet(static_cast<int>(kMargin + std::size(kViews) * (kScreenW + kMargin)),
                static_cast<int>(kTitle + kScreenH + 2 * kMargin));
    Pen cr(sheet);
    setColor(cr, hex(0x1E2328));
    cairo_paint(cr);
    setColor(cr, hex(0xFFD36B));
    textPathLeft(cr, "Airport.png where the landing holds it, over each map", Font::Sans, 20, kMargin,
                 kMargin / 2 + kTitle / 2);
    cairo_fill(cr);
    const Image* airport = find("Airport.png");
    for (std::size_t i = 0; i < std::size(kViews); ++i) {
        const double left = kMargin + i * (kScreenW + kMargin), top = kMargin + kTitle;
        cairo_save(cr);
        cairo_rectangle(cr, left, top, kScreenW, kScreenH);
        cairo_clip(cr);
        char name[32];
        std::snprintf(name, sizeof name, "LevelMap%02d.png", kViews[i].map);
        if (const Image* map = find(name)) {
            const double shift = std::fmod(kViews[i].scroll, kScreenH);
            for (int k = -1; k <= 1; ++k) {
                cairo_set_source_surface(cr, map->surface(), left, top + shift + k * kScreenH);
                cairo_paint(cr);
            }
        }
        if (airport) {
            cairo_set_source_surface(cr, airport->surface(), left + (kScreenW - airport->width()) / 2,
                                     top + kStopBelowTop);
            cairo_paint(cr);
        }
        cairo_restore(cr);
    }
    return sheet;
}

}  // namespace vx::content
