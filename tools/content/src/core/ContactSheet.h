#pragma once

#include <string>
#include <vector>

#include "core/Atlas.h"

namespace vx::content {

struct AtlasSheetEntry {
    std::string atlas;
    const std::vector<Frame>* frames;
};

// Every frame of every atlas on a checkerboard with its name, for review.
Image paintContactSheet(const std::vector<AtlasSheetEntry>& atlases);

}  // namespace vx::content
