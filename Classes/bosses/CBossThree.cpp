#include "bosses/CBossThree.h"

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr vx::Size kSize{525.0f, 429.0f};
constexpr int kStageOneHP = 8000;
constexpr int kStageTwoHP = 8000;
constexpr int kStageThreeHP = 9000;
constexpr int kShotDepth = 30;
constexpr int kRocketDepth = 31;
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
constexpr float kStageThreeStep = 90.0f / 7.0f;  // eight directions
constexpr int kStageThreeDirections = 8;

}  // namespace

void CBossThree::onEnter() {
    takeShape(kSize);
    const float w = kSize.width;
    const float h = kSize.height;
    const float W = winSize.width;
    const float H = winSize.height;

    // The hidden base only lends its colour to the flash.
    baseSprite = addBossPart(this, "Boss03_Base.png", {w * 0.5f, h * 0.5f}, kDepth);
    baseSprite->setVisible(false);
    body1 = addBossPart(this, "Boss03_Body01_01.png", {w * 0.5f, h * 0.627f});
    body2 = addBossPart(this, "Boss03_Body02_01.png", {w * 0.22f, h * 0.66f});
    body3 = addBossPart(this, "Boss03_Body03_01.png", {w * 0.78f, h * 0.66f});
    body4 = addBossPart(this, "Boss03_Body04_01.png", {w * 0.5f, h * 0.127f});
    effectSprite = addEffectSprite(this, {w * 0.5f, h * 0.5f}, kDepth);

    hitPart = nullptr;
    hp = stageHitPoints(kStageOneHP, kStageOneHP);
    escortTimer = 0.0f;
    // From below the bottom-left corner across the whole screen, out at the top and back down.
    setPosition(0.0f, -h);
    setScale(1.5f);
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(3.0f, {W * 0.5f, H * 1.2f - 70.0f}),
                           vx::spawn(vx::scaleTo(1.0f, 1.0f), vx::moveTo(2.0f, {W * 0.5f, H - 70.0f})),
                           vx::moveTo(0.5f, {W * 0.2f, H - 70.0f}),
                           vx::callFunc(this, &CBossThree::bossCallback)));

    setFlashParts({}, true);
    finishEntering(1.0f);
    vx::Node::onEnter();
}

vx::Sprite* CBossThree::getBody(int number) const {
    return partNumber(number, {body1, body2, body3, body4});
}

void CBossThree::bossCallback() {
    const float W = winSize.width;
    const float H = winSize.height;
    switch (state) {
        case kEntry:
            stageAction = runAction(vx::repeatForever(vx::sequence(vx::moveTo(2.0f, {W * 0.8f, H - 70.0f}),
                                                                   vx::moveTo(2.0f, {W * 0.2f, H - 70.0f}))));
            hitPart = body4;
            status = kStatusFighting;
            state = kStageOne;
            break;
        case kBreakOne: {
            directionCount = 0;
            std::vector<vx::ActionPtr> loop;
            loop.push_back(vx::callFunc(this, &CBossThree::stage2Direction));
            loop.push_back(vx::callFunc(this, &CBossThree::stage2Fire));
            for (int i = 0; i < 7; ++i) {
                loop.push_back(vx::delay(kStreamInterval));
                loop.push_back(vx::callFunc(this, &CBossThree::stage2Fire));
            }
            runAction(vx::repeatForever(vx::sequence(std::move(loop))));
            state = kStageTwo;
            hitPart = body2;
            break;
        }
        case kBreakTwo:
            directionCount = 0;
            runAction(vx::repeatForever(
                vx::sequence(vx::callFunc(this, &CBossThree::stage3Fire), vx::delay(kStreamInterval))));
            state = kStageThree;
            hitPart = body3;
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
    shotData.direction = sweepDirection(kStageTwoStep * static_cast<float>(directionCount));
    if (++directionCount >= kStageTwoDirections) directionCount = 0;
}

void CBossThree::stage2Fire() {
    const vx::Vec2 wing = bossPointInLayer(*this, body2->getPosition());
    CBullet::launch(getParent(), CBullet::kEnemyTag, shotData, shotData.kind, wing, kShotDepth);
}

void CBossThree::stage3Fire() {
    const vx::Vec2 direction = sweepDirection(kStageThreeStep * static_cast<float>(directionCount));
    if (++directionCount >= kStageThreeDirections) directionCount = 0;
    const vx::Vec2 wing = bossPointInLayer(*this, body3->getPosition());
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
    // The next stage's hit points are set before the explosions begin.
    switch (state) {
        case kStageOne:
            state = kBreakOne;
            hp = stageHitPoints(kStageTwoHP, kStageTwoHP);
            showDamaged(body1, "Boss03_Body01_02.png");
            showDamaged(body4, "Boss03_Body04_02.png");
            stopAction(stageAction);
            stageAction = nullptr;
            runAction(vx::moveTo(2.0f, {W * 0.75f, H * 0.65f - 70.0f}));
            break;
        case kStageTwo:
            state = kBreakTwo;
            hp = stageHitPoints(kStageThreeHP, kStageThreeHP);
            showDamaged(body2, "Boss03_Body02_02.png");
            stopAllActions();
            runAction(vx::moveTo(2.0f, {W * 0.25f, H * 0.65f - 70.0f}));
            break;
        default:
            state = kFinal;
            status = kStatusBreaking;
            showDamaged(body3, "Boss03_Body03_02.png");
            stopAllActions();
            break;
    }
    runEffect();
}
