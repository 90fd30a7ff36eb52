#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

// How a bullet (or the super bomb) tests and damages a child of the battle layer it found by tag.
// Entities share no base class, so each target class is reached through these three calls.
struct HitOps {
    bool (*isCheck)(const vx::Node* target);
    vx::Rect (*hitBox)(const vx::Node* target);  // in the battle layer's coordinates
    void (*underAttack)(vx::Node* target, int damage);
};

// Adapters for a class T with isCheck(), underAttack(int) and either the node's own bounding box or
// its getCurBoundbox() as the hit box.
template <class T>
constexpr HitOps hitOpsByBoundingBox() {
    return {[](const vx::Node* n) { return static_cast<const T*>(n)->isCheck(); },
            [](const vx::Node* n) { return n->boundingBox(); },
            [](vx::Node* n, int damage) { static_cast<T*>(n)->underAttack(damage); }};
}
template <class T>
constexpr HitOps hitOpsByCurBoundbox() {
    return {[](const vx::Node* n) { return static_cast<const T*>(n)->isCheck(); },
            [](const vx::Node* n) { return static_cast<const T*>(n)->getCurBoundbox(); },
            [](vx::Node* n, int damage) { static_cast<T*>(n)->underAttack(damage); }};
}

// The table itself is defined in battle/HitTable.cpp, the one place that sees every target class.

// The targets of the player's bullets found by entity tag: air enemies, ground units, helicopters
// and drones. Null for a tag that is not a target. Bosses go through bossHitOps
// (bosses/BossDispatch.h).
const HitOps* hitOpsForTag(int tag);

// The boss of level `levelID`: that level's boss, or in the endless level the one drawn for this
// cycle; and how bullets and the super bomb test and damage it (null when it takes no hits).
int levelBossNumber(int levelID);
const HitOps* levelBossHitOps(int levelID);

