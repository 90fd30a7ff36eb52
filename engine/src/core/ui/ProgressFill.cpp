#include "core/ui/ProgressFill.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// A point of the picture in unit space (-0.5..0.5 both ways, centre at 0) to a vertex.
Vertex unitVertex(Vec2 p, const Affine& world, Size size, const UvRect& uv) {
    const float fx = p.x + 0.5f, fy = p.y + 0.5f;  // 0..1 from the lower left
    return {world.apply({fx * size.width, fy * size.height}), uv.left + (uv.right - uv.left) * fx,
            uv.bottom + (uv.top - uv.bottom) * fy};
}

// Where a ray from the centre, `degrees` clockwise from straight up, leaves the unit square.
Vec2 edgePoint(float degrees) {
    const float r = degreesToRadians(degrees);
    const float dx = std::sin(r), dy = std::cos(r);
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {dx * reach, dy * reach};
}

}  // namespace

void addHorizontalFill(DrawList& list, const Texture* texture, const Affine& world, Size size,
                       const UvRect& uv, float fraction, Color4 color) {
    if (fraction <= 0.0f || size.width <= 0.0f) return;
    UvRect part = uv;
    part.right = uv.left + (uv.right - uv.left) * fraction;
    list.addRect(texture, false, world, Rect(0, 0, size.width * fraction, size.height), part, color);
}

void addRadialFill(DrawList& list, const Texture* texture, const Affine& world, Size size, const UvRect& uv,
                   float fraction, Color4 color) {
    if (fraction <= 0.0f) return;
    // Each quarter runs from one edge midpoint, past a corner, to the next midpoint.
    static constexpr Vec2 kStarts[4] = {{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}};
    static constexpr Vec2 kCorners[4] = {{0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}};
    const float sweep = std::min(fraction, 1.0f) * 360.0f;
    for (int q = 0; q < 4; ++q) {
        const float within = sweep - 90.0f * static_cast<float>(q);
        if (within <= 0.0f) break;
        const Vec2 end = within >= 90.0f ? kStarts[(q + 1) % 4] : edgePoint(sweep);
        Quad quad;
        quad.texture = texture;
        quad.color = color;
        quad.corners[0] = unitVertex({0, 0}, world, size, uv);
        quad.corners[1] = unitVertex(kStarts[q], world, size, uv);
        if (within > 45.0f) {
            quad.corners[2] = unitVertex(kCorners[q], world, size, uv);
            quad.corners[3] = unitVertex(end, world, size, uv);
        } else {
            quad.corners[2] = quad.corners[3] = unitVertex(end, world, size, uv);
        }
        list.add(quad);
    }
}

}  // namespace vx
