#pragma once

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "battlekit/HitFlash.h"
#include "enemies/GroundShadow.h"

// The helicopter gunship: drops into the screen, turns to face the player's plane and fires a few
// times, then turns about and flies back up and away. Touching it costs the plane dearly on every
// frame of contact; it is never hurt by that. Its roster row: battle_tag::kHelicopter at battle_depth::kAirUnit.
// Split by concern: building, flight and the frame (CHelicopterSprite.cpp), weapons, ramming and
// damage (CHelicopterSpriteCombat.cpp).
class CHelicopterSprite : public vx::Node {
  public:
    enum State : int {
        kConstructed = 0,
        kEntering = 1,  // flying in, or about to aim again
        kAimed = 2,     // turning to the plane, then firing
        // 3 is not used
        kAboutToLeave = 4,
        kLeaving = 5,
        kExploding = 6,
        kFinished = 7,  // removed on its next frame
    };

    static constexpr float kWidth = 38.0f;
    static constexpr float kHeight = 96.0f;
    static constexpr int kRamExtraDamage = 1000;

    // Null when the kind's body or rotor picture is missing: half a helicopter would fly its whole
    // pattern invisible and unkillable by sight.
    static CHelicopterSprite* createHeli(ENEMY_KINDS kind, FLY_DATA data);

    void createSprite(ENEMY_KINDS kind);
    void onEnter() override;  // builds the shadow and starts the flight, the first time only
    void onExit() override;   // removes the shadow
    void createShadow();

    void enemyUpdate(float dt);
    void nextAction();
    void fireBullet();
    void boundPlayer();
    void underAttack(int damage);
    bool isCheck() const { return state < kExploding && isInScene(); }
    bool isInScene() const;

    void runEffect();
    void removeSelf();

    // Read-only views for tests.
    int getState() const { return state; }
    const ENEMY_DATA& getEnemyData() const { return enemyData; }
    const FLY_DATA& getFlyData() const { return flyData; }
    int getCycleCount() const { return cycleCount; }
    bool isFlashing() const { return flash.flashing; }
    vx::Sprite* getBodySprite() const { return bodySprite; }
    vx::Sprite* getPropellerSprite() const { return propellerSprite; }
    vx::Sprite* getShadow() const { return shadow.get(); }

  private:
    bool isBuilt() const { return bodySprite && propellerSprite; }
    void startAim();
    void fireVolley();
    void leave();
    void fireSpread();
    void fireRocket();
    void updateShadow();
    void removeShadow();
    void die();

    vx::Size winSize;
    ENEMY_DATA enemyData;
    vx::Sprite* bodySprite = nullptr;
    vx::Sprite* propellerSprite = nullptr;  // a child of the body
    vx::Sprite* effectSprite = nullptr;
    int state = kConstructed;
    GroundShadow shadow;
    HitFlash flash;
    float shotDelay = 0.25f;
    FLY_DATA flyData;
    int cycleCount = 0;
    BULLET_DATA bulletData;  // the spread of ENEMY_HELICOPTER_1
};
