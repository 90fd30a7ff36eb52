// The desktop stand-in for the phone's host app: it loads the game library's entries in the same
// order the host does, then plays in a window or runs headless.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ContentCheck.h"
#include "GameSession.h"
#include "HeadlessProgram.h"
#include "ReplayFile.h"
#include "ReplayRun.h"
#include "ResourceLocation.h"
#include "WindowRun.h"
#include "app/HostEntries.h"
#include "app/StartScene.h"
#include "engine/Texture.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Decoded pictures and the GL driver's textures are megabytes each. Left alone, glibc raises its
// mapping threshold after the first such buffer is freed and from then on keeps every freed decode
// buffer in the loader threads' arenas, never handing it back: about 50 MB at the peak of loading
// and 40 MB after it. With a fixed threshold each big buffer is a mapping of its own, gone when freed.
void returnBigBuffersWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// With no session bus to be found, the bus library behind SDL's window starts one by forking
// dbus-launch, from a process whose picture decoders and GL warm-up already run: the forked child
// can hang on a lock one of those threads held (a window test under the sanitizers did, for good).
// Nothing of the game needs the bus, so where there is none it is not started. Set before any
// thread runs, as the environment may only be.
void noSessionBusStartedByFork() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// Stops the picture decoders when main returns, whichever way it does: static destruction would
// otherwise take the resource readers from under a decode still running (a refused input script,
// say, returns while the loading pictures are still being decoded).
struct DecodersStopOnReturn {
    ~DecodersStopOnReturn() { vx::TextureCache::shared().stopLoader(); }
};

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    returnBigBuffersWhenFreed();
    noSessionBusStartedByFork();
    const CommandLineResult parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vantorix: %s (see vantorix --help)\n", parsed.error.c_str());
        return 2;
    }
    HostOptions options = parsed.options;
    if (options.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("vantorix %s\n", gameVersion());
        return 0;
    }

    const std::string problem = useContentFromEnvironment();
    if (!problem.empty()) {
        std::fprintf(stderr, "vantorix: %s\n", problem.c_str());
        return 2;
    }

    ReplayRun replay;
    if (const std::string error = replay.prepare(options); !error.empty()) {
        std::fprintf(stderr, "vantorix: %s\n", error.c_str());
        return 2;
    }
    // The loading screen's pictures decode while the window and the GL driver come up.
    const DecodersStopOnReturn decodersStop;
    StartScene::prefetchPictures();
    GameSession session(options, start, replay);
    const int code = options.headless ? runHeadless(options, session) : runWindow(options, session);
    // Content that passed the look at start but could not be used once loaded (a truncated atlas).
    if (const std::string failed = hostStartProblem(); !failed.empty()) {
        std::fprintf(stderr, "vantorix: %s\n", failed.c_str());
        return 2;
    }
    return code;
}
