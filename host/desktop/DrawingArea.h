#pragma once

#include "engine/Geometry.h"

// The part of a window the game draws into, in the window's pixels (origin top left): the whole
// window when it already has the design area's 3:5 shape or when stretching is asked for, otherwise
// the largest centred 3:5 area, the rest being black bars.
vx::Rect drawingArea(int windowWidth, int windowHeight, bool stretch);

struct WindowSize {
    int width = 0, height = 0;
};

// The default window: as tall as the usable display allows (leaving room for the title bar) at 3:5.
WindowSize defaultWindowSize(int usableWidth, int usableHeight);
