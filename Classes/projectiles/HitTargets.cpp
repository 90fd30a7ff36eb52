#include "projectiles/HitTargets.h"

#include "bosses/CDrone.h"
#include "enemies/CArmySprite.h"
#include "enemies/CEnemySprite.h"
#include "enemies/CHelicopterSprite.h"
#include "engine/Node.h"

namespace {

constexpr int kAirEnemyTag = 10000;
constexpr int kGroundUnitTag = 11000;
constexpr int kHelicopterTag = 13000;

constexpr HitOps kAirEnemyOps = hitOpsByBoundingBox<CEnemySprite>();
constexpr HitOps kGroundUnitOps = hitOpsByBoundingBox<CArmySprite>();
constexpr HitOps kHelicopterOps = hitOpsByBoundingBox<CHelicopterSprite>();
constexpr HitOps kDroneOps = hitOpsByCurBoundbox<CDrone>();

}  // namespace

// Drones (14000) are hit on their getCurBoundbox.
const HitOps* hitOpsForTag(int tag) {
    switch (tag) {
        case kAirEnemyTag:
            return &kAirEnemyOps;
        case kGroundUnitTag:
            return &kGroundUnitOps;
        case kHelicopterTag:
            return &kHelicopterOps;
        case CDrone::kEntityTag:
            return &kDroneOps;
        default:
            return nullptr;
    }
}

bool fillsBombGauge(int tag) {
    return tag == kAirEnemyTag || tag == kGroundUnitTag || tag == kHelicopterTag;
}
