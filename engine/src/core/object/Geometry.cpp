#include <cmath>

#include "engine/Geometry.h"

namespace vx {

Rect Affine::applyToRect(const Rect& r) const {
    // The box around a transformed rectangle is centred on the transformed centre; its half extents
    // are the absolute column sums. Same result as boxing the four corners, at a fraction of the work
    // (hit tests ask for it hundreds of thousands of times a second).
    const float hw = r.size.width * 0.5f, hh = r.size.height * 0.5f;
    const Vec2 centre = apply({r.origin.x + hw, r.origin.y + hh});
    const float ex = std::fabs(a * hw) + std::fabs(c * hh);
    const float ey = std::fabs(b * hw) + std::fabs(d * hh);
    return {centre.x - ex, centre.y - ey, ex * 2.0f, ey * 2.0f};
}

}  // namespace vx
