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

    // 1 centre (never a target), 2 left wing (stage two), 3 right wing (stage three), 4 front (stage one).
    vx::Sprite* getBody(int number) const;

  private:
    int directionCount = 0;
    BULLET_DATA shotData;
};
