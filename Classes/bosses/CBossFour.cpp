/*
 * Drives a two-stage fight: the entry flight ends in bossCallback, which starts stage one, and a
 * later call from the first break starts stage two. bossUpdate times the spreads, rockets and
 * rings, while the stage-two stream is a repeating action on the boss that calls stage2Direction
 * and stage2Fire. Those two share shotData, so a direction must be set before its shots.
 * underAttack ends a stage by stopping the actions that belong to it.
 */
#include "bosses/CBossFour.h"

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr const BossLayout& kLayout = boss_layout::kFour;
constexpr vx::Size kSize{kLayout.width, kLayout.height};
// The table's parts.
enum : std::size_t { kUpperBody = 1, kLowerBody, kLeftTurret, kRightTurret, kBottomTurret };
constexpr int kShotDepth = battle_depth::kEnemyBullet;
constexpr int kRocketDepth = battle_depth::kAirUnit;
constexpr int kFastDepth = battle_depth::kEnemyFastShot;
constexpr BULLET_KINDS kShotKind = BULLET_PLAIN_03;
constexpr float kShotSpeed = 150.0f;
constexpr int kShotDamage = 14;
constexpr float kSpreadInterval = 1.0f;
constexpr float kRingInterval = 2.0f;
constexpr int kRingShots = 8;
constexpr float kRingSpeed = 300.0f;
constexpr float kRocketInterval = 2.0f;
constexpr float kRocketSpeed = 250.0f;
constexpr int kRocketDamage = 24;
constexpr float kStreamSpeedRange = 100.0f;
constexpr float kStreamStep = 18.0f;
constexpr int kStreamDirections = 6;
constexpr float kStreamInterval = 0.2f;

}  // namespace

void CBossFour::onEnter() {
    const float h = kSize.height;
    const float W = winSize.width;
    const float H = winSize.height;

    assemble(kLayout, battle_depth::kBoss);
    // Rings have their own clock because they run beside the spreads in stage one and the rockets
    // in stage two. Starting at 0, the first comes about 2 s into stage one.
    ringTimer = 0.0f;
    // From below the bottom-right corner across the screen, out at the top and back down.
    setPosition(W, -h);
    setScale(1.5f);
    // The growth to 1.5 is undone while the boss comes down, both taking 2 s, so it fights at
    // scale 1, which bossPointInLayer and the hit rectangle rely on.
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(3.0f, {W * 0.5f, H * 1.2f - 70.0f}),
                           vx::spawn(vx::scaleTo(2.0f, 1.0f), vx::moveTo(2.0f, {W * 0.5f, H * 0.8f - 70.0f})),
                           vx::moveTo(0.5f, {W * 0.3f, H * 0.8f - 70.0f}),
                           vx::callFunc(this, &CBossFour::bossCallback)));

    setFlashParts({}, true);
    // Leaves fireTimer at 1, so the first spread goes out on the first frame of stage one.
    finishEntering(1.0f);
    vx::Node::onEnter();
}

vx::Sprite* CBossFour::getTurret(int i) const {
    switch (i) {
        case 0:
            return parts[kLeftTurret];
        case 1:
            return parts[kRightTurret];
        case 2:
            return parts[kBottomTurret];
        default:
            return nullptr;
    }
}

void CBossFour::bossCallback() {
    const float W = winSize.width;
    const float H = winSize.height;
    if (state == kEntry) {
        stageAction = runAction(vx::repeatForever(vx::sequence(
            vx::moveTo(3.0f, {W * 0.7f, H * 0.8f - 70.0f}), vx::moveTo(3.0f, {W * 0.3f, H * 0.8f - 70.0f}))));
        status = kStatusFighting;
        startStage(0);
    } else if (state == kBreakOne) {
        directionCount = 0;
        // One pass fires at 0, 0.2 and 0.4 s. No delay follows the third shot, so the next
        // direction begins right behind it and the six directions take about 2.4 s.
        runAction(vx::repeatForever(vx::sequence(
            vx::callFunc(this, &CBossFour::stage2Direction), vx::callFunc(this, &CBossFour::stage2Fire),
            vx::delay(kStreamInterval), vx::callFunc(this, &CBossFour::stage2Fire),
            vx::delay(kStreamInterval), vx::callFunc(this, &CBossFour::stage2Fire))));
        startStage(1);
    }
}

// One speed per direction: every shot of a direction flies alike.
void CBossFour::stage2Direction() {
    shotData = BULLET_DATA();
    shotData.kind = kShotKind;
    shotData.damage = kShotDamage;
    shotData.speed = kShotSpeed + static_cast<float>(vx::Random::uniform()) * kStreamSpeedRange;
    // Uses the count before it is raised: 0 to 5 give 0 to 90 degrees, from down-left round to
    // down-right, and then the sweep jumps back to its start.
    shotData.direction = sweepDirection(kStreamStep * static_cast<float>(directionCount));
    if (++directionCount >= kStreamDirections) directionCount = 0;
}

// From the lower edge of the left turret.
void CBossFour::stage2Fire() {
    // The muzzle is worked out anew for each shot, while speed and direction stay as
    // stage2Direction left them.
    const vx::Vec2 edge{0.0f, parts[kLeftTurret]->getContentSize().height * 0.5f};
    CBullet::launch(getParent(), CBullet::kEnemyTag, shotData, shotData.kind,
                    bossPointInLayer(*this, parts[kLeftTurret]->getPosition()) - edge, kFastDepth);
}

// The rings pause through the break; their timer keeps its value across it.
void CBossFour::fireRingIfDue(float dt) {
    // A timer at 1.5 s when stage one breaks gives the next ring about 0.5 s into stage two.
    ringTimer += dt;
    if (!(ringTimer > kRingInterval)) return;
    ringTimer = 0.0f;
    fireRing(getParent(), kRingShots, kShotKind, kRingSpeed, kShotDamage,
             getPosition() - vx::Vec2{0.0f, kSize.height * 0.034f}, kFastDepth);
}

void CBossFour::bossUpdate(float dt) {
    const vx::Vec2 at = getPosition();
    if (state == kStageOne) {
        fireTimer += dt;
        if (fireTimer > kSpreadInterval) {
            fireTimer = 0.0f;
            // The two muzzles lie either side of the boss's centre line, at its lower edge.
            const float offset = parts[kBottomTurret]->getContentSize().width * 0.3f;
            const float y = at.y - kSize.height * 0.5f;
            for (int i = 0; i < 3; ++i) {
                // i - 1 gives -1, 0 and 1: down-left, down and down-right. Normalising turns (-1,
                // -1) into about (-0.71, -0.71), so the slanted shots are no faster than the
                // straight one.
                const vx::Vec2 direction = vx::Vec2{static_cast<float>(i - 1), -1.0f}.normalized();
                fireShot(kShotKind, kShotSpeed, direction, kShotDamage, {at.x - offset, y}, kShotDepth);
                fireShot(kShotKind, kShotSpeed, direction, kShotDamage, {at.x + offset, y}, kShotDepth);
            }
        }
        fireRingIfDue(dt);
    } else if (state == kStageTwo) {
        fireTimer += dt;
        if (fireTimer > kRocketInterval) {
            fireTimer = 0.0f;
            fireShot(BULLET_TRACK_ROCKET, kRocketSpeed, {-1.0f, 0.0f}, kRocketDamage, at, kRocketDepth);
        }
        fireRingIfDue(dt);
    }
    frameUpkeep(dt);
}

void CBossFour::underAttack(int damage) {
    if (!hitEndsStage(damage)) return;
    breakStage();
    // Tested after breakStage, so this is the new state: the first break here, the final
    // explosions in the other branch.
    if (state == kBreakOne) {
        stopAction(stageAction);
        stageAction = {};
        runAction(vx::moveTo(2.0f, {winSize.width * 0.5f, winSize.height * 0.65f - 70.0f}));
    } else {
        // The stream is an action of the boss, so this silences it. It comes before runEffect so
        // that actions started there are not cut off.
        stopAllActions();
    }
    runEffect();
}
