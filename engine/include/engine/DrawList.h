#pragma once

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
};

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
