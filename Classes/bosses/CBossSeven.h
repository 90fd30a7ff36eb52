#pragma once

#include <array>

#include "bosses/CDrone.h"
#include "bosses/StagedBoss.h"
#include "engine/Object.h"

// Boss seven: rises from below the screen with five drones in formation around it. The hull has one
// target, the turret under it; once that is gone the hull cannot be hit and only fires a homing
// rocket to the left every 2 s. The fight is won by destroying all five drones too: the boss
// explodes as soon as its turret is gone and every drone is dead.
class CBossSeven : public FramedBoss<CBossSeven> {
  public:
    static constexpr int kDrones = 5;

    void onEnter() override;

    bool isCheck() const { return state == kStageOne || state == kStageTwo; }
    void underAttack(int damage);
    void bossUpdate(float dt);
    void bossCallback();
    void fireTarget();
    void runEffect();
    void effectCallback();

    // In order: left outer, left inner, right inner, right outer, centre. Null once removed.
    CDrone* getDrone(int i) const { return drones[static_cast<std::size_t>(i)].get(); }
    vx::Sprite* getGun() const { return gunSprite; }
    vx::Sprite* getBaseSprite() const { return baseSprite; }

  private:
    bool allDronesDead() const;
    void removeDrones();

    // Children of the battle layer, not of the boss.
    std::array<vx::WeakRef<CDrone>, kDrones> drones;
    vx::Sprite* gunSprite = nullptr;
};
