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
UvRect uvRectFor(const Texture& texture, const Rect& pixels, bool flipX = false, bool flipY = false);

}  // namespace vx
