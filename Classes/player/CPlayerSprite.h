#pragma once

#include <vector>

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Node.h"
#include "player/PlayerGun.h"
#include "player/PlayerPowerUps.h"
#include "battlekit/HitFlash.h"

namespace vx {
class Sprite;
}

// The player's aeroplane; one object is one life. It flies in from below, follows the finger or the
// tilt, banks by switching body frames, fires, runs its power-ups, flashes when hit, explodes and then
// reports itself finished so the battle layer can bring the next life. Its roster row: battle_tag::kPlayer at battle_depth::kPlayer.
class CPlayerSprite : public vx::Node {
  public:
    // Life cycle of one plane.
    enum State : int {
        kConstructed = 0,
        kEntering = 1,  // flying in while blinking: no control, no fire, no damage
        kActive = 2,    // controlled, fires, runs items, takes damage
        kAutoFly = 3,   // flying to the level-end point
        kArrived = 4,   // waits for the landing
        kExploding = 5,
        kFinished = 6,  // the battle layer removes it
    };

    // The hit box, whatever the size of the pictures.
    static constexpr float kWidth = 25.0f;
    static constexpr float kHeight = 27.5f;

    static CPlayerSprite* createPlayer(PLAYER_KINDS kind);

    void createSprite(PLAYER_KINDS kind);
    void activatePlayer();
    void playerUpdate(float dt);

    void setTargetPoint(const vx::Vec2& point);  // taken only while active
    void setGravityOffset(vx::Vec2 offset);      // tilt reading, any time
    int getCurState() const { return state; }
    bool isDead() const { return state > kArrived; }

    void underAttack(int damage);
    void addHealthPoint(int amount);
    float getHPPercentage() const;  // 0 to 1

    void setAutoFly();
    void runLand(const vx::Vec2& point);
    void runEffect();
    void removeSelf();

    void setFlyingAttitude(float dx);
    void displayFrameByIndex(unsigned index);

    // Read-only views for the HUD, tests and the headless summary.
    const PLAYER_DATA& getLiveData() const { return liveData; }
    const PLAYER_DATA& getCreatedData() const { return createdData; }
    vx::Vec2 getTargetPoint() const { return targetPoint; }
    unsigned getCurFrame() const { return curFrame; }
    // The size of the body picture shown now (the hit box when there is none): what must stay in view.
    vx::Size getBodySize() const;
    std::size_t getFrameCount() const { return frames.size(); }

    // --- Main gun (CPlayerSpriteWeapons.cpp) ---------------------------------------------------
    void fireBullet(float dt);
    void fireVolley();
    const PlayerGun& getGun() const { return gun; }
    int getPowerLevel() const { return powerLevel; }
    void setPowerLevel(int level);  // 0 to 2

    // --- Power-ups (CPlayerSpriteItems.cpp) ----------------------------------------------------
    void itemUpdate(float dt);
    void addItemKind(ITEM_KINDS kind);
    void usingHoldItem();
    void addItem(ITEM_KINDS kind);
    bool isExistItem(ITEM_KINDS kind) const;
    bool isShieldTaken() const { return isExistItem(ITEM_SHIELD); }
    void removeAllItem();
    void lostPower();
    void removeItemByKind(ITEM_KINDS kind);  // undoes one item's lasting effect
    void removeItemIndex(ITEM_KINDS kind);   // erases the first such entry
    void addPower();
    void addIronCurtain();
    void removeIronCurtain();
    void addWingMan();
    void fireWingMen();  // one shot from each wingman
    // The pair sent away has arrived off screen: removes it, and lowers the wingman flag unless a
    // new pair has joined meanwhile.
    void removeWingMan(vx::Sprite* left, vx::Sprite* right);
    // Wingmen leave with their plane (lost, or the battle left): the wingman flag goes down.
    void onExit() override;
    const std::vector<ITEM_KINDS>& getItems() const { return items; }
    const PlayerPowerUps& getPowerUps() const { return powerUps; }
    vx::Color3 getBodyColor() const;  // of the first body frame
    vx::Sprite* getShieldSprite() const { return shieldSprite; }

  private:
    void setBodyColor(vx::Color3 color);
    void moveTowardsTarget(float step);
    void moveByTilt(float dt);

    vx::Size winSize;
    PLAYER_DATA liveData;             // hp counts down as the plane is hit
    PLAYER_DATA createdData;          // as created; its hp is the maximum life
    std::vector<vx::Sprite*> frames;  // body frames, one banking extreme to the other; one visible
    vx::Vec2 targetPoint;
    float attitudeTimer = 0.0f;
    unsigned curFrame = 0;
    vx::Sprite* effectSprite = nullptr;
    int state = kConstructed;
    vx::Color3 createdColor;
    vx::Sprite* shieldSprite = nullptr;
    vx::Sprite* shadow = nullptr;
    HitFlash flash;
    std::vector<ITEM_KINDS> items;  // active power-ups
    vx::Vec2 gravityOffset;
    PlayerGun gun;
    int powerLevel = 0;  // main gun, 0 to 2
    PlayerPowerUps powerUps;
};
