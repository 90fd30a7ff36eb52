/*
 * Drives a three-stage fight by state: the entry flight ends in bossCallback, which starts the
 * stage that follows the present state, and underAttack ends it again. bossUpdate fires the
 * stage's own weapon from fireTimer, while the gun aims and shoots through a separate action loop.
 * The sweep runs on the boss and the gun loop on the gun sprite, so each has to be stopped on its
 * own when a stage breaks.
 */
#include "bosses/CBossFive.h"

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace {

constexpr const BossLayout& kLayout = boss_layout::kFive;
constexpr vx::Size kSize{kLayout.width, kLayout.height};
constexpr int kOverDepth = boss_layout::kFiveOverZ;  // the gun and the explosions, over the parts
// The table's parts.
enum : std::size_t { kGun = 5 };
// Its stages fly 35 points under their marks (H x 0.8, H x 0.65), higher than its entry ends.
constexpr float kStageDrop = 35.0f;
constexpr int kShotDepth = battle_depth::kEnemyBullet;
constexpr int kRocketDepth = battle_depth::kAirUnit;
constexpr int kLaserDepth = battle_depth::kEnemyFastShot;
constexpr int kLaserDamage = 26;
constexpr float kAimTime = 0.5f;
constexpr float kDropInterval = 1.0f;  // counted at twice the frame time: a shot every 0.5 s
constexpr float kDropSpeed = 150.0f;
constexpr int kDropDamage = 16;
constexpr float kRocketInterval = 2.0f;
constexpr float kRocketSpeed = 250.0f;
constexpr int kRocketDamage = 26;

}  // namespace

void CBossFive::onEnter() {
    const float h = kSize.height;
    const float W = winSize.width;
    const float H = winSize.height;

    assemble(kLayout, kOverDepth);
    // From below the bottom-left corner across the screen, out at the top and back down.
    setPosition(0.0f, -h);
    setScale(1.5f);
    // Takes 8.5 s: 3 waiting, 3 rising, 2 coming down and 0.5 sideways. The scale is back at 1
    // before the fight, as the shot positions below are worked out from the unscaled size.
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(3.0f, {W * 0.5f, H * 1.2f - 70.0f}),
                           vx::spawn(vx::scaleTo(1.0f, 1.0f), vx::moveTo(2.0f, {W * 0.5f, H * 0.8f - 70.0f})),
                           vx::moveTo(0.5f, {W * 0.2f, H * 0.8f - 70.0f}),
                           vx::callFunc(this, &CBossFive::bossCallback)));

    // No fixed list: the flash goes to whichever part the stage is hit on. This comes before
    // finishEntering, which uses the setting to choose the sprite whose colour is remembered.
    setFlashParts({}, true);
    // The timer stands still during the entry, so starting it at 1 puts it past kDropInterval on
    // the first frame of stage one.
    finishEntering(1.0f);
    vx::Node::onEnter();
}

vx::Sprite* CBossFive::getBody(int number) const {
    return partNumber(number, {parts[1], parts[2], parts[3], parts[4]});
}

// The first delay equals kAimTime, so the turn has its full time before the laser leaves. Both the
// loop and the turn run on the gun, which lets stopGun end them together; a second loop started
// without that would double the lasers.
void CBossFive::startGunLoop() {
    parts[kGun]->runAction(
        vx::repeatForever(vx::sequence(vx::callFunc(this, &CBossFive::lockTarget), vx::delay(0.5f),
                                       vx::callFunc(this, &CBossFive::lockFire), vx::delay(0.5f))));
}

// A turn under way stays where it got to; the next stage's loop starts from there.
void CBossFive::stopGun() {
    parts[kGun]->stopAllActions();
}

void CBossFive::lockTarget() {
    aimAtPlayer(parts[kGun], getPosition(), kAimTime);
}

void CBossFive::lockFire() {
    // Fires along the rotation reached, not at the player's present place, so a plane that moved
    // during the turn can be missed.
    fireGunLaser(getParent(), parts[kGun]->getRotation(), getPosition(), kLaserDamage, kLaserDepth);
}

void CBossFive::bossCallback() {
    const float W = winSize.width;
    const float H = winSize.height;
    switch (state) {
        case kEntry:
            // The handle is kept so that underAttack can stop the sweep alone.
            stageAction = runAction(
                vx::repeatForever(vx::sequence(vx::moveTo(2.0f, {W * 0.8f, H * 0.8f - kStageDrop}),
                                               vx::moveTo(2.0f, {W * 0.2f, H * 0.8f - kStageDrop}))));
            status = kStatusFighting;
            startStage(0);
            startGunLoop();
            break;
        case kBreakOne:
            startGunLoop();
            startStage(1);
            break;
        case kBreakTwo:
            startGunLoop();
            startStage(2);
            break;
        default:
            break;
    }
}

void CBossFive::bossUpdate(float dt) {
    const vx::Vec2 at = getPosition();
    if (state == kStageOne) {
        fireTimer += 2.0f * dt;
        if (fireTimer > kDropInterval) {
            fireTimer = 0.0f;
            fireShot(BULLET_PLAIN_10, kDropSpeed, {0.0f, -1.0f}, kDropDamage,
                     at - vx::Vec2{0.0f, kSize.height * 0.4f}, kShotDepth);
        }
    } else if (state == kStageTwo || state == kStageThree) {
        fireTimer += dt;
        if (fireTimer > kRocketInterval) {
            fireTimer = 0.0f;
            // Two rockets from under the wing of the stage, sideways away from the boss.
            const bool left = state == kStageTwo;
            const vx::Vec2 sideways{left ? -1.0f : 1.0f, 0.0f};
            const float y = at.y + kSize.height * 0.165f;
            // For a boss 200 points wide, stage two launches at 45 and 22 points left of its
            // centre, and stage three mirrors them to the right.
            const float outer = kSize.width * (left ? -0.225f : 0.225f);
            const float inner = kSize.width * (left ? -0.11f : 0.11f);
            fireShot(BULLET_TRACK_ROCKET, kRocketSpeed, sideways, kRocketDamage, {at.x + outer, y},
                     kRocketDepth);
            fireShot(BULLET_TRACK_ROCKET, kRocketSpeed, sideways, kRocketDamage, {at.x + inner, y},
                     kRocketDepth);
        }
    }
    frameUpkeep(dt);
}

void CBossFive::underAttack(int damage) {
    if (!hitEndsStage(damage)) return;
    const float W = winSize.width;
    const float H = winSize.height;
    stopGun();
    // Read before breakStage moves the state on, since the two branches below depend on the stage
    // that was just lost.
    const bool endsStageOne = state == kStageOne;
    breakStage();
    if (endsStageOne) {
        stopAction(stageAction);
        stageAction = {};
        runAction(vx::moveTo(2.0f, {W * 0.75f, H * 0.65f - kStageDrop}));
    } else {
        // Stops earlier movement before the next one is added. On a 480 by 800 screen the second
        // break drifts to (120, 485); after the last stage the boss stays where it is.
        stopAllActions();
        if (state == kBreakTwo) runAction(vx::moveTo(2.0f, {W * 0.25f, H * 0.65f - kStageDrop}));
    }
    runEffect();
}
