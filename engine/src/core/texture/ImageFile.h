#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// A picture decoded to RGBA8 rows from the top, or the reason it could not be.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

// Reads and decodes a PNG or JPEG file. Safe to call from any thread.
DecodedImage decodeImageFile(const std::string& path);

// Decodes many files at once on a few threads; results in the order of `paths`.
std::vector<DecodedImage> decodeImageFiles(const std::vector<std::string>& paths);

}  // namespace vx
