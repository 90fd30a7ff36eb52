#pragma once

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Sprite.h"

// An item floating in the battle: an animated token that bounces about the screen for ten seconds,
// shrinking every two, and is collected when the player's plane touches it. Destroyed enemies drop
// one of a random kind; a dying plane drops its active items. Collecting it repairs the plane, gives
// a life or hands the item to the plane, shows a popup and plays the item sound. Depth 42, no tag.
class CItemSprite : public vx::Sprite {
  public:
    enum State : int {
        kConstructed = 0,
        kDrifting = 1,  // drifting, shrinking, collectable
        kFinished = 2,  // removed on its next update
    };

    static constexpr float kLifeTime = 10.0f;
    // Below the HUD strip at the top of the screen.
    static constexpr float kTopMargin = 60.0f;
    static constexpr float kDriftSpeed = 300.0f;
    static constexpr float kDriftComponent = 0.75f;

    // ITEM_NONE picks a kind at random (randomItem).
    static CItemSprite* createItem(ITEM_KINDS kind);
    // A random kind for a drop: never an extra life (it becomes a power-up, so power-ups come twice
    // as often); a rocket with 31 or more in stock, or a wingman while one flies, becomes a repair.
    static ITEM_KINDS randomItem();

    // The kind's animation frames ("Item_HP_%02d.png" ...); null for ITEM_NONE and unknown values.
    static const char* framePattern(ITEM_KINDS kind);
    // Kinds that can go to the held-item slot instead of taking effect at once.
    static bool isHoldable(ITEM_KINDS kind);

    void createSprite(ITEM_KINDS kind);
    void onEnter() override;  // picks one of the four diagonals

    void itemUpdate(float dt);
    void collisionLogic();

    // Read-only views for tests.
    ITEM_KINDS getKind() const { return kind; }
    int getState() const { return state; }
    float getLifeTimer() const { return lifeTimer; }
    int getShrinkCount() const { return shrinkCount; }
    vx::Vec2 getVelocity() const { return velocity; }

  private:
    void applyTo(class CPlayerSprite* plane);
    void drift(float dt);

    vx::Size winSize;
    int state = kConstructed;
    ITEM_KINDS kind = ITEM_NONE;
    float lifeTimer = 0.0f;
    int shrinkCount = 0;
    vx::Vec2 velocity{kDriftComponent, kDriftComponent};  // each component is always +-0.75
};
