// vantorix-replay: checks a replay, or records one from an input script, with no window, no sound
// device and no SDL, as `vantorix --headless` does. The builds for other processors check the
// golden replays with it under qemu-user (SDL for those processors cannot be installed beside
// ours), and record a replay of their own for this machine's program to check.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "ContentCheck.h"
#include "GameLoop.h"
#include "GameSession.h"
#include "HeadlessRun.h"
#include "InputScript.h"
#include "ReplayRun.h"
#include "RunFile.h"
#include "ScriptPlayer.h"
#include "engine/Texture.h"

namespace {

constexpr const char* kUsage =
    "Usage: vantorix-replay REPLAY\n"
    "       vantorix-replay --record OUT --battle LEVEL --plane KIND --seed S --frames N --input SCRIPT\n"
    "The first plays REPLAY headless and says whether it ran as recorded (exit 0) or where it first\n"
    "differs (exit 1). The second plays the input script in a battle from a first-run profile and\n"
    "writes a replay of the run to OUT. The content is found as the game finds it (VX_RESOURCES).\n";

// The decoders stop before main returns, however it returns.
struct DecodersStopOnReturn {
    ~DecodersStopOnReturn() { vx::TextureCache::shared().stopLoader(); }
};

int fail(const std::string& line) {
    std::fprintf(stderr, "vantorix-replay: %s\n", line.c_str());
    return 2;
}

bool wholeNumber(const std::string& text, long& out) {
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

// --record's options into `options` and `script`; a one-line error, or "".
std::string parseRecording(const std::vector<std::string>& args, SessionOptions& options, InputScript& script) {
    long level = -1, plane = -1, seed = 0, frames = 0;
    std::string scriptPath;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        const bool ok = name == "--record"   ? (options.recordPath = value, true)
                        : name == "--input"  ? (scriptPath = value, true)
                        : name == "--battle" ? wholeNumber(value, level) && level >= 0 && level <= 7
                        : name == "--plane"  ? wholeNumber(value, plane) && plane >= 0 && plane <= 5
                        : name == "--seed"   ? wholeNumber(value, seed)
                        : name == "--frames" ? wholeNumber(value, frames) && frames > 0
                                             : false;
        if (!ok) return "bad option " + name + " " + value;
    }
    if (args.size() != 12) return "--record takes all six options";
    std::string text, error;
    if (!readRunFile(scriptPath, "input script", text, error)) return error;
    script = parseInputScript(text);
    if (!script.error.empty()) return scriptPath + ": " + script.error;
    options.battleLevel = static_cast<int>(level);
    options.battlePlane = static_cast<int>(plane);
    options.seed = seed;
    options.frames = frames;
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    SessionOptions options;
    options.headless = true;
    InputScript script;
    if (args.size() == 1 && args[0][0] != '-') {
        options.replayPath = args[0];
    } else if (!args.empty() && args[0] == "--record") {
        if (const std::string error = parseRecording(args, options, script); !error.empty()) return fail(error);
    } else {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (const std::string problem = useContentFromEnvironment(); !problem.empty()) return fail(problem);

    // A recording starts from first-run values, in a folder of its own, never the player's profile.
    char folder[] = "/tmp/vantorix-replay-XXXXXX";
    if (!options.recordPath.empty()) {
        if (!::mkdtemp(folder)) return fail("cannot make a private folder");
        options.profilePath = std::string(folder) + "/profile.xml";
    }
    ReplayRun replay;
    if (const std::string error = replay.prepare(options); !error.empty()) return fail(error);
    const DecodersStopOnReturn decodersStop;
    GameSession session(options, start, replay);
    startHeadless(session);
    GameLoop loop(session);
    ScriptPlayer player(replay.replaying() ? replay.script() : script.events);
    loop.play(&player);
    while (loop.frame() < options.frames && !loop.stopped()) loop.runSteps(1);
    const int code = endHeadless(loop.frame(), session);
    if (options.recordPath.empty()) return code;
    // The replay is written; the game's own shutdown would store the private profile once more.
    vx::TextureCache::shared().stopLoader();
    std::fflush(stdout);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::_Exit(code);
}
