/*
 * Remembers which state of a texture was last uploaded, so a caller can tell when to upload again,
 * and checks that a buffer covers the whole picture.
 */
#include "engine/TextureUpload.h"

#include "engine/Texture.h"

namespace vx {

bool TextureUpload::isCurrentFor(const Texture& texture) const {
    return recorded && generation == texture.generation() && width == texture.width() &&
           height == texture.height() && path == texture.path();
}

void TextureUpload::record(const Texture& texture, const PixelBuffer& pixels) {
    generation = texture.generation();
    width = texture.width();
    height = texture.height();
    path = texture.path();
    recorded = true;
    opaque = !pixels.empty();
    // Looks at alpha bytes only and stops at the first that is not 255; an empty buffer counts as
    // not opaque.
    for (std::size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
}

// A 2x3 picture needs at least 2 * 3 * 4 = 24 bytes. The cast comes first so the product is not
// computed in int.
bool holdsWholePicture(const Texture& texture, const PixelBuffer& pixels) {
    return texture.width() > 0 && texture.height() > 0 &&
           pixels.size() >= static_cast<std::size_t>(texture.width()) * texture.height() * 4;
}

}  // namespace vx
