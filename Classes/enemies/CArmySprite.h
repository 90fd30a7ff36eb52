#pragma once

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "battlekit/HitFlash.h"

// A ground unit (a tank) on the scrolling map: it rolls down the screen with the ground, turns its
// turret to the player's plane, fires in bursts, flashes when hit, explodes and leaves a wreck that
// rolls on until it is off the screen. Two kinds start under a cover that opens first. Ground units
// never touch the plane. Its roster row: battle_tag::kGroundUnit at battle_depth::kGroundUnit.
// Split by concern: building, cover and the frame (CArmySprite.cpp), weapons, damage and death
// (CArmySpriteCombat.cpp).
class CArmySprite : public vx::Node {
  public:
    enum State : int {
        kConstructed = 0,
        kCovered = 1,  // the cover is opening: no target for bullets, but the turret aims
        kActive = 2,
        kExploding = 3,
        kWreck = 4,  // or below the screen; removed once past the bottom
    };

    static constexpr float kWidth = 98.0f;
    static constexpr float kHeight = 176.0f;

    // Null when the kind's body or turret picture is missing: half a unit has nothing to show its
    // damage on.
    static CArmySprite* createArmy(ARMY_KINDS kind, LAND_DATA data);

    void createSprite(ARMY_KINDS kind);
    void enemyUpdate(float dt);
    void fireBullet(float dt);
    void underAttack(int damage);
    bool isCheck() const { return state == kActive && isInScene(); }
    bool isInScene() const;

    void runEffect();
    void removeSelf();
    void addCap();
    void openCapCall();

    // Read-only views for tests.
    int getState() const { return state; }
    const ARMY_DATA& getArmyData() const { return armyData; }
    const LAND_DATA& getLandData() const { return landData; }
    bool getIsVariant() const { return isVariant; }
    bool isFlashing() const { return flash.flashing; }
    vx::Sprite* getBodySprite() const { return bodySprite; }
    vx::Sprite* getTurretSprite() const { return turretSprite; }
    vx::Sprite* getWreckSprite() const { return wreckSprite; }
    vx::Sprite* getCapSprite() const { return capSprite; }

  private:
    bool isBuilt() const { return bodySprite && turretSprite; }
    bool hasTurningTurret() const;
    bool isBelowScreen() const;
    void aimTurret();
    void fireRocket();
    void fireShell();

    vx::Size winSize;
    ARMY_DATA armyData;
    vx::Sprite* bodySprite = nullptr;
    vx::Sprite* turretSprite = nullptr;  // a child of the body
    vx::Sprite* wreckSprite = nullptr;
    vx::Sprite* capSprite = nullptr;  // only the kinds with a cover
    vx::Sprite* effectSprite = nullptr;
    int state = kConstructed;
    HitFlash flash;
    float fireTimer = 0.0f;
    LAND_DATA landData;
    bool isVariant = false;
    float burstTimer = 0.0f;
    int burstCount = 0;
};
