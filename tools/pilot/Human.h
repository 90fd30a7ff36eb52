#pragma once

#include <deque>

#include "BattleView.h"

namespace pilot {

// How a person flies, as far as the pilot can be made to: they see the battle a moment late and
// their finger has a top speed. The defaults are about a quarter of a second and a quick swipe.
struct HumanLimits {
    bool on = false;
    int reactionFrames = 15;
    float fingerSpeed = 1500;  // design points a second
    float fingerStep() const { return on ? fingerSpeed / 60.0f : 0.0f; }
};

// The battle as it was `frames` frames ago: what a player with that reaction time acts on now.
class LateView {
  public:
    explicit LateView(int frames) : frames_(frames) {}
    // Takes this frame's view and gives back the one to act on (the oldest kept, early on).
    const BattleView& seen(const BattleView& now);

  private:
    int frames_;
    std::deque<BattleView> kept_;
};

}  // namespace pilot
