/*
 * Boss six runs on two clocks: looping actions drive the guns and the volleys, while timers
 * advanced in bossUpdate drive stage two's rockets and rings. onEnter builds the boss and queues
 * the entry, whose last step calls bossCallback to start both loops and stage one. underAttack
 * ends a stage, stops the loops that must stop and hands over to runEffect; bossCallback, called
 * again in the break state, opens stage two. onEnter has to come first, because the firing methods
 * use the parts it sets up.
 */
#include "bosses/CBossSix.h"

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace {

constexpr const BossLayout& kLayout = boss_layout::kSix;
constexpr vx::Size kSize{kLayout.width, kLayout.height};
constexpr vx::Size kStripSize{400.0f, 60.0f};
// The table's parts.
enum : std::size_t { kLeftGun = 6, kRightGun = 7 };
constexpr int kShotDepth = battle_depth::kEnemyBullet;
constexpr int kLaserDepth = battle_depth::kAirUnit;
constexpr int kRocketDepth = battle_depth::kAirUnit;
constexpr int kRingDepth = battle_depth::kEnemyFastShot;
constexpr BULLET_KINDS kShotKind = BULLET_PLAIN_03;
constexpr int kShotDamage = 18;
constexpr float kVolleySpeed = 150.0f;
constexpr float kVolleyPause = 0.2f;
constexpr float kGunOffset = 0.15f;  // of the width, either side of the centre
// Equals the 0.5 s wait between lockTarget and lockFire in bossCallback, so the turn gets its full
// time before the laser leaves. Change the two together.
constexpr float kAimTime = 0.5f;
constexpr int kLaserDamage = 28;
constexpr float kRocketInterval = 2.0f;
constexpr float kRocketSpeed = 250.0f;
constexpr int kRocketDamage = 28;
constexpr float kRingInterval = 2.0f;
constexpr int kRingShots = 8;
constexpr float kRingSpeed = 300.0f;

}  // namespace

void CBossSix::onEnter() {
    const float w = kSize.width;
    const float h = kSize.height;
    const float W = winSize.width;
    const float H = winSize.height;

    assemble(kLayout, battle_depth::kBoss);
    hitStrip = addEffectSprite(this, {w * 0.5f, h * 0.385f}, 0);
    hitStrip->setContentSize(kStripSize);
    ringTimer = 0.0f;
    // A dive from above the top-right corner at two and a half times its size.
    setPosition(W, H + h - 70.0f);
    setScale(2.5f);
    // The entry lasts 3 + 3 + 2 = 8 s, and the scale is back at 1 before bossCallback runs. The
    // firing code relies on that, since its offsets come from the unscaled kSize.
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(3.0f, {W * 0.5f, H * 0.7f - 70.0f}),
                           vx::spawn(vx::scaleTo(2.0f, 1.0f), vx::moveTo(2.0f, {W * 0.5f, H * 0.8f - 70.0f})),
                           vx::callFunc(this, &CBossSix::bossCallback)));

    setFlashParts({parts[1], parts[2], parts[3]});
    finishEntering(1.0f);
    vx::Node::onEnter();
}

vx::Rect CBossSix::getCurBoundbox() const {
    return partRectInLayer(hitStrip);
}

vx::Sprite* CBossSix::getBody(int number) const {
    return partNumber(number, {parts[1], parts[2], parts[3]});
}

void CBossSix::bossCallback() {
    if (state == kEntry) {
        // One round is four volleys of eight shots, each followed by 0.2 s, and then 1.5 s more:
        // 32 shots every 2.3 s.
        std::vector<vx::ActionPtr> volleys;
        for (int i = 0; i < 4; ++i) {
            volleys.push_back(vx::callFunc(this, &CBossSix::stage1Fire));
            volleys.push_back(vx::delay(kVolleyPause));
        }
        volleys.push_back(vx::delay(1.5f));
        // Kept in stageAction so that underAttack can stop the volleys by themselves.
        stageAction = runAction(vx::repeatForever(vx::sequence(std::move(volleys))));
        // The guns keep aiming and firing from here to the end, through the break.
        runAction(vx::repeatForever(vx::sequence(vx::callFunc(this, &CBossSix::lockTarget), vx::delay(0.5f),
                                                 vx::callFunc(this, &CBossSix::lockFire), vx::delay(0.5f))));
        status = kStatusFighting;
        startStage(0);
    } else if (state == kBreakOne) {
        // No action is started here, because stage two's extra weapons are timed in bossUpdate.
        startStage(1);
    }
}

// Four directions from down-left to down-right, each from both sides.
void CBossSix::stage1Fire() {
    const vx::Vec2 at = getPosition();
    const float y = at.y - kSize.height * 0.398f;
    const float side = kSize.width * 0.145f;
    for (int i = 0; i < 4; ++i) {
        // The x part runs -1, -0.33, 0.33, 1 while y stays at -1. Normalizing keeps the slanted
        // outer shots from flying faster than the inner ones.
        const vx::Vec2 direction = vx::Vec2{-1.0f + 0.6666667f * static_cast<float>(i), -1.0f}.normalized();
        fireShot(kShotKind, kVolleySpeed, direction, kShotDamage, {at.x - side, y}, kShotDepth);
        fireShot(kShotKind, kVolleySpeed, direction, kShotDamage, {at.x + side, y}, kShotDepth);
    }
}

void CBossSix::lockTarget() {
    const vx::Vec2 side{kSize.width * kGunOffset, 0.0f};
    aimAtPlayer(parts[kLeftGun], getPosition() - side, kAimTime);
    aimAtPlayer(parts[kRightGun], getPosition() + side, kAimTime);
}

// The lasers use the rotation the guns have now and do not look for the player again. The origins
// must match those in lockTarget, or the beam would leave the line that was aimed.
void CBossSix::lockFire() {
    const vx::Vec2 side{kSize.width * kGunOffset, 0.0f};
    fireGunLaser(getParent(), parts[kLeftGun]->getRotation(), getPosition() - side, kLaserDamage,
                 kLaserDepth);
    fireGunLaser(getParent(), parts[kRightGun]->getRotation(), getPosition() + side, kLaserDamage,
                 kLaserDepth);
}

void CBossSix::bossUpdate(float dt) {
    // Both timers advance in stage two only, so time spent in the break does not count towards the
    // first rocket or ring.
    if (state == kStageTwo) {
        const vx::Vec2 at = getPosition();
        fireTimer += dt;
        if (fireTimer > kRocketInterval) {
            fireTimer = 0.0f;
            fireShot(BULLET_TRACK_ROCKET, kRocketSpeed, {-1.0f, 0.0f}, kRocketDamage, at, kRocketDepth);
        }
        ringTimer += dt;
        if (ringTimer > kRingInterval) {
            ringTimer = 0.0f;
            fireRing(getParent(), kRingShots, kShotKind, kRingSpeed, kShotDamage,
                     at - vx::Vec2{0.0f, kSize.height * 0.034f}, kRingDepth);
        }
    }
    frameUpkeep(dt);
}

void CBossSix::underAttack(int damage) {
    if (!hitEndsStage(damage)) return;
    breakStage();
    // The state is read after breakStage, which has already moved it on from the stage that was
    // hit.
    if (state == kBreakOne) {
        stopAction(stageAction);  // the gun loop goes on firing through the break
        stageAction = {};
    } else {
        stopAllActions();
    }
    runEffect();
}
