#pragma once

#include "battlekit/BattleRoster.h"
#include "engine/Node.h"

namespace vx {
class Sprite;
}

// One bomb of the super-bomb salvo. It rises from below the screen to a random height, explodes,
// shakes the battle layer, deals 1000 to every enemy it can reach and clears every enemy bullet,
// then removes itself once its halo has grown (about 1.3 s in all). Depth 20, no tag; it has no
// size, so against a boss it tests its position as a point.
class CSuperBomb : public vx::Node {
  public:
    static constexpr int kDamage = 1000;

    static CSuperBomb* createSuperBomb();

    void createSprite();
    void onEnter() override;  // picks the column and the height and starts the rise
    void runExplode();
    void removeSelf();

    vx::Sprite* getBombSprite() const { return bombSprite; }
    vx::Sprite* getHaloSprite() const { return haloSprite; }

  private:
    void blastLayer();

    vx::Size winSize;
    vx::Sprite* bombSprite = nullptr;
    vx::Sprite* blastSprite = nullptr;  // the main explosion
    vx::Sprite* rightBlastSprite = nullptr;
    vx::Sprite* leftBlastSprite = nullptr;
    vx::Sprite* haloSprite = nullptr;
};
