#include "WindowIcon.h"

#include <SDL.h>

#include "engine/Texture.h"

void setWindowIcon(SDL_Window* window) {
    const vx::Texture* icon = vx::TextureCache::shared().addImage(kWindowIconPicture);
    if (!icon) return;
    // SDL copies the pixels into the window's property, so the surface may go straight away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon->pixels().data()),
                                                              icon->width(), icon->height(), 32, icon->width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
