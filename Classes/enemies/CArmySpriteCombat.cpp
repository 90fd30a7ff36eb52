#include "app/Music.h"
#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "enemies/CArmySprite.h"
#include "enemies/EnemySight.h"
#include "enemies/KillRewards.h"
#include "engine/Actions.h"
#include "projectiles/CBullet.h"
#include "battlekit/FrameAnimation.h"

// The unit's weapons, damage and death.

namespace {

constexpr int kBulletDepth = battle_depth::kEnemyBullet;
constexpr float kShellInterval = 0.5f;
constexpr int kShellsBeforePause = 2;  // a third shell ends the first burst, every later burst has two
constexpr float kShellSpeed = 300.0f;
constexpr vx::Vec2 kMuzzle{0.0f, -48.0f};  // from the unit's centre, with the turret pointing down
constexpr float kRocketTime = 1.5f;
constexpr float kRocketSpeed = 200.0f;
constexpr int kRocketDamageFactor = 2;
constexpr float kExplodeFrameTime = 0.1f;
constexpr int kKillNoticePopup = 3;

}  // namespace

// Called while the pause before a burst is over. Shells go 0.5 s apart; after the third shell of the
// first burst, and after every second shell later, the unit falls silent again. ARMY_TANK_2 fires no
// shells but one homing rocket 1.5 s into each of its firing spells, then falls silent: a rocket
// every 3.5 s.
void CArmySprite::fireBullet(float dt) {
    fireTimer += dt;
    if (armyData.kind == ARMY_TANK_2) {
        if (fireTimer <= kRocketTime) return;
        fireTimer = 0.0f;
        burstTimer = 0.0f;
        fireRocket();
        return;
    }
    if (fireTimer <= kShellInterval) return;
    if (burstCount >= kShellsBeforePause) {
        burstTimer = 0.0f;
        burstCount = 0;
    }
    fireTimer = 0.0f;
    ++burstCount;
    fireShell();
}

void CArmySprite::fireRocket() {
    CBullet::launch(getParent(), CBullet::kEnemyTag, BULLET_TRACK_ROCKET, kRocketSpeed,
                    aimAtPlayerPlane(*this), kRocketDamageFactor * armyData.damage, getPosition(),
                    kBulletDepth);
}

// Aimed from the unit's centre at the plane, leaving from the muzzle of the turret as it points now
// (straight down for the fixed turrets).
void CArmySprite::fireShell() {
    const vx::Vec2 muzzle = getPosition() + turnedClockwise(kMuzzle, turretSprite->getRotation());
    CBullet::launch(getParent(), CBullet::kEnemyTag, BULLET_PLAIN_03, kShellSpeed, aimAtPlayerPlane(*this),
                    armyData.damage, muzzle, kBulletDepth);
}

// Accepted under the cover too: bullets never target a covered unit, but the super bomb reaches it.
void CArmySprite::underAttack(int damage) {
    if (state >= kExploding) return;
    armyData.hp -= damage;
    if (flash.start()) {  // only the turret flashes
        flash.saved = turretSprite->getColor();
        turretSprite->setColor(HitFlash::kColor);
    }
    if (armyData.hp >= 0) return;  // exactly 0 still rolls

    armyData.hp = 0;
    state = kExploding;
    turretSprite->setVisible(false);
    bodySprite->setVisible(false);
    if (capSprite) capSprite->setVisible(false);
    wreckSprite->setVisible(true);

    CGlobalData* global = CGlobalData::getSingleton();
    global->addScore(armyData.score);
    Music::playExplode2Effect();
    global->addDesArmyScore(landData.kind);
    showKillPopups(getParent(), getPosition(), getContentSize().height, kKillNoticePopup);
    runEffect();
}

void CArmySprite::runEffect() {
    explodeThen(effectSprite, "Explode02_%02d.png", kExplodeFrameTime, this, &CArmySprite::removeSelf);
}

// The wreck rolls on and is removed once it has left the screen.
void CArmySprite::removeSelf() {
    dropRewardItem(getParent(), getPosition());
    state = kWreck;
}
