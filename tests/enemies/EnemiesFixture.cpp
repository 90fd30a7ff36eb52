/*
 * Puts helicopters and ground units on the combat battlefield and helps tests wait for and read
 * back what happens there. Each adder fills a record, creates the sprite from it and adds it to
 * the field. A refused kind comes back as null and is not added.
 */
#include "EnemiesFixture.h"

#include "enemies/CArmySprite.h"
#include "enemies/CHelicopterSprite.h"
#include "projectiles/CAssess.h"
#include "projectiles/CBullet.h"

CHelicopterSprite* EnemiesTest::addHeli(ENEMY_KINDS kind, vx::Vec2 position) {
    FLY_DATA record;
    record.attitude = ATTITUDE_HELICOPTER;
    record.position = position;
    record.kind = kind;
    CHelicopterSprite* heli = CHelicopterSprite::createHeli(kind, record);
    if (heli) field()->addChild(heli, battle_depth::kAirUnit);
    return heli;
}

CArmySprite* EnemiesTest::addTank(ARMY_KINDS kind, vx::Vec2 position) {
    LAND_DATA record;
    record.position = position;
    record.kind = kind;
    CArmySprite* unit = CArmySprite::createArmy(kind, record);
    if (unit) field()->addChild(unit, battle_depth::kGroundUnit);
    return unit;
}

bool EnemiesTest::stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        step();
    }
    // Checks once more after the last step, so a condition met on frame `limit` still counts.
    return done();
}

std::vector<CBullet*> EnemiesTest::newEnemyShots() const {
    std::vector<CBullet*> fresh;
    for (CBullet* bullet : bullets(CBullet::kEnemyTag))
        if (bullet->getAge() == 0.0f) fresh.push_back(bullet);
    return fresh;
}

void EnemiesTest::expectKillPopups(vx::Vec2 at, float height) const {
    const auto shown = popups();
    // A failed ASSERT leaves only this helper, which protects the indexing below; the calling test
    // goes on.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_LE(shown[0]->getData().kind, 1);
    EXPECT_EQ(shown[0]->getData().point, at);
    EXPECT_EQ(shown[1]->getData().kind, 3);
    EXPECT_EQ(shown[1]->getData().point, at + vx::Vec2(0.0f, height * 0.5f));
    for (const CAssess* popup : shown) EXPECT_EQ(popup->getZOrder(), battle_depth::kPopup);
}
