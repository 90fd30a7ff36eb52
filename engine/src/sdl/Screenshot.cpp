/*
 * Reads an SDL renderer's current frame back as RGBA bytes and saves it as a PNG, and pairs a
 * memory surface with a software renderer that draws into it.
 */
#include <vector>

#include "engine/FramePicture.h"
#include "engine/sdl/SdlRenderer.h"

namespace vx {

bool saveRenderTargetPng(SDL_Renderer* target, const std::string& path, std::string* error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(target, &width, &height) != 0 || width <= 0 || height <= 0) {
        if (error) *error = std::string("cannot read the render target's size: ") + SDL_GetError();
        return false;
    }
    // Widened before multiplying, so the byte count is not worked out in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    return saveFramePng(path, width, height, pixels, error);
}

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace vx
