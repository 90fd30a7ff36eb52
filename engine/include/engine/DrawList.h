#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace vx {

class Texture;

struct Vertex {
    Vec2 position;       // design points, origin bottom left
    float u = 0, v = 0;  // texture coordinates 0..1, origin top left of the texture
};

// One textured quad: corners in the order lower-left, lower-right, upper-right, upper-left.
// A null texture is a solid rectangle of `color` (fades, bars behind the design area).
struct Quad {
    const Texture* texture = nullptr;
    Vertex corners[4];
    Color4 color;         // tint and opacity, multiplied with the texture
    bool opaque = false;  // the picture has no transparent pixel: at full opacity, no blending
};

// Texture coordinates of a rectangle of a picture: left and right, top and bottom edges.
struct UvRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A corner as both renderers hand it to the driver: design points, colour bytes, texture coordinates.
// It has SDL_Vertex's layout, so the SDL renderer passes colour and coordinates on as they lie, and
// the ES 2 renderer uploads a frame's vertices in one copy, straight from the draw list.
struct DrawVertex {
    float x = 0, y = 0;
    Color4 color;
    float u = 0, v = 0;
};
static_assert(sizeof(DrawVertex) == 20, "renderers point their attributes into this layout");

// Whether anything of the quad with these four corners can show in `area` (the design area):
// renderers leave out the rest (a fade at zero, a cloud waiting above the screen) before it costs
// any fill.
inline bool canShow(const DrawVertex* corners, const Rect& area) {
    if (corners[0].color.a == 0) return false;
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x), x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y), y1 = std::max(y1, corners[i].y);
    }
    return area.intersects({x0, y0, x1 - x0, y1 - y0});
}

// Whether the quad with these corners shows each texel of a `textureWidth` x `textureHeight` picture
// on one target pixel, upright, at `sx` x `sy` pixels a design point (the map, panels, the HUD on a
// window of the design size, and the slices of such pictures). Renderers sample such quads nearest:
// the same picture, at a fraction of a software GL's filtering cost.
inline bool oneTexelAPixel(const DrawVertex* c, float sx, float sy, int textureWidth, int textureHeight) {
    constexpr float kTolerance = 0.01f;  // of a pixel, over the quad
    // The map from target pixels to texels, from the edges at the first corner: it must be the
    // identity, mirrored or not.
    const float px1 = (c[1].x - c[0].x) * sx, py1 = (c[1].y - c[0].y) * sy;
    const float px3 = (c[3].x - c[0].x) * sx, py3 = (c[3].y - c[0].y) * sy;
    const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    const float u1 = (c[1].u - c[0].u) * w, v1 = (c[1].v - c[0].v) * h;
    const float u3 = (c[3].u - c[0].u) * w, v3 = (c[3].v - c[0].v) * h;
    const float det = px1 * py3 - px3 * py1;
    const float extent =
        std::max(std::max(std::fabs(px1), std::fabs(py1)), std::max(std::fabs(px3), std::fabs(py3)));
    if (std::fabs(det) < 1e-6f || extent <= 0) return false;
    const float ux = (u1 * py3 - u3 * py1) / det, uy = (u3 * px1 - u1 * px3) / det;
    const float vx = (v1 * py3 - v3 * py1) / det, vy = (v3 * px1 - v1 * px3) / det;
    const float off = kTolerance / extent;
    return std::fabs(std::fabs(ux) - 1) < off && std::fabs(uy) < off && std::fabs(vx) < off &&
           std::fabs(std::fabs(vy) - 1) < off;
}

// What a frame draws, in draw order: four corners a quad, each written once, in the layout the
// renderers hand on. Built by the director each displayed frame; reused, so a steady scene
// allocates nothing.
class DrawList {
  public:
    // What is drawn with a quad's corners.
    struct Picture {
        const Texture* texture = nullptr;  // null: a solid quad of the corners' colour
        bool opaque = false;               // see Quad::opaque
    };

    void clear() { size_ = 0; }
    // Whether sliced frames (see FrameSlice) add their slices or their whole rectangle: the renderer
    // that draws the list says (Renderer::takesSlices).
    void setSlicing(bool on) { slicing_ = on; }
    bool slicing() const { return slicing_; }
    void add(const Quad& q) {
        DrawVertex* v = append(q.texture, q.opaque);
        for (const Vertex& c : q.corners) *v++ = {c.position.x, c.position.y, q.color, c.u, c.v};
    }
    // The quad showing `uv` over `local` (a rectangle in a node's own space), placed by `world`.
    void addRect(const Texture* texture, bool opaque, const Affine& world, const Rect& local,
                 const UvRect& uv, Color4 color) {
        DrawVertex* v = append(texture, opaque);
        const float x0 = local.minX(), x1 = local.maxX(), y0 = local.minY(), y1 = local.maxY();
        const Vec2 p0 = world.apply({x0, y0}), p1 = world.apply({x1, y0});
        const Vec2 p2 = world.apply({x1, y1}), p3 = world.apply({x0, y1});
        v[0] = {p0.x, p0.y, color, uv.left, uv.bottom};
        v[1] = {p1.x, p1.y, color, uv.right, uv.bottom};
        v[2] = {p2.x, p2.y, color, uv.right, uv.top};
        v[3] = {p3.x, p3.y, color, uv.left, uv.top};
    }

    // A quad of any four corners in a node's own space (with their texture coordinates), placed by `world`.
    void addCorners(const Texture* texture, bool opaque, const Affine& world, const Vertex (&local)[4],
                    Color4 color) {
        DrawVertex* v = append(texture, opaque);
        for (const Vertex& c : local) {
            const Vec2 p = world.apply(c.position);
            *v++ = {p.x, p.y, color, c.u, c.v};
        }
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Four a quad, in draw order.
    const DrawVertex* vertices() const { return vertices_.data(); }
    const Picture& picture(std::size_t quad) const { return pictures_[quad]; }
    // Quad `i` as a value (for tests and for lists that rework another's quads).
    Quad quad(std::size_t i) const {
        const DrawVertex* v = vertices_.data() + i * 4;
        Quad q;
        q.texture = pictures_[i].texture;
        q.opaque = pictures_[i].opaque;
        q.color = v[0].color;
        for (int k = 0; k < 4; ++k) q.corners[k] = {{v[k].x, v[k].y}, v[k].u, v[k].v};
        return q;
    }

    // The quads as values, in order.
    class Quads {
      public:
        class Iterator {
          public:
            Iterator(const DrawList* list, std::size_t i) : list_(list), i_(i) {}
            Quad operator*() const { return list_->quad(i_); }
            Iterator& operator++() {
                ++i_;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return i_ != o.i_; }

          private:
            const DrawList* list_;
            std::size_t i_;
        };
        explicit Quads(const DrawList* list) : list_(list) {}
        Iterator begin() const { return {list_, 0}; }
        Iterator end() const { return {list_, list_->size()}; }
        Quad operator[](std::size_t i) const { return list_->quad(i); }
        Quad back() const { return list_->quad(list_->size() - 1); }
        std::size_t size() const { return list_->size(); }
        bool empty() const { return list_->empty(); }

      private:
        const DrawList* list_;
    };
    Quads quads() const { return Quads(this); }

  private:
    // Room for one more quad, its picture recorded. The vectors only ever grow: their sizes are the
    // most quads a frame has held, so a steady frame writes each vertex once and constructs nothing.
    DrawVertex* append(const Texture* texture, bool opaque) {
        if (size_ == pictures_.size()) {
            pictures_.resize(std::max<std::size_t>(64, pictures_.size() * 2));
            vertices_.resize(pictures_.size() * 4);
        }
        pictures_[size_] = {texture, opaque};
        return vertices_.data() + 4 * size_++;
    }

    std::vector<DrawVertex> vertices_;
    std::vector<Picture> pictures_;
    std::size_t size_ = 0;  // quads in this frame
    bool slicing_ = true;
};

// Consumes draw lists. `viewport` is the drawing area in the target's pixels (origin top left)
// onto which the 480 x 800 design area is stretched exactly.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& list, const Rect& viewport) = 0;
    // Whether it fills a frame's slices as it fills the whole (edges shared without seams, see
    // DrawList::setSlicing).
    virtual bool takesSlices() const { return true; }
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
