#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "engine/Actions.h"
#include "engine/FrameCache.h"
#include "player/CPlayerSprite.h"
#include "battlekit/BattleIndex.h"
#include "projectiles/CBullet.h"
#include "battlekit/FrameAnimation.h"
#include "battlekit/HitTargets.h"

// The hit test of a bullet against the battle layer's children, the shield's reflection and the
// shooting down of enemy rockets. Runs every frame for every bullet: no allocation.

namespace {

constexpr float kReflectDistance = 64.0f;
constexpr float kRocketExplodeFrameTime = 0.066f;

}  // namespace

void CBullet::fighterLogic() {
    if (state > kFlying) return;
    vx::Node* layer = getParent();
    if (!layer || layer->getChildrenCount() == 0) return;
    const vx::Rect box = boundingBox();
    if (getTag() == kPlayerTag) {
        if (vx::Node* child = firstPlayerTarget(*layer, box)) hitPlayerTarget(child);
    } else if (getTag() == kEnemyTag) {
        forEachChildTagged(layer, battle_tag::kPlayer,
                           [&](vx::Node* plane) { return hitAsEnemyBullet(plane, box); });
    }
}

// The first child in child order that this player bullet hits. With the layer's index only the
// children near the box (and the bosses and drones, whose boxes are their own) are asked, and the
// earliest of those that is hit wins, as it would in a walk over them all.
vx::Node* CBullet::firstPlayerTarget(vx::Node& layer, const vx::Rect& box) const {
    BattleIndex* index = BattleIndex::of(&layer);
    if (!index) {
        for (vx::Node* child : layer.getChildren())
            if (child != this && playerBulletHits(child, box)) return child;
        return nullptr;
    }
    vx::Node* first = nullptr;
    const auto consider = [&](vx::Node* child) {
        if ((!first || child->isBefore(*first)) && playerBulletHits(child, box)) first = child;
    };
    index->forEachNear(box, consider);
    for (int tag : {battle_tag::kBoss, battle_tag::kDrone})
        for (vx::Node* child : *index->tagged(tag)) consider(child);
    return first;
}

const HitOps* CBullet::playerTargetOps(int tag) const {
    return tag == battle_tag::kBoss ? levelBossHitOps(bossNumber) : hitOpsForTag(tag);
}

// The rule alone, with no effect: whether this player bullet hits that child now.
bool CBullet::playerBulletHits(vx::Node* child, const vx::Rect& box) const {
    const int tag = child->getTag();
    if (tag == kEnemyTag) {
        // Only homing rockets can be shot down.
        const auto* rocket = static_cast<const CBullet*>(child);
        return rocket->isCheck() && rocket->getKind() == BULLET_TRACK_ROCKET &&
               box.intersects(rocket->boundingBox());
    }
    const HitOps* ops = playerTargetOps(tag);
    // The box first: it turns most children away before the dearer checks.
    return ops && box.intersects(ops->hitBox(child)) && ops->isCheck(child);
}

void CBullet::hitPlayerTarget(vx::Node* child) {
    const int tag = child->getTag();
    if (tag == kEnemyTag) {
        static_cast<CBullet*>(child)->underAttack(data.damage);
        state = kFinished;
        return;
    }
    playerTargetOps(tag)->underAttack(child, data.damage);
    state = kFinished;
    if (battle_tag::isUnit(tag)) CGlobalData::getSingleton()->addBombPercentage();
}

bool CBullet::hitAsEnemyBullet(vx::Node* child, const vx::Rect& box) {
    if (child->getTag() != battle_tag::kPlayer) return false;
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
    explodeThen(effectSprite, "Explode01_%02d.png", kRocketExplodeFrameTime, this, &CBullet::removeSelf);
}
