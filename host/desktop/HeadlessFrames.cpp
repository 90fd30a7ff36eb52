/*
 * Draws frames without a window and saves them as PNG files, through SDL or OpenGL ES.
 * HeadlessFrames::open builds the chosen backend and returns it only once it proves usable. Each
 * backend connects its renderer to the shared TextureCache, which then hands it textures to upload
 * or forget, and disconnects on destruction. The cache is shared, so only one backend should be
 * alive at a time: destroying either would clear the other's callbacks.
 */
#include "HeadlessFrames.h"

#include <SDL.h>

#include "engine/Texture.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/gles/OffscreenContext.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

// Built in two steps: the constructor makes only the target, and open() adds the renderer once
// isValid() has been checked. Until then renderer_ is null, so draw() must not be called.
class SoftwareFrames : public HeadlessFrames {
  public:
    SoftwareFrames(int width, int height) : target_(width, height) {}
    bool isValid() const { return target_.isValid(); }
    // Runs before the members are destroyed, so the cache drops the callbacks holding `this` while
    // renderer_ still exists.
    ~SoftwareFrames() override { vx::TextureCache::shared().setUploader({}); }
    void open() {
        renderer_ = std::make_unique<vx::SdlRenderer>(target_.renderer());
        vx::TextureCache::shared().setUploader([this](const vx::Texture& t) { renderer_->upload(t); },
                                               [this](const vx::Texture& t) { renderer_->forget(t); });
    }

    void draw(const vx::DrawList& list, const vx::Rect& viewport) override { renderer_->render(list, viewport); }
    bool takesSlices() const override { return renderer_->takesSlices(); }
    bool save(const std::string& path, std::string* error) override {
        return vx::saveRenderTargetPng(target_.renderer(), path, error);
    }

  private:
    // Declared before renderer_ and so destroyed after it, because the renderer draws through this
    // target.
    vx::OffscreenTarget target_;
    std::unique_ptr<vx::SdlRenderer> renderer_;
};

class GlesFrames : public HeadlessFrames {
  public:
    GlesFrames(int width, int height) : context_(width, height) {
        // Without a context renderer_ stays null and the cache is left alone; problem() reports
        // it.
        if (!context_.isValid()) return;
        renderer_ = std::make_unique<vx::GlesRenderer>(width, height);
        // Headless pictures are the design size, sampled as the software renderer samples them, so
        // the two give the same picture.
        renderer_->setFilter(vx::GlesRenderer::Filter::Nearest);
        vx::TextureCache::shared().setUploader([this](const vx::Texture& t) { renderer_->upload(t); },
                                               [this](const vx::Texture& t) { renderer_->forget(t); });
    }
    ~GlesFrames() override { vx::TextureCache::shared().setUploader({}); }
    // The context is tested first because renderer_ is null without one. An empty result means
    // ready to draw.
    std::string problem() const {
        if (!context_.isValid()) return "no OpenGL ES 2 context: " + context_.error();
        if (!renderer_->isValid()) return "the OpenGL ES 2 renderer cannot start: " + renderer_->error();
        return {};
    }

    void draw(const vx::DrawList& list, const vx::Rect& viewport) override { renderer_->render(list, viewport); }
    bool takesSlices() const override { return renderer_->takesSlices(); }
    bool save(const std::string& path, std::string* error) override {
        return vx::saveGlesFramePng(*renderer_, path, error);
    }

  private:
    vx::OffscreenContext context_;
    std::unique_ptr<vx::GlesRenderer> renderer_;
};

}  // namespace

std::unique_ptr<HeadlessFrames> HeadlessFrames::open(RendererChoice choice, int width, int height,
                                                     std::string* error) {
    if (choice == RendererChoice::Gles) {
        auto frames = std::make_unique<GlesFrames>(width, height);
        // There is no fallback to software: a failed start returns null, and `error` may be null
        // too.
        if (const std::string problem = frames->problem(); !problem.empty()) {
            if (error) *error = problem;
            return nullptr;
        }
        return frames;
    }
    auto frames = std::make_unique<SoftwareFrames>(width, height);
    if (!frames->isValid()) {
        if (error) *error = std::string("cannot make an off-screen picture: ") + SDL_GetError();
        return nullptr;
    }
    frames->open();
    return frames;
}
