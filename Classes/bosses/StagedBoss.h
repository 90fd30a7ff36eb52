#pragma once

#include <span>

#include "bosses/CBossFrame.h"
#include "engine/Object.h"

// The factory and creation every boss class of two to seven shares: Boss derives from
// FramedBoss<Boss> and has bossUpdate(float).
template <class Boss>
class FramedBoss : public CBossFrame {
  public:
    static Boss* createBoss() {
        Boss* boss = vx::create<Boss>();
        if (!boss) return nullptr;
        boss->createSprite();
        boss->setTag(battle_tag::kBoss);
        return boss;
    }

    void createSprite() {
        beginCreation();
        schedule(&Boss::bossUpdate);
    }

  protected:
    // A hit while the boss can be hit: the flash, then the damage. True when it ends the stage.
    bool hitEndsStage(int damage) {
        if (!static_cast<const Boss*>(this)->isCheck()) return false;
        startHitFlash();
        hp -= damage;
        return hp < 1;
    }
};

// A boss whose stages end in explosions on the stage's part: after a break the chain's callback
// starts the next stage (Boss::bossCallback), after the last the boss shrinks while it explodes and
// is removed a second after the chain.
template <class Boss>
class StagedBoss : public FramedBoss<Boss> {
  public:
    // The stage now ending breaks, as its table row says: its parts show their damage, and the boss
    // moves to the break before the next stage, whose hit points are set now, or to its final
    // explosions. The boss then adds its own moves and calls runEffect().
    void breakStage() {
        const std::optional<std::size_t> ended = this->endStage();
        if (!ended) return;
        showDamagedParts(this->parts, *this->layout, this->layout->stages[*ended].damages);
        if (this->state == CBossFrame::kFinal) this->hp = 0;
    }

    void runEffect() {
        this->runExplosionChain(
            this->hitPart, [this] { effectCallback(); }, true);
    }

    void effectCallback() {
        if (this->state == CBossFrame::kBreakOne || this->state == CBossFrame::kBreakTwo) {
            this->hitPart = nullptr;
            static_cast<Boss*>(this)->bossCallback();
        } else if (this->state == CBossFrame::kFinal) {
            this->hideAndRemove();
        }
    }
};
