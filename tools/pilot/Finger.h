#pragma once

#include "BattleView.h"
#include "ReactivePilot.h"

namespace pilot {

// The pilot's one finger on the screen: turns a decision into the touches a player would make.
// The finger stays down and moves; the bomb button takes a lift, a tap and a new touch-down.
class Finger {
  public:
    // Starts with the finger down or up, as the input given so far left it. With a `maxStep` (design
    // points a frame) the finger slides towards where it is wanted instead of jumping, and after a
    // press of the bomb button it comes down again where it was, as a thumb would.
    explicit Finger(bool down = false, float maxStep = 0) : down_(down), maxStep_(maxStep) {}

    // `plane` is the plane being steered: a new one needs a touch to take its first target.
    void act(const BattleView& view, const ReactivePilot::Decision& decision, const void* plane, long frame);

  private:
    vx::Vec2 next(vx::Vec2 want) const;

    bool down_;
    float maxStep_;
    vx::Vec2 at_{-1, -1};
    const void* steered_ = nullptr;
    long lastMove_ = 0;
};

}  // namespace pilot
