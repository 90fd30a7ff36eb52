#pragma once

#include <string>
#include <vector>

#include "core/Image.h"

namespace vx::content {

struct Frame {
    std::string name;
    Image image;
};

struct PackedFrame {
    std::string name;
    int x, y, w, h;
    bool opaque = false;  // every pixel fully covers what lies below: drawn without blending
};

struct PackedAtlas {
    Image texture;
    std::vector<PackedFrame> frames;  // in the order given
};

// Margin kept around every frame so bilinear sampling never reaches a neighbour: its inner texel
// repeats the frame's edge, its outer one is transparent.
inline constexpr int kFramePadding = 2;

// Packs the frames into the smallest power-of-two texture up to maxSide; throws naming the atlas if
// they do not fit.
PackedAtlas packAtlas(const std::vector<Frame>& frames, const std::string& atlasName, int maxSide);

// Whether every pixel of the image has full alpha.
bool isOpaque(const Image& image);

// The property list the engine's frame cache reads: texture file name and frame rectangles, and
// `opaque` (true) on the frames that need no blending.
std::string atlasPlist(const std::string& textureFile, const std::vector<PackedFrame>& frames);

}  // namespace vx::content
