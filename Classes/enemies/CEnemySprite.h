#pragma once

#include <vector>

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "battlekit/HitFlash.h"
#include "enemies/GroundShadow.h"

// Every enemy aeroplane except the helicopters: the four small fighters, the mine layer, the gunship
// and the floating mine. It flies one of twenty scripted paths, fires by its weapon, rams the
// player's plane, flashes when hit, explodes, pays its score, shows two popups and may drop an item.
// Its roster row: battle_tag::kAirEnemy at battle_depth::kAirUnit (a laid mine at
// battle_depth::kMine).
// Split by concern: building and paths (CEnemySprite.cpp, EnemyPaths.cpp), weapons and ramming
// (CEnemySpriteWeapons.cpp), damage and death (CEnemySpriteDamage.cpp).
class CEnemySprite : public vx::Node {
  public:
    enum State : int {
        kConstructed = 0,
        kActive = 1,
        kExploding = 2,
        kFinished = 3,  // removed on its next frame
    };

    static constexpr int kMineDepth = battle_depth::kMine;
    static constexpr float kWidth = 84.0f;
    static constexpr float kHeight = 67.0f;

    static CEnemySprite* createEnemy(ENEMY_KINDS kind, FLY_DATA data, ENEMY_WEAPON weapon);

    void createSprite(ENEMY_KINDS kind);
    void onEnter() override;  // builds the shadow
    void onExit() override;   // removes the shadow
    void createShadow();

    void enemyUpdate(float dt);
    void fireBullet(float dt);
    void boundPlayer();
    void underAttack(int damage);
    bool isCheck() const { return state <= kActive && isInScene(); }
    bool isInScene() const;

    void runEffect();
    void removeSelf();
    void finishCallback();
    void mineAnimation();

    // Read-only views for tests and the headless summary.
    int getState() const { return state; }
    const ENEMY_DATA& getEnemyData() const { return enemyData; }
    const FLY_DATA& getFlyData() const { return flyData; }
    ENEMY_WEAPON getWeapon() const { return weapon; }
    int getShotCount() const { return shotCount; }
    float getFireInterval() const { return fireInterval; }
    std::size_t getFrameCount() const { return frames.size(); }
    int getCurFrame() const { return curFrame; }
    bool isFlashing() const { return flash.flashing; }
    vx::Sprite* getShadow() const { return shadow.get(); }

  private:
    void startPath();
    void bank(int steps);
    vx::Sprite* visibleFrame() const;
    void showFrame(int index);
    void updateShadow();
    void removeShadow();
    void die(vx::Vec2 popupAnchor);
    void layMine();
    void fireEvent();
    void fireShot(BULLET_DATA shot, BULLET_KINDS buildKind);
    vx::Vec2 aimAtPlayer() const;
    int levelNumber() const;

    vx::Size winSize;
    ENEMY_DATA enemyData;
    std::vector<vx::Sprite*> frames;  // one banking extreme through level flight to the other
    vx::Sprite* effectSprite = nullptr;
    int curFrame = 0;  // always a valid index while there are frames
    int state = kConstructed;
    GroundShadow shadow;
    HitFlash flash;
    float fireInterval = 0.0f;
    float fireTimer = 3.0f;
    ENEMY_WEAPON weapon = WEAPON_SINGLE_SHOT;
    int shotCount = 0;
    FLY_DATA flyData;
};
