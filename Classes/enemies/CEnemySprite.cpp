/*
 * Builds an enemy aeroplane from its kind, flight data and weapon, then runs it frame by frame.
 * createEnemy stores weapon and flyData before createSprite, which reads the start position and
 * starts the path from them. While the state is kActive, enemyUpdate moves the shadow, fires and
 * tests for ramming. Once the death sequence has set kFinished, the next update takes the node off
 * its parent.
 */
#include "enemies/CEnemySprite.h"

#include <algorithm>

#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "battlekit/FrameAnimation.h"

namespace {

constexpr int kSmallFighterKinds = 4;  // kinds below this gain hit points with the level
constexpr int kPerLevelGain = 2;
constexpr float kHudStripHeight = 60.0f;  // an enemy under the HUD strip cannot be hit yet

const vx::Vec2 kCentre{CEnemySprite::kWidth * 0.5f, CEnemySprite::kHeight * 0.5f};

}  // namespace

CEnemySprite* CEnemySprite::createEnemy(ENEMY_KINDS kind, FLY_DATA data, ENEMY_WEAPON weapon) {
    CEnemySprite* enemy = vx::create<CEnemySprite>();
    if (!enemy) return nullptr;
    enemy->weapon = weapon;
    enemy->flyData = data;
    enemy->createSprite(kind);
    enemy->setTag(battle_tag::kAirEnemy);
    return enemy;
}

void CEnemySprite::createSprite(ENEMY_KINDS kind) {
    winSize = vx::Director::shared().getVisibleSize();
    enemyData = CGlobalData::getSingleton()->getDataByKind(kind);
    setContentSize({kWidth, kHeight});

    frames = addBodyFrames(this, "NPC_Plane", enemyData.picture, kCentre);
    if (!frames.empty()) showFrame(static_cast<int>(frames.size() / 2));

    effectSprite = vx::Sprite::createEmpty();
    effectSprite->setPosition(kCentre);
    addChild(effectSprite);

    // With an interval of 2.5, fireTimer, which starts at 3, is already past it, so the first shot
    // is due on the first update.
    fireInterval = 2.0f + static_cast<float>(vx::Random::uniform());
    setAnchorPoint({0.5f, 0.5f});
    setPosition(flyData.position);
    // Comes after the anchor, position and interval defaults, because a path may replace the
    // anchor and the interval. It also needs the frames, which it banks or animates.
    startPath();

    // Level 1 adds nothing, level 3 adds 4. The sums go into this enemy's own enemyData.
    const int gain = kPerLevelGain * (levelNumber() - 1);
    if (enemyData.kind < kSmallFighterKinds) enemyData.hp += gain;
    enemyData.damage += gain;
    state = kActive;
    schedule(&CEnemySprite::enemyUpdate);
}

int CEnemySprite::levelNumber() const {
    return CGlobalData::getSingleton()->getCurLevelData().levelID;
}

vx::Sprite* CEnemySprite::visibleFrame() const {
    return frames.empty() ? nullptr : frames[static_cast<std::size_t>(curFrame)];
}

// The one way the visible frame changes. The index is clamped, so a short frame set (the paths bank
// by up to three frames either side of the middle) can never reach past its ends.
void CEnemySprite::showFrame(int index) {
    if (frames.empty()) return;
    if (vx::Sprite* old = visibleFrame()) old->setVisible(false);
    curFrame = std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
    frames[static_cast<std::size_t>(curFrame)]->setVisible(true);
}

void CEnemySprite::bank(int steps) {
    showFrame(curFrame + steps);
}

// Uses the middle of the box, not the position: on a circling path the anchor lies outside the
// picture and the position stays at the centre of the arc.
bool CEnemySprite::isInScene() const {
    const vx::Vec2 centre = boundingBox().center();
    return centre.x > 0.0f && centre.x < winSize.width && centre.y > 0.0f &&
           centre.y < winSize.height - kHudStripHeight;
}

void CEnemySprite::onEnter() {
    vx::Node::onEnter();
    createShadow();
}

void CEnemySprite::onExit() {
    removeShadow();
    vx::Node::onExit();
}

void CEnemySprite::createShadow() {
    ::createShadow(shadow, *this, flyData.attitude == ATTITUDE_MINE ? "Shadow_Mine.png" : "Shadow.png",
                   kWidth);
}

void CEnemySprite::updateShadow() {
    followUnit(shadow, *this, kWidth);
}

void CEnemySprite::removeShadow() {
    ::removeShadow(shadow);
}

void CEnemySprite::enemyUpdate(float dt) {
    switch (state) {
        case kActive:
            updateShadow();
            fireBullet(dt);
            boundPlayer();
            break;
        case kFinished:
            removeFromParent(true);
            break;
        default:
            break;
    }
    // Kept outside the switch so that a flash begun by the killing hit still runs out.
    if (flash.step(dt))
        for (vx::Sprite* frame : frames) frame->setColor(flash.saved);
}
