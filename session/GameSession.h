#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "ReplayRun.h"
#include "SessionOptions.h"

// What a window run and a headless run share around the game: the set-up before the host entries,
// and the chores after each step (the battle shortcut, start-up timings).
class GameSession {
  public:
    using Clock = std::chrono::steady_clock;

    GameSession(const SessionOptions& options, Clock::time_point processStart, ReplayRun& replay);

    // Profile location, language, seed and the host's methods. Call before the host entries.
    void configure();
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
