/*
 * Adds up how much of a rectangle the quads of a draw list cover, as shares of its area, split by
 * how each quad is drawn. Each quad that can show is cut to the rectangle one side after another,
 * and the area left is divided by the whole. Shares are summed without regard to overlap, so a
 * total may pass 1.
 */
#include "engine/DrawCover.h"

#include <cmath>

#include "engine/Texture.h"

namespace vx {

namespace {

// A convex polygon of at most 4 + 4 corners: a quad clipped by the four sides of a rectangle.
struct Polygon {
    Vec2 points[8];
    int count = 0;
};

// Keeps the part of `in` on the side of the line where `inside` holds (Sutherland-Hodgman).
template <typename Inside, typename Cross>
Polygon clip(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Vec2 a = in.points[i], b = in.points[(i + 1) % in.count];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn) out.points[out.count++] = a;
        // The two corners lie on opposite sides of the line here, so their coordinates across it
        // differ and the division in `cross` is never by zero.
        if (aIn != bIn) out.points[out.count++] = cross(a, b);
    }
    return out;
}

// Shoelace formula: the sign of the sum depends on which way round the corners run, hence the
// absolute value.
double areaOf(const Polygon& p) {
    double twice = 0;
    for (int i = 0; i < p.count; ++i) {
        const Vec2 a = p.points[i], b = p.points[(i + 1) % p.count];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) * 0.5;
}

double clippedArea(const DrawVertex* corners, const Rect& area) {
    Polygon p;
    for (int k = 0; k < 4; ++k) p.points[p.count++] = {corners[k].x, corners[k].y};
    const float x0 = area.minX(), x1 = area.maxX(), y0 = area.minY(), y1 = area.maxY();
    const auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    p = clip(
        p, [x0](Vec2 v) { return v.x >= x0; }, atX(x0));
    p = clip(
        p, [x1](Vec2 v) { return v.x <= x1; }, atX(x1));
    p = clip(
        p, [y0](Vec2 v) { return v.y >= y0; }, atY(y0));
    p = clip(
        p, [y1](Vec2 v) { return v.y <= y1; }, atY(y1));
    // A quad wholly outside ends with no corners, and `clip` passes an empty polygon through
    // unchanged.
    return p.count < 3 ? 0.0 : areaOf(p);
}

}  // namespace

DrawCover coverOf(const DrawList& list, const Rect& area, float sx, float sy) {
    DrawCover cover;
    const double screen = static_cast<double>(area.size.width) * area.size.height;
    if (screen <= 0) return cover;
    const DrawVertex* vertices = list.vertices();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawVertex* corners = vertices + i * 4;
        if (!canShow(corners, area)) continue;
        const DrawList::Picture& picture = list.picture(i);
        const bool replaces = corners[0].color.a == 255 && (picture.opaque || !picture.texture);
        // For a 480 x 800 area, a quad covering its left 240 columns adds 0.5.
        const double share = clippedArea(corners, area) / screen;
        if (replaces) {
            cover.opaque += share;
        } else if (picture.texture &&
                   oneTexelAPixel(corners, sx, sy, picture.texture->width(), picture.texture->height())) {
            cover.blendedNearest += share;
        } else {
            cover.blendedFiltered += share;
        }
    }
    return cover;
}

}  // namespace vx
