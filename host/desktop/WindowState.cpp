/*
 * Carries the window's place from one run to the next. A placement read from the store is refused
 * as a whole if one value is out of range, and windowOpening turns what is left into an opening.
 * It tries three answers in order: the kept place, the kept size centred on a display, then the
 * fallback size centred on display 0.
 */
#include "WindowState.h"

#include "PlayerFolders.h"
#include "engine/Store.h"

namespace {

constexpr int kLargestSide = 32768;  // no display is wider; anything beyond is a damaged file
constexpr int kWidestFrame = 512;    // no window manager draws a wider frame edge

// Only the left and top frame edges are kept, so the right and bottom are tested with the window's
// inside alone. With frameLeft 4 on a display starting at 0, x = 4 passes and x = 3 does not.
bool inside(const WindowPlacement& p, const DisplayArea& d) {
    return p.x - p.frameLeft >= d.x && p.y - p.frameTop >= d.y && p.x + p.width <= d.x + d.width &&
           p.y + p.height <= d.y + d.height;
}

bool fits(const WindowPlacement& p, const DisplayArea& d) {
    return p.width <= d.width && p.height <= d.height;
}

}  // namespace

WindowOpening windowOpening(const std::optional<WindowPlacement>& kept,
                            const std::vector<DisplayArea>& displays, WindowSize fallback) {
    WindowOpening opening{std::nullopt, std::nullopt, 0, fallback.width, fallback.height, false};
    if (!kept) return opening;
    opening.fullscreen = kept->fullscreen;
    for (std::size_t i = 0; i < displays.size(); ++i) {
        if (inside(*kept, displays[i])) {
            // Back from the inside's corner to the frame's: x = 104 with frameLeft 4 opens at 100.
            // Without this the window would creep by one frame edge each run.
            return {kept->x - kept->frameLeft,
                    kept->y - kept->frameTop,
                    static_cast<int>(i),
                    kept->width,
                    kept->height,
                    kept->fullscreen};
        }
    }
    // The position is given up but the size kept. A 1280 wide window at x = 2000 ends at 3280, off
    // a lone 1920x1080 display, yet fits it and opens centred there.
    for (std::size_t i = 0; i < displays.size(); ++i) {
        if (fits(*kept, displays[i])) {
            opening.display = static_cast<int>(i);
            opening.width = kept->width;
            opening.height = kept->height;
            break;
        }
    }
    return opening;
}

std::string windowStatePath(const std::string& profilePath) {
    return folderOf(profilePath) + "/window.xml";
}

std::optional<WindowPlacement> loadWindowPlacement(const std::string& path) {
    vx::Store store;
    store.setPath(path);
    if (!store.has("WindowWidth") || !store.has("WindowHeight")) return std::nullopt;
    // Files from before the frame was kept have none: such a window opens one frame edge lower, once.
    WindowPlacement p{store.getInt("WindowX"),           store.getInt("WindowY"),
                      store.getInt("WindowWidth"),       store.getInt("WindowHeight"),
                      store.getBool("WindowFullscreen"), store.getInt("WindowFrameLeft"),
                      store.getInt("WindowFrameTop")};
    // Both ends are exclusive, so x + width in inside() is at most 65534 and cannot overflow.
    // Negative positions pass, since a display may lie left of or above the desktop's origin.
    const auto sane = [](int v) { return v > -kLargestSide && v < kLargestSide; };
    const auto saneFrame = [](int v) { return v >= 0 && v < kWidestFrame; };
    if (p.width <= 0 || p.height <= 0 || !sane(p.width) || !sane(p.height) || !sane(p.x) || !sane(p.y) ||
        !saneFrame(p.frameLeft) || !saneFrame(p.frameTop))
        return std::nullopt;
    return p;
}

// Writes the seven keys loadWindowPlacement reads, so a key renamed here must be renamed there
// too.
bool saveWindowPlacement(const std::string& path, const WindowPlacement& placement) {
    vx::Store store;
    store.setPath(path);
    store.setInt("WindowX", placement.x);
    store.setInt("WindowY", placement.y);
    store.setInt("WindowWidth", placement.width);
    store.setInt("WindowHeight", placement.height);
    store.setBool("WindowFullscreen", placement.fullscreen);
    store.setInt("WindowFrameLeft", placement.frameLeft);
    store.setInt("WindowFrameTop", placement.frameTop);
    return store.flush();
}
