#pragma once

#include "battlekit/BattleRoster.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "battlekit/HitFlash.h"

namespace vx {
class FrameCache;
class Sprite;
}  // namespace vx

// One of boss seven's five drones: a gun turret of the battle layer that becomes active 6.5 s after
// it is made, then turns towards the player's plane and fires a twin shot every second until it is
// destroyed. The wreck stays, turned as it was, until the boss removes it. Its roster row: battle_tag::kDrone at battle_depth::kBoss.
class CDrone : public vx::Node {
  public:
    enum State : int {
        kConstructed = 0,
        kWaiting = 1,
        kActive = 2,
        kDestroyed = 3,
    };


    static CDrone* createDrone();

    void createSprite();
    void onEnter() override;
    void onExit() override;

    bool isCheck() const { return state == kActive; }
    // The drone's own box: it follows the turns.
    vx::Rect getCurBoundbox() const { return boundingBox(); }
    bool isDead() const { return hp == 0; }
    void underAttack(int damage);
    void droneUpdate(float dt);
    void droneCallback();
    void lockTarget();
    void fireTarget();
    void runEffect();

    int getState() const { return state; }
    int getHP() const { return hp; }
    vx::Sprite* getBaseSprite() const { return baseSprite; }
    bool isFlashing() const { return flash.flashing; }

  private:
    void restoreColour();

    vx::FrameCache* frameCache = nullptr;
    int state = kConstructed;
    // Set when it enters the battle; until then it counts as not yet destroyed.
    int hp = -1;
    vx::Sprite* baseSprite = nullptr;
    vx::Sprite* effectSprite = nullptr;
    HitFlash flash;
};
