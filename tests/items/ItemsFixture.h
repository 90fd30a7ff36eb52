#pragma once

#include <functional>
#include <vector>

#include "CombatFixture.h"
#include "data/GameTypes.h"

class CItemSprite;
class CPlayerSprite;

// The combat tests' battlefield with helpers for pickups and the plane's power-ups.
class ItemsTest : public CombatTest {
  protected:
    static constexpr int kFramesPerSecond = 60;

    void SetUp() override;

    void stepSeconds(float seconds) { step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    // Steps until `done` holds, at most `limit` frames; false when it never did.
    bool stepUntil(const std::function<bool()>& done, int limit = 60 * 60);

    // A pickup of `kind` at `at`, drifting whichever way it drew.
    CItemSprite* dropItem(ITEM_KINDS kind, vx::Vec2 at);
    // A pickup drifting along the diagonal with these signs (+1 or -1 for x and y): pickups draw
    // their diagonal on entering, so this drops until one heads the wanted way.
    CItemSprite* dropItemHeading(ITEM_KINDS kind, vx::Vec2 at, vx::Vec2 signs);
    std::vector<CItemSprite*> pickups() const;

    // The level-1 boss stands for "an enemy on the layer": tagged 12000, it takes no hits and is
    // never a homing target, so it lasts as long as a test needs.
    vx::Node* addBossStandIn();

    // The player's bullets of a motion kind on the field.
    std::vector<class CBullet*> playerShots(BULLET_KINDS kind) const;
};
