/*
 * Takes hits and plays out the death of an enemy aeroplane. underAttack and the ramming test both
 * end in die, which pays the score and starts the explosion; removeSelf then drops the item and
 * sets kFinished for enemyUpdate to act on.
 */
#include "app/Music.h"
#include "data/CGlobalData.h"
#include "enemies/CEnemySprite.h"
#include "enemies/KillRewards.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "battlekit/FrameAnimation.h"

// Damage, the hit flash and the death sequence: score, counts, popups, explosion, item drop.

namespace {

constexpr float kExplodeFrameTime = 0.066f;
constexpr int kAirKillPopup = 2;

}  // namespace

void CEnemySprite::underAttack(int damage) {
    if (state > kActive) return;
    enemyData.hp -= damage;
    if (flash.start()) {
        for (vx::Sprite* frame : frames) {
            flash.saved = frame->getColor();
            frame->setColor(HitFlash::kColor);
        }
    }
    if (enemyData.hp < 0) {  // exactly 0 still flies
        Music::playExplode1Effect();
        die(boundingBox().origin);
    }
}

void CEnemySprite::die(vx::Vec2 popupAnchor) {
    enemyData.hp = 0;
    state = kExploding;
    if (vx::Sprite* frame = visibleFrame()) frame->setVisible(false);

    CGlobalData* global = CGlobalData::getSingleton();
    global->addScore(enemyData.score);
    global->addDesAirScore(flyData.kind);

    showKillPopups(getParent(), popupAnchor, kHeight, kAirKillPopup);

    // Ends the flight path too; otherwise its finishCallback could remove the node before the
    // explosion is over and the item dropped.
    stopAllActions();
    removeShadow();
    runEffect();
}

void CEnemySprite::runEffect() {
    explodeThen(effectSprite, "Explode01_%02d.png", kExplodeFrameTime, this, &CEnemySprite::removeSelf);
}

void CEnemySprite::removeSelf() {
    // Worked out from the box, since a circling plane's position is the centre of its arc.
    dropRewardItem(getParent(), boundingBox().origin + vx::Vec2{kWidth * 0.5f, kHeight * 0.5f});
    state = kFinished;
}
