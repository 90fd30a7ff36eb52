#include "bosses/BossDispatch.h"

#include "bosses/CBoss.h"

// Bosses two to seven add one case to each switch: createBoss() and hitOpsByCurBoundbox<CBossN>().

vx::Node* createBossOfKind(int bossNumber) {
    switch (bossNumber) {
        case BOSS_ONE:
            return CBoss::createBoss(BOSS_ONE);
        default:
            return nullptr;
    }
}

const HitOps* bossHitOps(int bossNumber) {
    switch (bossNumber) {
        default:
            return nullptr;
    }
}
