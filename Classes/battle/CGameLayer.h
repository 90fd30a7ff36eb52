#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Layer.h"
#include "battlekit/BattleIndex.h"

namespace vx {
class MenuItem;
class NumberLabel;
class ProgressBar;
class Sprite;
}  // namespace vx

class CPlayerSprite;

// The HUD strip, the battle's buttons and the pause panel. Built once by init, then only updated;
// the layer's children own them.
struct BattleHud {
    vx::ProgressBar* hpBar = nullptr;
    vx::NumberLabel* scoreLabel = nullptr;
    vx::NumberLabel* rocketLabel = nullptr;
    vx::Sprite* holdItemIcon = nullptr;
    vx::NumberLabel* lifeLabel = nullptr;
    vx::MenuItem* pauseItem = nullptr;
    vx::MenuItem* bombItem = nullptr;
    vx::ProgressBar* bombGauge = nullptr;  // on the bomb button
    vx::Sprite* pausePanel = nullptr;
    vx::MenuItem* backMainItem = nullptr;  // these two show with the pause panel
    vx::MenuItem* continueItem = nullptr;
};

// The level result panel: the title with the score and points, the kill table, the rating with its
// stars and rewards, and the button that leaves. Built hidden by init.
struct ResultPanel {
    vx::Sprite* panel = nullptr;
    vx::Sprite* title = nullptr;
    vx::NumberLabel* scoreLabel = nullptr;
    vx::NumberLabel* pointLabel = nullptr;
    std::array<vx::NumberLabel*, 12> killLabels{};  // eight air kinds, then four ground pairs
    vx::NumberLabel* percentLabel = nullptr;
    vx::NumberLabel* rewardPointLabel = nullptr;
    vx::NumberLabel* rewardScoreLabel = nullptr;
    std::array<vx::Sprite*, 5> stars{};
    // Under the rating: the assist the battle was flown with, and after a fresh profile's first
    // failure the hint that points to the mission screen. Both hidden unless they apply.
    vx::Sprite* assistMark = nullptr;
    vx::Sprite* failHint = nullptr;
    vx::MenuItem* touchBackItem = nullptr;
};

// The battle: the layer that owns the map, the clouds, the HUD, the pause and result panels and the
// player's plane, and under which every enemy, bullet, item and effect lives as a child.
// Split by concern: setup and HUD (CGameLayer.cpp), frame and states (CGameLayerUpdate.cpp), map and
// clouds (CGameLayerMap.cpp), touch and tilt (CGameLayerInput.cpp), pause and result
// (CGameLayerResult.cpp), units from the scripts and the boss (CGameLayerSpawn.cpp), held item and
// super bomb (CGameLayerBomb.cpp), the headless summary (CGameLayerSummary.cpp).
class CGameLayer : public vx::Layer {
  public:
    // Values of battleState; 1 is not used.
    enum BattleState : int {
        kStateConstructed = 0,
        kStateBattle = 2,  // script spawning, boss countdown
        kStateBossFight = 3,
        kStateApproach = 4,  // the airport scrolls into view
        kStateLandingStart = 5,
        kStateLanding = 6,
        kStateResult = 7,  // result panel up, reward counting
        kStateFinished = 8,
    };

    static constexpr float kFingerOffset = 75.0f;  // the plane flies this far above the finger
    static constexpr float kDoubleTapTime = 0.5f;

    static CGameLayer* create();
    bool init() override;
    // While the layer runs: the battle's figures in the headless run summary, and the pause panel
    // when the app comes back to the foreground.
    void onEnter() override;
    void onExit() override;
    void onComeToForeground();

    // --- Frame and states ----------------------------------------------------------------------
    void gameUpdate(float dt);
    void playerUpdate();
    void setLevelEnd();
    void scoreCurLevel();
    // The boss was beaten and the battle was not lost: rewards are paid and the next level opens.
    bool isLevelWon() const;
    // Replaces both scripts and puts both cursors at their start (battle start, endless cycle).
    void loadScripts(std::vector<FLY_DATA> air, std::vector<LAND_DATA> land);

    // --- Map and clouds ------------------------------------------------------------------------
    void moveMap(float dt);
    void moveCloud(float dt);

    // --- Input ---------------------------------------------------------------------------------
    bool onTouchBegan(const vx::Touch& touch) override;
    void onTouchMoved(const vx::Touch& touch) override;
    void onAcceleration(const vx::Acceleration& reading) override;
    void onBackKey() override;

    // --- Pause and result ----------------------------------------------------------------------
    void pauseCallback(vx::Node* sender);
    void continueCallback(vx::Node* sender);
    void backMainCallback(vx::Node* sender);

    // --- Held item and super bomb --------------------------------------------------------------
    void setHoldItem(ITEM_KINDS kind);
    void fireBombCallback(vx::Node* sender);
    void fireSuperBomb();

    // --- Read-only views for tests, screenshots and the headless summary ------------------------
    int getBattleState() const { return battleState; }
    float getBattleClock() const { return battleClock; }
    CPlayerSprite* getPlayer() const { return player; }
    std::size_t getPlaneScriptLeft() const { return planeScript.size() - planeScriptCursor; }
    std::size_t getLandScriptLeft() const { return landScript.size() - landScriptCursor; }
    const std::vector<FLY_DATA>& getPlaneScript() const { return planeScript; }
    const std::vector<LAND_DATA>& getLandScript() const { return landScript; }
    const std::array<vx::Sprite*, 2>& getMapTiles() const { return mapTiles; }
    const std::vector<CLOUD_DATA>& getUpperClouds() const { return upperClouds; }
    const std::vector<CLOUD_DATA>& getLowerClouds() const { return lowerClouds; }
    vx::Sprite* getAirport() const { return airport; }
    const BattleHud& getHud() const { return hud; }
    const ResultPanel& getResult() const { return result; }

  private:
    // What the entities look for among the children; follows them from init on.
    std::unique_ptr<BattleIndex> index;

    // Set-up, in the order init runs them.
    void loadFrameLists();
    void buildHud();
    void buildMenu();
    void buildMap();
    void buildResultPanel();
    void buildUpperClouds();
    void buildLowerClouds();
    void refreshHud();
    void provideSummary();  // CGameLayerSummary.cpp
    void withdrawSummary();

    // Spawning (CGameLayerSpawn.cpp): creates the record's unit, if its kind has one, and counts it.
    void spawnAirRecord(const FLY_DATA& record);
    void spawnLandRecord(const LAND_DATA& record);
    void spawnBoss(int bossKind);
    void spawnDueRecords();
    void bringBossIfDue();
    void respawnPlayer();
    void gameOver();
    void refreshResultCounters();
    void steerTowards(const vx::Vec2& location);
    // Where a finger at `location` sends the plane: above the finger, the whole plane in view.
    vx::Vec2 touchTarget(const vx::Vec2& location) const;

    vx::Size winSize;
    std::string languagePrefix;
    CPlayerSprite* player = nullptr;
    std::array<vx::Sprite*, 2> mapTiles{};  // the lower one first
    int mapNumber = 1;                      // which map's atlas the battle draws
    vx::Vec2 mapDirection{0.0f, -1.0f};
    LEVEL_DATA levelData;
    std::vector<CLOUD_DATA> lowerClouds;
    std::vector<CLOUD_DATA> upperClouds;

    BattleHud hud;
    ITEM_KINDS shownHoldItem = ITEM_NONE;
    ResultPanel result;

    int battleState = kStateConstructed;
    float battleClock = 0.0f;
    float stateTimer = 0.0f;
    vx::Sprite* airport = nullptr;
    // Spawned records are passed by the cursor rather than erased, so spawning never moves memory.
    std::vector<FLY_DATA> planeScript;
    std::size_t planeScriptCursor = 0;
    std::vector<LAND_DATA> landScript;
    std::size_t landScriptCursor = 0;

    bool leaving = false;  // the scene change has been asked for
    bool lost = false;     // the last plane went down: a failure, whatever fell with it
    // Battle clock at the previous touch-down; far in the past so the first tap is never a double tap.
    float lastTouchClock = -1000.0f;
};
