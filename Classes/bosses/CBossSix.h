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

    vx::Sprite* getGun(int i) const { return i == 0 ? leftGun : rightGun; }  // 0 left, 1 right
    vx::Sprite* getBody(int number) const;                                   // 1 to 3
    vx::Sprite* getPlate(int i) const { return i == 0 ? leftPlate : rightPlate; }

  private:
    vx::Sprite* hitStrip = nullptr;
    vx::Sprite* body1 = nullptr;
    vx::Sprite* body2 = nullptr;
    vx::Sprite* body3 = nullptr;
    vx::Sprite* leftPlate = nullptr;  // the explosion areas, stage one then two
    vx::Sprite* rightPlate = nullptr;
    vx::Sprite* leftGun = nullptr;
    vx::Sprite* rightGun = nullptr;
    float ringTimer = 0.0f;
};
