#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/DrawList.h"
#include "engine/TextureUpload.h"

namespace vx {

// Draws draw lists with an SDL renderer (a window's, or a software one on a surface). Consecutive
// quads of one texture go out in one SDL_RenderGeometry call. Textures are uploaded on first use and
// again when their generation changes; the target outside the drawing area is cleared to black.
// Upright quads that show one texel a pixel are sampled nearest (the same picture, less filtering).
// On a software renderer, quads that are rectangles go out as copies instead: SDL's software
// triangle filler picks wrong texels for large triangles far into a big atlas.
class SdlRenderer : public Renderer {
  public:
    explicit SdlRenderer(SDL_Renderer* target);  // not owned; must outlive this object
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const DrawList& list, const Rect& viewport) override;

    // Rectangles as copies: on by default for software renderers (see above).
    void setDrawRectanglesAsCopies(bool on) { software_ = on; }
    // SDL's software filler leaves seams between quads that share an edge: there, sliced frames are
    // drawn whole.
    bool takesSlices() const override { return !software_; }

    // Uploads now instead of on first use, and drops the copy of a released picture (see
    // TextureCache::setUploader).
    void upload(const Texture& texture) { uploadFor(texture); }
    void forget(const Texture& texture);

    // After SDL reported a lost device: every uploaded texture is gone, upload again on next use.
    void forgetTextures();

    // Geometry calls of the last render (batches), for benchmarks and tests.
    std::size_t lastDrawCalls() const { return drawCalls_; }
    // Quads of the last render left out because nothing of them could show: fully transparent, or
    // wholly outside the design area.
    std::size_t lastSkippedQuads() const { return skipped_; }
    std::size_t uploadedTextureCount() const { return uploaded_.size(); }

    SDL_Renderer* target() const { return target_; }

  private:
    struct Uploaded : TextureUpload {
        SDL_Texture* texture = nullptr;
        SDL_ScaleMode filtered = SDL_ScaleModeLinear;           // its sampling when scaled (SDL's hint)
        mutable SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;  // the sampling it is set to now
    };
    // The upload of `texture`, refreshed when stale; its SDL texture is null when uploading failed.
    const Uploaded& uploadFor(const Texture& texture);
    // Whether the quad may be drawn without blending: opaque picture (the frame's or the whole
    // texture's) at full opacity.
    bool replaces(const DrawList::Picture& picture, uint8_t alpha);
    // Draws the batch of `quadCount` quads from `first` (the list's) at the positions in xy_.
    // `nearest`: its quads show one texel a pixel, upright.
    void flush(const Texture* texture, const DrawVertex* first, std::size_t quadCount, bool replace,
               bool nearest);
    // Draws one quad as a (rotated, flipped) copy or a filled rectangle; false when it is no rectangle.
    bool copyQuad(const Texture* texture, const SDL_Vertex (&corners)[4], bool replace);
    // After SDL made `texture`: SDL's GL state and its record of it agree again.
    void settleGlState(SDL_Texture* texture);

    SDL_Renderer* target_;
    bool software_ = false;
    bool desktopGl_ = false;  // SDL's "opengl" driver, whose texture calls leave GL state behind
    std::unordered_map<const Texture*, Uploaded> uploaded_;
    std::vector<float> xy_;  // the batch's corners in target pixels, x then y
    std::vector<int> indices_;
    std::size_t drawCalls_ = 0;
    std::size_t skipped_ = 0;
    const Texture* opacityOf_ = nullptr;  // the texture whose opacity textureOpaque_ holds
    bool textureOpaque_ = false;
};

// Reads the whole render target back and writes it as a PNG. False, with the reason in `error`,
// when reading or writing fails. Call after drawing and before presenting.
bool saveRenderTargetPng(SDL_Renderer* target, const std::string& path, std::string* error);

// An off-screen RGBA surface with a software renderer: headless frames and screenshots.
class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool isValid() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace vx
