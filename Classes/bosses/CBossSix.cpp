#include "bosses/CBossSix.h"

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace {

constexpr vx::Size kSize{400.0f, 275.0f};
constexpr vx::Size kStripSize{400.0f, 60.0f};
constexpr vx::Vec2 kGunAnchor{0.5f, 0.755f};
constexpr int kStageOneHP = 27500;
constexpr int kStageTwoHP = 27500;
constexpr int kStageOneEndlessBase = 10000;
constexpr int kStageTwoEndlessBase = 15000;
constexpr int kShotDepth = 30;
constexpr int kLaserDepth = 31;
constexpr int kRocketDepth = 31;
constexpr int kRingDepth = 35;
constexpr BULLET_KINDS kShotKind = BULLET_PLAIN_03;
constexpr int kShotDamage = 18;
constexpr float kVolleySpeed = 150.0f;
constexpr float kVolleyPause = 0.2f;
constexpr float kGunOffset = 0.15f;  // of the width, either side of the centre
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
    takeShape(kSize);
    const float w = kSize.width;
    const float h = kSize.height;
    const float W = winSize.width;
    const float H = winSize.height;

    baseSprite = addBossPart(this, "Boss06_Base.png", {w * 0.5f, h * 0.5f}, kDepth);
    baseSprite->setVisible(false);
    hitStrip = addEffectSprite(this, {w * 0.5f, h * 0.385f}, 0);
    hitStrip->setContentSize(kStripSize);
    body1 = addBossPart(this, "Boss06_Body01_01.png", {w * 0.5f, 0.0f});
    body1->setPositionY(body1->getContentSize().height * 0.5f);  // standing on the lower edge
    body2 = addBossPart(this, "Boss06_Body02_01.png", {w * 0.195f, h * 0.633f});
    body3 = addBossPart(this, "Boss06_Body03_01.png", {w * 0.805f, h * 0.633f});
    leftPlate = addBossPart(this, "Boss06_Body04_01.png", {w * 0.355f, h * 0.287f});
    rightPlate = addBossPart(this, "Boss06_Body04_01.png", {w * 0.645f, h * 0.287f});
    leftGun = addBossPart(this, "Boss06_Gun01_01.png", {w * 0.355f, h * 0.487f});
    rightGun = addBossPart(this, "Boss06_Gun01_01.png", {w * 0.645f, h * 0.487f});
    leftGun->setAnchorPoint(kGunAnchor);
    rightGun->setAnchorPoint(kGunAnchor);
    effectSprite = addEffectSprite(this, {w * 0.5f, h * 0.5f}, kDepth);

    hitPart = nullptr;
    hp = stageHitPoints(kStageOneHP, kStageOneEndlessBase);
    escortTimer = 0.0f;
    ringTimer = 0.0f;
    // A dive from above the top-right corner at two and a half times its size.
    setPosition(W, H + h - 70.0f);
    setScale(2.5f);
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(3.0f, {W * 0.5f, H * 0.7f - 70.0f}),
                           vx::spawn(vx::scaleTo(2.0f, 1.0f), vx::moveTo(2.0f, {W * 0.5f, H * 0.8f - 70.0f})),
                           vx::callFunc(this, &CBossSix::bossCallback)));

    setFlashParts({body1, body2, body3});
    finishEntering(1.0f);
    vx::Node::onEnter();
}

vx::Rect CBossSix::getCurBoundbox() const {
    return partRectInLayer(hitStrip);
}

vx::Sprite* CBossSix::getBody(int number) const {
    return partNumber(number, {body1, body2, body3});
}

void CBossSix::bossCallback() {
    if (state == kEntry) {
        std::vector<vx::ActionPtr> volleys;
        for (int i = 0; i < 4; ++i) {
            volleys.push_back(vx::callFunc(this, &CBossSix::stage1Fire));
            volleys.push_back(vx::delay(kVolleyPause));
        }
        volleys.push_back(vx::delay(1.5f));
        stageAction = runAction(vx::repeatForever(vx::sequence(std::move(volleys))));
        // The guns keep aiming and firing from here to the end, through the break.
        runAction(vx::repeatForever(vx::sequence(vx::callFunc(this, &CBossSix::lockTarget), vx::delay(0.5f),
                                                 vx::callFunc(this, &CBossSix::lockFire), vx::delay(0.5f))));
        hitPart = leftPlate;
        status = kStatusFighting;
        state = kStageOne;
    } else if (state == kBreakOne) {
        state = kStageTwo;
        hitPart = rightPlate;
    }
}

// Four directions from down-left to down-right, each from both sides.
void CBossSix::stage1Fire() {
    const vx::Vec2 at = getPosition();
    const float y = at.y - kSize.height * 0.398f;
    const float side = kSize.width * 0.145f;
    for (int i = 0; i < 4; ++i) {
        const vx::Vec2 direction = vx::Vec2{-1.0f + 0.6666667f * static_cast<float>(i), -1.0f}.normalized();
        fireShot(kShotKind, kVolleySpeed, direction, kShotDamage, {at.x - side, y}, kShotDepth);
        fireShot(kShotKind, kVolleySpeed, direction, kShotDamage, {at.x + side, y}, kShotDepth);
    }
}

void CBossSix::lockTarget() {
    const vx::Vec2 side{kSize.width * kGunOffset, 0.0f};
    aimAtPlayer(leftGun, getPosition() - side, kAimTime);
    aimAtPlayer(rightGun, getPosition() + side, kAimTime);
}

void CBossSix::lockFire() {
    const vx::Vec2 side{kSize.width * kGunOffset, 0.0f};
    fireGunLaser(getParent(), leftGun->getRotation(), getPosition() - side, kLaserDamage, kLaserDepth);
    fireGunLaser(getParent(), rightGun->getRotation(), getPosition() + side, kLaserDamage, kLaserDepth);
}

void CBossSix::bossUpdate(float dt) {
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
    if (state == kStageOne) {
        state = kBreakOne;
        hp = stageHitPoints(kStageTwoHP, kStageTwoEndlessBase);
        showDamaged(leftPlate, "Boss06_Body04_02.png");
        showDamaged(rightPlate, "Boss06_Body04_02.png");
        stopAction(stageAction);  // the gun loop goes on firing through the break
        stageAction = nullptr;
    } else {
        showDamaged(body2, "Boss06_Body02_02.png");
        showDamaged(body3, "Boss06_Body03_02.png");
        showDamaged(body1, "Boss06_Body01_02.png");
        showDamaged(leftGun, "Boss06_Gun01_02.png");
        showDamaged(rightGun, "Boss06_Gun01_02.png");
        state = kFinal;
        status = kStatusBreaking;
        hp = 0;
        stopAllActions();
    }
    runEffect();
}
