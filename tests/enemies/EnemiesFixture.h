#pragma once

#include <functional>

#include "CombatFixture.h"
#include "data/GameTypes.h"

class CArmySprite;
class CHelicopterSprite;

// The combat tests' battlefield with helicopters and ground units put on it as the spawner does.
class EnemiesTest : public CombatTest {
  protected:
    static constexpr int kFramesPerSecond = 60;
    static constexpr vx::Vec2 kHeliStart{160.0f, 800.0f};  // where the script brings helicopters in

    CHelicopterSprite* addHeli(ENEMY_KINDS kind, vx::Vec2 position = kHeliStart);
    CArmySprite* addTank(ARMY_KINDS kind, vx::Vec2 position = {240.0f, 730.0f});

    void stepSeconds(float seconds) { step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    // Steps until `done` holds, at most `limit` frames; false when it never did.
    bool stepUntil(const std::function<bool()>& done, int limit = 60 * 60);

    // The two popups of a helicopter's or ground unit's death: a remark at `at`, then the kill notice
    // half `height` above it.
    void expectKillPopups(vx::Vec2 at, float height) const;

    // Enemy bullets made in the last frame (they have not aged yet), in child order.
    std::vector<CBullet*> newEnemyShots() const;
};
