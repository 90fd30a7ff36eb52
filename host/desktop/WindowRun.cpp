#include "WindowRun.h"

#include <SDL.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "DesktopInput.h"
#include "DrawingArea.h"
#include "PlayerFolders.h"
#include "RepeatedFrames.h"
#include "WindowIcon.h"
#include "WindowState.h"
#include "GameLoop.h"
#include "ScriptFile.h"
#include "ScriptPlayer.h"
#include "app/HostEntries.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/DrawCover.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "engine/gles/DriverWarmUp.h"
#include "engine/sdl/QuietStderr.h"
#include "engine/sdl/SdlAudio.h"
#include "WindowCanvas.h"

namespace {

constexpr double kDefaultRefresh = 60.0;

int noDisplay(const char* what) {
    std::fprintf(stderr, "vantorix: no display available (%s: %s); use --headless to run without a window\n",
                 what, SDL_GetError());
    return 2;
}

// The usable area of every display, for checking a kept window place against.
std::vector<DisplayArea> displayAreas() {
    std::vector<DisplayArea> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0) areas.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return areas;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU per display frame once start-up is over (after the loading fade), for --timings. A frame that
// repeats the one shown is not drawn, but it is a frame the player sees.
class FrameCost {
  public:
    static constexpr long kFromStep = 180;  // 3 s in: loaded and faded in on any sane machine

    void frameShown(long stepsRun, bool drawn, const vx::DrawList& list) {
        if (stepsRun < kFromStep) return;
        if (frames_ > 0 && drawn) {
            ++drawn_;
            const vx::Director& director = vx::Director::shared();
            const vx::Size design = director.getVisibleSize();
            const vx::Size pixels = director.frameViewport().size;
            const vx::DrawCover cover =
                vx::coverOf(list, {0, 0, design.width, design.height}, pixels.width / design.width,
                            pixels.height / design.height);
            cover_.opaque += cover.opaque;
            cover_.blendedNearest += cover.blendedNearest;
            cover_.blendedFiltered += cover.blendedFiltered;
        }
        if (frames_++ == 0) {
            cpuStart_ = cpuSeconds();
            wallStart_ = std::chrono::steady_clock::now();
        }
    }
    void report() const {
        if (frames_ < 2) return;
        const double cpu = cpuSeconds() - cpuStart_;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        std::fprintf(stderr,
                     "vantorix: %ld frames (%ld drawn) in %.1f s after start-up, %.2f ms of CPU per frame "
                     "(%.0f%% of a core)\n",
                     frames_ - 1, drawn_, wall, cpu * 1000.0 / (frames_ - 1), wall > 0 ? cpu / wall * 100.0 : 0.0);
        // What the drawn frames filled: bench/window.sh draws its floor from it.
        if (drawn_ > 0) {
            const double n = static_cast<double>(drawn_);
            std::fprintf(
                stderr,
                "vantorix: cover %.3f screens a drawn frame: %.3f opaque, %.3f blended nearest, %.3f "
                "blended filtered\n",
                cover_.total() / n, cover_.opaque / n, cover_.blendedNearest / n, cover_.blendedFiltered / n);
        }
    }

  private:
    long frames_ = 0, drawn_ = 0;
    double cpuStart_ = 0;
    vx::DrawCover cover_;  // summed over the drawn frames
    std::chrono::steady_clock::time_point wallStart_;
};

class Window : public DeviceInput {
  public:
    Window(const HostOptions& options, GameSession& session) : options_(options), session_(session), loop_(session) {}
    ~Window() override;
    int run();
    // The tilt and the gamepad's stick, read once a step.
    void beforeStep(double gameTime, float step) override;

  private:
    bool open();
    void updateDrawingArea();
    void handleWindowEvent(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void setBackground(bool minimised, bool focused);
    bool drawFrame();
    void saveScreenshot();
    // The pictures --screenshot asks for at this frame, read back from what the window shows.
    bool screenshotDue() const;
    void takeAskedScreenshots();
    // The next frame the loop must stop at and show: an asked screenshot's, or the run's last.
    long nextStop() const;
    void toggleFullscreen();
    WindowPlacement placement() const;
    void rememberWindowed();

    const HostOptions& options_;
    GameSession& session_;
    GameLoop loop_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowCanvas> canvas_;
    DesktopInput input_;
    RepeatedFrames repeated_;
    bool quit_ = false;
    bool minimised_ = false, focused_ = true, inBackground_ = false;
    bool screenshotWanted_ = false;
    // A replay or an input script plays: the player's own input and the window's focus are not the game's.
    bool scripted_ = false;
    bool screenshotFailed_ = false;
    long shotsTakenAt_ = -1;  // the frame whose asked screenshots are taken
    bool firstFrameShown_ = false;
    FrameCost cost_;
    double frameSeconds_ = 1.0 / kDefaultRefresh;
    // The window's size and place when last seen out of fullscreen, kept for the next run.
    WindowPlacement windowed_;
};

Window::~Window() {
    input_.closeGamepads();
    canvas_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::open() {
    // Both renderers draw through GL (SDL's picks OpenGL where there is one): its driver loads
    // while SDL connects to the display.
    vx::DriverWarmUp driverWarmUp;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Mouse and fingers are handled apart: no synthetic copies of one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    {
        const vx::QuietStderr quiet;  // probing for Wayland or X without one prints lines of its own
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    }
    // SDL falls back to drivers that show nothing; playing there only makes sense when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        SDL_SetError("only the \"%s\" video driver is available", driver);
        return false;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no gamepad support is no reason to stop

    const std::vector<DisplayArea> displays = displayAreas();
    const DisplayArea first = displays.empty() ? DisplayArea{} : displays.front();
    const WindowOpening opening =
        windowOpening(loadWindowPlacement(windowStatePath(session_.profilePath())), displays,
                      defaultWindowSize(first.width, first.height));
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(opening.display);
    const RendererChoice choice = options_.renderer.value_or(kWindowDefaultRenderer);
    WindowCanvas::prepare(choice);
    driverWarmUp.wait();  // a GL window loads the driver as it is made
    window_ = SDL_CreateWindow("Vantorix", opening.x.value_or(centred), opening.y.value_or(centred), opening.width,
                               opening.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | WindowCanvas::windowFlags(choice));
    if (!window_) return false;
    setWindowIcon(window_);
    windowed_ = placement();
    if (opening.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    canvas_ = WindowCanvas::open(choice, window_);
    if (!canvas_) return false;
    if (options_.timings) std::fprintf(stderr, "vantorix: drawing with %s\n", canvas_->describe().c_str());

    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0) {
        frameSeconds_ = 1.0 / mode.refresh_rate;
    }
    return true;
}

void Window::updateDrawingArea() {
    int pixelW = 0, pixelH = 0, windowW = 0, windowH = 0;
    canvas_->outputSize(pixelW, pixelH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    if (windowW > 0 && windowH > 0) {
        input_.setWindowGeometry(windowW, windowH, static_cast<float>(pixelW) / windowW,
                                 static_cast<float>(pixelH) / windowH);
    }
    vx::Director::shared().setFrameViewport(drawingArea(pixelW, pixelH, options_.stretch));
}

void Window::setBackground(bool minimised, bool focused) {
    minimised_ = minimised;
    focused_ = focused;
    const bool background = minimised_ || !focused_;
    // A replay being watched or a script brings its own background and foreground.
    if (background == inBackground_ || scripted_) return;
    inBackground_ = background;
    if (background) {
        input_.endAllTouches();
        loop_.pause();
    } else {
        loop_.resume();
    }
}

void Window::beforeStep(double gameTime, float step) {
    input_.gamepad().step(step);
    vx::InputDispatcher::shared().acceleration(input_.tilt(gameTime));
}

void Window::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            repeated_.invalidate();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            repeated_.invalidate();
            updateDrawingArea();
            rememberWindowed();
            break;
        case SDL_WINDOWEVENT_MOVED:
            rememberWindowed();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            setBackground(true, focused_);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            repeated_.invalidate();
            setBackground(false, focused_);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(minimised_, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setBackground(minimised_, true);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        default:
            break;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    if (e.keysym.sym == SDLK_F11) {
        toggleFullscreen();
    } else if (e.keysym.sym == SDLK_F12) {
        screenshotWanted_ = true;
    }
}

// False when the frame repeats the one the window shows, which is then left as it is.
bool Window::drawFrame() {
    loop_.setSlicing(canvas_->takesSlices());
    vx::DrawList& list = loop_.frameList();
    input_.gamepad().drawPointer(list);
    const vx::Rect viewport = vx::Director::shared().frameViewport();
    const bool asked = screenshotDue();
    if (!screenshotWanted_ && !asked && repeated_.isRepeat(list, viewport)) return false;
    canvas_->draw(list, viewport);
    if (asked) takeAskedScreenshots();
    if (screenshotWanted_) saveScreenshot();
    // A screenshot read the frame back; draw the next one afresh.
    if (asked || screenshotWanted_) repeated_.invalidate();
    screenshotWanted_ = false;
    canvas_->present();
    return true;
}

void Window::saveScreenshot() {
    std::string folder = screenshotFolderFromEnvironment();
    if (folder.empty()) folder = folderOf(session_.profilePath());  // no home folder: beside the profile
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    const std::string path = newScreenshotPath(folder);
    std::string error;
    if (canvas_->screenshot(path, &error)) {
        std::fprintf(stderr, "vantorix: screenshot saved to %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "vantorix: screenshot not saved: %s\n", error.c_str());
    }
}

bool Window::screenshotDue() const {
    if (loop_.frame() == shotsTakenAt_) return false;
    for (const ScreenshotRequest& shot : options_.screenshots) {
        if (shot.frame == loop_.frame()) return true;
    }
    return false;
}

void Window::takeAskedScreenshots() {
    shotsTakenAt_ = loop_.frame();
    for (const ScreenshotRequest& shot : options_.screenshots) {
        if (shot.frame != loop_.frame()) continue;
        std::string error;
        if (!canvas_->screenshot(shot.path, &error)) {
            std::fprintf(stderr, "vantorix: screenshot at frame %ld: %s\n", shot.frame, error.c_str());
            screenshotFailed_ = true;
        }
    }
}

long Window::nextStop() const {
    long stop = options_.frames >= 0 ? options_.frames : GameLoop::kNoLimit;
    for (const ScreenshotRequest& shot : options_.screenshots) {
        const bool ahead = shot.frame > loop_.frame() || (shot.frame == loop_.frame() && shot.frame != shotsTakenAt_);
        if (ahead && (stop == GameLoop::kNoLimit || shot.frame < stop)) stop = shot.frame;
    }
    return stop;
}

WindowPlacement Window::placement() const {
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    // Unknown (no window manager, or one that says nothing of its frames): none.
    if (SDL_GetWindowBordersSize(window_, &p.frameTop, &p.frameLeft, nullptr, nullptr) != 0)
        p.frameTop = p.frameLeft = 0;
    p.fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    return p;
}

// Fullscreen, maximised and minimised windows are not the size to come back to.
void Window::rememberWindowed() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (!(flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) windowed_ = placement();
}

void Window::toggleFullscreen() {
    rememberWindowed();
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateDrawingArea();
}

int Window::run() {
    if (!open()) return noDisplay(window_ ? "cannot draw in the window" : "SDL video");

    std::unique_ptr<vx::SdlAudio> audio = vx::SdlAudio::unopened();
    vx::SdlAudio& sound = *audio;
    vx::Audio::install(std::move(audio));
    session_.configure();
    session_.offerDesktopHostMethods();
    hostLibraryLoaded(nullptr);
    int pixelW = 0, pixelH = 0;
    canvas_->outputSize(pixelW, pixelH);
    hostRendererInitialised(pixelW, pixelH);
    updateDrawingArea();

    vx::Director& director = vx::Director::shared();
    using Clock = std::chrono::steady_clock;
    ReplayRun& replay = session_.replay();
    InputScript script;
    if (!options_.inputPath.empty() && !loadScriptFile(options_.inputPath, script)) return 2;
    ScriptPlayer player(replay.replaying() ? replay.script() : script.events);
    // A watched replay's or a script's input is the game's; otherwise the devices are read each step.
    scripted_ = replay.replaying() || !options_.inputPath.empty();
    if (scripted_) {
        loop_.play(&player);
    } else {
        loop_.readDevices(this);
    }
    loop_.restartClock();

    while (!quit_ && !director.hasEnded()) {
        const auto frameStart = Clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) quit_ = true;
            // While a replay or a script plays, the player's own input is not the game's.
            if (!scripted_ && input_.handle(event)) continue;
            if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
            if (event.type == SDL_KEYDOWN) handleKey(event.key);
            if (event.type == SDL_RENDER_DEVICE_RESET) {
                // The device dropped every texture: the host's second renderer initialisation.
                canvas_->deviceReset();
                repeated_.invalidate();
                canvas_->outputSize(pixelW, pixelH);
                hostRendererInitialised(pixelW, pixelH);
                updateDrawingArea();
            }
        }
        if (quit_) break;

        if (inBackground_) {
            // Nothing runs in the background: sleep until the window comes back.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }

        loop_.runDue(nextStop());
        if (director.hasEnded()) break;
        // A watched replay gives its verdict the moment it ends; the window stays until closed.
        loop_.replayVerdict();

        const bool drawn = drawFrame();
        if (options_.timings) cost_.frameShown(loop_.frame(), drawn, loop_.lastFrameList());
        if (!firstFrameShown_) {
            firstFrameShown_ = true;
            session_.firstFrameDone();
            // Nothing plays before the menu: the device opens behind the loading screen.
            sound.openDevice();
        }
        if (options_.frames >= 0 && loop_.frame() >= options_.frames) break;  // the run's length is up
        // Where vsync does not hold the loop back (software or virtual displays), sleep off the rest
        // of the display frame instead of spinning.
        const auto spent = Clock::now() - frameStart;
        const auto budget = std::chrono::duration<double>(frameSeconds_);
        if (spent < budget - std::chrono::milliseconds(1)) std::this_thread::sleep_for(budget - spent);
    }

    if (options_.timings) {
        cost_.report();
        // What the pictures of the scene shown last take: bench/memory.sh reads it.
        const vx::TextureCache& pictures = vx::TextureCache::shared();
        std::fprintf(stderr, "vantorix: pictures held for drawing %.1f MB, decoded pixels held %.1f MB\n",
                     pictures.residentBytes() / 1048576.0, pictures.decodedBytes() / 1048576.0);
    }
    if (session_.exitRequested()) std::fputs("vantorix: closing at the game's request\n", stderr);
    input_.endAllTouches();
    int code = loop_.finish();
    if (code == 0 && screenshotFailed_) code = 1;
    rememberWindowed();
    windowed_.fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    saveWindowPlacement(windowStatePath(session_.profilePath()), windowed_);
    return code;
}

}  // namespace

int runWindow(const HostOptions& options, GameSession& session) {
    Window window(options, session);
    return window.run();
}
