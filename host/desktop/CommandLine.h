#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SessionOptions.h"

struct ScreenshotRequest {
    long frame = 0;  // taken once this many steps have run (0: before the first)
    std::string path;
};

// What draws the frames: SDL's renderer (in a window SDL's accelerated one, headless the software
// one) or the ES 2 renderer (in a window an OpenGL context of SDL's, headless an EGL off-screen one).
enum class RendererChoice { Sdl, Gles };

// The window's renderer when --renderer does not say: the one that costs less CPU per displayed
// frame in a busy battle (bench/gles/run measures both; under Xvfb on llvmpipe SDL's was cheaper).
// --help states it from here; the man page is tested against it.
constexpr RendererChoice kWindowDefaultRenderer = RendererChoice::Sdl;

// The name --renderer takes: "sdl" or "gles".
const char* rendererName(RendererChoice choice);

// The session's options and what only the desktop program has: its window, pictures and script.
struct HostOptions : SessionOptions {
    bool help = false;
    bool version = false;
    bool stretch = false;
    std::string inputPath;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<RendererChoice> renderer;  // unset: the window's default, software when headless
    int drawEvery = 0;  // headless: draw a frame after every this many steps (0: only for screenshots)
};

struct CommandLineResult {
    HostOptions options;
    std::string error;  // one line; empty when the arguments were good
};

// `args` excludes the program name. Accepts "--name value" and "--name=value".
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

std::string helpText();
