// The fill floor: in a window opened as the game opens its own (same size, same renderers, same
// pictures), draws one opaque full-screen quad (the map, one texel a pixel) and over it full-screen
// blended quads, as many as a measured game frame blends (`vantorix --timings` prints its cover),
// the last of each kind cut to the fraction left over: NEAREST screens sampled one texel a pixel
// (the map again, at an opacity just under full, as sprites and the HUD are drawn) and FILTERED
// screens sampled linearly (a cloud picture stretched over the screen, as clouds are drawn).
// Nothing else runs: what a frame of that cover cannot cost less than.
//
//   floor_window [--nearest NEAREST] [--filtered FILTERED] [--renderer sdl|gles] [--seconds N]
//
// Prints, after a warm-up of two seconds, the CPU per presented frame. Paced like the game's window:
// a frame at most every display refresh, the rest of it slept.
#include <SDL.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "DrawingArea.h"
#include "WindowCanvas.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FrameCache.h"
#include "engine/Texture.h"

namespace {

constexpr float kWidth = 480, kHeight = 800;
constexpr double kWarmUpSeconds = 2.0;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

vx::UvRect uvOf(const vx::SpriteFrame& frame) {
    const float w = static_cast<float>(frame.texture()->width()),
                h = static_cast<float>(frame.texture()->height());
    const vx::Rect& r = frame.rect();
    return {r.minX() / w, r.minY() / h, r.maxX() / w, r.maxY() / h};
}

// `screens` full-screen layers of `frame`'s picture, the last a band from the bottom as high as the
// fraction left, its picture cut as much.
void addLayers(vx::DrawList& list, const vx::SpriteFrame& frame, double screens, vx::Color4 color) {
    const vx::UvRect uv = uvOf(frame);
    for (double left = screens; left > 1e-6; left -= 1.0) {
        const float part = static_cast<float>(left < 1.0 ? left : 1.0);
        const vx::UvRect cut{uv.left, uv.bottom - (uv.bottom - uv.top) * part, uv.right, uv.bottom};
        list.addRect(frame.texture(), false, {}, {0, 0, kWidth, kHeight * part}, cut, color);
    }
}

void buildFrame(vx::DrawList& list, const vx::SpriteFrame& map, const vx::SpriteFrame& cloud, double nearest,
                double filtered) {
    list.clear();
    list.addRect(map.texture(), true, {}, {0, 0, kWidth, kHeight}, uvOf(map), {});
    addLayers(list, map, nearest, {255, 255, 255, 254});
    addLayers(list, cloud, filtered, {});
}

int usage() {
    std::fputs(
        "usage: floor_window [--nearest SCREENS] [--filtered SCREENS] [--renderer sdl|gles] [--seconds N]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double nearest = 0, filtered = 0, seconds = 10;
    RendererChoice choice = kWindowDefaultRenderer;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--nearest") {
            nearest = std::atof(value.c_str());
        } else if (name == "--filtered") {
            filtered = std::atof(value.c_str());
        } else if (name == "--seconds") {
            seconds = std::atof(value.c_str());
        } else if (name == "--renderer" && (value == "sdl" || value == "gles")) {
            choice = value == "gles" ? RendererChoice::Gles : RendererChoice::Sdl;
        } else {
            return usage();
        }
    }
    if (argc % 2 == 0 || nearest < 0 || filtered < 0 || seconds <= kWarmUpSeconds) return usage();

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "floor_window: no display: %s\n", SDL_GetError());
        return 2;
    }
    WindowCanvas::prepare(choice);
    SDL_Window* window = SDL_CreateWindow("Vantorix floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(kWidth), static_cast<int>(kHeight),
                                          SDL_WINDOW_ALLOW_HIGHDPI | WindowCanvas::windowFlags(choice));
    std::unique_ptr<WindowCanvas> canvas = window ? WindowCanvas::open(choice, window) : nullptr;
    if (!canvas) {
        std::fprintf(stderr, "floor_window: cannot draw in a window: %s\n", SDL_GetError());
        return 2;
    }
    vx::TextureCache::shared().setResourceRoot(VX_BENCH_RESOURCES);
    vx::FrameCache& frames = vx::FrameCache::shared();
    frames.addFrames("level/Level01.plist");
    frames.addFrames("cloud/Cloud.plist");
    const vx::SpriteFrame* map = frames.frame("LevelMap01.png");
    const vx::SpriteFrame* cloud = frames.frame("Cloud_02.png");
    if (!map || !cloud) {
        std::fprintf(stderr, "floor_window: the map or cloud picture is missing below %s\n",
                     VX_BENCH_RESOURCES);
        return 2;
    }
    int pixelW = 0, pixelH = 0;
    canvas->outputSize(pixelW, pixelH);
    vx::Director& director = vx::Director::shared();
    director.setDesignSize({kWidth, kHeight});
    director.setFrameViewport(drawingArea(pixelW, pixelH, false));

    vx::DrawList list;
    buildFrame(list, *map, *cloud, nearest, filtered);
    SDL_DisplayMode mode{};
    double frameSeconds = 1.0 / 60;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
        frameSeconds = 1.0 / mode.refresh_rate;

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto measuredFrom = start;
    double cpuFrom = 0;
    long frameCount = 0;
    bool measuring = false, quit = false;
    while (!quit) {
        const auto frameStart = Clock::now();
        const double elapsed = std::chrono::duration<double>(frameStart - start).count();
        if (elapsed >= seconds) break;
        if (!measuring && elapsed >= kWarmUpSeconds) {
            measuring = true, measuredFrom = frameStart, cpuFrom = cpuSeconds(), frameCount = 0;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
        canvas->draw(list, director.frameViewport());
        canvas->present();
        ++frameCount;
        const auto budget = std::chrono::duration<double>(frameSeconds);
        const auto spent = Clock::now() - frameStart;
        if (spent < budget - std::chrono::milliseconds(1)) std::this_thread::sleep_for(budget - spent);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
    if (measuring && frameCount > 0) {
        std::printf(
            "floor_window: %s, cover %.3f screens (1 opaque, %.3f blended nearest, %.3f blended filtered): "
            "%.3f ms of CPU per frame, %.1f frames per second\n",
            canvas->describe().c_str(), 1.0 + nearest + filtered, nearest, filtered,
            (cpuSeconds() - cpuFrom) * 1000.0 / frameCount, frameCount / wall);
    }
    canvas.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return measuring ? 0 : 1;
}
