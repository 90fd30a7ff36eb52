#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "CommandLine.h"
#include "engine/DrawList.h"

// What a window draws with: SDL's own renderer, or the ES 2 renderer in an OpenGL context of the
// window's (an ES 2 context, else a desktop one that offers ES 2 compatibility).
class WindowCanvas {
  public:
    virtual ~WindowCanvas() = default;

    // The window flags the canvas needs at creation (SDL_WINDOW_OPENGL for GL).
    static Uint32 windowFlags(RendererChoice choice);
    // Sets what must be set before the window exists (GL context attributes).
    static void prepare(RendererChoice choice);
    // Null with SDL's reason in SDL_GetError() when the window cannot draw that way.
    static std::unique_ptr<WindowCanvas> open(RendererChoice choice, SDL_Window* window);

    virtual void outputSize(int& width, int& height) const = 0;
    virtual void draw(const vx::DrawList& list, const vx::Rect& viewport) = 0;
    // What the list should hold for this canvas's renderer (see vx::DrawList::setSlicing).
    virtual bool takesSlices() const = 0;
    // Call after draw() and before present().
    virtual bool screenshot(const std::string& path, std::string* error) = 0;
    virtual void present() = 0;
    // The device dropped every texture (SDL_RENDER_DEVICE_RESET): upload again on next use.
    virtual void deviceReset() = 0;
    // One line for --timings: which renderer, on which driver.
    virtual std::string describe() const = 0;
};
