#include "battlekit/HitTargets.h"

#include "bosses/BossDispatch.h"
#include "bosses/CDrone.h"
#include "battlekit/BattleRoster.h"
#include "data/CGlobalData.h"
#include "enemies/CArmySprite.h"
#include "enemies/CEnemySprite.h"
#include "enemies/CHelicopterSprite.h"
#include "engine/Node.h"

// The hit table: how bullets and the super bomb reach each kind of target. Declared in the battle
// kit (battlekit/HitTargets.h), below the entities that use it; defined here, above every target
// class it names.

namespace {

constexpr HitOps kAirEnemyOps = hitOpsByBoundingBox<CEnemySprite>();
constexpr HitOps kGroundUnitOps = hitOpsByBoundingBox<CArmySprite>();
constexpr HitOps kHelicopterOps = hitOpsByBoundingBox<CHelicopterSprite>();
constexpr HitOps kDroneOps = hitOpsByCurBoundbox<CDrone>();

}  // namespace

// Drones are hit on their getCurBoundbox.
const HitOps* hitOpsForTag(int tag) {
    switch (tag) {
        case battle_tag::kAirEnemy:
            return &kAirEnemyOps;
        case battle_tag::kGroundUnit:
            return &kGroundUnitOps;
        case battle_tag::kHelicopter:
            return &kHelicopterOps;
        case battle_tag::kDrone:
            return &kDroneOps;
        default:
            return nullptr;
    }
}

int levelBossNumber(int levelID) {
    if (levelID != battle_roster::kEndlessLevel) return levelID;
    return CGlobalData::getSingleton()->getEndlessBossID();
}

const HitOps* levelBossHitOps(int levelID) {
    return bossHitOps(levelBossNumber(levelID));
}
