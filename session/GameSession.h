#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "ReplayRun.h"
#include "SessionOptions.h"

// What every run shares around the game: the set-up before the host entries, and the chores after
// each step (the battle shortcut, the replay's checks, start-up timings).
class GameSession {
  public:
    using Clock = std::chrono::steady_clock;

    GameSession(const SessionOptions& options, Clock::time_point processStart, ReplayRun& replay);

    // Profile location, language and seed, and the replay begun. Call before the host entries.
    void configure();
    // The host class's methods as a desktop run offers them (one line each, "exitGame" ends the
    // run); a phone host has its own Java class instead.
    void offerDesktopHostMethods();
    const std::string& profilePath() const { return profilePath_; }

    // After every step; `frame` counts the steps run so far.
    void afterStep(long frame);
    // Once the first frame is out (drawn in a window, stepped headless).
    void firstFrameDone();

    bool exitRequested() const { return exitRequested_; }
    ReplayRun& replay() { return replay_; }
    // A replay has reached its end or a check that differs: take no more steps.
    bool replayStopped() const { return replayStopped_; }
    std::optional<long> battleStartFrame() const { return battleStartFrame_; }
    // The battle shortcut starts its battle again the next time the main menu is up (a soak's
    // next round after a game over).
    void repeatBattle() { battleStarted_ = false; }

  private:
    void reportTimings() const;

    const SessionOptions& options_;
    Clock::time_point start_;
    ReplayRun& replay_;
    bool replayStopped_ = false;
    std::string profilePath_;
    bool exitRequested_ = false;
    bool battleStarted_ = false;
    std::optional<long> battleStartFrame_;
    std::optional<double> firstFrameMs_, loadingDoneMs_;
};
