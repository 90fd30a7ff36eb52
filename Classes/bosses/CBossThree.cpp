/*
 * Boss three pairs a movement or firing loop, started by bossCallback, with a slower weapon timed
 * in bossUpdate. Each stage follows the same path: underAttack ends it, stops the loop, sends the
 * boss to its next place and calls runEffect, and bossCallback then picks the next loop from the
 * break state. Stages two and three share directionCount, which walks a stream of shots through a
 * quarter circle. In stage two stage2Direction prepares shotData and stage2Fire only launches it,
 * so the first must run before the second.
 */
#include "bosses/CBossThree.h"

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr const BossLayout& kLayout = boss_layout::kThree;
constexpr vx::Size kSize{kLayout.width, kLayout.height};
constexpr int kShotDepth = battle_depth::kEnemyBullet;
constexpr int kRocketDepth = battle_depth::kAirUnit;
constexpr BULLET_KINDS kShotKind = BULLET_PLAIN_03;
constexpr float kShotSpeed = 150.0f;
constexpr int kShotDamage = 12;
constexpr float kFanInterval = 1.0f;
constexpr int kFanShots = 8;
constexpr float kRocketInterval = 2.0f;
constexpr float kRocketSpeed = 250.0f;
constexpr int kRocketDamage = 22;
constexpr float kStreamInterval = 0.1f;
constexpr float kStageTwoStep = 18.0f;  // six directions, down-left to down-right
constexpr int kStageTwoDirections = 6;
// Eight directions have seven gaps, so the sweep covers 7 x 12.86 = 90 degrees, the same arc as
// stage two's 5 x 18.
constexpr float kStageThreeStep = 90.0f / 7.0f;  // eight directions
constexpr int kStageThreeDirections = 8;

// Parts of the table the stages fire from.
constexpr std::size_t kLeftWing = 2;
constexpr std::size_t kRightWing = 3;

}  // namespace

void CBossThree::onEnter() {
    const float h = kSize.height;
    const float W = winSize.width;
    const float H = winSize.height;

    assemble(kLayout, battle_depth::kBoss);
    // From below the bottom-left corner across the whole screen, out at the top and back down.
    setPosition(0.0f, -h);
    setScale(1.5f);
    // The entry takes 3 + 3 + 2 + 0.5 = 8.5 s and ends at 0.2 of the width, which is the left end
    // of the stage one sweep.
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(3.0f, {W * 0.5f, H * 1.2f - 70.0f}),
                           vx::spawn(vx::scaleTo(1.0f, 1.0f), vx::moveTo(2.0f, {W * 0.5f, H - 70.0f})),
                           vx::moveTo(0.5f, {W * 0.2f, H - 70.0f}),
                           vx::callFunc(this, &CBossThree::bossCallback)));

    setFlashParts({}, true);
    finishEntering(1.0f);
    vx::Node::onEnter();
}

vx::Sprite* CBossThree::getBody(int number) const {
    return partNumber(number, {parts[1], parts[2], parts[3], parts[4]});
}

void CBossThree::bossCallback() {
    const float W = winSize.width;
    const float H = winSize.height;
    switch (state) {
        case kEntry:
            // The first leg goes right because the entry left the boss at the left end. A full
            // sweep there and back takes 4 s.
            stageAction = runAction(vx::repeatForever(vx::sequence(vx::moveTo(2.0f, {W * 0.8f, H - 70.0f}),
                                                                   vx::moveTo(2.0f, {W * 0.2f, H - 70.0f}))));
            status = kStatusFighting;
            startStage(0);
            break;
        case kBreakOne: {
            directionCount = 0;
            // One round picks a direction and fires eight shots along it, 0.1 s apart, so it lasts
            // 0.7 s. There is no wait after the last shot, so the next direction follows at once
            // and all six take about 4.2 s.
            std::vector<vx::ActionPtr> loop;
            loop.push_back(vx::callFunc(this, &CBossThree::stage2Direction));
            loop.push_back(vx::callFunc(this, &CBossThree::stage2Fire));
            for (int i = 0; i < 7; ++i) {
                loop.push_back(vx::delay(kStreamInterval));
                loop.push_back(vx::callFunc(this, &CBossThree::stage2Fire));
            }
            runAction(vx::repeatForever(vx::sequence(std::move(loop))));
            startStage(1);
            break;
        }
        case kBreakTwo:
            // Stage two may have stopped in the middle of its sweep, so the count goes back to the
            // first direction.
            directionCount = 0;
            runAction(vx::repeatForever(
                vx::sequence(vx::callFunc(this, &CBossThree::stage3Fire), vx::delay(kStreamInterval))));
            startStage(2);
            break;
        default:
            break;
    }
}

void CBossThree::stage2Direction() {
    shotData = BULLET_DATA();
    shotData.kind = kShotKind;
    shotData.speed = kShotSpeed;
    shotData.damage = kShotDamage;
    // The angle is taken before the count advances: count 0 gives 0 degrees, count 3 gives 54 and
    // count 5 gives 90, after which it wraps to 0.
    shotData.direction = sweepDirection(kStageTwoStep * static_cast<float>(directionCount));
    if (++directionCount >= kStageTwoDirections) directionCount = 0;
}

void CBossThree::stage2Fire() {
    // The wing's place is worked out again for each shot, so the stream follows the boss if it is
    // still moving.
    const vx::Vec2 wing = bossPointInLayer(*this, parts[kLeftWing]->getPosition());
    CBullet::launch(getParent(), CBullet::kEnemyTag, shotData, shotData.kind, wing, kShotDepth);
}

void CBossThree::stage3Fire() {
    // Unlike stage two, the direction changes with every shot, so a whole sweep takes only 0.8 s.
    const vx::Vec2 direction = sweepDirection(kStageThreeStep * static_cast<float>(directionCount));
    if (++directionCount >= kStageThreeDirections) directionCount = 0;
    const vx::Vec2 wing = bossPointInLayer(*this, parts[kRightWing]->getPosition());
    fireShot(kShotKind, kShotSpeed, direction, kShotDamage, wing, kShotDepth);
}

void CBossThree::bossUpdate(float dt) {
    const vx::Vec2 at = getPosition();
    if (state == kStageOne) {
        fireTimer += dt;
        if (fireTimer > kFanInterval) {
            fireTimer = 0.0f;
            for (int i = 0; i < kFanShots; ++i)
                fireShot(kShotKind, kShotSpeed, fanDirection(i), kShotDamage,
                         at - vx::Vec2{0.0f, kSize.height * 0.4f}, kShotDepth);
        }
    } else if (state == kStageTwo || state == kStageThree) {
        fireTimer += dt;
        if (fireTimer > kRocketInterval) {
            fireTimer = 0.0f;
            // Stage two is fought from 0.75 of the width and fires left, stage three from 0.25 and
            // fires right, so the rocket starts across the wider side of the screen.
            const vx::Vec2 sideways = state == kStageTwo ? vx::Vec2{-1.0f, 0.0f} : vx::Vec2{1.0f, 0.0f};
            fireShot(BULLET_TRACK_ROCKET, kRocketSpeed, sideways, kRocketDamage, at, kRocketDepth);
        }
    }
    frameUpkeep(dt);
}

void CBossThree::underAttack(int damage) {
    if (!hitEndsStage(damage)) return;
    const float W = winSize.width;
    const float H = winSize.height;
    // Read before breakStage, which changes the state.
    const bool endsStageOne = state == kStageOne;
    breakStage();
    if (endsStageOne) {
        stopAction(stageAction);
        stageAction = {};
        runAction(vx::moveTo(2.0f, {W * 0.75f, H * 0.65f - 70.0f}));
    } else {
        // The firing loops of stages two and three have no handle of their own, so all actions are
        // stopped. This must come before the move below, which would otherwise be cancelled too.
        // After stage three there is no move.
        stopAllActions();
        if (state == kBreakTwo) runAction(vx::moveTo(2.0f, {W * 0.25f, H * 0.65f - 70.0f}));
    }
    runEffect();
}
