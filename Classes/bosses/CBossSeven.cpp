#include "bosses/CBossSeven.h"

#include "bosses/BossParts.h"
#include "bosses/BossVolleys.h"
#include "battlekit/BattleRoster.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace {

constexpr const BossLayout& kLayout = boss_layout::kSeven;
constexpr vx::Size kSize{kLayout.width, kLayout.height};
constexpr int kEffectDepth = 11;
static_assert(std::size(boss_layout::kSevenDrones) == CBossSeven::kDrones);
constexpr int kFanShots = 8;
constexpr float kFanSpeed = 150.0f;
constexpr int kFanDamage = 20;
constexpr int kFanDepth = battle_depth::kEnemyBullet;
constexpr float kFanInterval = 2.0f;
constexpr float kRocketInterval = 2.0f;
constexpr float kRocketSpeed = 250.0f;
constexpr int kRocketDamage = 30;
constexpr int kRocketDepth = battle_depth::kAirUnit;

vx::Vec2 droneOffset(int i) {
    const boss_layout::DroneSpot f = boss_layout::kSevenDrones[i];
    return {kSize.width * f.dx, kSize.height * f.dy};
}

}  // namespace

void CBossSeven::onEnter() {
    const float W = winSize.width;
    const float H = winSize.height;
    setPosition(W * 0.5f, -kSize.height * 0.5f);  // the whole boss just below the screen

    assemble(kLayout, kEffectDepth);
    gunSprite = parts[1];

    // The formation rises with the boss and stops in the upper screen.
    const vx::Vec2 rest{W * 0.5f, H * 0.8f - 70.0f};
    vx::Node* layer = getParent();
    for (int i = 0; i < kDrones; ++i) {
        CDrone* drone = layer ? CDrone::createDrone() : nullptr;
        drones[static_cast<std::size_t>(i)] = drone;
        if (!drone) continue;
        drone->setPosition(getPosition() + droneOffset(i));
        layer->addChild(drone, battle_depth::kBoss);
        drone->runAction(
            vx::sequence(vx::delay(3.0f), vx::moveTo(2.5f, rest + droneOffset(i)), vx::delay(3.0f)));
    }

    fireTimer = 0.0f;
    runAction(vx::sequence(vx::delay(3.0f), vx::moveTo(2.5f, rest), vx::delay(3.0f),
                           vx::callFunc(this, &CBossSeven::bossCallback)));

    setFlashParts({gunSprite});
    finishEntering(0.0f);
    vx::Node::onEnter();
}

void CBossSeven::bossCallback() {
    if (state == kEntry) {
        startStage(0);
        runAction(vx::repeatForever(
            vx::sequence(vx::delay(kFanInterval), vx::callFunc(this, &CBossSeven::fireTarget))));
        status = kStatusFighting;
    } else if (state == kBreakOne) {
        startStage(1);  // the drones' stage: nothing of the hull takes hits
    }
}

void CBossSeven::fireTarget() {
    const vx::Vec2 at = getPosition() - vx::Vec2{0.0f, kSize.height * 0.5f};
    for (int i = 0; i < kFanShots; ++i)
        fireShot(BULLET_PLAIN_03, kFanSpeed, fanDirection(i), kFanDamage, at, kFanDepth);
}

bool CBossSeven::allDronesDead() const {
    // A drone that is no longer in the battle counts as dead, so the fight can always end.
    for (const vx::WeakRef<CDrone>& drone : drones)
        if (drone && !drone->isDead()) return false;
    return true;
}

void CBossSeven::bossUpdate(float dt) {
    if (state == kStageTwo) {
        fireTimer += dt;
        if (fireTimer > kRocketInterval) {
            fireTimer = 0.0f;
            fireShot(BULLET_TRACK_ROCKET, kRocketSpeed, {-1.0f, 0.0f}, kRocketDamage, getPosition(),
                     kRocketDepth);
        }
        if (allDronesDead()) {
            endStage();
            hitPart = baseSprite;
            runEffect();
        }
    }
    frameUpkeep(dt);
}

// Only the turret takes damage; after it is gone the hull flashes but bullets pass it by.
void CBossSeven::underAttack(int damage) {
    if (!isCheck()) return;
    startHitFlash();
    if (state != kStageOne) return;
    hp -= damage;
    if (hp >= 1) return;
    endStage();
    hp = 0;  // stage two's hit points are the drones'
    stopAllActions();  // the fan stops
    gunSprite->setVisible(false);
    runEffect();
}

// In the lower half of the turret at the break, of the hull at the end; boss seven does not shrink.
void CBossSeven::runEffect() {
    runExplosionChain(hitPart, [this] { effectCallback(); });
}

void CBossSeven::effectCallback() {
    if (state == kBreakOne) {
        hitPart = nullptr;  // stage two begins with an empty hit rectangle
        bossCallback();
    } else if (state == kFinal) {
        removeDrones();
        hideAndRemove();
    }
}

void CBossSeven::removeDrones() {
    for (vx::WeakRef<CDrone>& drone : drones) {
        if (CDrone* wreck = drone.get()) wreck->removeFromParent(true);
        drone.reset();
    }
}
