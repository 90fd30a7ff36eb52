/*
 * Takes one drone from waiting through active to destroyed. Creation schedules the per-frame
 * update; entering the scene builds the sprites and starts the wait, whose callback starts an
 * endless loop of aiming and firing. The node's own rotation links the two: aiming turns it, and
 * firing reads it for both muzzle positions and directions. The hit that uses up the hit points
 * stops the loop and starts the explosions.
 */
#include "bosses/CDrone.h"

#include "app/Music.h"
#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "bosses/CBossFrame.h"
#include "bosses/ExplosionChain.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"
#include "battlekit/Heading.h"

namespace {

constexpr vx::Size kSize{27.0f, 50.0f};
constexpr vx::Vec2 kPivot{boss_layout::kDronePivotX, boss_layout::kDronePivotY};  // in the upper part
constexpr float kWakeTime = 6.5f;
constexpr float kAimTime = 0.5f;
constexpr int kShotDepth = battle_depth::kEnemyFastShot;
constexpr int kShotDamage = 22;
constexpr float kShotSpeed = 150.0f;
constexpr float kShotSpeedRange = 100.0f;
constexpr float kBarrelSpread = 8.0f;  // each barrel turned out by 8 degrees: the pair opens by 16
constexpr vx::Vec2 kLeftBarrel{-5.0f, -38.0f};
constexpr vx::Vec2 kRightBarrel{5.0f, -38.0f};
constexpr int kExplosionPlays = 11;
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

CDrone* CDrone::createDrone() {
    CDrone* drone = vx::create<CDrone>();
    if (!drone) return nullptr;
    drone->createSprite();
    drone->setTag(battle_tag::kDrone);
    return drone;
}

// Unlike a boss, a drone leaves the music alone.
void CDrone::createSprite() {
    Music::playWarnEffect();
    frameCache = &vx::FrameCache::shared();
    schedule(&CDrone::droneUpdate);
}

void CDrone::onEnter() {
    setAnchorPoint(kPivot);
    setContentSize(kSize);
    // The picture's anchor sits on the drone's own pivot, so the picture and the node turn about
    // the same point.
    baseSprite = addBossPart(this, boss_layout::kDronePicture,
                             {kSize.width * kPivot.x, kSize.height * kPivot.y}, battle_depth::kBoss);
    baseSprite->setAnchorPoint(kPivot);
    effectSprite = addEffectSprite(this, {kSize.width * 0.5f, kSize.height * 0.5f}, battle_depth::kBoss);
    hp = CBossFrame::stageHitPoints(boss_layout::kSevenStages[1]);  // boss seven's drone stage
    flash = HitFlash{};
    flash.saved = baseSprite->getColor();
    state = kWaiting;
    runAction(vx::sequence(vx::delay(kWakeTime), vx::callFunc(this, &CDrone::droneCallback)));
    vx::Node::onEnter();
}

// The children go here, so the raw pointers to them are cleared too; onEnter builds both sprites
// anew.
void CDrone::onExit() {
    removeAllChildren(true);
    baseSprite = nullptr;
    effectSprite = nullptr;
    vx::Node::onExit();
}

void CDrone::droneCallback() {
    if (state != kWaiting) return;
    // The second delay matches kAimTime, so the turn has time to finish before the shot. The first
    // shot comes 7.5 s after entering: 6.5 waiting, 0.5 idle, 0.5 turning.
    runAction(vx::repeatForever(vx::sequence(vx::delay(0.5f), vx::callFunc(this, &CDrone::lockTarget),
                                             vx::delay(0.5f), vx::callFunc(this, &CDrone::fireTarget))));
    state = kActive;
}

// The whole drone turns about its own position; it stays as it is when there is no plane.
void CDrone::lockTarget() {
    vx::Node* layer = getParent();
    const vx::Node* plane = layer ? layer->getChildByTag(battle_tag::kPlayer) : nullptr;
    if (!plane) return;
    // The picture at rotation 0 points straight down.
    runAction(vx::rotateTo(kAimTime, heading::of(plane->getPosition() - getPosition()) + 180.0f));
}

void CDrone::fireTarget() {
    const float g = getRotation();
    // One draw serves both barrels, so the pair flies at equal speed, from 150 up to 250.
    const float speed = kShotSpeed + static_cast<float>(vx::Random::uniform()) * kShotSpeedRange;
    const vx::Vec2 at = getPosition();
    // Node rotation is in clockwise degrees, rotated() takes counter-clockwise radians, hence the
    // minus. At g = 90 the left barrel's (-5, -38) becomes (-38, 5).
    const float turn = -g * kRadiansPerDegree;
    vx::Node* layer = getParent();
    CBullet::launch(layer, CBullet::kEnemyTag, BULLET_PLAIN_03, speed, downTurnedBy(g + kBarrelSpread),
                    kShotDamage, at + kLeftBarrel.rotated(turn), kShotDepth);
    CBullet::launch(layer, CBullet::kEnemyTag, BULLET_PLAIN_03, speed, downTurnedBy(g - kBarrelSpread),
                    kShotDamage, at + kRightBarrel.rotated(turn), kShotDepth);
}

void CDrone::droneUpdate(float dt) {
    if (flash.step(dt) && baseSprite) baseSprite->setColor(flash.saved);
}

void CDrone::restoreColour() {
    if (flash.end() && baseSprite) baseSprite->setColor(flash.saved);
}

void CDrone::underAttack(int damage) {
    if (state != kActive) return;
    if (baseSprite && flash.start()) baseSprite->setColor(HitFlash::kColor);
    hp -= damage;
    if (hp >= 1) return;
    state = kDestroyed;
    // isDead() tests for exactly 0, so overkill must not stay negative: 10 points left and a hit
    // of 22 would give -12.
    hp = 0;
    showDamaged(baseSprite, boss_layout::kDroneWreck);
    // This also halts a turn in progress, which keeps the wreck at its present angle.
    stopAllActions();
    runEffect();
}

// The wreck burns in the lower half of its picture; the chain ends without a callback.
void CDrone::runEffect() {
    // The killing hit may have just started a flash; ending it here keeps the wreck from burning
    // in the flash colour.
    restoreColour();
    if (!effectSprite || !baseSprite) return;
    effectSprite->runAction(explosionChain(baseSprite->boundingBox(), kExplosionPlays));
}
