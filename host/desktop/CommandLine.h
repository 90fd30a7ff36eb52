#pragma once

#include <optional>
#include <string>
#include <vector>

struct ScreenshotRequest {
    long frame = 0;  // taken once this many steps have run (0: before the first)
    std::string path;
};

// What draws the frames: SDL's renderer (in a window SDL's accelerated one, headless the software
// one) or the ES 2 renderer (in a window an OpenGL context of SDL's, headless an EGL off-screen one).
enum class RendererChoice { Sdl, Gles };

struct HostOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool stretch = false;
    bool timings = false;
    long frames = -1;  // headless: steps to run
    std::optional<long> seed;
    std::string inputPath;
    std::vector<ScreenshotRequest> screenshots;
    std::string profilePath;         // empty: the default location
    std::optional<int> language;     // 1 Chinese, 0 English; unset: from the environment
    std::optional<int> battleLevel;  // level index 0-7 (7 the endless level)
    std::optional<int> battlePlane;  // plane kind 0-5
    std::string recordPath;          // --record: write a replay of the run here
    std::string replayPath;          // --replay: play this replay back
    std::optional<RendererChoice> renderer;  // unset: the window's default, software when headless
};

struct CommandLineResult {
    HostOptions options;
    std::string error;  // one line; empty when the arguments were good
};

// `args` excludes the program name. Accepts "--name value" and "--name=value".
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

std::string helpText();

// Whole decimal number in [low, high]; the entire text must be the number. Replay files read their
// numbers the same way.
bool parseWhole(const std::string& text, long low, long high, long& out);
