/*
 * Chooses, by entity tag, the calls through which a bullet tests and damages a target. The four
 * tables are constants with static lifetime, so a returned pointer stays valid and may be kept.
 */
#include "projectiles/HitTargets.h"

#include "data/BattleRoster.h"
#include "bosses/CDrone.h"
#include "enemies/CArmySprite.h"
#include "enemies/CEnemySprite.h"
#include "enemies/CHelicopterSprite.h"
#include "engine/Node.h"

namespace {


constexpr HitOps kAirEnemyOps = hitOpsByBoundingBox<CEnemySprite>();
constexpr HitOps kGroundUnitOps = hitOpsByBoundingBox<CArmySprite>();
constexpr HitOps kHelicopterOps = hitOpsByBoundingBox<CHelicopterSprite>();
constexpr HitOps kDroneOps = hitOpsByCurBoundbox<CDrone>();

}  // namespace

// Drones (14000) are hit on their getCurBoundbox.
const HitOps* hitOpsForTag(int tag) {
    // The tag alone vouches for the node's class: the adapters static_cast without a check, so a
    // tag must be paired with the type that carries it.
    switch (tag) {
        case battle_tag::kAirEnemy:
            return &kAirEnemyOps;
        case battle_tag::kGroundUnit:
            return &kGroundUnitOps;
        case battle_tag::kHelicopter:
            return &kHelicopterOps;
        case CDrone::kEntityTag:
            return &kDroneOps;
        default:
            return nullptr;
    }
}

bool fillsBombGauge(int tag) {
    return tag == battle_tag::kAirEnemy || tag == battle_tag::kGroundUnit || tag == battle_tag::kHelicopter;
}
