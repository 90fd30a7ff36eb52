#include <cstdlib>

#include "battlekit/BattleRoster.h"
#include "engine/PortableMath.h"
#include "player/CPlayerSprite.h"
#include "battlekit/BattleIndex.h"
#include "projectiles/CBullet.h"
#include "battlekit/Heading.h"
#include "battlekit/HitTargets.h"

// Motion and homing of a bullet; runs every frame for every bullet, so nothing here allocates.

namespace {

constexpr float kSpinPerSecond = 1080.0f;
// A rocket on an air enemy closes a quarter of the angle per 1/16 s; on slower ground targets half
// the angle per second.
constexpr float kAirTurnGain = 4.0f;
constexpr float kGroundTurnGain = 2.0f;
// A rocket on the player turns hard at first, then only drifts so the plane can outrun it.
constexpr float kSharpTurnRate = 120.0f;
constexpr float kDriftTurnRate = 6.0f;
constexpr float kSharpTurnTime = 4.0f;
constexpr float kThunderTurnRate = 60.0f;
constexpr float kThunderHomingTime = 4.0f;
constexpr float kWeaveRadiansPerDegree = 6.28f / 360.0f;

int truncated(float value) {
    return std::abs(static_cast<int>(value));
}

// A fixed turn rate in the direction of `delta`, limited as the rocket law limits it.
float fixedRateTurn(float delta, float rate, float dt) {
    const float signedRate = delta > 0.0f ? rate : -rate;
    const float turn = signedRate * dt;
    return truncated(turn) > truncated(signedRate) ? signedRate : turn;
}

}  // namespace

void CBullet::bulletUpdate(float dt) {
    switch (state) {
        case kFlying:
            // Still moves this frame, but hits nothing from now on.
            if (isOffScreen()) state = kFinished;
            moveLogic(dt);
            break;
        case kFinished:
            removeFromParent(true);
            return;
        default:
            break;
    }
    fighterLogic();
    if (data.kind == BULLET_CRESCENT_RIGHT || data.kind == BULLET_CRESCENT_LEFT)
        setRotation(getRotation() + dt * kSpinPerSecond);
    age += dt;
}

bool CBullet::isOffScreen() const {
    const vx::Vec2 p = getPosition();
    const vx::Size size = getContentSize();
    return p.y < -size.height || p.y > winSize.height + size.height || p.x < -size.width ||
           p.x > winSize.width + size.width;
}

void CBullet::moveLogic(float dt) {
    keepTarget();
    curAngle = heading::reduced(getRotation());
    switch (data.kind) {
        case BULLET_TRACK_ROCKET:
            steerRocket(dt);
            break;
        case BULLET_THUNDER_BALL:
            steerThunderBall(dt);
            break;
        case BULLET_SIN_BALL_RIGHT:
        case BULLET_SIN_BALL_LEFT:
        case BULLET_CRESCENT_RIGHT:
        case BULLET_CRESCENT_LEFT:
            weave();
            break;
        default:
            break;
    }
    setPosition(getPosition() + data.direction * (data.speed * dt));
}

// The target upkeep: search when there is none (homing kinds only) or when the one held can no
// longer be hit.
void CBullet::keepTarget() {
    if (targetTag == 0) {
        if (data.kind == BULLET_TRACK_ROCKET || data.kind == BULLET_THUNDER_BALL) checkTarget();
        return;
    }
    if (!isTargetHittable()) checkTarget();
}

bool CBullet::isTargetHittable() const {
    vx::Node* node = target.get();
    if (!node || node->getParent() != getParent()) return false;
    if (targetTag == battle_tag::kPlayer) return !static_cast<CPlayerSprite*>(node)->isDead();
    const HitOps* ops = hitOpsForTag(targetTag);
    return ops && ops->isCheck(node);
}

void CBullet::checkTarget() {
    target.reset();
    targetTag = 0;
    vx::Node* layer = getParent();
    if (!layer) return;
    const auto take = [this](vx::Node* child) {
        target = child;
        targetTag = child->getTag();
        return true;
    };
    if (getTag() == kEnemyTag) {
        forEachChildTagged(layer, battle_tag::kPlayer, [&](vx::Node* plane) {
            return !static_cast<CPlayerSprite*>(plane)->isDead() && take(plane);
        });
        return;
    }
    if (getTag() != kPlayerTag) return;
    const auto fits = [](vx::Node* child) {
        const HitOps* ops = hitOpsForTag(child->getTag());
        return ops && ops->isCheck(child);
    };
    if (const BattleIndex* index = BattleIndex::of(layer)) {
        for (vx::Node* child : index->homingTargets())
            if (fits(child)) return (void)take(child);
        return;
    }
    for (vx::Node* child : layer->getChildren())
        if (battle_tag::isUnit(child->getTag()) && fits(child)) return (void)take(child);
}

void CBullet::steerRocket(float dt) {
    vx::Node* node = target.get();
    if (!node || targetTag == 0) return;  // no target: flies on straight
    const bool onPlayer = targetTag == battle_tag::kPlayer;
    const vx::Vec2 aimPoint = onPlayer ? node->getPosition() : node->boundingBox().origin;
    const float delta = heading::wrappedDelta(heading::of(aimPoint - getPosition()) - curAngle);
    float turn = 0.0f;
    if (targetTag == battle_tag::kAirEnemy) {
        turn = delta * dt * kAirTurnGain;
        if (truncated(turn) > truncated(delta)) turn = delta;
    } else if (onPlayer) {
        homingTimer += dt;
        turnRate = homingTimer > kSharpTurnTime ? kDriftTurnRate : kSharpTurnRate;
        turn = fixedRateTurn(delta, turnRate, dt);
    } else {
        turn = kGroundTurnGain * delta * dt;
    }
    const float rotation = curAngle + turn;
    setRotation(rotation);
    data.direction = heading::direction(rotation);
}

void CBullet::steerThunderBall(float dt) {
    homingTimer += dt;
    vx::Node* node = target.get();
    if (homingTimer > kThunderHomingTime || !node) return;
    const float delta = heading::wrappedDelta(heading::of(node->getPosition() - getPosition()) - curAngle);
    const float rotation = curAngle + fixedRateTurn(delta, kThunderTurnRate, dt);
    setRotation(rotation);
    data.direction = heading::direction(rotation);
}

// Sine balls sit on a sine around their start x; crescents drift sideways ever faster (once per
// frame, not scaled by dt, as the pattern was tuned at 60 frames per second).
void CBullet::weave() {
    switch (data.kind) {
        case BULLET_SIN_BALL_RIGHT:
        case BULLET_SIN_BALL_LEFT: {
            const float offset = vx::portable::sin(age * kWeaveRadiansPerDegree * data.speed) * data.swing;
            setPositionX(startPos.x + (data.kind == BULLET_SIN_BALL_RIGHT ? offset : -offset));
            break;
        }
        case BULLET_CRESCENT_RIGHT:
            setPositionX(getPositionX() + age * data.swing);
            break;
        case BULLET_CRESCENT_LEFT:
            setPositionX(getPositionX() - age * data.swing);
            break;
        default:
            break;
    }
}
