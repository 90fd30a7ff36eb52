/*
 * Checks the player's gun at two levels. The first tests call the burst timer, the pattern table
 * and the aiming function directly, with no plane on the field. The later ones put a plane on the
 * field, let frames pass or fire a volley by hand, then look at the tagged bullets, the sounds and
 * the plane's children. The frame numbers proved by the burst test explain the step counts used
 * further down.
 */
#include <cmath>

#include "CombatFixture.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "player/PlayerGun.h"
#include "projectiles/CBullet.h"
#include "battlekit/Heading.h"

namespace {

constexpr int kShots = CBullet::kPlayerTag;

// Frames (counted from 1) in which a fresh plane fires a volley during its first `frames` frames.
std::vector<int> volleyFrames(int frames) {
    // A new gun for each call, so the count starts from its initial state.
    PlayerGun gun;
    std::vector<int> fired;
    for (int frame = 1; frame <= frames; ++frame)
        if (advanceBurst(gun, 1.0f / 60.0f)) fired.push_back(frame);
    return fired;
}

}  // namespace

using GunTest = CombatTest;

TEST_F(GunTest, BurstsOfThreeVolleysFiveFramesApartEveryTwentyFiveFrames) {
    // Bursts start at 5, 30, 55 and 80; 80 frames is just enough to see the fourth one begin.
    EXPECT_EQ(volleyFrames(80), (std::vector<int>{5, 10, 15, 30, 35, 40, 55, 60, 65, 80}));
}

TEST_F(GunTest, VolleysHaveTwoFourAndSixShotsAndUnknownPlanesTakeTheLastRow) {
    for (int kind = 0; kind < 6; ++kind)
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(volleyPattern(static_cast<PLAYER_KINDS>(kind), level).size(), 2u + 2u * level);
    // Equal data() pointers show that the same stored row came back, not merely one with equal
    // shots: kind 9 lands on plane 6, and level 7 on level 2.
    EXPECT_EQ(volleyPattern(static_cast<PLAYER_KINDS>(9), 1).data(), volleyPattern(PLAYER_PLANE_6, 1).data());
    EXPECT_EQ(volleyPattern(PLAYER_PLANE_1, 7).data(), volleyPattern(PLAYER_PLANE_1, 2).data());
}

TEST_F(GunTest, PlaneFiveLeansAboutSixAndAHalfDegreesAtFireClockHalf) {
    const GunShot d = volleyPattern(PLAYER_PLANE_5, 0)[0];
    const GunShot mirrored = volleyPattern(PLAYER_PLANE_5, 0)[1];
    EXPECT_EQ(shotDirection(d, 0.0f), vx::Vec2(0.0f, 1.0f));
    EXPECT_EQ(shotDirection(mirrored, 0.0f), vx::Vec2(0.0f, 1.0f));
    // The pair leans by equal angles to opposite sides, having both pointed straight up at clock
    // 0.
    EXPECT_NEAR(heading::of(shotDirection(d, 0.5f)), 6.5f, 0.05f);
    EXPECT_NEAR(heading::of(shotDirection(mirrored, 0.5f)), -6.5f, 0.05f);
}

TEST_F(GunTest, VolleyUsesTheAttackAndPlaysTheFireSound) {
    data()->setPlayerAttack(3);
    CPlayerSprite* plane = addArmedPlane({240, 160});
    // Frame 5 brings the first volley and frame 10 the second, so exactly one volley is out.
    step(5);
    const auto shots = bullets(kShots);
    ASSERT_EQ(shots.size(), 2u);
    for (const CBullet* shot : shots) {
        EXPECT_EQ(shot->getData().damage, 5 + 3);
        EXPECT_FLOAT_EQ(shot->getData().speed, 900.0f);
        EXPECT_EQ(shot->getZOrder(), 40);
    }
    const float w = shots[0]->getContentSize().width;
    // Compares start positions, since the shots may already have moved.
    EXPECT_FLOAT_EQ(shots[0]->getStartPos().x, plane->getPositionX() - 0.25f * w);
    EXPECT_FLOAT_EQ(shots[1]->getStartPos().x, plane->getPositionX() + 0.25f * w);
    EXPECT_EQ(effectPlays("sounds/Fire01.ogg"), 1);
}

TEST_F(GunTest, PlaneTwoSineBallsStartTogetherAndSeparate) {
    // The ID counts from 0, so 1 selects PLAYER_PLANE_2.
    data()->setSelectedPlayerID(1);
    CPlayerSprite* plane = addArmedPlane({240, 160});
    ASSERT_EQ(plane->getLiveData().kind, PLAYER_PLANE_2);
    plane->fireVolley();
    const auto balls = bullets(kShots);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[0]->getPosition(), balls[1]->getPosition());
    EXPECT_EQ(balls[0]->getKind(), BULLET_SIN_BALL_RIGHT);
    EXPECT_EQ(balls[1]->getKind(), BULLET_SIN_BALL_LEFT);
    // The list was taken before these frames, so shots fired meanwhile don't enter the comparison.
    step(6);
    EXPECT_GT(balls[0]->getPositionX() - balls[1]->getPositionX(), 20.0f);
    EXPECT_NEAR(balls[0]->getPositionX() - 240.0f, 240.0f - balls[1]->getPositionX(), 0.001f);
}

TEST_F(GunTest, PlaneThreeFiresLasersThatMoveAsPlainShots) {
    data()->setSelectedPlayerID(2);
    CPlayerSprite* plane = addArmedPlane({240, 160});
    plane->setPowerLevel(2);
    plane->fireVolley();
    const auto lasers = bullets(kShots);
    ASSERT_EQ(lasers.size(), 6u);
    for (const CBullet* laser : lasers) EXPECT_EQ(laser->getKind(), BULLET_PLAIN_01);
    // The outermost lasers are first and last in the volley, each turned about 15.6 degrees from
    // vertical (atan of 0.7 / 2.5).
    EXPECT_NEAR(lasers[0]->getRotation(), heading::of({-0.7f, 2.5f}), 0.01f);
    EXPECT_NEAR(lasers[5]->getRotation(), heading::of({0.7f, 2.5f}), 0.01f);
}

TEST_F(GunTest, OneMuzzleFlashAtATime) {
    CPlayerSprite* plane = addArmedPlane({240, 160});
    const std::size_t before = plane->getChildrenCount();
    step(5);
    ASSERT_NE(plane->getGun().muzzleFlash.get(), nullptr);
    // A weak reference doesn't keep the flash alive, so it reads null once the sprite is
    // destroyed.
    const vx::WeakRef<vx::Sprite> first = plane->getGun().muzzleFlash.get();
    EXPECT_EQ(first->getPosition(), vx::Vec2(12.5f, 55.0f));
    EXPECT_EQ(first->getZOrder(), -1);
    // Up to frame 25: the volleys at 10 and 15 have come, the one at 30 has not.
    step(20);
    EXPECT_EQ(first.get(), nullptr) << "the next volley replaced it";
    EXPECT_NE(plane->getGun().muzzleFlash.get(), nullptr);
    EXPECT_EQ(plane->getChildrenCount(), before + 1);
}

TEST_F(GunTest, GunIsSilentUnlessThePlaneIsActive) {
    addParkedPlane();
    // An active plane would fire eight volleys in this time, at frames 5 to 60.
    step(60);
    EXPECT_EQ(count(kShots), 0u);
    EXPECT_EQ(effectPlays("sounds/Fire01.ogg"), 0);
}
