#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "GameLoop.h"
#include "GameSession.h"
#include "InputQueue.h"
#include "ReplayRun.h"
#include "ScriptPlayer.h"
#include "SessionOptions.h"

namespace vx {
class GlesRenderer;
}

// The game as the phone's activity drives it, behind the JNI entries. Input and lifecycle events
// from any thread are queued; they are applied in order at the start of the next frame on the
// render thread (the thread of the last nativeInit), where the game runs. Entries called on the
// render thread itself apply what is queued and then themselves at once, so a pause posted to the
// GL thread takes effect although no frame follows it. Events that arrive while no game runs
// (before the first nativeInit, after nativeShutdown) are dropped.
//
// A phone keeps the process when the activity finishes, and the next launch makes a new activity
// in it: after nativeShutdown, nativeSetPaths and nativeInit start a fresh game that reads its
// profile again. A call out of this order says why in the summary's "error".
class PhoneSession {
  public:
    static constexpr int kBackKeyCode = 4;  // the phone's back key
    // nativeRenderSteps runs at most a minute of game time a call.
    static constexpr int kMaxStepsPerCall = 3600;

    static PhoneSession& shared();

    bool setPaths(const std::string& resourceRoot, const std::string& profileFile);
    // Before the first init: record this run as a replay written at shutdown, or check a replay
    // (its seed, battle and profile, the host's own input ignored) with the verdict in the summary.
    bool setReplay(const std::string& recordFile, const std::string& checkFile);
    void setLanguage(const std::string& tag);
    void init(int width, int height);
    void resize(int width, int height);
    void render();
    void renderSteps(int steps);
    void pause();
    void resume();
    void shutdown();
    void post(const PhoneEvent& event);
    std::string summary();

  private:
    PhoneSession() = default;
    bool onRenderThread() const { return std::this_thread::get_id() == renderThread_; }
    bool running() const { return stage_ == Stage::Running; }
    void firstInit(int width, int height);
    // The previous game's leftovers go before the paths of the next one are taken.
    void prepareNextGame();
    // Why the paths cannot be used, or empty.
    std::string pathsProblem(const std::string& resourceRoot, const std::string& profileFile);
    // Ends the run when the loading screen found an atlas it cannot use.
    void noteStartProblem();
    void contextRecreated(int width, int height);
    void applyQueued();
    void apply(const PhoneEvent& event);
    void setSurfaceSize(int width, int height);
    void draw();
    void fail(const std::string& why);

    // Every entry that touches the game holds it; recursive, since a host method the game calls
    // may call back in (nativeSummary from exitGame).
    std::recursive_mutex game_;
    InputQueue queue_;
    std::thread::id renderThread_;
    // No game yet (or the last one's leftovers cleared), a game running, a game shut down.
    enum class Stage { NoGame, Running, Over };
    Stage stage_ = Stage::NoGame;
    // Whether nativeSetPaths was called for the next game, and took its paths.
    enum class Paths { NotGiven, Refused, Taken };
    Paths paths_ = Paths::NotGiven;
    // Read by any thread that posts: events go to a running game only.
    std::atomic<bool> accepting_{false};
    std::string error_;  // why the last start failed
    std::size_t lastBatch_ = 0;  // events applied at the start of the last frame
    std::unique_ptr<vx::GlesRenderer> renderer_;
    // The run: asked for before the first nativeInit, started by it.
    std::string profileFile_;
    SessionOptions options_;
    std::unique_ptr<ReplayRun> replay_ = std::make_unique<ReplayRun>();
    std::unique_ptr<ScriptPlayer> replayInput_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<GameLoop> loop_;
    std::string replayKind_;         // "recording", "checking" or empty
    std::optional<int> replayCode_;  // the replay's exit code once the run has ended
    // What the summary reports beside the game's own fields.
    long foregroundNotices_ = 0;
    float lastTouchX_ = -1, lastTouchY_ = -1;  // design points of the last touch-down
    std::size_t reloadTextures_ = 0, reloadedTextures_ = 0, releasedTextures_ = 0;
    double reloadMs_ = 0;
};
