#include "bosses/BossDispatch.h"

#include "bosses/CBoss.h"
#include "bosses/CBossFive.h"
#include "bosses/CBossFour.h"
#include "bosses/CBossSeven.h"
#include "bosses/CBossSix.h"
#include "bosses/CBossThree.h"
#include "bosses/CBossTwo.h"

// Each boss class has one case in each switch: its createBoss() and hitOpsByCurBoundbox<CBossN>().

vx::Node* createBossOfKind(int bossNumber) {
    switch (bossNumber) {
        case BOSS_ONE:
            return CBoss::createBoss(BOSS_ONE);
        case BOSS_TWO:
            return CBossTwo::createBoss();
        case BOSS_THREE:
            return CBossThree::createBoss();
        case BOSS_FOUR:
            return CBossFour::createBoss();
        case BOSS_FIVE:
            return CBossFive::createBoss();
        case BOSS_SIX:
            return CBossSix::createBoss();
        case BOSS_SEVEN:
            return CBossSeven::createBoss();
        default:
            return nullptr;
    }
}

const HitOps* bossHitOps(int bossNumber) {
    static constexpr HitOps kBossTwoOps = hitOpsByCurBoundbox<CBossTwo>();
    static constexpr HitOps kBossThreeOps = hitOpsByCurBoundbox<CBossThree>();
    static constexpr HitOps kBossFourOps = hitOpsByCurBoundbox<CBossFour>();
    static constexpr HitOps kBossFiveOps = hitOpsByCurBoundbox<CBossFive>();
    static constexpr HitOps kBossSixOps = hitOpsByCurBoundbox<CBossSix>();
    static constexpr HitOps kBossSevenOps = hitOpsByCurBoundbox<CBossSeven>();
    switch (bossNumber) {
        case BOSS_TWO:
            return &kBossTwoOps;
        case BOSS_THREE:
            return &kBossThreeOps;
        case BOSS_FOUR:
            return &kBossFourOps;
        case BOSS_FIVE:
            return &kBossFiveOps;
        case BOSS_SIX:
            return &kBossSixOps;
        case BOSS_SEVEN:
            return &kBossSevenOps;
        default:
            return nullptr;
    }
}
