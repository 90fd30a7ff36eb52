#pragma once

#include "bosses/StagedBoss.h"

// Boss four: two main parts and three turrets, broken in two stages. First the lower part while it
// sweeps slowly along the upper screen with double three-way spreads and fast eight-way rings; then
// the upper part while it hangs mid-screen with a sweeping stream from its left turret, the rings and
// a homing rocket to the left every 2 s.
class CBossFour : public StagedBoss<CBossFour> {
  public:
    void onEnter() override;

    bool isCheck() const { return state == kStageOne || state == kStageTwo; }
    void underAttack(int damage);
    void bossUpdate(float dt);
    void bossCallback();
    void stage2Direction();
    void stage2Fire();

    vx::Sprite* getUpperBody() const { return parts[1]; }  // stage two
    vx::Sprite* getLowerBody() const { return parts[2]; }  // stage one
    vx::Sprite* getTurret(int i) const;                    // 0 left, 1 right, 2 bottom

  private:
    void fireRingIfDue(float dt);

    float ringTimer = 0.0f;
    int directionCount = 0;
    BULLET_DATA shotData;
};
