#include "engine/sdl/SdlRenderer.h"

#include <cmath>
#include <cstdio>

#include "engine/Director.h"
#include "engine/Texture.h"

namespace vx {

namespace {

// Two triangles per quad over corners lower-left, lower-right, upper-right, upper-left.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Color toSdl(Color4 c) {
    return {c.r, c.g, c.b, c.a};
}

bool allOpaque(const std::vector<uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target) : target_(target) {}

SdlRenderer::~SdlRenderer() {
    forgetTextures();
}

void SdlRenderer::forgetTextures() {
    for (auto& [key, entry] : uploaded_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    uploaded_.clear();
}

const SdlRenderer::Uploaded& SdlRenderer::uploadFor(const Texture& texture) {
    auto [it, isNew] = uploaded_.try_emplace(&texture);
    Uploaded& entry = it->second;
    const bool stale = isNew || entry.generation != texture.generation() || entry.width != texture.width() ||
                       entry.height != texture.height() || entry.path != texture.path();
    if (!stale) return entry;

    const std::size_t expected = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    if (texture.width() <= 0 || texture.height() <= 0 || texture.pixels().size() < expected) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = {nullptr, texture.generation(), texture.width(), texture.height(), false, texture.path()};
        return entry;
    }
    // Same size: refill the texture we have instead of making a new one.
    if (!entry.texture || entry.width != texture.width() || entry.height != texture.height()) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture.width(), texture.height());
        if (!entry.texture) {
            std::fprintf(stderr, "vantorix: cannot upload texture \"%s\" (%dx%d): %s\n",
                         texture.path().c_str(), texture.width(), texture.height(), SDL_GetError());
        }
    }
    if (entry.texture)
        SDL_UpdateTexture(entry.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    entry.generation = texture.generation();
    entry.width = texture.width();
    entry.height = texture.height();
    entry.path = texture.path();
    entry.opaque = allOpaque(texture.pixels());
    return entry;
}

void SdlRenderer::flush(const Texture* texture, std::size_t quadCount, bool batchOpaque) {
    if (quadCount == 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        const Uploaded& upload = uploadFor(*texture);
        sdlTexture = upload.texture;
        // A picture we could not upload draws nothing rather than a solid block.
        if (!sdlTexture) {
            vertices_.clear();
            return;
        }
        // Opaque pictures at full opacity (backgrounds) skip blending: far less fill work.
        const bool replace = batchOpaque && upload.opaque;
        SDL_SetTextureBlendMode(sdlTexture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const std::size_t indexCount = quadCount * 6;
    while (indices_.size() < indexCount) {
        const int base = static_cast<int>(indices_.size() / 6) * 4;
        for (int i : kQuadIndices) indices_.push_back(base + i);
    }
    SDL_RenderGeometry(target_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indexCount));
    ++drawCalls_;
    vertices_.clear();
}

void SdlRenderer::render(const DrawList& list, const Rect& viewport) {
    drawCalls_ = 0;
    // The whole output, whatever SDL kept from before a resize or a fullscreen switch: the clip
    // below is in output pixels and SDL intersects it with its viewport.
    SDL_RenderSetViewport(target_, nullptr);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    // Solid rectangles (the fade's black) blend by their alpha like pictures do.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);

    // Things placed off the design area (paths start at x -100) must not show in the bars.
    const SDL_Rect clip{static_cast<int>(std::lround(viewport.origin.x)),
                        static_cast<int>(std::lround(viewport.origin.y)),
                        static_cast<int>(std::lround(viewport.size.width)),
                        static_cast<int>(std::lround(viewport.size.height))};
    SDL_RenderSetClipRect(target_, &clip);

    const Size design = Director::shared().getVisibleSize();
    if (design.width <= 0 || design.height <= 0) return;
    const float sx = viewport.size.width / design.width;
    const float sy = viewport.size.height / design.height;
    const float left = viewport.origin.x;
    const float bottom = viewport.origin.y + viewport.size.height;  // design y up, pixels y down

    const Texture* batchTexture = nullptr;
    std::size_t batchQuads = 0;
    bool batchOpaque = true;
    for (const Quad& quad : list.quads()) {
        if (batchQuads > 0 && quad.texture != batchTexture) {
            flush(batchTexture, batchQuads, batchOpaque);
            batchQuads = 0;
            batchOpaque = true;
        }
        batchTexture = quad.texture;
        batchOpaque = batchOpaque && quad.color.a == 255;
        const SDL_Color color = toSdl(quad.color);
        for (const Vertex& corner : quad.corners) {
            vertices_.push_back(SDL_Vertex{{left + corner.position.x * sx, bottom - corner.position.y * sy},
                                           color,
                                           {corner.u, corner.v}});
        }
        ++batchQuads;
    }
    flush(batchTexture, batchQuads, batchOpaque);
    SDL_RenderSetClipRect(target_, nullptr);
}

}  // namespace vx
