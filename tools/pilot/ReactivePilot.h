#pragma once

#include <cstdint>

#include "BattleView.h"

namespace pilot {

// How a pilot flies: the knobs the search turns to find another way through the same moment.
struct Style {
    float margin = 8;        // points of air kept between the plane and a threat
    float restY = 150;       // the height it keeps when nothing calls it elsewhere
    float aimWeight = 1.0f;  // how much lining up under a target counts
    float itemWeight = 0.6f;
    float sway = 0;          // a slow side-to-side drift, so two styles part ways even in calm air
    uint32_t noise = 0;      // breaks ties differently; its own generator, never the game's
    static Style variant(uint32_t n);
};

// Decides each frame from what is on screen where the plane should fly: it weighs a fan of places
// it could reach by how close each path comes to bullets and rams over the next half second, and
// among the safe ones prefers the one under a target, near an item, at its resting height. It also
// says when the super bomb pays: the gauge is full and no path is safe, or the boss is up.
class ReactivePilot {
  public:
    explicit ReactivePilot(Style style) : style_(style) {}

    struct Decision {
        vx::Vec2 planeTarget;  // where the plane should fly (the finger goes 75 points below)
        bool bomb = false;
        float danger = 0;  // of the chosen path; above kHit a hit is expected
    };
    static constexpr float kHit = 1000;

    Decision decide(const BattleView& view, long frame);

  private:
    float pathDanger(const BattleView& view, vx::Vec2 goal) const;
    uint32_t nextNoise();

    Style style_;
    uint32_t rng_ = 0;
    std::vector<const Threat*> near_;
};

}  // namespace pilot
