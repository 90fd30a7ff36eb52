/*
 * Sorts the battle layer's child nodes into the threats, targets and items of a BattleView. read()
 * walks the children once and goes by tag, with the HitOps for that tag or boss number giving the
 * hit boxes of enemies. stepOf() compares a threat's position with the one kept from the previous
 * read(), so a step is per frame only if read() runs once a frame. The two position maps swap at
 * the end, ready for the next frame.
 */
#include "BattleView.h"

#include <cmath>

#include "battle/CGameLayer.h"
#include "bosses/BossDispatch.h"
#include "data/CGlobalData.h"
#include "engine/Menu.h"
#include "projectiles/CBullet.h"
#include "projectiles/CItemSprite.h"
#include "battlekit/HitTargets.h"
#include "player/CPlayerSprite.h"

namespace pilot {

namespace {

Box boxOf(const vx::Rect& r) {
    return {r.origin.x, r.origin.y, r.origin.x + r.size.width, r.origin.y + r.size.height};
}

// The boss number its hit test uses: the level's, or the endless level's current boss.
int bossNumber() {
    const CGlobalData* data = CGlobalData::getSingleton();
    const int level = static_cast<int>(data->getCurLevelData().levelID);
    return level == 8 ? static_cast<int>(data->getEndlessBossID()) : level;
}

}  // namespace

vx::Vec2 BattleReader::stepOf(const void* node, vx::Vec2 now, vx::Vec2 fallback) {
    // Noted before the lookup, so the next read() can measure from here even when this call
    // returns the fallback.
    seen_[node] = now;
    const auto it = last_.find(node);
    if (it == last_.end()) return fallback;
    // The two axes are added: a move of (30, 30) makes exactly 60 and still counts, while (40, 25)
    // makes 65 and gives the fallback.
    const vx::Vec2 step{now.x - it->second.x, now.y - it->second.y};
    // A node that jumped was another one at the same address.
    return std::fabs(step.x) + std::fabs(step.y) > 60 ? fallback : step;
}

void BattleReader::read(const CGameLayer& layer, BattleView& view) {
    view.threats.clear();
    view.targets.clear();
    view.items.clear();
    seen_.clear();
    const CGlobalData* data = CGlobalData::getSingleton();
    view.battleState = layer.getBattleState();
    view.bombGauge = data->getBombPercentage();
    view.bossUp = false;
    const CPlayerSprite* plane = layer.getPlayer();
    view.planeActive = plane && plane->getCurState() == CPlayerSprite::kActive;
    view.planeDead = !plane || plane->isDead();
    // Without a plane the position and step stay as the last read left them, so check planeActive
    // or planeDead before using them.
    if (plane) {
        view.plane = plane->getPosition();
        view.planeStep = static_cast<float>(plane->getLiveData().speed) / 60.0f;
    }
    if (const vx::MenuItem* bomb = layer.getHud().bombItem) {
        const vx::Size size = bomb->getContentSize();
        view.bombButton = bomb->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    }

    const int boss = bossNumber();
    for (const vx::Node* child : layer.getChildren()) {
        const int tag = child->getTag();
        switch (tag) {
            case battle_tag::kEnemyBullet: {
                const auto* bullet = dynamic_cast<const CBullet*>(child);
                if (!bullet || !bullet->isCheck()) break;
                const BULLET_DATA& d = bullet->getData();
                // Used until the bullet has been seen twice. Direction (0, -1) at speed 240 gives
                // (0, -4) a frame.
                const vx::Vec2 fly{d.direction.x * d.speed / 60.0f, d.direction.y * d.speed / 60.0f};
                view.threats.push_back(
                    {boxOf(child->boundingBox()), stepOf(child, child->getPosition(), fly), tag, d.kind});
                // A homing rocket can be shot down: worth lining up under too.
                if (d.kind == BULLET_TRACK_ROCKET) view.targets.push_back({boxOf(child->boundingBox()), tag});
                break;
            }
            case battle_tag::kAirEnemy:
            case battle_tag::kHelicopter:
            case battle_tag::kGroundUnit:
            case battle_tag::kDrone: {
                const HitOps* ops = hitOpsForTag(tag);
                if (!ops || !ops->isCheck(child)) break;
                const Box box = boxOf(ops->hitBox(child));
                // Ground units and drones are only worth aiming at, so they make no threat.
                if (tag != battle_tag::kGroundUnit && tag != battle_tag::kDrone)
                    view.threats.push_back({box, stepOf(child, child->getPosition(), {0, -2}), tag, 0});
                view.targets.push_back({box, tag});
                break;
            }
            case battle_tag::kBoss: {
                // Set before the hit test, so a boss that cannot be hit yet still counts as
                // present.
                view.bossUp = true;
                const HitOps* ops = bossHitOps(boss);
                if (ops && ops->isCheck(child)) view.targets.push_back({boxOf(ops->hitBox(child)), tag});
                break;
            }
            default:
                if (const auto* item = dynamic_cast<const CItemSprite*>(child); item && item->getState() == 1) {
                    const vx::Vec2 v = item->getVelocity();
                    view.items.push_back({child->getPosition(), {v.x * 5.0f, v.y * 5.0f}});
                }
                break;
        }
    }
    // This frame's positions become the past. Nodes that were not seen drop out, because seen_ is
    // cleared at the next read.
    last_.swap(seen_);
}

}  // namespace pilot
