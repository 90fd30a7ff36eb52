#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/sdl/SdlRenderer.h"

namespace vx {

bool saveRenderTargetPng(SDL_Renderer* target, const std::string& path, std::string* error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(target, &width, &height) != 0 || width <= 0 || height <= 0) {
        if (error) *error = std::string("cannot read the render target's size: ") + SDL_GetError();
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    // The picture is opaque whatever alpha the target kept.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;

    // Written beside the target and renamed, so a failed write never leaves half a picture.
    const std::string partial = path + ".part";
    errno = 0;
    if (!stbi_write_png(partial.c_str(), width, height, 4, pixels.data(), width * 4)) {
        if (error)
            *error =
                "cannot write \"" + path + "\"" + (errno ? std::string(": ") + std::strerror(errno) : "");
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot write \"" + path + "\": " + std::strerror(errno);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace vx
