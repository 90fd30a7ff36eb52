#pragma once

// Where each boss class puts its parts, as the boss node's own points (from its bottom-left corner)
// with each part's anchor; used to draw the assembled machines on the contact sheet, so a part that
// does not join its neighbours shows at once.

#include <functional>
#include <string>
#include <vector>

#include "core/Image.h"

namespace vx::content {

struct PartPlacement {
    const char* frame;  // the "_01" picture; the damaged view swaps in "_02" where it exists
    double x, y;
    double anchorX = 0.5, anchorY = 0.5;
};

struct BossAssembly {
    const char* title;
    double width, height;              // the boss node's content size
    std::vector<PartPlacement> parts;  // in drawing order
};

const std::vector<BossAssembly>& bossAssemblies();

// Draws every boss whole and damaged; `find` gives a frame's picture by name (null when absent).
Image paintBossAssemblies(const std::function<const Image*(const std::string&)>& find);

}  // namespace vx::content
