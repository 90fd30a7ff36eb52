#include "projectiles/HitTargets.h"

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

}  // namespace

// Drones (14000, by getCurBoundbox) join this switch when their class arrives; until then that tag
// is not hit.
const HitOps* hitOpsForTag(int tag) {
    switch (tag) {
        case kAirEnemyTag:
            return &kAirEnemyOps;
        case kGroundUnitTag:
            return &kGroundUnitOps;
        case kHelicopterTag:
            return &kHelicopterOps;
        default:
            return nullptr;
    }
}

bool fillsBombGauge(int tag) {
    return tag == kAirEnemyTag || tag == kGroundUnitTag || tag == kHelicopterTag;
}
