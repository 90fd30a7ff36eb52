#pragma once

#include "bosses/StagedBoss.h"

// Boss six: the heaviest machine. It dives in from above the top-right corner at two and a half
// times its size, settles in the upper middle and never moves again. Two guns turn towards the
// player's plane and fire lasers through the whole fight, the break included; stage one adds volleys
// of eight, stage two homing rockets to the left and fast eight-way rings. It is hit only on a fixed
// strip across its middle, and three of its parts flash together.
class CBossSix : public StagedBoss<CBossSix> {
  public:
    void onEnter() override;

    bool isCheck() const { return state == kStageOne || state == kStageTwo; }
    // The strip, in every state.
    vx::Rect getCurBoundbox() const;
    void underAttack(int damage);
    void bossUpdate(float dt);
    void bossCallback();
    void stage1Fire();
    void lockTarget();
    void lockFire();

    vx::Sprite* getGun(int i) const { return parts[i == 0 ? 6 : 7]; }  // 0 left, 1 right
    vx::Sprite* getBody(int number) const;                             // 1 to 3
    // The explosion areas, 0 left (stage one), 1 right (stage two).
    vx::Sprite* getPlate(int i) const { return parts[i == 0 ? 4 : 5]; }

  private:
    vx::Sprite* hitStrip = nullptr;
    float ringTimer = 0.0f;
};
