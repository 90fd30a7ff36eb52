#pragma once

#include "bosses/StagedBoss.h"

// Boss three: a wide four-part machine broken in three stages, each against one part: the front
// part while it sweeps along the top firing fans, the left wing with its sweeping stream, then the
// right wing with a faster sweep; stages two and three add homing rockets sideways.
class CBossThree : public StagedBoss<CBossThree> {
  public:
    void onEnter() override;

    bool isCheck() const { return state == kStageOne || state == kStageTwo || state == kStageThree; }
    void underAttack(int damage);
    void bossUpdate(float dt);
    void bossCallback();
    void stage2Direction();
    void stage2Fire();
    void stage3Fire();

    vx::Sprite* getBody(int number) const;  // 1 to 4

  private:
    vx::Sprite* body1 = nullptr;  // centre, never a target
    vx::Sprite* body2 = nullptr;  // left wing, stage two
    vx::Sprite* body3 = nullptr;  // right wing, stage three
    vx::Sprite* body4 = nullptr;  // front, stage one
    int directionCount = 0;
    BULLET_DATA shotData;
};
