#include "bosses/BossDispatch.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/FrameCache.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"
#include "projectiles/FrameAnimation.h"
#include "projectiles/HitTargets.h"

// The hit test of a bullet against the battle layer's children, the shield's reflection and the
// shooting down of enemy rockets. Runs every frame for every bullet: no allocation.

namespace {

constexpr int kBossTag = 12000;
constexpr int kPlaneTag = CPlayerSprite::kEntityTag;
constexpr float kReflectDistance = 64.0f;
constexpr float kRocketExplodeFrameTime = 0.066f;

}  // namespace

void CBullet::fighterLogic() {
    if (state > kFlying) return;
    vx::Node* layer = getParent();
    if (!layer || layer->getChildrenCount() == 0) return;
    const vx::Rect box = boundingBox();
    const bool playerBullet = getTag() == kPlayerTag;
    const bool enemyBullet = getTag() == kEnemyTag;
    if (!playerBullet && !enemyBullet) return;
    for (vx::Node* child : layer->getChildren()) {
        if (child == this) continue;
        const bool hit = playerBullet ? hitAsPlayerBullet(child, box) : hitAsEnemyBullet(child, box);
        if (hit) return;  // the first child hit ends the walk
    }
}

bool CBullet::hitAsPlayerBullet(vx::Node* child, const vx::Rect& box) {
    const int tag = child->getTag();
    if (tag == kEnemyTag) {
        // Only homing rockets can be shot down.
        auto* rocket = static_cast<CBullet*>(child);
        if (!rocket->isCheck() || rocket->getKind() != BULLET_TRACK_ROCKET) return false;
        if (!box.intersects(rocket->boundingBox())) return false;
        rocket->underAttack(data.damage);
        state = kFinished;
        return true;
    }
    const HitOps* ops = nullptr;
    if (tag == kBossTag) {
        const int number =
            bossNumber == kEndlessLevel ? CGlobalData::getSingleton()->getEndlessBossID() : bossNumber;
        ops = bossHitOps(number);
    } else {
        ops = hitOpsForTag(tag);
    }
    // The box first: it turns most children away before the dearer checks.
    if (!ops || !box.intersects(ops->hitBox(child)) || !ops->isCheck(child)) return false;
    ops->underAttack(child, data.damage);
    state = kFinished;
    if (fillsBombGauge(tag)) CGlobalData::getSingleton()->addBombPercentage();
    return true;
}

bool CBullet::hitAsEnemyBullet(vx::Node* child, const vx::Rect& box) {
    if (child->getTag() != kPlaneTag) return false;
    auto* plane = static_cast<CPlayerSprite*>(child);
    if (plane->isDead()) return false;
    const vx::Vec2 position = getPosition();
    const vx::Vec2 planePosition = plane->getPosition();
    const bool reflectable = data.kind != BULLET_LASER && data.kind != BULLET_TRACK_ROCKET;
    if (reflectable && position.y > planePosition.y && plane->isShieldTaken() &&
        position.distance(planePosition) < kReflectDistance) {
        // Turned back by the shield: from the next frame on it is one of the player's bullets.
        setTag(kPlayerTag);
        data.direction = (position - planePosition).normalized();
        return true;
    }
    if (!box.intersects(plane->boundingBox())) return false;
    plane->underAttack(data.damage);
    state = kFinished;
    return true;
}

void CBullet::underAttack(int damage) {
    if (!isCheck()) return;
    hitPoints -= damage;
    if (hitPoints >= 0) return;
    hitPoints = 0;
    state = kExploding;
    stopAllActions();
    setDisplayFrame(vx::FrameCache::shared().frame("Bullet06_EX.png"));
    runEffect();
}

void CBullet::runEffect() {
    if (!effectSprite) {
        removeSelf();
        return;
    }
    effectSprite->runAction(vx::sequence(frameAnimation("Explode01_%02d.png", kRocketExplodeFrameTime),
                                         vx::callFunc(this, &CBullet::removeSelf)));
}
