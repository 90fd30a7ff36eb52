#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DrawingArea.h"

// The window's place between runs: size and position of the window's inside when not fullscreen,
// whether it was fullscreen, and the frame the window manager drew around it.
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    // The frame's left and top edges: a new window is placed by its frame's corner, but SDL reports
    // where its inside is.
    int frameLeft = 0, frameTop = 0;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;  // a display's usable area, in the desktop's coordinates
};

// How the window opens: a position is the frame's corner, where a new window is put. No position
// means centred on display `display`.
struct WindowOpening {
    std::optional<int> x, y;
    int display = 0;
    int width = 0, height = 0;
    bool fullscreen = false;
};

// The kept placement where it still fits (the window with its frame lies on a display): a size that fits no
// display any more is dropped for `fallback`, centred; a position that would leave the window off every
// display is dropped for the centre of a display it fits on. Fullscreen is kept either way.
WindowOpening windowOpening(const std::optional<WindowPlacement>& kept,
                            const std::vector<DisplayArea>& displays, WindowSize fallback);

// "window.xml" in the data folder, the profile's folder.
std::string windowStatePath(const std::string& profilePath);

// Empty when nothing sound is kept (no file, a damaged one, or sizes no window has).
std::optional<WindowPlacement> loadWindowPlacement(const std::string& path);
bool saveWindowPlacement(const std::string& path, const WindowPlacement& placement);
