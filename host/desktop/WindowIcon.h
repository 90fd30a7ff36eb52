#pragma once

struct SDL_Window;

// The generated icon the desktop's icon theme also gets, so the window and its launcher look alike.
inline constexpr const char* kWindowIconPicture = "icon/vantorix-256.png";

// Gives the window that icon; a missing picture leaves the window manager's default.
void setWindowIcon(SDL_Window* window);
