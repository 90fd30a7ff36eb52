/*
 * Plays the game in fixed steps of 1/60 second with no window, feeding it scripted or replayed
 * input and saving the requested pictures between steps. The input script and the picture target
 * are opened first, so a bad one ends the run with code 2 before the game starts. After that the
 * order is startHeadless once, stepHeadless with the frames 0, 1, 2 and so on, and endHeadless
 * once with the number of steps run. The pieces share the director, the texture cache, the input
 * dispatcher and the store through their shared instances.
 */
#include "HeadlessRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "HeadlessFrames.h"
#include "InputScript.h"
#include "ScriptPlayer.h"
#include "StopSignal.h"
#include "app/GameApplication.h"
#include "app/HostEntries.h"
#include "app/RunSummary.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "engine/sdl/SdlAudio.h"

namespace {

constexpr int kScreenWidth = 480, kScreenHeight = 800;
constexpr float kStep = 1.0f / 60.0f;

// Fills `script`, or prints the reason on stderr and returns false. An empty file is a good script
// with no events.
bool loadScript(const std::string& path, InputScript& script) {
    // A folder opens and reads as nothing; say so rather than run an empty script.
    std::error_code ignored;
    // With an error code the test does not throw: a missing path simply counts as no folder, and
    // the open below reports it.
    if (std::filesystem::is_directory(path, ignored)) {
        std::fprintf(stderr, "vantorix: the input script \"%s\" is a folder, not a file\n", path.c_str());
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "vantorix: cannot read the input script \"%s\": %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    script = parseInputScript(text.str());
    if (!script.error.empty()) {
        std::fprintf(stderr, "vantorix: %s: %s\n", path.c_str(), script.error.c_str());
        return false;
    }
    return true;
}

}  // namespace

void startHeadless(GameSession& session) {
    vx::Audio::install(vx::SdlAudio::silent());
    session.configure();
    hostLibraryLoaded(nullptr);
    hostRendererInitialised(kScreenWidth, kScreenHeight);
}

void stepHeadless(long frame, ScriptPlayer& player, GameSession& session) {
    vx::Director& director = vx::Director::shared();
    vx::TextureCache& textures = vx::TextureCache::shared();
    // The events go in before the step, so the step about to run already sees them.
    player.deliver(frame);
    // Loading waits for the loader here, so a run replays the same frames however fast the disk is.
    if (textures.hasPendingLoads()) textures.waitForLoader();
    // A device in the background reports no tilt; the game sees none until it is back.
    if (!player.inBackground()) {
        vx::InputDispatcher::shared().acceleration(player.tilt(director.getTotalTime()));
    }
    director.step(kStep);
    // `frame` counts the steps run before this one, so after the first step, where it is 0, the
    // session is told 1.
    session.afterStep(frame + 1);
    if (frame == 0) session.firstFrameDone();
}

int endHeadless(long frame, GameSession& session) {
    vx::Director& director = vx::Director::shared();
    // The replay's result, the scene's name and the summary are all taken before hostShutdown.
    const int code = session.replay().finish(frame);
    const vx::Scene* running = director.getRunningScene();
    std::printf("%s\n", summaryLine(frame, running ? running->getName() : "", director.hasEnded(),
                                    session.battleStartFrame())
                            .c_str());
    // When stdout is a pipe the line would otherwise sit in the buffer during the shutdown.
    std::fflush(stdout);
    hostShutdown();
    // Flushed after the shutdown, so that a value stored while shutting down is written too.
    vx::Store::shared().flush();
    return code;
}

int runHeadless(const HostOptions& options, GameSession& session) {
    InputScript script;
    if (!options.inputPath.empty() && !loadScript(options.inputPath, script)) return 2;

    // Pictures only when someone asked for one; the steps need no renderer.
    std::unique_ptr<HeadlessFrames> frames;
    if (!options.screenshots.empty()) {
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
    vx::Director& director = vx::Director::shared();
    // A replay brings its own events, which take the place of those from the input script.
    ScriptPlayer player(session.replay().replaying() ? session.replay().script() : script.events);
    vx::DrawList list;
    int exitCode = 0;
    long frame = 0;

    // Saves the pictures requested for frame `at`. The scene is drawn at the first match only, so
    // two requests for one frame save the same picture. A failed save sets the exit code to 1 and
    // the run goes on.
    auto takeScreenshots = [&](long at) {
        bool drawn = false;
        for (const ScreenshotRequest& shot : options.screenshots) {
            if (shot.frame != at) continue;
            if (!drawn) {
                list.clear();
                director.draw(list);
                frames->draw(list, director.frameViewport());
                drawn = true;
            }
            std::string error;
            if (!frames->save(shot.path, &error)) {
                std::fprintf(stderr, "vantorix: screenshot at frame %ld: %s\n", at, error.c_str());
                exitCode = 1;
            }
        }
    };

    // Pictures come before the stop test, so the last frame can be captured too: with 60 frames
    // requested, steps run at 0 to 59, and the pass at 60 takes its pictures and leaves. A picture
    // at frame 0 shows the game before its first step.
    for (;; ++frame) {
        if (frames) takeScreenshots(frame);
        if (frame >= options.frames || director.hasEnded() || session.replayStopped() || stopRequested()) break;
        stepHeadless(frame, player, session);
    }
    const int replayCode = endHeadless(frame, session);
    // A stop signal decides the exit code first, then a failed screenshot, then the replay.
    if (stopRequested()) return stopExitCode();
    return exitCode != 0 ? exitCode : replayCode;
}
