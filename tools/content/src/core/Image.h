#pragma once

#include <cairo.h>

#include <utility>

namespace vx::content {

// An ARGB32 (premultiplied) cairo surface that owns itself. Pictures are in design points: 1 pixel = 1 point.
class Image {
  public:
    Image() = default;
    Image(int width, int height);
    ~Image();
    Image(Image&& other) noexcept { *this = std::move(other); }
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }
    bool empty() const { return surface_ == nullptr; }

    // Straight (not premultiplied) RGBA rows, top row first, as PNG and JPEG want them.
    void toRgba(unsigned char* out) const;

  private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// A drawing context on an image, released with it.
class Pen {
  public:
    explicit Pen(Image& image) : cr_(cairo_create(image.surface())) {}
    ~Pen() { cairo_destroy(cr_); }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    operator cairo_t*() const { return cr_; }

  private:
    cairo_t* cr_;
};

}  // namespace vx::content
