/*
 * Runs the game without window or sound: startHeadless sets it up, stepHeadless is called per
 * frame counting from 0, and endHeadless closes it.
 */
#include "HeadlessRun.h"

#include <cstdio>
#include <memory>

#include "GameLoop.h"
#include "Lifecycle.h"
#include "app/HostEntries.h"
#include "app/RunSummary.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

constexpr int kScreenWidth = 480, kScreenHeight = 800;

}  // namespace

void startHeadless(GameSession& session) {
    vx::Audio::install(std::make_unique<vx::SilentAudio>());
    session.configure();
    session.offerDesktopHostMethods();
    hostLibraryLoaded(nullptr);
    hostRendererInitialised(kScreenWidth, kScreenHeight);
}

void stepHeadless(long frame, ScriptPlayer& player, GameSession& session) {
    stepGame(session, frame, &player, nullptr, true);
    if (frame == 0) session.firstFrameDone();
}

int endHeadless(long frame, GameSession& session) {
    vx::Director& director = vx::Director::shared();
    // The replay's finish and the summary come before shutdownGame, which takes the application
    // away, so the director's state at the end of the run is what gets reported.
    const int code = session.replay().finish(frame);
    const vx::Scene* running = director.getRunningScene();
    std::printf("%s\n", summaryLine(frame, running ? running->getName() : "", director.hasEnded(),
                                    session.battleStartFrame())
                            .c_str());
    // Pushes the summary out before the shutdown starts.
    std::fflush(stdout);
    shutdownGame();
    return code;
}
