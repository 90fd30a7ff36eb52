/*
 * Creates, moves and frees the cairo surface behind a picture, and converts its pixels for output.
 * A surface has one owner: a move hands the pointer over and leaves the source empty, with size 0.
 * toRgba undoes the premultiplied alpha of cairo's pixels.
 */
#include "core/Image.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace vx::content {

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      width_(width),
      height_(height) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a surface");
}

Image::~Image() {
    if (surface_) cairo_surface_destroy(surface_);
}

// The move constructor comes through here too, with surface_ still null from its initialiser, so
// there is nothing to free then.
Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

void Image::toRgba(unsigned char* out) const {
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Alpha 0 would divide by zero, and alpha 255 needs no scaling. Adding a / 2 rounds to
            // nearest: r = 64 with a = 128 gives (16320 + 64) / 128 = 128.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            unsigned char* o = out + (static_cast<size_t>(y) * width_ + x) * 4;
            o[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
            o[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            o[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            o[3] = static_cast<unsigned char>(a);
        }
    }
}

}  // namespace vx::content
