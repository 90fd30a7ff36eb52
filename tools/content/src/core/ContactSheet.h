#pragma once

#include <string>
#include <vector>

#include "core/Atlas.h"

namespace vx::content {

struct AtlasSheetEntry {
    std::string atlas;
    const std::vector<Frame>* frames;
};

// Every frame of every atlas on a checkerboard with its name, for review, followed by `extra`
// (pictures made from those frames, such as the assembled bosses).
Image paintContactSheet(const std::vector<AtlasSheetEntry>& atlases, const Image* extra = nullptr);

}  // namespace vx::content
