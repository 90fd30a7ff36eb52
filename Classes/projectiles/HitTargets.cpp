#include "projectiles/HitTargets.h"

#include "enemies/CEnemySprite.h"
#include "engine/Node.h"

namespace {

constexpr int kAirEnemyTag = 10000;
constexpr int kGroundUnitTag = 11000;
constexpr int kHelicopterTag = 13000;

constexpr HitOps kAirEnemyOps = hitOpsByBoundingBox<CEnemySprite>();

}  // namespace

// Ground units (11000), helicopters (13000) and drones (14000, by getCurBoundbox) join this switch
// when their classes arrive; until then those tags are not hit.
const HitOps* hitOpsForTag(int tag) {
    switch (tag) {
        case kAirEnemyTag:
            return &kAirEnemyOps;
        default:
            return nullptr;
    }
}

bool fillsBombGauge(int tag) {
    return tag == kAirEnemyTag || tag == kGroundUnitTag || tag == kHelicopterTag;
}
