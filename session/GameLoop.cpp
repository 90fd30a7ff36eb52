/*
 * Drives the game in fixed steps, whether real time or a plain count asks for them. Both ways go
 * through stepGame, which orders input, loading, the director's step and the session's chores.
 * Elapsed time becomes whole steps in due_, and frame_ counts the steps taken, which is also the
 * number scripts and replays go by.
 */
#include "GameLoop.h"

#include "Lifecycle.h"
#include "app/GameApplication.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Texture.h"

namespace {

constexpr float kStep = static_cast<float>(GameApplication::kFrameSeconds);
// Replays made before the step had one home were stepped by this literal: the same float.
static_assert(kStep == 1.0f / 60.0f);

}  // namespace

void stepGame(GameSession& session, long frame, ScriptPlayer* script, DeviceInput* devices, bool waitForLoader) {
    vx::Director& director = vx::Director::shared();
    vx::TextureCache& textures = vx::TextureCache::shared();
    if (script) script->deliver(frame);
    // Waits after the script's events, so that a load they start is finished before the step as
    // well.
    if (waitForLoader && textures.hasPendingLoads()) textures.waitForLoader();
    const double now = director.getTotalTime();
    if (script) {
        // A device in the background reports no tilt; the game sees none until it is back.
        if (!script->inBackground()) vx::InputDispatcher::shared().acceleration(script->tilt(now));
    } else if (devices) {
        devices->beforeStep(now, kStep);
    }
    director.step(kStep);
    // `frame` counts the steps before this one, so the session is told 1 after the first.
    session.afterStep(frame + 1);
}

GameLoop::GameLoop(GameSession& session)
    : session_(session), clock_(GameApplication::kFrameSeconds), last_(std::chrono::steady_clock::now()) {}

void GameLoop::restartClock() {
    clock_.reset();
    // Steps held back by a limit are dropped too, or they would be made up after the pause.
    due_ = 0;
    last_ = std::chrono::steady_clock::now();
}

int GameLoop::runDue(long until) {
    const auto now = std::chrono::steady_clock::now();
    due_ += clock_.advance(std::chrono::duration<double>(now - last_).count());
    last_ = now;
    // Recorded, replayed and scripted runs wait for loading as a headless run does, so the frames
    // line up.
    const bool exact = session_.replay().active() || script_;
    int steps = 0;
    // With frame_ at 98, `until` 100 and 5 steps due, two are taken and three stay in due_.
    // stopped() is asked before each step, since the one before may have ended the run.
    for (; due_ > 0 && (until == kNoLimit || frame_ < until) && !stopped(); ++steps, --due_)
        stepGame(session_, frame_++, script_, devices_, exact);
    return steps;
}

int GameLoop::runSteps(int steps) {
    int taken = 0;
    for (; taken < steps && !stopped(); ++taken) stepGame(session_, frame_++, script_, devices_, true);
    return taken;
}

bool GameLoop::stopped() const {
    return vx::Director::shared().hasEnded() || session_.replayStopped();
}


vx::DrawList& GameLoop::frameList() {
    // The same list is reused, so the reference handed out earlier shows the new frame after this.
    list_.clear();
    vx::Director::shared().draw(list_);
    return list_;
}

void GameLoop::draw(vx::Renderer& renderer) {
    // Must precede frameList(), which fills the list under this setting.
    setSlicing(renderer.takesSlices());
    renderer.render(frameList(), vx::Director::shared().frameViewport());
}

void GameLoop::pause() {
    if (paused_) return;
    paused_ = true;
    session_.replay().noteBackground(true);
    pauseGame();
}

void GameLoop::resume() {
    if (paused_) {
        paused_ = false;
        session_.replay().noteBackground(false);
        resumeGame();
    }
    // Done even when the loop was not paused, so a stray resume also discards the time since the
    // last run.
    restartClock();
}

std::optional<int> GameLoop::replayVerdict() {
    // The replay is finished once and its code kept, and finish() reuses that code instead of
    // asking again.
    if (!verdict_ && session_.replayStopped()) verdict_ = session_.replay().finish(frame_);
    return verdict_;
}

int GameLoop::finish() {
    const int code = verdict_ ? *verdict_ : session_.replay().finish(frame_);
    shutdownGame();
    return code;
}
