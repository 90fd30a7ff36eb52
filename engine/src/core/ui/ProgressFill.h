#pragma once

#include "core/sprite/TexturedQuad.h"
#include "engine/DrawList.h"

namespace vx {

// The part of a picture (uv over a w x h content rectangle) that `fraction` (0..1) of a bar shows.
// Horizontal: one quad over the left part.
void addHorizontalFill(DrawList& list, const Texture* texture, const Affine& world, Size size,
                       const UvRect& uv, float fraction, Color4 color);
// Radial: a pie swept clockwise from twelve o'clock, as up to four quads (one per quarter; a partial
// quarter before its corner is a triangle, its last corner repeated).
void addRadialFill(DrawList& list, const Texture* texture, const Affine& world, Size size, const UvRect& uv,
                   float fraction, Color4 color);

}  // namespace vx
