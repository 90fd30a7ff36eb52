#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace vx {

class Texture;

struct Vertex {
    Vec2 position;  // design points, origin bottom left
    float u = 0, v = 0;  // texture coordinates 0..1, origin top left of the texture
};

// One textured quad: corners in the order lower-left, lower-right, upper-right, upper-left.
// A null texture is a solid rectangle of `color` (fades, bars behind the design area).
struct Quad {
    const Texture* texture = nullptr;
    Vertex corners[4];
    Color4 color;  // tint and opacity, multiplied with the texture
    bool opaque = false;  // the picture has no transparent pixel: at full opacity, no blending

    // The axis-aligned box around the corners, in design points.
    Rect bounds() const {
        float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
        for (const Vertex& c : corners) {
            x0 = std::min(x0, c.position.x), x1 = std::max(x1, c.position.x);
            y0 = std::min(y0, c.position.y), y1 = std::max(y1, c.position.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// Whether anything of the quad can show in `area` (the design area): renderers leave out the rest
// (a fade at zero, a cloud waiting above the screen) before it costs any fill.
inline bool canShow(const Quad& q, const Rect& area) {
    return q.color.a != 0 && area.intersects(q.bounds());
}

// What a frame draws, in draw order. Built by the director each displayed frame; reused, so a
// steady scene allocates nothing.
class DrawList {
public:
    void clear() { quads_.clear(); }
    void add(const Quad& q) { quads_.push_back(q); }
    const std::vector<Quad>& quads() const { return quads_; }
    std::size_t size() const { return quads_.size(); }

private:
    std::vector<Quad> quads_;
};

// Consumes draw lists. `viewport` is the drawing area in the target's pixels (origin top left)
// onto which the 480 x 800 design area is stretched exactly.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& list, const Rect& viewport) = 0;
};

// Counts what it is given; serves headless runs.
class NullRenderer : public Renderer {
public:
    void render(const DrawList& list, const Rect&) override {
        ++frames_;
        quads_ += list.size();
    }
    std::uint64_t frames() const { return frames_; }
    std::uint64_t quads() const { return quads_; }

private:
    std::uint64_t frames_ = 0, quads_ = 0;
};

}  // namespace vx
