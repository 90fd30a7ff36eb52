#include "DrawingArea.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kShapeWidth = 3, kShapeHeight = 5;
constexpr int kTitleBarAllowance = 48;  // pixels kept free for the window manager's decorations
constexpr int kSmallestHeight = 400;
}  // namespace

vx::Rect drawingArea(int windowWidth, int windowHeight, bool stretch) {
    const float w = static_cast<float>(std::max(windowWidth, 0));
    const float h = static_cast<float>(std::max(windowHeight, 0));
    if (stretch || windowWidth <= 0 || windowHeight <= 0) return {0, 0, w, h};

    float areaWidth = std::round(h * kShapeWidth / kShapeHeight);
    float areaHeight = h;
    if (areaWidth > w) {
        areaWidth = w;
        areaHeight = std::round(w * kShapeHeight / kShapeWidth);
    }
    // A pixel off from 3:5 is the window's rounding, not another shape: no one-pixel bars.
    if (w - areaWidth <= 1 && h - areaHeight <= 1) return {0, 0, w, h};
    return {std::floor((w - areaWidth) / 2), std::floor((h - areaHeight) / 2), areaWidth, areaHeight};
}

WindowSize defaultWindowSize(int usableWidth, int usableHeight) {
    // Whole multiples of the 3:5 unit, so the window has the design shape exactly and draws bar-free.
    int unit = std::max(usableHeight - kTitleBarAllowance, kSmallestHeight) / kShapeHeight;
    if (usableWidth > 0) unit = std::min(unit, usableWidth / kShapeWidth);
    return {unit * kShapeWidth, unit * kShapeHeight};
}
