/*
 * Works out the colour a node draws with and the texture coordinates of the picture it shows.
 */
#include "core/sprite/TexturedQuad.h"

#include "engine/Node.h"
#include "engine/Texture.h"

#include <utility>

namespace vx {

Color4 drawColor(const Node& node) {
    const Color3 c = node.getColor();
    return {c.r, c.g, c.b, node.getOpacity()};
}

Color4 tinted(Color4 base, Color4 by) {
    // The product is an int, so it cannot wrap; the division rounds down: 128 * 128 / 255 gives
    // 64.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    return {mul(base.r, by.r), mul(base.g, by.g), mul(base.b, by.b), mul(base.a, by.a)};
}

UvRect uvRectFor(const Texture& texture, const Rect& pixels, bool flipX, bool flipY) {
    // A texture without size divides by 1, not by zero.
    const float w = texture.width() > 0 ? static_cast<float>(texture.width()) : 1.0f;
    const float h = texture.height() > 0 ? static_cast<float>(texture.height()) : 1.0f;
    UvRect uv{pixels.minX() / w, pixels.minY() / h, pixels.maxX() / w, pixels.maxY() / h};
    if (flipX) std::swap(uv.left, uv.right);
    if (flipY) std::swap(uv.top, uv.bottom);
    return uv;
}

}  // namespace vx
