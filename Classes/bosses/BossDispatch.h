#pragma once

#include "data/GameTypes.h"
#include "battlekit/HitTargets.h"

namespace vx {
class Node;
}

// The one place that picks a boss class by its number (BOSS_KINDS, 1 to 7). Everything that must
// reach the level's boss without knowing its class (the battle's spawner, the bullets' hit test, the
// super bomb) goes through here, so a new boss class is wired in by one row of its table.

// A new boss of that number, tagged battle_tag::kBoss, for the battle layer to add at battle_depth::kBoss; null for a number
// that has no boss class.
vx::Node* createBossOfKind(int bossNumber);

// How bullets test and damage the boss of that number; null when that boss takes no hits (boss one
// is an ambush without a body) or the number has no class.
const HitOps* bossHitOps(int bossNumber);
