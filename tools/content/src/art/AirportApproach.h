#pragma once

// The airport where the landing stops it, over each battle map at a few scroll offsets, so its edge
// can be judged against rivers, roads and woods it was not drawn with.

#include <functional>
#include <string>

#include "core/Image.h"

namespace vx::content {

// `find` gives a frame's picture by name (null when absent).
Image paintAirportApproaches(const std::function<const Image*(const std::string&)>& find);

}  // namespace vx::content
