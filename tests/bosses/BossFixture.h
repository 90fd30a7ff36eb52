#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/Geometry.h"
#include "projectiles/CBullet.h"

namespace vx {
class Node;
}

// The combat battlefield with what the boss fights need on top: the music calls, stepping until
// something happens, and the enemy shots fired since a mark.
class BossTest : public CombatTest {
  protected:
    static constexpr int kBossTag = 12000;
    static constexpr int kDroneTag = 14000;

    // "op file" of every music call and warning effect, in order.
    std::vector<std::string> soundLog() const;

    // Steps until `done` holds, at most `maxFrames`; the frames it took, or -1.
    int stepUntil(const std::function<bool()>& done, int maxFrames);

    // A player bullet that stands still at `at` (speed 0), so it hits whatever it overlaps.
    class CBullet* shotAt(vx::Vec2 at, int damage = 5);

    // Enemy bullets in the layer now, of one record kind (all kinds for -1).
    std::vector<class CBullet*> enemyShots(int kind = -1) const;
    // What a shot was when it was fired (the bullet itself may be gone by the time a test looks).
    struct FiredShot {
        BULLET_DATA data;
        vx::Vec2 start;
        int tag = 0;
        int depth = 0;
        float rotation = 0.0f;
        int frame = 0;  // counted from 1 within the window
    };
    // Steps `frames` frames and gathers the enemy shots fired in them, in order.
    std::vector<FiredShot> shotsFiredOver(int frames, int kind = -1);
    // Removes every enemy bullet, so a count after it holds only new shots.
    void clearEnemyShots() const;
    // Removes the escorts and every enemy bullet, so a test shot can only meet the boss.
    void clearField() const;
};

// One boss of class Boss on the battlefield.
template <class Boss>
class OneBossTest : public BossTest {
  protected:
    // The test holds the boss too, so that it can still be read once the battle has let it go.
    Boss* addBoss(int level) {
        useLevel(level);  // bullets test the boss of their level
        boss = Boss::createBoss();
        boss->retain();
        field()->addChild(boss, battle_depth::kBoss);
        return boss;
    }
    void TearDown() override {
        if (boss) boss->release();
        boss = nullptr;
        BossTest::TearDown();
    }
    void reach(int state) {
        ASSERT_GT(stepUntil([&] { return boss->getState() == state; }, 60 * 25), 0) << "state " << state;
    }
    // A part's box in the battle layer.
    vx::Rect boxOf(const vx::Node* part) const {
        vx::Rect box = part->boundingBox();
        box.origin += boss->getPosition() -
                      vx::Vec2{boss->getContentSize().width * 0.5f, boss->getContentSize().height * 0.5f};
        return box;
    }
    // Whether a still player shot in the middle of `part` is spent on the boss within a frame.
    bool shotOnPartHits(const vx::Node* part) {
        clearField();
        const int before = boss->getHP();
        CBullet* shot = shotAt(boxOf(part).center(), 1);
        step();
        const bool spent = shot->getState() == CBullet::kFinished;
        EXPECT_EQ(spent, boss->getHP() == before - 1);
        shot->removeFromParent(true);
        return spent;
    }
    Boss* boss = nullptr;
};
