#pragma once

#include "engine/DrawList.h"
#include "engine/Geometry.h"

namespace vx {

// How much of the screen a frame fills, in screens (1.0: every pixel once): what a renderer that
// fills pixels in software pays for. Quads that replace what lies below (an opaque picture at full
// opacity, a solid quad at full alpha) are counted apart from those blended over it, and of those
// the ones sampled nearest (one texel a pixel, see oneTexelAPixel) apart from the filtered ones,
// which cost a software GL more a pixel.
struct DrawCover {
    double opaque = 0, blendedNearest = 0, blendedFiltered = 0;
    double blended() const { return blendedNearest + blendedFiltered; }
    double total() const { return opaque + blended(); }
};

// The cover of the list's quads, each clipped to `area` (the design area), in screens of it, for a
// target of `sx` x `sy` pixels a design point.
DrawCover coverOf(const DrawList& list, const Rect& area, float sx = 1, float sy = 1);

}  // namespace vx
