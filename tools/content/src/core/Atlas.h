#pragma once

#include <string>
#include <vector>

#include "core/Image.h"

namespace vx::content {

struct Frame {
    std::string name;
    Image image;
};

// Where a frame's stored pixels lie in its whole picture: the frame is stored trimmed of its
// transparent border (keeping one transparent texel, so that linear sampling at its edge reads what
// it read before), and drawn where it stood.
struct Trim {
    int x = 0, y = 0, w = 0, h = 0;       // the stored rectangle within the whole picture
    int wholeWidth = 0, wholeHeight = 0;  // the whole picture
    bool trimmed() const { return w != wholeWidth || h != wholeHeight; }
};

struct PackedFrame {
    std::string name;
    int x, y, w, h;       // the stored rectangle in the texture
    bool opaque = false;  // every stored pixel fully covers what lies below: drawn without blending
    Trim trim;
    std::string slices;  // the bands drawn instead of the whole rectangle (see Slices.h); empty: none
};

struct PackedAtlas {
    Image texture;
    std::vector<PackedFrame> frames;  // in the order given
};

// Margin kept around every frame so bilinear sampling never reaches a neighbour: its inner texel
// repeats the frame's edge, its outer one is transparent.
inline constexpr int kFramePadding = 2;

// Packs the frames into a texture of the least area found, no side above maxSide and none rounded
// up to a power of two; throws naming the atlas if they do not fit.
PackedAtlas packAtlas(const std::vector<Frame>& frames, const std::string& atlasName, int maxSide);

// The rectangle of the image worth storing: its pixels with any alpha and one texel around them,
// or the whole image when trimming would save less than a quarter of it.
Trim trimOf(const Image& image);

// The property list the engine's frame cache reads: texture file name and frame rectangles,
// `opaque` (true) on the frames that need no blending, on trimmed frames `ox`, `oy` (the stored
// rectangle's corner in the whole picture) and `ow`, `oh` (the whole picture's size), and on sliced
// frames `slices` (six integers a slice, see Slices.h).
std::string atlasPlist(const std::string& textureFile, const std::vector<PackedFrame>& frames);

}  // namespace vx::content
