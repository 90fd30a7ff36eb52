#pragma once

#include <string>
#include <vector>

#include "core/Atlas.h"

namespace vx::content {

struct AtlasSheetEntry {
    std::string atlas;
    const std::vector<Frame>* frames;
};

// Every frame of every atlas on a checkerboard with its name, for review, followed by the `extras`
// one under another (pictures made from those frames, such as the assembled bosses).
Image paintContactSheet(const std::vector<AtlasSheetEntry>& atlases,
                        const std::vector<const Image*>& extras = {});

}  // namespace vx::content
