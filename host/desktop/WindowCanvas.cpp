/*
 * Draws a window's frames behind one interface, either through an SDL_Renderer or through an
 * OpenGL context and the ES 2 renderer. The order of calls matters: prepare() first, then the
 * window made with windowFlags(), then open(). While it lives, a canvas is hooked into the shared
 * texture cache, which passes textures to that canvas's renderer for upload and removal. The
 * caller owns the canvas and must destroy it before the window.
 */
#include "WindowCanvas.h"

#include <GLES2/gl2.h>

#include "engine/Texture.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

class SdlCanvas : public WindowCanvas {
  public:
    // Takes over `target`, which the destructor destroys. The cache's callbacks hold `this`, so
    // they must be unhooked before the canvas goes.
    explicit SdlCanvas(SDL_Renderer* target) : target_(target), renderer_(target) {
        vx::TextureCache::shared().setUploader([this](const vx::Texture& t) { renderer_.upload(t); },
                                               [this](const vx::Texture& t) { renderer_.forget(t); });
    }
    ~SdlCanvas() override {
        vx::TextureCache::shared().setUploader({});
        SDL_DestroyRenderer(target_);
    }

    void outputSize(int& width, int& height) const override {
        SDL_GetRendererOutputSize(target_, &width, &height);
    }
    void draw(const vx::DrawList& list, const vx::Rect& viewport) override {
        renderer_.render(list, viewport);
    }
    bool takesSlices() const override { return renderer_.takesSlices(); }
    bool screenshot(const std::string& path, std::string* error) override {
        return vx::saveRenderTargetPng(target_, path, error);
    }
    void present() override { SDL_RenderPresent(target_); }
    void deviceReset() override { renderer_.forgetTextures(); }
    std::string describe() const override {
        // Zeroed so that a failed query leaves the name null, which then reads "unknown".
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(target_, &info);
        return std::string("sdl (") + (info.name ? info.name : "unknown") + ")";
    }

  private:
    SDL_Renderer* target_;
    vx::SdlRenderer renderer_;
};

// Owns the context but only borrows the window.
class GlesCanvas : public WindowCanvas {
  public:
    GlesCanvas(SDL_Window* window, SDL_GLContext context, int width, int height)
        : window_(window), context_(context), renderer_(std::make_unique<vx::GlesRenderer>(width, height)) {
        vx::TextureCache::shared().setUploader([this](const vx::Texture& t) { renderer_->upload(t); },
                                               [this](const vx::Texture& t) { renderer_->forget(t); });
    }
    ~GlesCanvas() override {
        vx::TextureCache::shared().setUploader({});
        renderer_.reset();  // its GL objects go while their context is still current
        SDL_GL_DeleteContext(context_);
    }
    // The constructor cannot return a failure, so open() asks here before handing the canvas out.
    bool isValid() const { return renderer_->isValid(); }
    const std::string& error() const { return renderer_->error(); }

    void outputSize(int& width, int& height) const override {
        SDL_GL_GetDrawableSize(window_, &width, &height);
    }
    void draw(const vx::DrawList& list, const vx::Rect& viewport) override {
        int width = 0, height = 0;
        outputSize(width, height);
        // The size is compared at every draw, so a resized window needs no separate call to the
        // canvas.
        if (width != renderer_->targetWidth() || height != renderer_->targetHeight())
            renderer_->setTargetSize(width, height);
        renderer_->render(list, viewport);
    }
    bool takesSlices() const override { return renderer_->takesSlices(); }
    bool screenshot(const std::string& path, std::string* error) override {
        return vx::saveGlesFramePng(*renderer_, path, error);
    }
    // A swap leaves the back buffer's contents undefined, which is why a screenshot has to come
    // first.
    void present() override { SDL_GL_SwapWindow(window_); }
    void deviceReset() override {}  // a desktop GL context is not lost
    std::string describe() const override {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return std::string("gles (") + (version ? version : "unknown") + ", " + (name ? name : "unknown") +
               ")";
    }

  private:
    SDL_Window* window_;
    SDL_GLContext context_;
    // Held by pointer so that the destructor can drop it before the context; a plain member would
    // outlive the destructor's body.
    std::unique_ptr<vx::GlesRenderer> renderer_;
};

// An ES 2 context, else a desktop one whose driver runs ES 2 shaders (GL_ARB_ES2_compatibility).
SDL_GLContext createGlContext(SDL_Window* window) {
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) return context;
    // Drops the ES profile and version set in prepare(), or the second try would ask for the same
    // context again. Double buffering is dropped with them and has to be set anew.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // The extension query needs a current context, which SDL_GL_CreateContext has just made this
    // one.
    if (context && !SDL_GL_ExtensionSupported("GL_ARB_ES2_compatibility")) {
        SDL_GL_DeleteContext(context);
        // Set after the delete, so that this is the reason the caller finds in SDL_GetError().
        SDL_SetError("neither an OpenGL ES 2 context nor a desktop one with ES 2 compatibility");
        return nullptr;
    }
    return context;
}

}  // namespace

Uint32 WindowCanvas::windowFlags(RendererChoice choice) {
    return choice == RendererChoice::Gles ? SDL_WINDOW_OPENGL : 0;
}

void WindowCanvas::prepare(RendererChoice choice) {
    // The game draws in painter's order and never tests depth: a depth buffer is fill and memory for
    // nothing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (choice != RendererChoice::Gles) {
        // SDL's OpenGL renderer draws our RGBA pictures alike with the fixed pipeline; its GLSL
        // shaders would bring in the driver's shader compiler, about 8 MB of memory kept for good.
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<WindowCanvas> WindowCanvas::open(RendererChoice choice, SDL_Window* window) {
    if (choice == RendererChoice::Gles) {
        SDL_GLContext context = createGlContext(window);
        if (!context) return nullptr;
        // Held to the display's refresh where the driver can; adaptive first, so a late frame tears
        // instead of waiting a whole refresh.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        int width = 0, height = 0;
        // Pixels, not window units: on a display with twice the density, a 480 by 800 window has a
        // 960 by 1600 drawable.
        SDL_GL_GetDrawableSize(window, &width, &height);
        auto canvas = std::make_unique<GlesCanvas>(window, context, width, height);
        if (!canvas->isValid()) {
            // SDL copies the text while the canvas holding it still exists; returning then
            // destroys the canvas, and the context with it.
            SDL_SetError("%s", canvas->error().c_str());
            return nullptr;
        }
        return canvas;
    }
    SDL_Renderer* target =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software fallback does not ask for vsync, so presenting may not hold the caller's loop
    // back.
    if (!target) target = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!target) return nullptr;
    return std::make_unique<SdlCanvas>(target);
}
