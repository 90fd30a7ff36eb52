// Pause and continue, the back key, the result panel and leaving the battle.
#include <cstdio>

#include "app/Music.h"
#include "app/SceneAtlases.h"
#include "battle/BattleArt.h"
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Notices.h"
#include "engine/NumberLabel.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/CMainUIScene.h"
#include "menus/CMissionScene.h"

namespace {

// Integer division by this gives the stars: 59 percent shows two, 60 shows three, and 100 shows
// five.
constexpr int kPercentPerStar = 20;
constexpr int kLastCampaignLevel = 7;
constexpr const char* kForegroundNotice = "event_come_to_foreground";

}  // namespace

// mapNumber must already be set here, since it picks the atlases that are kept. The notice is
// observed only while the layer is on stage: the callback captures this, so onExit has to remove
// the observer.
void CGameLayer::onEnter() {
    sceneAtlases::keepForBattle(mapNumber);
    vx::Layer::onEnter();
    provideSummary();
    vx::Notices::shared().observe(kForegroundNotice, this, [this] { onComeToForeground(); });
}

void CGameLayer::onExit() {
    vx::Notices::shared().removeObserver(this);
    withdrawSummary();
    vx::Layer::onExit();
}

void CGameLayer::onComeToForeground() {
    // Back from elsewhere in the middle of a fight: the player gets the pause panel, not a plane
    // already lost. A paused battle and the result panel stay as they are.
    if (leaving || hud.pausePanel->isVisible() || result.touchBackItem->isVisible()) return;
    // The test relies on the numeric order of the states: one inserted between these two would
    // become pausable as well.
    if (battleState < kStateBattle || battleState > kStateLanding) return;
    pauseCallback(this);
}

bool CGameLayer::isLevelWon() const {
    // A boss that falls while the last plane is already going down does not make a win.
    return !lost && CGlobalData::getSingleton()->isLevelClear();
}

// Pausing the director freezes the battle, while the menu items shown here stay the way out.
// continueCallback undoes each of these steps, so a change to one belongs in the other too.
void CGameLayer::pauseCallback(vx::Node* /*sender*/) {
    Music::playClickEffect();
    Music::pauseBackgroundMusic();
    vx::Director::shared().pause();
    hud.pauseItem->setEnabled(false);
    hud.bombItem->setEnabled(false);
    hud.pausePanel->setVisible(true);
    hud.backMainItem->setVisible(true);
    hud.continueItem->setVisible(true);
}

void CGameLayer::continueCallback(vx::Node* /*sender*/) {
    Music::playClickEffect();
    Music::resumeBackgroundMusic();
    vx::Director::shared().resume();
    hud.pauseItem->setEnabled(true);
    hud.bombItem->setEnabled(true);
    hud.backMainItem->setVisible(false);
    hud.continueItem->setVisible(false);
    hud.pausePanel->setVisible(false);
}

// The pause panel is asked first, so a back key there resumes the fight and does not leave it.
// Only with neither panel open does the key pause.
void CGameLayer::onBackKey() {
    if (hud.pausePanel->isVisible()) {
        continueCallback(this);
    } else if (result.touchBackItem->isVisible()) {
        backMainCallback(this);
    } else {
        pauseCallback(this);
    }
}

void CGameLayer::backMainCallback(vx::Node* /*sender*/) {
    // The scene changes at the next frame; a second press meanwhile must not store or advance twice.
    if (leaving) return;
    leaving = true;

    Music::playClickEffect();
    CGlobalData* data = CGlobalData::getSingleton();
    // In kStateResult the reward is still being counted step by step, so leaving converts the
    // remainder at once and stores it. After the last step gameUpdate has stored it and moved to
    // kStateFinished, and this block is skipped so that it is not stored twice.
    if (battleState == kStateResult) {
        data->convertAllRewardScore();
        data->setRewardByLevel(levelData.levelID);
    }

    vx::Director& director = vx::Director::shared();
    // A lost battle, one left from the pause panel before the level is clear, and the last
    // campaign level all go to the main screen instead.
    if (isLevelWon() && levelData.levelID != kLastCampaignLevel) {
        // Selects the next level's row and raises the stored progress.
        data->setLevelID(static_cast<unsigned>(levelData.levelID));
        director.replaceScene(CMissionScene::create());
    } else {
        director.replaceScene(CMainUIScene::create());
    }
    // The pause panel and a game over both leave the director paused. That state belongs to the
    // director, not to this scene, so the next screen would start frozen without this.
    director.resume();
}

// Reached from gameUpdate after the landing wait, and directly from gameOver. It fills the panel
// once; only the reward counters change afterwards.
void CGameLayer::scoreCurLevel() {
    CGlobalData* data = CGlobalData::getSingleton();
    // A lost level earns no level reward. This comes before refreshResultCounters so that the
    // panel shows the totals after it.
    if (isLevelWon()) data->countCurLevelReward(levelData.levelID);

    result.panel->setVisible(true);
    for (int kind = 0; kind < CGlobalData::kAirKindCount; ++kind) {
        const auto air = static_cast<ENEMY_KINDS>(kind);
        showNumbers(result.killLabels[kind], "%03d/%03d", data->getDesAirScoreByIndex(air),
                    data->getAirScoreByIndex(air));
    }
    for (int group = 0; group < CGlobalData::kArmyGroupCount; ++group) {
        // Each ground group is looked up by its even kind: group 0 by kind 0, group 1 by kind 2,
        // group 2 by kind 4. Their labels follow the air labels in killLabels.
        const auto army = static_cast<ARMY_KINDS>(group * 2);
        showNumbers(result.killLabels[CGlobalData::kAirKindCount + group], "%03d/%03d",
                    data->getDesArmyScoreByIndex(army), data->getArmyScoreByIndex(army));
    }
    const int percent = data->getDesPercentage();
    showNumber(result.percentLabel, "%03d", percent);
    for (std::size_t i = 0; i < result.stars.size(); ++i) {
        result.stars[i]->setVisible(static_cast<int>(i) < percent / kPercentPerStar);
    }
    refreshResultCounters();
    if (const int assisted = data->getBattleAssist(); assisted > 0) {
        char frame[48];
        std::snprintf(frame, sizeof frame, "%sAssisted%02d.png", languagePrefix.c_str(), assisted);
        result.assistMark->setDisplayFrameByName(frame);
        result.assistMark->setVisible(true);
    }

    // This item's visibility also serves as the sign that the result panel is open: onBackKey and
    // onComeToForeground both test it.
    result.touchBackItem->setVisible(true);
    hud.pauseItem->setVisible(false);
    hud.bombItem->setVisible(false);

    battleState = kStateResult;
    // After a landing the timer stands above 2 seconds, already past the 1.1 second first wait;
    // without the reset the counting would start at once.
    stateTimer = 0.0f;
}

// Called once when the panel opens and again after each reward step in gameUpdate, so the numbers
// are seen to run.
void CGameLayer::refreshResultCounters() {
    const CGlobalData* data = CGlobalData::getSingleton();
    showNumber(result.scoreLabel, "%07d", data->getCurScore());
    showNumber(result.pointLabel, "%02d", data->getCurPoint());
    showNumber(result.rewardScoreLabel, "%07d", data->getCurRewardScore());
    showNumber(result.rewardPointLabel, "%02d", data->getCurRewardPoint());
}
