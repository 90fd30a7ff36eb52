#pragma once

#include "battlekit/BattleRoster.h"
#include "data/GameTypes.h"
#include "engine/Node.h"

// Boss one: no body, an ambush of 23 fighters launched one per second from 4 s after its creation;
// 5 s after the last launch the level is clear, whether or not the fighters were shot down. It takes
// no hits and has no hit box. Its roster row: battle_tag::kBoss at battle_depth::kBoss.
class CBoss : public vx::Node {
  public:
    enum State : int {
        kConstructed = 0,
        kWaiting = 2,
        kLaunching = 5,
        kDone = 9,
    };

    static constexpr int kCommandos = 23;

    static CBoss* createBoss(BOSS_KINDS kind);

    void createSprite(BOSS_KINDS kind);
    void onEnter() override;
    void initCommandos();
    void bossUpdate(float dt);
    void commandosUpdate(float dt);

    bool isCheck() const { return false; }
    vx::Rect getCurBoundbox() const { return {}; }
    void underAttack(int /*damage*/) {}
    void runEffect() {}
    void removeSelf();

    int getState() const { return state; }
    BOSS_KINDS getBossKind() const { return bossKind; }
    int getCommandoCount() const { return commandoCount; }

  private:
    void launchCommando();

    vx::Size winSize;
    BOSS_KINDS bossKind = BOSS_ONE;
    int state = kConstructed;
    float waveTimer = 0.0f;
    int commandoCount = 0;
    float commandoInterval = 0.0f;
};
