#pragma once

#include "engine/DrawList.h"
#include "engine/Geometry.h"

namespace vx {

class Node;
class Texture;

// The colour a node draws its own picture with: its tint and its opacity.
Color4 drawColor(const Node& node);

// `base` multiplied by `by`, channel by channel (white and opaque change nothing).
Color4 tinted(Color4 base, Color4 by);

// Texture coordinates of a rectangle of `texture` given in pixels (origin top left).
struct UvRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};
UvRect uvRectFor(const Texture& texture, const Rect& pixels, bool flipX = false, bool flipY = false);

// The quad showing `uv` over `local` (a rectangle in the node's own space), placed by `world`.
Quad texturedQuad(const Texture* texture, const Affine& world, const Rect& local, const UvRect& uv,
                  Color4 color);

}  // namespace vx
