#pragma once

#include <string>
#include <vector>

namespace vx {

// One frame as the list states it: a rectangle of the image in pixels, origin top left.
struct AtlasListFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    bool opaque = false;  // optional `opaque` (true): every pixel of the rectangle has full alpha
    // Optional, for a frame stored trimmed of its transparent border: where the rectangle lies in the
    // whole picture (ox, oy from its top left) and the whole picture's size. 0 x 0: not trimmed.
    int ox = 0, oy = 0, ow = 0, oh = 0;
    // Optional `slices`: six integers a slice (top, bottom, then the left and right columns at the top
    // edge and at the bottom edge), within the rectangle.
    std::vector<int> slices;
};

// The contents of an atlas frame list (an XML property list).
struct AtlasList {
    std::string texture;  // image file name, relative to the list's folder
    std::vector<AtlasListFrame> frames;
};

// Reads the content file `name`; false with `error` set (one line, no path) when it is missing or malformed.
bool readAtlasList(const std::string& name, AtlasList& out, std::string& error);

}  // namespace vx
