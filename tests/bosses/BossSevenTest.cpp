/*
 * Plays boss seven frame by frame and checks that neither its turret nor its five drones can end
 * the fight alone. The boss object holds the turret's hit points and each drone holds its own, so
 * the tests hit them through separate underAttack calls or with still bullets. A usual run adds
 * the boss, steps to stage one, clears escorts and stray shots, then acts and steps again. That
 * order matters: a drone takes no damage before it wakes, and a leftover escort could spend a test
 * bullet.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "battle/CSuperBomb.h"
#include "bosses/CBossSeven.h"
#include "bosses/CDrone.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr float kW = 480.0f;
constexpr float kH = 800.0f;

class BossSevenTest : public OneBossTest<CBossSeven> {
  protected:
    CBossSeven* addBoss(int level = 7) { return OneBossTest<CBossSeven>::addBoss(level); }
    // Deals each drone exactly the hit points it has left, so it works at whatever level the boss
    // was made for.
    void destroyDrones() {
        for (int i = 0; i < CBossSeven::kDrones; ++i)
            boss->getDrone(i)->underAttack(boss->getDrone(i)->getHP());
    }
    void destroyTurret() { boss->underAttack(boss->getHP()); }
    // Steps for `seconds`; false if the level cleared or the boss left meanwhile.
    bool fightsOnFor(float seconds) {
        // stepUntil gives -1 when the condition never held, so a negative result means the fight
        // went on; 20 seconds become 1200 frames.
        return stepUntil([&] { return data()->isLevelClear() || boss->getParent() == nullptr; },
                         static_cast<int>(seconds * 60.0f)) < 0;
    }
};

}  // namespace

TEST_F(BossSevenTest, RisesWithFiveDronesInFormationThatWakeBeforeTheTurret) {
    addBoss();
    const std::vector<std::string> sounds = soundLog();
    // The trailing space is the separator of an entry whose file name is empty.
    EXPECT_EQ(sounds.front(), "stopMusic ");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "playEffect sounds/Warning.ogg"), 6)
        << "the boss and each drone";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stopMusic "), 1) << "drones leave the music alone";
    EXPECT_EQ(sounds.back(), "playMusic sounds/Boss01.ogg");
    // Half the boss's height is 176, so a centre at y = -176 puts its top edge on the field's
    // lower border.
    EXPECT_EQ(boss->getPosition(), vx::Vec2(kW * 0.5f, -176.0f));
    ASSERT_EQ(count(kDroneTag), 5u);

    // Left outer, left inner, right inner, right outer, centre; at rest once the formation has risen.
    const vx::Vec2 rest{kW * 0.5f, kH * 0.8f - 70.0f};
    // Offsets from the resting place (240, 570): the left outer drone, for example, belongs at
    // (86, 622.8).
    const vx::Vec2 offsets[] = {{-154, 52.8f}, {-66, 52.8f}, {66, 52.8f}, {154, 52.8f}, {0, 58.08f}};
    // 340 frames are about 5.67 s, late enough for the formation to be at rest and still before
    // the drones wake.
    step(60 * 5 + 40);
    for (int i = 0; i < CBossSeven::kDrones; ++i) {
        const CDrone* drone = boss->getDrone(i);
        EXPECT_EQ(drone->getParent(), field());
        EXPECT_EQ(drone->getZOrder(), battle_depth::kBoss);
        EXPECT_NEAR(drone->getPositionX(), rest.x + offsets[i].x, 0.01f) << i;
        EXPECT_NEAR(drone->getPositionY(), rest.y + offsets[i].y, 0.01f) << i;
        EXPECT_EQ(drone->getState(), CDrone::kWaiting);
        EXPECT_EQ(drone->getHP(), 11000);
    }
    EXPECT_EQ(boss->getPosition(), rest);
    // About 50 more frames are expected, since 340 + 50 = 390 frames make 6.5 s; a timeout gives
    // -1 and then misses the tolerance below.
    const int woke = stepUntil([&] { return boss->getDrone(0)->getState() == CDrone::kActive; }, 60);
    EXPECT_NEAR((60 * 5 + 40 + woke) / 60.0f, 6.5f, 0.02f) << "6.5 s after they were made";
    EXPECT_EQ(boss->getState(), CBossSeven::kEntry);
    reach(CBossSeven::kStageOne);
    const vx::Rect gun = boss->getGun()->boundingBox();
    // The gun's box is in the boss's own coordinates, so it is moved by the boss's position less
    // half its size, 220 by 176.
    EXPECT_EQ(boss->getCurBoundbox(), vx::Rect(gun.origin + rest - vx::Vec2{220.0f, 176.0f}, gun.size));
    EXPECT_EQ(boss->getHP(), 10000);
}

TEST_F(BossSevenTest, TheTurretAloneNeverEndsTheLevelAndAfterItTheHullLetsBulletsThrough) {
    addBoss();
    reach(CBossSeven::kStageOne);
    clearField();
    CBullet* onTurret = shotAt(boss->getCurBoundbox().center(), 40);
    step();
    EXPECT_EQ(onTurret->getState(), CBullet::kFinished);
    EXPECT_EQ(boss->getHP(), 9960);

    destroyTurret();
    EXPECT_EQ(boss->getState(), CBossSeven::kBreakOne);
    EXPECT_FALSE(boss->getGun()->isVisible());
    reach(CBossSeven::kStageTwo);
    EXPECT_EQ(boss->getCurBoundbox(), vx::Rect()) << "stage two begins with nothing to hit";
    clearField();
    // Beside the rocket's start and below the drones.
    CBullet* onHull = shotAt(boss->getPosition() + vx::Vec2{120.0f, -60.0f});
    // 125 frames hold one 2 s interval with a little slack, but not a second one. The hull shot
    // stands there through the same window, so the hull has the whole time to catch it.
    const std::vector<FiredShot> rockets = shotsFiredOver(60 * 2 + 5, BULLET_TRACK_ROCKET);
    EXPECT_EQ(onHull->getState(), CBullet::kFlying);
    ASSERT_EQ(rockets.size(), 1u) << "a homing rocket every 2 s";
    EXPECT_EQ(rockets[0].data.direction, vx::Vec2(-1.0f, 0.0f));
    EXPECT_EQ(rockets[0].data.damage, 30);
    EXPECT_TRUE(fightsOnFor(20.0f)) << "the drones still fly";
    EXPECT_EQ(boss->getState(), CBossSeven::kStageTwo);
}

TEST_F(BossSevenTest, TheDronesAloneNeverEndItAndTheTurretThenEndsItAtOnce) {
    addBoss();
    reach(CBossSeven::kStageOne);
    destroyDrones();
    EXPECT_TRUE(fightsOnFor(20.0f));
    EXPECT_EQ(boss->getState(), CBossSeven::kStageOne);

    // Losing the turret still leads through the first break into stage two; with no drone left,
    // one step there is enough to start the end.
    destroyTurret();
    reach(CBossSeven::kStageTwo);
    step();
    EXPECT_EQ(boss->getState(), CBossSeven::kFinal)
        << "the final explosions begin on stage two's first frame";
    EXPECT_EQ(boss->getStatus(), CBossSeven::kStatusBreaking);
    EXPECT_EQ(boss->getHitPart(), boss->getBaseSprite());
    ASSERT_GT(stepUntil([&] { return !boss->isVisible(); }, 60 * 15), 0);
    EXPECT_EQ(count(kDroneTag), 0u) << "the wrecks go when the boss hides";
    EXPECT_FALSE(data()->isLevelClear());
    EXPECT_FLOAT_EQ(boss->getScale(), 1.0f) << "boss seven does not shrink";
    // The level clears about 60 frames after the boss hides, so the checks above fall inside that
    // gap.
    const int frames = stepUntil([&] { return data()->isLevelClear(); }, 120);
    EXPECT_NEAR(frames / 60.0f, 1.0f, 0.05f);
    EXPECT_EQ(boss->getParent(), nullptr);
}

TEST_F(BossSevenTest, ADestroyedDroneStaysAsAStillWreckThatTakesNoMoreHits) {
    addBoss();
    addParkedPlane();
    reach(CBossSeven::kStageOne);
    CDrone* drone = boss->getDrone(0);
    clearField();
    CBullet* hit = shotAt(drone->getPosition(), 100);
    step();
    EXPECT_EQ(hit->getState(), CBullet::kFinished);
    EXPECT_EQ(drone->getHP(), 10900);
    EXPECT_TRUE(drone->isFlashing());
    // Damage to a drone does not fill the bomb gauge.
    EXPECT_EQ(data()->getBombPercentage(), 0.0f);

    drone->underAttack(drone->getHP());
    EXPECT_TRUE(drone->isDead());
    EXPECT_FALSE(drone->isCheck());
    EXPECT_TRUE(
        drone->getBaseSprite()->isFrameDisplayed(vx::FrameCache::shared().frame("Boss07_Gun01_02.png")));
    const float rotation = drone->getRotation();
    const vx::Vec2 at = drone->getPosition();
    step(60 * 4);
    EXPECT_EQ(drone->getRotation(), rotation) << "a wreck no longer turns";
    EXPECT_EQ(drone->getParent(), field());
    // A live drone would fire about two pairs in this window. Shots are matched to the wreck by
    // where they start; its nearest neighbour in the formation is 88 away, so a radius of 40
    // leaves that one's shots out.
    for (const FiredShot& shot : shotsFiredOver(60 * 2))
        EXPECT_GT(shot.start.distance(at), 40.0f) << "a wreck no longer fires";
    clearField();
    CBullet* onWreck = shotAt(at);
    step();
    EXPECT_EQ(onWreck->getState(), CBullet::kFlying);
}

TEST_F(BossSevenTest, ADroneTurnsToThePlaneAndFiresAPairThatOpensBySixteenDegrees) {
    addBoss();
    addParkedPlane();  // at (240, 160), below and to the right of the left outer drone
    reach(CBossSeven::kStageOne);
    const CDrone* drone = boss->getDrone(0);
    // From the drone's resting place (86, 622.8) the plane lies 154 to the right and 462.8 below,
    // about 18 degrees off straight down, so a rotation near -18 fits.
    const float g = drone->getRotation();
    EXPECT_LT(g, 0.0f) << "turned from straight down towards the right, counter-clockwise";
    EXPECT_GT(g, -90.0f);
    std::vector<FiredShot> pair;
    for (const FiredShot& shot : shotsFiredOver(60, BULLET_PLAIN_03))
        if (shot.start.distance(drone->getPosition()) < 40.0f) pair.push_back(shot);
    ASSERT_EQ(pair.size(), 2u) << "one pair a second";
    const float g2 = drone->getRotation();
    const auto heading = [](vx::Vec2 d) { return std::atan2(d.x, d.y) * 57.29578f; };
    // Headings jump from 180 to -180, so the difference is folded back: -170 - 174 = -344 becomes
    // 16.
    EXPECT_NEAR(std::remainder(heading(pair[0].data.direction) - heading(pair[1].data.direction), 360.0f),
                16.0f, 0.01f);
    // With a rotation of -18 the first shot heads 180 - 18 + 8 = 170 and the second 154. The
    // tolerance of 1 degree leaves room for a rotation that is read after the window and not at
    // the shot.
    EXPECT_NEAR(std::remainder(heading(pair[0].data.direction) - (180.0f + g2 + 8.0f), 360.0f), 0.0f, 1.0f);
    EXPECT_EQ(pair[0].data.speed, pair[1].data.speed);
    EXPECT_GE(pair[0].data.speed, 150.0f);
    EXPECT_LT(pair[0].data.speed, 250.0f);
    EXPECT_EQ(pair[0].data.damage, 22);
    EXPECT_EQ(pair[0].depth, 35);
}

TEST_F(BossSevenTest, EndlessTurretAndDronesGrowFromTheSameBase) {
    useLevel(8);
    const float n = static_cast<float>(data()->getEndlessNum());
    // In cycle 5 this is (5 * 0.4 + 1) * 4000 = 12000; the cast drops any fraction.
    const int expected = static_cast<int>((n * 0.4f + 1.0f) * 4000.0f);
    addBoss(8);
    EXPECT_EQ(boss->getHP(), expected);
    for (int i = 0; i < CBossSeven::kDrones; ++i) EXPECT_EQ(boss->getDrone(i)->getHP(), expected);
}

TEST_F(BossSevenTest, TheSuperBombReachesEveryActiveDroneWhereverItBursts) {
    addBoss();
    CDrone* waiting = boss->getDrone(4);
    field()->addChild(CSuperBomb::createSuperBomb(), battle_depth::kSuperBomb);
    // One second is well before the drones wake, so this bomb meets them waiting.
    step(60);
    EXPECT_EQ(waiting->getHP(), 11000) << "a drone that has not woken cannot be hit";

    reach(CBossSeven::kStageOne);
    field()->addChild(CSuperBomb::createSuperBomb(), battle_depth::kSuperBomb);
    step(60);
    // Each drone loses 1000 of its 11000 just once, although the bomb had 60 frames to act.
    for (int i = 0; i < CBossSeven::kDrones; ++i) EXPECT_EQ(boss->getDrone(i)->getHP(), 10000) << i;
}

TEST_F(BossSevenTest, InTheEndlessLevelBulletsFindTheBossDrawnForTheCycle) {
    addBoss(8);
    // Level 8 does not tell by its number which boss is fought, so the bullets need this ID to
    // find the right hit test.
    data()->setEndlessBossID(BOSS_SEVEN);
    reach(CBossSeven::kStageOne);
    clearField();
    CBullet* onTurret = shotAt(boss->getCurBoundbox().center(), 40);
    CBullet* onDrone = shotAt(boss->getDrone(2)->getPosition(), 40);
    step();
    EXPECT_EQ(onTurret->getState(), CBullet::kFinished);
    EXPECT_EQ(onDrone->getState(), CBullet::kFinished);
}
