#include "HeadlessProgram.h"

#include <cstdio>
#include <memory>

#include "GameLoop.h"
#include "HeadlessFrames.h"
#include "HeadlessRun.h"
#include "InputScript.h"
#include "ScriptFile.h"
#include "ScriptPlayer.h"
#include "StopSignal.h"
#include "engine/Director.h"

namespace {

constexpr int kScreenWidth = 480, kScreenHeight = 800;

}  // namespace

int runHeadless(const HostOptions& options, GameSession& session) {
    InputScript script;
    if (!options.inputPath.empty() && !loadScriptFile(options.inputPath, script)) return 2;

    // Pictures only when someone asked for one, or for frames drawn with a named renderer; the
    // steps need no renderer.
    std::unique_ptr<HeadlessFrames> frames;
    if (!options.screenshots.empty() || (options.drawEvery > 0 && options.renderer)) {
        std::string error;
        frames = HeadlessFrames::open(options.renderer.value_or(RendererChoice::Sdl), kScreenWidth, kScreenHeight,
                                      &error);
        if (!frames) {
            std::fprintf(stderr, "vantorix: %s\n", error.c_str());
            return 2;
        }
    }

    installStopSignals();
    startHeadless(session);
    GameLoop loop(session);
    ScriptPlayer player(session.replay().replaying() ? session.replay().script() : script.events);
    loop.play(&player);
    int exitCode = 0;

    // A phone showing fewer frames than the game steps (30 a second, to save battery) draws after
    // every second step: drawing must leave the game as it was, which replays check.
    vx::NullRenderer nowhere;
    const auto drawFrame = [&] {
        if (frames) {
            loop.setSlicing(frames->takesSlices());
            frames->draw(loop.frameList(), vx::Director::shared().frameViewport());
        } else {
            loop.draw(nowhere);
        }
    };

    auto takeScreenshots = [&](long at) {
        bool drawn = false;
        for (const ScreenshotRequest& shot : options.screenshots) {
            if (shot.frame != at) continue;
            if (!drawn) {
                drawFrame();
                drawn = true;
            }
            std::string error;
            if (!frames->save(shot.path, &error)) {
                std::fprintf(stderr, "vantorix: screenshot at frame %ld: %s\n", at, error.c_str());
                exitCode = 1;
            }
        }
    };

    for (;;) {
        if (frames) takeScreenshots(loop.frame());
        if (loop.frame() >= options.frames || loop.stopped() || stopRequested()) break;
        loop.runSteps(1);
        if (loop.frame() == 1) session.firstFrameDone();
        if (options.drawEvery > 0 && loop.frame() % options.drawEvery == 0) drawFrame();
    }
    const int replayCode = endHeadless(loop.frame(), session);
    if (stopRequested()) return stopExitCode();
    return exitCode != 0 ? exitCode : replayCode;
}
