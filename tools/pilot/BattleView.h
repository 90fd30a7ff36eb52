#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

class CGameLayer;

namespace pilot {

// An axis-aligned box in the battle layer's points.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    vx::Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

// What could hurt the plane: an enemy bullet, or a plane or helicopter that rams.
struct Threat {
    Box box;
    vx::Vec2 step;  // points per frame, as seen over the last frame
    int tag = 0;
    int kind = 0;  // the bullet's kind, or the enemy's
};

// What the plane's gun should be under: an enemy, a boss's hit part, a drone.
struct Target {
    Box box;
    int tag = 0;
};

struct Pickup {
    vx::Vec2 at;
    vx::Vec2 step;
};

// The battle as a player sees it, read from the battle layer's public state each frame. Reading it
// changes nothing in the game.
struct BattleView {
    int battleState = 0;
    bool planeActive = false;  // flying and obeying the finger
    bool planeDead = false;    // exploding or finished
    vx::Vec2 plane;
    vx::Vec2 planeHalf{12.5f, 13.75f};
    float planeStep = 0;  // points per frame at full speed
    float bombGauge = 0;
    bool bossUp = false;
    std::vector<Threat> threats;
    std::vector<Target> targets;
    std::vector<Pickup> items;
    vx::Vec2 bombButton;
};

// Builds the view; remembers where each thing was last frame to see how it moves.
class BattleReader {
  public:
    void read(const CGameLayer& layer, BattleView& view);

  private:
    vx::Vec2 stepOf(const void* node, vx::Vec2 now, vx::Vec2 fallback);
    std::unordered_map<const void*, vx::Vec2> last_, seen_;
};

}  // namespace pilot
