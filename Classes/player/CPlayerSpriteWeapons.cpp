#include <algorithm>

#include "app/Music.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "player/PlayerGun.h"
#include "projectiles/CBullet.h"
#include "battlekit/FrameAnimation.h"

// The main gun: bursts of volleys whose pattern depends on the plane and its power level
// (player/GunPatterns.cpp), each followed by the fire sound and a fresh muzzle flash.

namespace {

constexpr int kBulletDepth = battle_depth::kPlayerBullet;
constexpr int kFlashDepth = -1;  // under the body frames
// Just ahead of the nose: half the plane's width, twice its height.
constexpr vx::Vec2 kFlashPosition{CPlayerSprite::kWidth * 0.5f, CPlayerSprite::kHeight * 2.0f};
constexpr float kFlashFrameTime = 0.015f;
constexpr int kMaxPowerLevel = 2;

}  // namespace

void CPlayerSprite::setPowerLevel(int level) {
    powerLevel = std::clamp(level, 0, kMaxPowerLevel);
}

void CPlayerSprite::fireBullet(float dt) {
    if (advanceBurst(gun, dt)) fireVolley();
}

void CPlayerSprite::fireVolley() {
    vx::Node* layer = getParent();
    if (!layer) return;
    const vx::Vec2 origin = getPosition();
    for (const GunShot& shot : volleyPattern(liveData.kind, powerLevel)) {
        BULLET_DATA data;
        data.kind = shot.motionKind;
        data.speed = shot.speed;
        data.direction = shotDirection(shot, gun.fireClock);
        data.damage = liveData.attack;
        data.swing = shot.swing;
        CBullet* bullet = CBullet::createBullet(CBullet::kPlayerTag, data, shot.buildKind);
        if (!bullet) continue;
        // Position before adding: the bullet takes its start (the sine balls' centre) on entering.
        const vx::Size size = bullet->getContentSize();
        bullet->setPositionX(origin.x + shot.offsetX * size.width);
        bullet->setPositionY(origin.y + shot.offsetY * size.height);
        layer->addChild(bullet, kBulletDepth);
    }
    Music::playFireEffect();

    if (vx::Sprite* old = gun.muzzleFlash.get()) removeChild(old, true);
    vx::Sprite* flash = vx::Sprite::createEmpty();
    flash->setPosition(kFlashPosition);
    addChild(flash, kFlashDepth);
    flash->runAction(frameAnimation("Flash01_%02d.png", kFlashFrameTime));
    gun.muzzleFlash = flash;
}
