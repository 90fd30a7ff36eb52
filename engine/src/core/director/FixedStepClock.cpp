#include "engine/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace vx {

FixedStepClock::FixedStepClock(double step, double maxBacklog) : step_(step), maxBacklog_(maxBacklog) {}

int FixedStepClock::advance(double elapsedSeconds) {
    if (elapsedSeconds > 0) backlog_ = std::min(backlog_ + elapsedSeconds, maxBacklog_);
    // A hair of slack so 0.25 s of 1/60 s steps is 15 steps, not 14 and a remainder.
    const int steps = static_cast<int>(std::floor(backlog_ / step_ + 1e-6));
    backlog_ = std::max(0.0, backlog_ - steps * step_);
    return steps;
}

}  // namespace vx
