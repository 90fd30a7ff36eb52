#pragma once

#include <string>

namespace vx {

// An OpenGL ES 2 context with no window, drawing into a width x height framebuffer object that stays
// bound while the context is current. It tries EGL's surfaceless platform first, then a pbuffer on
// the default display; where there is no GPU, Mesa serves it with its llvmpipe software driver.
// Tests, benchmarks, headless screenshots and the phone library's Java test host use it.
class OffscreenContext {
  public:
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // False when no context could be made; `error` then says why in one line.
    bool isValid() const { return valid_; }
    const std::string& error() const { return error_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // "surfaceless" or "pbuffer", and the driver's GL_RENDERER string ("llvmpipe (LLVM 15.0.7, 256 bits)").
    const std::string& platform() const { return platform_; }
    const std::string& rendererName() const { return rendererName_; }

    // Makes this context current on the calling thread, with its framebuffer bound.
    bool makeCurrent();
    // Drops the context, as a phone does when the app goes to the background: every GL object made
    // in it is gone. isValid() is false afterwards until recreate() succeeds.
    void destroy();
    // A new context of the same size, current, with a fresh framebuffer.
    bool recreate();

  private:
    bool create();
    bool fail(const std::string& why);

    int width_ = 0, height_ = 0;
    bool valid_ = false;
    std::string error_, platform_, rendererName_;
    void* display_ = nullptr;  // EGLDisplay
    void* context_ = nullptr;  // EGLContext
    void* surface_ = nullptr;  // EGLSurface: the pbuffer, or none
    unsigned framebuffer_ = 0, colour_ = 0;
};

}  // namespace vx
