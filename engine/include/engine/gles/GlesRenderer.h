#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/TextureUpload.h"

namespace vx {

// Draws draw lists with OpenGL ES 2 into whatever framebuffer is bound in the current context: the
// phone's surface, a desktop window's, or an OffscreenContext. It needs no SDL.
//
// Each frame's vertices go into one streamed vertex buffer; each run of quads that share a texture is
// one draw call. Textures are uploaded on first use and again when their generation changes, after
// which the texture cache may drop its decoded copy. Blending is straight alpha, as the SDL renderer's;
// solid quads draw with a white texel so they batch like pictures.
class GlesRenderer : public Renderer {
  public:
    enum class Filter { Linear, Nearest };

    // Needs a current ES 2 context; `targetWidth` x `targetHeight` is its framebuffer in pixels.
    GlesRenderer(int targetWidth, int targetHeight);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // False when the shaders or buffers could not be made; `error()` says why.
    bool isValid() const { return valid_; }
    const std::string& error() const { return error_; }

    void render(const DrawList& list, const Rect& viewport) override;

    // The framebuffer's size changed (a window resize).
    void setTargetSize(int width, int height);
    int targetWidth() const { return targetWidth_; }
    int targetHeight() const { return targetHeight_; }

    // Linear by default: smooth at any window scale. Applies to textures uploaded afterwards.
    void setFilter(Filter filter) { filter_ = filter; }

    // The context was lost and a new one is current: every GL name we held is gone with the old one.
    // Makes the program and buffers again; textures upload again on next use. False on failure.
    bool contextRecreated();

    // Uploads now instead of on first use, and drops the copy of a released picture (see
    // TextureCache::setUploader).
    void upload(const Texture& texture);
    void forget(const Texture& texture);

    // Reads the whole framebuffer back as RGBA8, rows from the top (as a PNG wants them).
    bool readPixels(std::vector<uint8_t>& rgba) const;

    // Draw calls of the last render, and textures held on the GPU, for tests and benchmarks.
    std::size_t lastDrawCalls() const { return drawCalls_; }
    std::size_t uploadedTextureCount() const { return uploaded_.size(); }

  private:
    struct Uploaded : TextureUpload {
        unsigned name = 0;             // GL texture; 0 when uploading failed
        mutable bool nearest = false;  // sampled nearest now (one texel a pixel), not by filter_
    };
    bool createObjects();
    void forgetObjects();  // without deleting: after a context loss they no longer exist
    void deleteObjects();
    const Uploaded& uploadFor(const Texture& texture);
    struct Run;
    void drawRun(const Run& run);
    void growIndices(std::size_t quads);

    int targetWidth_, targetHeight_;
    Filter filter_ = Filter::Linear;
    bool valid_ = false;
    std::string error_;
    unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    int transformLocation_ = -1, samplerLocation_ = -1;
    std::size_t vertexCapacity_ = 0;  // bytes the GPU buffer holds
    std::size_t indexQuads_ = 0;      // quads the index buffer covers
    std::unordered_map<const Texture*, Uploaded> uploaded_;
    struct Run {
        unsigned name;           // GL texture
        const Uploaded* upload;  // null for solid quads
        bool blend;
        bool nearest;              // one texel a pixel
        std::size_t first, count;  // quads
    };
    std::vector<Run> runs_;
    std::vector<uint16_t> indices_;
    std::size_t drawCalls_ = 0;
};

// Reads the current framebuffer back with glReadPixels and writes it as a PNG, as the SDL
// renderer's screenshots are. Call after drawing and before swapping.
bool saveGlesFramePng(const GlesRenderer& renderer, const std::string& path, std::string* error);

}  // namespace vx
