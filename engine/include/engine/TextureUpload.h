#pragma once

#include <cstdint>
#include <string>

namespace vx {

class PixelBuffer;
class Texture;

// What a renderer remembers of a picture it uploaded, so that it uploads again exactly when needed:
// after a reload (the generation), or when a freed texture's address was reused for another picture
// (the path and size).
struct TextureUpload {
    unsigned generation = 0;
    int width = 0, height = 0;
    std::string path;
    bool opaque = false;  // every pixel's alpha is 255: drawn without blending when untinted
    bool recorded = false;

    bool isCurrentFor(const Texture& texture) const;
    // Takes the texture's state; `pixels` are what was uploaded (they tell `opaque`).
    void record(const Texture& texture, const PixelBuffer& pixels);
};

// True when `pixels` hold the whole of `texture` (a picture that failed to load has none).
bool holdsWholePicture(const Texture& texture, const PixelBuffer& pixels);

}  // namespace vx
