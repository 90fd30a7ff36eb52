/*
 * Fires the helicopter's weapons, tests for ramming and handles its damage and death. fireVolley
 * triggers fireBullet through actions, and the kind decides between a spread and a rocket. A hit
 * that takes the hit points below zero leads through die and the explosion to removeSelf, whose
 * kFinished makes enemyUpdate remove the node.
 */
#include "app/Music.h"
#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "enemies/CHelicopterSprite.h"
#include "enemies/EnemySight.h"
#include "enemies/KillRewards.h"
#include "engine/Actions.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"
#include "battlekit/FrameAnimation.h"

// The helicopter's weapons, its ramming test, damage and death.

namespace {

constexpr int kBulletDepth = battle_depth::kEnemyBullet;
constexpr float kSpreadSpeed = 300.0f;
constexpr float kSpreadAngle = 25.0f;  // either side of the facing
constexpr float kRocketSpeed = 200.0f;
constexpr int kRocketDamageFactor = 2;
constexpr float kExplodeFrameTime = 0.1f;
constexpr int kKillNoticePopup = 3;

}  // namespace

void CHelicopterSprite::fireBullet() {
    if (enemyData.kind == ENEMY_HELICOPTER_1) {
        fireSpread();
    } else {
        fireRocket();
    }
}

// Three shots along the way the helicopter faces now, the middle one first, then 25 degrees to
// either side.
void CHelicopterSprite::fireSpread() {
    bulletData.kind = BULLET_PLAIN_03;
    bulletData.speed = kSpreadSpeed;
    bulletData.damage = enemyData.damage;
    bulletData.direction = turnedClockwise({0.0f, -1.0f}, getRotation());
    vx::Node* layer = getParent();
    CBullet::launch(layer, CBullet::kEnemyTag, bulletData, BULLET_PLAIN_04, getPosition(), kBulletDepth);
    bulletData.direction = turnedClockwise(bulletData.direction, -kSpreadAngle);
    CBullet::launch(layer, CBullet::kEnemyTag, bulletData, BULLET_PLAIN_04, getPosition(), kBulletDepth);
    // Turns on from the left-over direction, not from the facing, hence twice the angle: at a
    // rotation of 30 the shots go at 30, 5 and 55 degrees.
    bulletData.direction = turnedClockwise(bulletData.direction, 2.0f * kSpreadAngle);
    CBullet::launch(layer, CBullet::kEnemyTag, bulletData, BULLET_PLAIN_04, getPosition(), kBulletDepth);
}

// One homing rocket; it finds the plane itself.
void CHelicopterSprite::fireRocket() {
    CBullet::launch(getParent(), CBullet::kEnemyTag, BULLET_TRACK_ROCKET, kRocketSpeed, {-1.0f, 0.0f},
                    kRocketDamageFactor * enemyData.damage, getPosition(), kBulletDepth);
}

// The helicopter is not hurt by the contact and flies on; the test repeats every frame.
void CHelicopterSprite::boundPlayer() {
    if (state > kLeaving) return;
    // With a damage of 20, each frame of contact costs the plane 1020.
    if (CPlayerSprite* plane = touchingPlayerPlane(*this))
        plane->underAttack(enemyData.damage + kRamExtraDamage);
}

void CHelicopterSprite::underAttack(int damage) {
    // Also keeps die from running twice, which would pay the score again.
    if (state >= kExploding) return;
    if (flash.start()) {
        flash.saved = bodySprite->getColor();
        bodySprite->setColor(HitFlash::kColor);
    }
    enemyData.hp -= damage;
    if (enemyData.hp < 0) die();  // exactly 0 still flies
}

void CHelicopterSprite::die() {
    Music::playExplode2Effect();
    enemyData.hp = 0;
    state = kExploding;
    bodySprite->setVisible(false);
    propellerSprite->setVisible(false);
    if (vx::Sprite* sprite = shadow.get()) sprite->setVisible(false);

    CGlobalData* global = CGlobalData::getSingleton();
    global->addScore(enemyData.score);
    global->addDesAirScore(flyData.kind);
    showKillPopups(getParent(), getPosition(), getContentSize().height, kKillNoticePopup);

    removeShadow();
    // Cancels the rest of the pattern. fireBullet does not look at the state, so a second spread
    // still waiting in the sequence would otherwise leave the wreck.
    stopAllActions();
    runEffect();
}

// effectSprite is a child of the helicopter, not of the body, so it still shows after die has
// hidden the body.
void CHelicopterSprite::runEffect() {
    explodeThen(effectSprite, "Explode01_%02d.png", kExplodeFrameTime, this, &CHelicopterSprite::removeSelf);
}

void CHelicopterSprite::removeSelf() {
    // The anchor is the centre here, so the position is already the middle of the picture.
    dropRewardItem(getParent(), getPosition());
    state = kFinished;
}
