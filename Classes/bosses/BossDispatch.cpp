#include "bosses/BossDispatch.h"

#include "bosses/CBoss.h"
#include "bosses/CBossTwo.h"

// Bosses two to seven add one case to each switch: createBoss() and hitOpsByCurBoundbox<CBossN>().

vx::Node* createBossOfKind(int bossNumber) {
    switch (bossNumber) {
        case BOSS_ONE:
            return CBoss::createBoss(BOSS_ONE);
        case BOSS_TWO:
            return CBossTwo::createBoss();
        default:
            return nullptr;
    }
}

const HitOps* bossHitOps(int bossNumber) {
    static constexpr HitOps kBossTwoOps = hitOpsByCurBoundbox<CBossTwo>();
    switch (bossNumber) {
        case BOSS_TWO:
            return &kBossTwoOps;
        default:
            return nullptr;
    }
}
