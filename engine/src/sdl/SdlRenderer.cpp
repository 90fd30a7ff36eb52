#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace vx {

namespace {

// Two triangles per quad over corners lower-left, lower-right, upper-right, upper-left.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target) : target_(target) {
    SDL_RendererInfo info{};
    const bool known = target && SDL_GetRendererInfo(target, &info) == 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    desktopGl_ = known && info.name && SDL_strcmp(info.name, "opengl") == 0;
    // Pictures larger than the renderer takes would not upload: refuse them at load instead. 0: no limit
    // told.
    const int maxSide = known ? std::min(info.max_texture_width, info.max_texture_height) : 0;
    if (maxSide > 0)
        TextureCache::shared().setMaxPictureSide(std::min(maxSide, TextureCache::kLargestPictureSide));
}

void SdlRenderer::settleGlState(SDL_Texture* texture) {
    // SDL's OpenGL renderer switches GL texturing off when it makes a texture, without telling the
    // record it keeps of what is on. When the last thing drawn was a picture, its fixed pipeline
    // then draws every picture after as flat vertex colour (white), until something untextured is
    // drawn: a battle entered from the briefing never draws one. Binding and unbinding through SDL
    // leaves both agreeing (texturing off, nothing bound), so the next picture switches it on again.
    if (!desktopGl_) return;
    SDL_GL_BindTexture(texture, nullptr, nullptr);
    SDL_GL_UnbindTexture(texture);
}

SdlRenderer::~SdlRenderer() {
    forgetTextures();
}

void SdlRenderer::forgetTextures() {
    for (auto& [key, entry] : uploaded_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    uploaded_.clear();
}

void SdlRenderer::forget(const Texture& texture) {
    const auto it = uploaded_.find(&texture);
    if (it == uploaded_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    uploaded_.erase(it);
    if (opacityOf_ == &texture) opacityOf_ = nullptr;
}

const SdlRenderer::Uploaded& SdlRenderer::uploadFor(const Texture& texture) {
    Uploaded& entry = uploaded_[&texture];
    if (entry.isCurrentFor(texture)) return entry;

    TextureCache& cache = TextureCache::shared();
    const PixelBuffer& pixels = cache.pixelsFor(texture);
    // Same size: refill the texture we have instead of making a new one.
    const bool sameSize = entry.texture && entry.width == texture.width() && entry.height == texture.height();
    if (!sameSize || !holdsWholePicture(texture, pixels)) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (holdsWholePicture(texture, pixels)) {
        if (!entry.texture) {
            entry.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              texture.width(), texture.height());
            if (entry.texture) {
                settleGlState(entry.texture);
                SDL_GetTextureScaleMode(entry.texture, &entry.filtered);  // as SDL's hint made it
                entry.scaleMode = entry.filtered;
            } else {
                logFormat("vantorix: cannot upload texture \"%s\" (%dx%d): %s", texture.path().c_str(),
                          texture.width(), texture.height(), SDL_GetError());
            }
        }
        if (entry.texture) SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), texture.width() * 4);
    }
    entry.record(texture, pixels);
    // SDL keeps its own copy (on the GPU, or a surface of the software renderer's).
    if (entry.texture) cache.uploaded(texture);
    return entry;
}

void SdlRenderer::flush(const Texture* texture, const DrawVertex* first, std::size_t quadCount, bool replace,
                        bool nearest) {
    if (quadCount == 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        const Uploaded& upload = uploadFor(*texture);
        sdlTexture = upload.texture;
        // A picture we could not upload draws nothing rather than a solid block.
        if (!sdlTexture) {
            xy_.clear();
            return;
        }
        // Opaque pictures at full opacity (the map, backgrounds) skip blending: far less fill work.
        SDL_SetTextureBlendMode(sdlTexture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_ScaleMode scaleMode = nearest ? SDL_ScaleModeNearest : upload.filtered;
        if (upload.scaleMode != scaleMode) {
            // SDL sets sampling on the texture at once but queues the draws: those before go out first.
            SDL_RenderFlush(target_);
            SDL_SetTextureScaleMode(sdlTexture, scaleMode);
            upload.scaleMode = scaleMode;
        }
    }
    const std::size_t indexCount = quadCount * 6;
    while (indices_.size() < indexCount) {
        const int base = static_cast<int>(indices_.size() / 6) * 4;
        for (int i : kQuadIndices) indices_.push_back(base + i);
    }
    // Positions are the batch's own, in target pixels; colour and texture coordinates are read from
    // the draw list where they lie.
    static_assert(sizeof(SDL_Color) == sizeof(Color4));
    SDL_RenderGeometryRaw(target_, sdlTexture, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(&first->color), sizeof(DrawVertex), &first->u,
                          sizeof(DrawVertex), static_cast<int>(quadCount * 4), indices_.data(),
                          static_cast<int>(indexCount), sizeof(int));
    ++drawCalls_;
    xy_.clear();
}

bool SdlRenderer::replaces(const DrawList::Picture& picture, uint8_t alpha) {
    if (alpha != 255 || !picture.texture) return false;
    if (picture.opaque) return true;
    if (picture.texture != opacityOf_) {
        opacityOf_ = picture.texture;
        textureOpaque_ = uploadFor(*picture.texture).opaque;
    }
    return textureOpaque_;
}

void SdlRenderer::render(const DrawList& list, const Rect& viewport) {
    drawCalls_ = 0;
    skipped_ = 0;
    opacityOf_ = nullptr;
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
    const Rect designArea(0, 0, design.width, design.height);

    // A batch is a run of the list's quads: its colours and texture coordinates are passed on from
    // the list as they lie, so a quad left out ends the batch.
    const DrawVertex* vertices = list.vertices();
    const Texture* batchTexture = nullptr;
    std::size_t batchFirst = 0, batchQuads = 0;
    bool batchReplace = false, batchNearest = false;
    const auto flushBatch = [&] {
        flush(batchTexture, vertices + batchFirst * 4, batchQuads, batchReplace, batchNearest);
        batchQuads = 0;
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawVertex* corners = vertices + i * 4;
        if (!canShow(corners, designArea)) {
            ++skipped_;
            flushBatch();
            continue;
        }
        const DrawList::Picture& picture = list.picture(i);
        const bool replace = replaces(picture, corners[0].color.a);
        float x[4], y[4];
        for (int k = 0; k < 4; ++k) x[k] = left + corners[k].x * sx, y[k] = bottom - corners[k].y * sy;
        const bool nearest =
            !software_ && picture.texture &&
            oneTexelAPixel(corners, sx, sy, picture.texture->width(), picture.texture->height());
        if (batchQuads > 0 &&
            (picture.texture != batchTexture || replace != batchReplace || nearest != batchNearest)) {
            flushBatch();
        }
        if (batchQuads == 0) batchFirst = i;
        batchTexture = picture.texture;
        batchReplace = replace;
        batchNearest = nearest;
        if (software_) {
            // Copies keep the draw order: what was batched before this quad goes out first.
            flushBatch();
            batchFirst = i;
            SDL_Vertex pixels[4];
            for (int k = 0; k < 4; ++k) {
                const DrawVertex& c = corners[k];
                pixels[k] =
                    SDL_Vertex{{x[k], y[k]}, {c.color.r, c.color.g, c.color.b, c.color.a}, {c.u, c.v}};
            }
            if (copyQuad(picture.texture, pixels, replace)) continue;
        }
        for (int k = 0; k < 4; ++k) {
            xy_.push_back(x[k]);
            xy_.push_back(y[k]);
        }
        ++batchQuads;
    }
    flushBatch();
    SDL_RenderSetClipRect(target_, nullptr);
}

bool SdlRenderer::copyQuad(const Texture* texture, const SDL_Vertex (&c)[4], bool replace) {
    // Corners: lower-left, lower-right, upper-right, upper-left, already in target pixels (y down).
    const float e1x = c[1].position.x - c[0].position.x, e1y = c[1].position.y - c[0].position.y;
    const float e2x = c[3].position.x - c[0].position.x, e2y = c[3].position.y - c[0].position.y;
    const float w = std::sqrt(e1x * e1x + e1y * e1y), h = std::sqrt(e2x * e2x + e2y * e2y);
    if (w < 0.01f || h < 0.01f) return true;  // nothing to see
    constexpr float kTolerance = 0.01f;
    const bool parallelogram = std::fabs(c[2].position.x - (c[1].position.x + e2x)) < 0.5f &&
                               std::fabs(c[2].position.y - (c[1].position.y + e2y)) < 0.5f;
    if (!parallelogram || std::fabs(e1x * e2x + e1y * e2y) > kTolerance * w * h) return false;
    // Texture coordinates must be those of a rectangle of the picture too.
    const bool uvRect = c[0].tex_coord.x == c[3].tex_coord.x && c[1].tex_coord.x == c[2].tex_coord.x &&
                        c[0].tex_coord.y == c[1].tex_coord.y && c[3].tex_coord.y == c[2].tex_coord.y;
    if (!uvRect) return false;

    const float cx = (c[0].position.x + c[2].position.x) * 0.5f;
    const float cy = (c[0].position.y + c[2].position.y) * 0.5f;
    const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    const double angle = std::atan2(e1y, e1x) * 180.0 / 3.14159265358979323846;
    // Upward edge on the left-hand side of the width edge is the unmirrored case (y down).
    const bool mirrored = e1x * e2y - e1y * e2x > 0.0f;

    const SDL_Color color = c[0].color;
    if (!texture) {
        SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
        if (std::fabs(angle) > 0.01) return false;  // only upright solid rectangles are filled
        SDL_RenderFillRectF(target_, &dst);
        ++drawCalls_;
        return true;
    }
    const Uploaded& upload = uploadFor(*texture);
    if (!upload.texture) return true;  // a picture we could not upload draws nothing
    int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    float u0 = c[3].tex_coord.x, u1 = c[2].tex_coord.x;  // top edge of the picture: the upper corners
    float v0 = c[3].tex_coord.y, v1 = c[0].tex_coord.y;
    if (u0 > u1) std::swap(u0, u1), flip ^= SDL_FLIP_HORIZONTAL;
    if (v0 > v1) std::swap(v0, v1), flip ^= SDL_FLIP_VERTICAL;
    const int tw = upload.width, th = upload.height;
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                       static_cast<int>(std::lround((u1 - u0) * tw)),
                       static_cast<int>(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_SetTextureColorMod(upload.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(upload.texture, color.a);
    SDL_SetTextureBlendMode(upload.texture, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(target_, upload.texture, &src, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(upload.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(upload.texture, 255);
    ++drawCalls_;
    return true;
}

}  // namespace vx
