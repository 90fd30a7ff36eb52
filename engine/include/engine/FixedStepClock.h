#pragma once

// Turns real elapsed time into whole fixed steps. After a stall only `maxBacklog` seconds of steps
// are caught up and the rest is dropped, so a long pause never makes the game race.
namespace vx {

class FixedStepClock {
  public:
    explicit FixedStepClock(double step = 1.0 / 60.0, double maxBacklog = 0.25);

    // Adds real seconds (negative counts as none) and answers how many steps are due now.
    int advance(double elapsedSeconds);
    void reset() { backlog_ = 0; }
    double backlog() const { return backlog_; }
    double step() const { return step_; }

  private:
    double step_;
    double maxBacklog_;
    double backlog_ = 0;
};

}  // namespace vx
