#pragma once

#include "bosses/StagedBoss.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

// Boss two: a narrow aircraft with a spinning propeller and two wing pods. Stage one sweeps along
// the top firing aimed pairs from the pods and rings of 30; at the first break the pods blow off,
// fly out to the upper corners and spin there as turrets pouring out two spirals (they cannot be
// hit), while the fuselage tours three points with lasers and bursts. 7500 hit points per stage,
// the same in every endless cycle. Only the fuselage strip (70 x 253) takes hits.
class CBossTwo : public FramedBoss<CBossTwo> {
  public:
    void onEnter() override;

    bool isCheck() const { return state == kStageOne || state == kStageTwo; }
    vx::Rect getCurBoundbox() const { return boundingBox(); }
    void underAttack(int damage);
    void bossUpdate(float dt);
    void bossCallback();
    void stage1Fire();
    void stage2Fire();
    void flareWeapon();
    void runEffect();
    void removeSelf();

    vx::Sprite* getLeftPod() const { return leftPod.get(); }
    vx::Sprite* getRightPod() const { return rightPod.get(); }

  private:
    void breakOffPods();
    void fireRings(float dt);
    void fireBurstsAndSpirals(float dt);

    // Children of the boss in stage one, of the battle layer in stage two.
    vx::WeakRef<vx::Sprite> leftPod;
    vx::WeakRef<vx::Sprite> rightPod;
    vx::Sprite* leftBlast = nullptr;
    vx::Sprite* rightBlast = nullptr;
    int burstCount = 0;
    float burstTimer = 0.0f;
    int patternCount = 0;
    float patternTimer = 0.0f;
    float shotTimer = 0.0f;
};
