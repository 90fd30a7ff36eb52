#pragma once

// Every boss drawn whole and damaged from the game's own table of its parts, so a part that does not
// join its neighbours shows at once on the contact sheet.

#include <functional>
#include <string>

#include "core/Image.h"

namespace vx::content {

// Draws every boss whole and damaged; `find` gives a frame's picture by name (null when absent).
Image paintBossAssemblies(const std::function<const Image*(const std::string&)>& find);

}  // namespace vx::content
