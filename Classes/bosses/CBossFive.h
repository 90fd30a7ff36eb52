#pragma once

#include "bosses/StagedBoss.h"

// Boss five: four parts and a central gun that turns towards the player's plane and fires a laser
// every second through the whole fight. Three stages, each against one part: the front part while it
// sweeps the upper screen dropping shots, the left wing with pairs of homing rockets to the left,
// the right wing with pairs to the right.
class CBossFive : public StagedBoss<CBossFive> {
  public:
    void onEnter() override;

    bool isCheck() const { return state == kStageOne || state == kStageTwo || state == kStageThree; }
    void underAttack(int damage);
    void bossUpdate(float dt);
    void bossCallback();
    void lockTarget();
    void lockFire();

    vx::Sprite* getGun() const { return parts[5]; }
    vx::Sprite* getBody(int number) const;  // 1 to 4

  private:
    // Aim, wait 0.5 s, fire, wait 0.5 s, for as long as the stage lasts.
    void startGunLoop();
    void stopGun();
};
