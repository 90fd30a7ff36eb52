/*
 * Maps a boss number to the function that builds the boss and to the operations bullets use to hit
 * it. Both lookups search one constexpr table, so creation and hit testing agree on the class
 * behind a number.
 */
#include "bosses/BossDispatch.h"

#include "bosses/CBoss.h"
#include "bosses/CBossFive.h"
#include "bosses/CBossFour.h"
#include "bosses/CBossSeven.h"
#include "bosses/CBossSix.h"
#include "bosses/CBossThree.h"
#include "bosses/CBossTwo.h"

namespace {

struct BossClass {
    int number;
    vx::Node* (*create)();
    HitOps hitOps;
    bool takesHits;
};

template <class Boss>
constexpr BossClass bossClass(int number) {
    // The lambda turns the class's own pointer type into vx::Node*, so the factories fit the one
    // function-pointer type of a row.
    return {number, []() -> vx::Node* { return Boss::createBoss(); }, hitOpsByCurBoundbox<Boss>(), true};
}

// One row per boss class. Boss one is an ambush without a body, so bullets find nothing to hit.
constexpr BossClass kBossClasses[] = {
    {BOSS_ONE, []() -> vx::Node* { return CBoss::createBoss(BOSS_ONE); }, {}, false},
    bossClass<CBossTwo>(BOSS_TWO),
    bossClass<CBossThree>(BOSS_THREE),
    bossClass<CBossFour>(BOSS_FOUR),
    bossClass<CBossFive>(BOSS_FIVE),
    bossClass<CBossSix>(BOSS_SIX),
    bossClass<CBossSeven>(BOSS_SEVEN),
};

const BossClass* findBossClass(int number) {
    for (const BossClass& row : kBossClasses)
        if (row.number == number) return &row;
    return nullptr;
}

}  // namespace

vx::Node* createBossOfKind(int bossNumber) {
    const BossClass* row = findBossClass(bossNumber);
    return row ? row->create() : nullptr;
}

const HitOps* bossHitOps(int bossNumber) {
    const BossClass* row = findBossClass(bossNumber);
    // The pointer leads into the static table, so callers may keep it and must not free it.
    return row && row->takesHits ? &row->hitOps : nullptr;
}
