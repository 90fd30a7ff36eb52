#pragma once

#include <string>
#include <vector>

#include "core/Atlas.h"
#include "core/Image.h"

namespace vx::content {

// A horizontal band of a frame's stored rectangle, in its texels (origin its top left), cut to a
// trapezoid around what shows: drawn instead of the whole rectangle, the texels outside it cost a
// renderer no fill. Its sides lie at least one texel beyond any texel with alpha (in its own rows and
// the rows next to them), so linear sampling at its edges reads just what it read before.
struct Slice {
    int top = 0, bottom = 0;              // rows, bottom exclusive
    int leftTop = 0, rightTop = 0;        // the sides' columns at the top edge
    int leftBottom = 0, rightBottom = 0;  // and at the bottom edge
    long area() const {
        return static_cast<long>(bottom - top) * (rightTop - leftTop + rightBottom - leftBottom) / 2;
    }
};

// The slices of a frame stored as `trim` of `image`, or none when slicing saves too little to pay
// for the extra quads (small frames, and frames that show across most of their rectangle).
std::vector<Slice> slicesOf(const Image& image, const Trim& trim);

// The property-list text of the slices: six integers a slice (top bottom leftTop rightTop leftBottom
// rightBottom), space separated.
std::string slicesText(const std::vector<Slice>& slices);

}  // namespace vx::content
