/*
 * Boss two fights with two pods that first hang on the fuselage and later fly loose in the battle
 * layer. Looping actions carry its movement and its aimed or laser shots, while bossUpdate times
 * the rings, bursts and spirals. The change of stage is a chain of callbacks: underAttack calls
 * breakOffPods, the right pod's blast ends in flareWeapon, and the new right pod's flight ends in
 * bossCallback, which starts stage two. leftPod and rightPod point at the attached pods before the
 * break and at the loose ones after it, so code using them must know whose coordinates they are
 * in.
 */
#include "bosses/CBossTwo.h"

#include <utility>
#include <vector>

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "bosses/ExplosionChain.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "battlekit/FrameAnimation.h"

namespace {

constexpr const BossLayout& kLayout = boss_layout::kTwo;
constexpr vx::Size kSize{kLayout.width, kLayout.height};
// The table's parts.
enum : std::size_t { kPropeller = 1, kLeftPod, kRightPod };
constexpr int kLoosePodDepth = battle_depth::kAirUnit;
constexpr int kWreckDepth = -1;  // behind the fuselage
constexpr int kShotDepth = battle_depth::kEnemyBullet;
constexpr float kPropellerTurnTime = 0.5f;
constexpr float kPodSpread = boss_layout::kTwoPodSpread;
constexpr float kPodSpreadTime = 1.0f;
// Measured from the pod's centre. The same offsets place the blasts when the pods come off.
constexpr vx::Vec2 kLeftMuzzle{-10.0f, -28.0f};
constexpr vx::Vec2 kRightMuzzle{10.0f, -28.0f};
constexpr float kFrameTime = 0.066f;

// Stage one: aimed pairs and rings.
constexpr float kPairSpeed = 150.0f;
constexpr int kDamage = 10;
constexpr int kRingShots = 30;
constexpr float kRingSpeed = 200.0f;
constexpr float kRingGroupPause = 5.0f;
constexpr float kRingInterval = 0.5f;
constexpr int kRingsPerGroup = 3;

// Stage two: lasers, bursts and spirals.
constexpr float kLaserSpeed = 200.0f;
constexpr float kBurstSpeed = 200.0f;
constexpr float kBurstShotInterval = 0.2f;
constexpr float kBurstPause = 2.0f;
constexpr int kBurstShots = 8;
constexpr float kSpiralSpeed = 140.0f;
constexpr float kSpiralInterval = 0.1f;
// Thirty shots of 12 degrees make 360, so the spiral closes exactly where patternCount wraps to 0.
constexpr float kSpiralStep = 12.0f;
constexpr int kSpiralShots = 30;

constexpr int kFinalPlays = 6;
constexpr float kShrinkTime = 10.0f;
constexpr float kShrinkScale = 0.5f;

// `times` x (`fire`, wait `pause`), as steps of a sequence.
void appendVolleys(std::vector<vx::ActionPtr>& steps, int times, std::function<void()> fire, float pause) {
    // The wait also follows the last shot, so eight pairs at 0.1 s hold up the next step for 0.8
    // s.
    for (int i = 0; i < times; ++i) {
        steps.push_back(vx::callFunc(fire));
        steps.push_back(vx::delay(pause));
    }
}

}  // namespace

void CBossTwo::onEnter() {
    const float W = winSize.width;
    const float H = winSize.height;

    assemble(kLayout, battle_depth::kBoss);
    const float bh = baseSprite->getContentSize().height;
    // The spin runs on the propeller itself and is not one of the boss's own actions.
    parts[kPropeller]->runAction(vx::repeatForever(vx::rotateBy(kPropellerTurnTime, 360.0f)));
    // The pods start on top of each other under the fuselage and spread during the entry.
    leftPod = parts[kLeftPod];
    rightPod = parts[kRightPod];

    patternTimer = burstTimer = 0.0f;
    patternCount = burstCount = 0;
    shotTimer = 0.5f;
    leftBlast = rightBlast = nullptr;

    setPosition(240.0f, H + bh - 70.0f);
    setScale(0.2f);
    // flareWeapon only starts the pods' 1 s spread, which plays out during the 3 s wait after it.
    // The whole entry takes 12.5 s and ends at 0.3 of the width, where the stage one loop begins.
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(3.0f, {W * 0.5f, H * 0.5f - 70.0f}),
                           vx::spawn(vx::scaleTo(3.0f, 1.0f), vx::moveTo(3.0f, {W * 0.5f, H * 0.7f - 70.0f})),
                           vx::callFunc(this, &CBossTwo::flareWeapon), vx::delay(3.0f),
                           vx::moveTo(0.5f, {W * 0.3f, H * 0.7f - 70.0f}),
                           vx::callFunc(this, &CBossTwo::bossCallback)));

    setFlashParts({baseSprite});
    finishEntering(0.0f);
    vx::Node::onEnter();
}

// Called twice in a fight, and the state decides the job: during the entry it spreads the attached
// pods, at the break it brings in the loose ones. In other states it does nothing.
void CBossTwo::flareWeapon() {
    const float W = winSize.width;
    const float H = winSize.height;
    if (state == kEntry) {
        vx::Sprite* left = leftPod.get();
        vx::Sprite* right = rightPod.get();
        if (!left || !right || !baseSprite) return;
        // The pods are children of the boss, so their targets are measured inside the fuselage
        // sprite and not on the screen.
        const float centre = baseSprite->getContentSize().width * 0.5f;
        const float y = left->getPositionY();
        left->runAction(vx::moveTo(kPodSpreadTime, {centre - kPodSpread, y}));
        right->runAction(vx::moveTo(kPodSpreadTime, {centre + kPodSpread, y}));
        return;
    }
    if (state != kBreakOne) return;
    vx::Node* layer = getParent();
    if (!layer) return;
    // The loose pods: turrets of the battle layer, without a tag, so nothing can hit them.
    vx::Sprite* left = addBossPart(layer, "Boss02_WL01_01.png", getPosition(), kLoosePodDepth);
    vx::Sprite* right = addBossPart(layer, "Boss02_WR01_01.png", getPosition(), kLoosePodDepth);
    // The spin is a separate endless action, so the pods go on turning after they reach their
    // places.
    left->runAction(vx::repeatForever(vx::rotateBy(1.0f, 360.0f)));
    right->runAction(vx::repeatForever(vx::rotateBy(1.0f, -360.0f)));
    left->runAction(vx::moveTo(2.0f, {W * 0.2f, H * 0.8f - 70.0f}));
    // Only the right pod carries the callback, so stage two is started once, 2 + 2 = 4 s after the
    // pods appear.
    right->runAction(vx::sequence(vx::moveTo(2.0f, {W * 0.8f, H * 0.8f - 70.0f}), vx::delay(2.0f),
                                  vx::callFunc(this, &CBossTwo::bossCallback)));
    // From here on the references name children of the battle layer. The spirals and removeSelf
    // depend on that.
    leftPod = left;
    rightPod = right;
}

void CBossTwo::bossCallback() {
    const float W = winSize.width;
    const float H = winSize.height;
    std::vector<vx::ActionPtr> loop;
    if (state == kEntry) {
        // Eight pairs at each end with a 2 s crossing between them make a round of 0.8 + 2 + 0.8 +
        // 2 = 5.6 s.
        const auto pair = [this] { stage1Fire(); };
        appendVolleys(loop, 8, pair, 0.1f);
        loop.push_back(vx::moveTo(2.0f, {W * 0.7f, H * 0.7f - 70.0f}));
        appendVolleys(loop, 8, pair, 0.1f);
        loop.push_back(vx::moveTo(2.0f, {W * 0.3f, H * 0.7f - 70.0f}));
        stageAction = runAction(vx::repeatForever(vx::sequence(std::move(loop))));
        status = kStatusFighting;
        state = kStageOne;
    } else if (state == kBreakOne) {
        const auto laser = [this] { stage2Fire(); };
        // The boss flies a triangle of top centre, left and right, and drops three lasers at each
        // corner. A round takes 3 x (1 + 0.96) = 5.88 s.
        loop.push_back(vx::moveTo(1.0f, {W * 0.5f, H * 0.9f - 70.0f}));
        appendVolleys(loop, 3, laser, 0.32f);
        loop.push_back(vx::moveTo(1.0f, {W * 0.3f, H * 0.7f - 70.0f}));
        appendVolleys(loop, 3, laser, 0.32f);
        loop.push_back(vx::moveTo(1.0f, {W * 0.7f, H * 0.7f - 70.0f}));
        appendVolleys(loop, 3, laser, 0.32f);
        runAction(vx::repeatForever(vx::sequence(std::move(loop))));
        state = kStageTwo;
    }
}

// An aimed pair from the pods; towards the bottom-left corner when there is no plane.
void CBossTwo::stage1Fire() {
    vx::Node* layer = getParent();
    if (!layer) return;
    vx::Vec2 target;
    if (const vx::Node* plane = layer->getChildByTag(battle_tag::kPlayer))
        target = plane->getPosition();
    const std::pair<vx::Sprite*, vx::Vec2> muzzles[] = {{leftPod.get(), kLeftMuzzle},
                                                        {rightPod.get(), kRightMuzzle}};
    for (const auto& [pod, offset] : muzzles) {
        // A pod fires here only while it hangs on the boss, because the conversion below treats
        // its position as local to the boss.
        if (!pod || pod->getParent() != this) continue;
        const vx::Vec2 origin = convertToWorldSpace(pod->getPosition()) + offset;
        // Each pod aims from its own muzzle, so the two shots close in on the same point instead
        // of flying side by side.
        fireShot(BULLET_PLAIN_04, kPairSpeed, (target - origin).normalized(), kDamage, origin, kShotDepth);
    }
}

void CBossTwo::stage2Fire() {
    // The shot leaves from the lower edge, half the height below the centre. The table's height
    // stands in when there is no base sprite.
    const float bh = baseSprite ? baseSprite->getContentSize().height : kSize.height;
    fireShot(BULLET_LASER, kLaserSpeed, {0.0f, -1.0f}, kDamage, getPosition() - vx::Vec2{0.0f, bh * 0.5f},
             kShotDepth);
}

void CBossTwo::bossUpdate(float dt) {
    if (state == kStageOne) {
        fireRings(dt);
    } else if (state == kStageTwo) {
        fireBurstsAndSpirals(dt);
    }
    frameUpkeep(dt);
}

// Every 5 s three rings of 30, half a second apart.
void CBossTwo::fireRings(float dt) {
    fireTimer += dt;
    shotTimer += dt;
    patternTimer += dt;
    // patternTimer stays above 5 s during a group, so only shotTimer spaces its three rings. The
    // pause is counted from the third ring, which puts the first rings of two groups about 6 s
    // apart.
    if (!(patternTimer > kRingGroupPause && shotTimer > kRingInterval)) return;
    shotTimer = 0.0f;
    fireRing(getParent(), kRingShots, BULLET_PLAIN_03, kRingSpeed, kDamage, getPosition(), kShotDepth);
    if (++patternCount >= kRingsPerGroup) {
        patternTimer = 0.0f;
        patternCount = 0;
    }
}

// Bursts of 8 heavy shots straight down with a 2 s pause, while both pods turn out spirals without
// a pause, one shot each every 0.1 s.
void CBossTwo::fireBurstsAndSpirals(float dt) {
    fireTimer += dt;
    burstTimer += dt;
    // burstTimer keeps running through a burst and is cleared only by the eighth shot. A burst
    // therefore takes about 7 x 0.2 = 1.4 s, and the next one starts some 2 s after it ends.
    if (fireTimer >= kBurstShotInterval && burstTimer > kBurstPause) {
        fireTimer = 0.0f;
        fireShot(BULLET_SUPER_GUN, kBurstSpeed, {0.0f, -1.0f}, kDamage,
                 getPosition() - vx::Vec2{0.0f, getContentSize().height * 0.5f}, kShotDepth);
        if (++burstCount >= kBurstShots) {
            burstTimer = 0.0f;
            burstCount = 0;
        }
    }
    shotTimer += dt;
    patternTimer += dt;
    // patternTimer is cleared after a full circle, but the next frame lifts it above zero again,
    // so the spiral goes on without a gap.
    if (!(patternTimer > 0.0f && shotTimer > kSpiralInterval)) return;
    shotTimer = 0.0f;
    // The pods turn in opposite directions: at count 3 the left one fires at -36 degrees and the
    // right one at 36.
    const float turn = kSpiralStep * static_cast<float>(patternCount);
    // The loose pods are children of the layer, so their positions are used without conversion,
    // unlike in stage1Fire. A pod that is gone simply does not fire.
    if (const vx::Sprite* left = leftPod.get())
        fireShot(BULLET_PLAIN_04, kSpiralSpeed, upTurnedBy(-turn), kDamage, left->getPosition(), kShotDepth);
    if (const vx::Sprite* right = rightPod.get())
        fireShot(BULLET_PLAIN_04, kSpiralSpeed, upTurnedBy(turn), kDamage, right->getPosition(), kShotDepth);
    if (++patternCount >= kSpiralShots) {
        patternTimer = 0.0f;
        patternCount = 0;
    }
}

void CBossTwo::underAttack(int damage) {
    // A hit that does not finish the stage ends here, and so does one for which endStage reports
    // false.
    if (!hitEndsStage(damage) || !endStage()) return;
    // The table's stages, shown boss two's way: at the break the pods come off (the row's damaged
    // parts are the wrecks they leave), at the end the boss shrinks as it explodes.
    if (state == kBreakOne) {
        // Only the movement and firing loop stops; the next steps are carried by the blast sprites
        // and the loose pods.
        stopAction(stageAction);
        stageAction = {};
        breakOffPods();
    } else {
        // Has to come before runEffect, whose shrinking is an action of the boss and would be
        // stopped as well.
        stopAllActions();
        runEffect();
    }
}

// The pods explode and leave their wrecked stubs behind the fuselage; once the right pod's blast is
// over they return as loose turrets.
void CBossTwo::breakOffPods() {
    vx::Vec2 leftAt;
    vx::Vec2 rightAt;
    if (vx::Sprite* left = leftPod.get()) {
        // The position is read first, because the pod may no longer exist once it has been
        // removed.
        leftAt = left->getPosition();
        left->removeFromParent(true);
    }
    if (vx::Sprite* right = rightPod.get()) {
        rightAt = right->getPosition();
        right->removeFromParent(true);
    }
    leftPod.reset();
    rightPod.reset();
    // Code that reads these two slots after the break must expect null.
    parts[kLeftPod] = parts[kRightPod] = nullptr;  // gone with their pods
    addBossPart(this, kLayout.parts[kLeftPod].damaged, leftAt, kWreckDepth);
    addBossPart(this, kLayout.parts[kRightPod].damaged, rightAt, kWreckDepth);

    leftBlast = addEffectSprite(this, leftAt + kLeftMuzzle, 0);
    leftBlast->runAction(frameAnimation("Explode01_%02d.png", kFrameTime));
    rightBlast = addEffectSprite(this, rightAt + kRightMuzzle, 0);
    // The right blast starts 1 s after the left one. Its last step keeps the fight going, since
    // flareWeapon brings the pods that lead to stage two.
    rightBlast->runAction(vx::sequence(vx::delay(1.0f), frameAnimation("Explode01_%02d.png", kFrameTime),
                                       vx::delay(2.0f), vx::callFunc(this, &CBossTwo::flareWeapon)));
}

// Six explosions in the lower half of the fuselage strip while the boss shrinks, then the end.
void CBossTwo::runEffect() {
    restoreColour();
    const vx::Size size = getContentSize();
    // The chain's end removes the boss, not the end of the 10 s shrink, so the number and pace of
    // the explosions decide how long it stays.
    effectSprite->runAction(
        explosionChain({0.0f, 0.0f, size.width, size.height}, kFinalPlays, [this] { removeSelf(); }));
    runAction(vx::scaleTo(kShrinkTime, kShrinkScale));
}

void CBossTwo::removeSelf() {
    // Loose pods belong to the layer and would stay behind when the boss goes. A pod still
    // attached to the boss is left to go with it.
    for (vx::Sprite* pod : {leftPod.get(), rightPod.get()})
        if (pod && pod->getParent() != this) pod->removeFromParent(true);
    leftPod.reset();
    rightPod.reset();
    // The base call comes last, so the pods are dealt with while the boss is still in place.
    CBossFrame::removeSelf();
}
