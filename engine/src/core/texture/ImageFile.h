#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace vx {

// A picture decoded to RGBA8 rows from the top, or the reason it could not be.
struct DecodedImage {
    int width = 0, height = 0;
    PixelBuffer pixels;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

// Reads a PNG or JPEG content file by resource name and decodes it. Safe to call from any thread.
DecodedImage decodeImageFile(const std::string& name);

// Decodes many files at once on a few threads; results in the order of `names`.
std::vector<DecodedImage> decodeImageFiles(const std::vector<std::string>& names);

}  // namespace vx
