// The battle layer's index only narrows the hit walk down: with it, a crowd of bullets, rockets and
// enemies plays out exactly as it does when every bullet walks every child.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "CombatFixture.h"
#include "enemies/CEnemySprite.h"
#include "engine/Random.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr int kPlayer = CBullet::kPlayerTag;
constexpr int kEnemy = CBullet::kEnemyTag;

struct Crowd {
    int playerBullets;
    int enemies;
    int rockets;
    int frames;
};

class BroadPhaseTest : public CombatTest {
  protected:
    // Builds the crowd from a fixed seed, plays it for a while and describes every child that is
    // left, in child order, with the score and the bomb gauge.
    std::string play(const Crowd& crowd, bool indexed) {
        field()->removeAllChildren();
        step();
        indexField(indexed);
        vx::Random::seed(99);
        data()->resetLevelScore();
        std::mt19937 dice(7);
        std::uniform_real_distribution<float> x(0.0f, 480.0f), high(380.0f, 780.0f), low(0.0f, 420.0f);
        addParkedPlane();
        for (int i = 0; i < crowd.enemies; ++i) {
            const ENEMY_WEAPON weapon = i % 4 == 0 ? WEAPON_AIMED_SHOTS : WEAPON_NONE;
            CEnemySprite* enemy =
                addEnemy({x(dice), high(dice)}, ENEMY_FIGHTER_1, ATTITUDE_HELICOPTER, weapon);
            // Mixed depths, so that child order is not the order of arrival.
            if (i % 3 == 0) enemy->setZOrder(battle_depth::kAirUnit - 1 - i % 2);
        }
        for (int i = 0; i < crowd.rockets; ++i)
            fire(kEnemy, BULLET_TRACK_ROCKET, {x(dice), high(dice)}, {0, -1}, 90.0f);
        for (int i = 0; i < crowd.playerBullets; ++i) {
            // Some start inside the crowd, so a bullet often meets several enemies at once.
            fire(kPlayer, BULLET_PLAIN_01, {x(dice), i % 2 ? low(dice) : high(dice)}, {0, 1}, 240.0f,
                 1 + i % 5);
            if (i % 50 == 0) step();  // and some frames pass while they are fired
        }
        step(crowd.frames);

        std::ostringstream out;
        out << "score " << data()->getCurScore() << " gauge " << data()->getBombPercentage() << "\n";
        for (vx::Node* child : field()->getChildren()) {
            out << child->getTag() << " " << std::lround(child->getPositionX() * 100) << ","
                << std::lround(child->getPositionY() * 100);
            if (auto* bullet = dynamic_cast<CBullet*>(child))
                out << " b" << bullet->getState() << "/" << bullet->getHitPoints();
            if (auto* enemy = dynamic_cast<CEnemySprite*>(child))
                out << " e" << enemy->getState() << "/" << enemy->getEnemyData().hp;
            out << "\n";
        }
        return out.str();
    }
};

TEST_F(BroadPhaseTest, CrowdsPlayOutAsTheWalkOverEveryChild) {
    const Crowd crowds[] = {
        {40, 8, 3, 60},
        {300, 40, 12, 90},
        {900, 100, 20, 60},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(testing::Message()
                     << crowd.playerBullets << " bullets, " << crowd.enemies << " enemies");
        const std::string walked = play(crowd, false);
        const std::string indexed = play(crowd, true);
        EXPECT_EQ(indexed, walked);
        EXPECT_GT(data()->getBombPercentage(), 0.0f) << "the crowd must see hits to show anything";
    }
}

TEST_F(BroadPhaseTest, EarlierChildIsHitAfterDepthChangesAndMoves) {
    indexField(true);
    CEnemySprite* first = addEnemy({240, 400});
    CEnemySprite* second = addEnemy({100, 700});
    second->setPosition(240, 400);                // moved onto the first after the index saw it
    second->setZOrder(battle_depth::kAirUnit - 1);  // and now earlier in child order
    fire(kPlayer, BULLET_PLAIN_01, {240, 400}, {0, 1}, 0.0f, 5);
    step();
    EXPECT_EQ(second->getEnemyData().hp, 5);
    EXPECT_EQ(first->getEnemyData().hp, 10);

    // An enemy rocket added later, at depth 30, comes before the enemy at depth 31.
    first->setPosition(240, 600);
    CBullet* rocket = fire(kEnemy, BULLET_TRACK_ROCKET, {240, 600}, {0, -1}, 0.0f);
    fire(kPlayer, BULLET_PLAIN_01, {240, 600}, {0, 1}, 0.0f, 1);
    step();
    EXPECT_EQ(first->getEnemyData().hp, 10);
    EXPECT_EQ(rocket->getHitPoints(), CBullet::kRocketHitPoints - 1);
}

}  // namespace
