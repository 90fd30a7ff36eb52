// The battle's frame: clock, spawning, the boss's arrival, the plane check, level end and landing,
// and the reward counting of the result panel.
#include <string>

#include "battle/BattleArt.h"
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/NumberLabel.h"
#include "engine/ProgressBar.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"

namespace {

constexpr float kLandingWait = 2.0f;  // after touchdown, before the result panel
// The reward is counted in one step about every 0.1 s after a first wait of 1.1 s.
constexpr float kRewardFirstWait = 1.1f;
constexpr float kRewardStepRestart = 1.0f;
constexpr float kAirportStopBelowTop = 75.0f;

}  // namespace

void CGameLayer::loadScripts(std::vector<FLY_DATA> air, std::vector<LAND_DATA> land) {
    planeScript = std::move(air);
    planeScriptCursor = 0;
    landScript = std::move(land);
    landScriptCursor = 0;
}

void CGameLayer::gameUpdate(float dt) {
    CGlobalData* data = CGlobalData::getSingleton();
    data->upDateGameTime(dt);

    switch (battleState) {
        case kStateBattle:
            moveMap(dt);
            moveCloud(dt);
            battleClock += dt;
            bringBossIfDue();
            spawnDueRecords();
            playerUpdate();
            break;
        case kStateBossFight:
            moveMap(dt);
            moveCloud(dt);
            playerUpdate();
            // No item-drop time accrues while the boss is on screen.
            data->recordDropTime();
            break;
        case kStateApproach: {
            const float airportHeight = airport->getContentSize().height;
            if (airport->getPositionY() < winSize.height - airportHeight * 0.5f - kAirportStopBelowTop) {
                battleState = kStateLandingStart;
            } else {
                moveMap(dt);
                moveCloud(dt);
                airport->setPosition(airport->getPosition() + mapDirection * (levelData.scrollSpeed * dt));
            }
            break;
        }
        case kStateLandingStart:
            moveCloud(dt);
            player->runLand(
                {winSize.width * 0.5f, airport->getPositionY() + airport->getContentSize().height * 0.25f});
            battleState = kStateLanding;
            break;
        case kStateLanding:
            moveCloud(dt);
            stateTimer += dt;
            if (stateTimer > kLandingWait) scoreCurLevel();
            break;
        case kStateResult:
            stateTimer += dt;
            if (stateTimer > kRewardFirstWait) {
                stateTimer = kRewardStepRestart;
                if (data->convertRewardScore()) {
                    battleState = kStateFinished;
                    data->setRewardByLevel(levelData.levelID);
                }
                refreshResultCounters();
            }
            break;
        default:
            break;
    }

    refreshHud();
}

void CGameLayer::bringBossIfDue() {
    if (!(battleClock > levelData.bossTime)) return;
    int bossKind = levelData.levelID;
    if (levelData.levelID == battle_roster::kEndlessLevel) {
        bossKind = 2 + vx::Random::below(6);
        CGlobalData::getSingleton()->setEndlessBossID(bossKind);
    }
    spawnBoss(bossKind);
    // Also when no boss matches the kind: the battle then waits in the boss fight.
    battleState = kStateBossFight;
}

void CGameLayer::spawnDueRecords() {
    // Only the first record of each script is examined: at most one air and one ground unit a frame.
    if (planeScriptCursor < planeScript.size() && battleClock > planeScript[planeScriptCursor].time) {
        spawnAirRecord(planeScript[planeScriptCursor]);
        ++planeScriptCursor;
    }
    if (landScriptCursor < landScript.size() && landScript[landScriptCursor].time < battleClock) {
        spawnLandRecord(landScript[landScriptCursor]);
        ++landScriptCursor;
    }
}

void CGameLayer::playerUpdate() {
    CGlobalData* data = CGlobalData::getSingleton();
    if (player) hud.hpBar->setPercentage(100.0f * player->getHPPercentage());

    const bool planeFinished = player && player->getCurState() > CPlayerSprite::kExploding;
    if (planeFinished && data->getLife() == 0) {
        // Nothing after the game over may touch the battle: the result panel is final.
        gameOver();
        return;
    }
    if (planeFinished) respawnPlayer();

    showNumber(hud.lifeLabel, "%d", data->getLife());

    // A plane still exploding is not sent to land: the next one (or the game over) comes first.
    if (data->isLevelClear() && !player->isDead()) setLevelEnd();

    if (data->isRefreshEndlessData()) {
        // Air paths are drawn before ground kinds, whatever order the compiler gives to arguments.
        std::vector<FLY_DATA> air = data->getLevelPlaneData(levelData.levelID);
        loadScripts(std::move(air), data->getLevelLandData(levelData.levelID));
        data->resetRefreshData(false);
        battleClock = 0.0f;
        battleState = kStateBattle;
    }
}

void CGameLayer::respawnPlayer() {
    CGlobalData* data = CGlobalData::getSingleton();
    data->reduceLife();
    data->resetPlayerData();
    removeChild(player, true);
    player = CPlayerSprite::createPlayer(data->getSelectKind());
    addChild(player, battle_depth::kPlayer);
}

void CGameLayer::gameOver() {
    lost = true;
    hud.pauseItem->setEnabled(false);
    hud.bombItem->setEnabled(false);
    vx::Director::shared().pause();
    result.title->setDisplayFrameByName(languagePrefix + "FailScoreTitle.png");
    // A newcomer's first failure: point to what helps (the best score is stored only on leaving).
    result.failHint->setVisible(CGlobalData::getSingleton()->hasNoResultYet());
    scoreCurLevel();
}

void CGameLayer::setLevelEnd() {
    battleState = kStateApproach;
    player->setAutoFly();
    // Under the clouds and every enemy for the landing.
    reorderChild(player, battle_depth::kLandingPlayer);

    airport = vx::Sprite::createOrEmpty("Airport.png");
    airport->setPosition(winSize.width * 0.5f, winSize.height + airport->getContentSize().height * 0.5f);
    addChild(airport, battle_depth::kMap);
    // Only levels 1 and 5 have a runway to touch down on; elsewhere the airport is an invisible
    // reference and the plane leaves through the top.
    if (levelData.levelID % 4 != 1) airport->setVisible(false);
}
