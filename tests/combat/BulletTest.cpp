/*
 * Fires single shots into the fixture's battlefield, steps whole frames and checks how each shot
 * points, turns, hits, scores and leaves. Many shots have speed 0, so a bullet stays on its
 * target, or a rocket's turning can be measured without its flight changing the angle. An update
 * only marks a shot as finished or exploding, and the node goes in a later frame; tests that step
 * past that point hold a vx::WeakRef, because the raw pointer from fire would dangle. The index is
 * not switched on here, so hits come from the plain walk over the children.
 */
#include <cmath>

#include "CombatFixture.h"
#include "bosses/CBoss.h"
#include "enemies/CEnemySprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"
#include "battlekit/Heading.h"

namespace {

constexpr int kPlayer = CBullet::kPlayerTag;
constexpr int kEnemy = CBullet::kEnemyTag;

// Rotation is in degrees, clockwise from straight up: {1, 0} is 90 and {0, -1} is 180. The
// comparison is not wrapped, so down-left has to come out as 225 and not as -135.
struct HeadingCase {
    vx::Vec2 direction;
    float rotation;
};

}  // namespace

using BulletTest = CombatTest;

TEST_F(BulletTest, PlainBulletPointsAlongItsDirection) {
    const HeadingCase cases[] = {
        {{0.0f, 1.0f}, 0.0f},
        {{0.0f, -1.0f}, 180.0f},
        {vx::Vec2{-1.0f, -1.0f}.normalized(), 225.0f},
        {{1.0f, 0.0f}, 90.0f},
        {vx::Vec2{1.0f, -1.0f}.normalized(), 135.0f},
    };
    for (const HeadingCase& c : cases) {
        CBullet* bullet = fire(kEnemy, BULLET_PLAIN_04, {240, 400}, c.direction);
        EXPECT_NEAR(bullet->getRotation(), c.rotation, 0.01f) << c.direction.x << ", " << c.direction.y;
    }
    EXPECT_EQ(heading::of({0.0f, 0.0f}), 0.0f) << "the zero vector must not give NaN";
}

TEST_F(BulletTest, EnemyRocketGrowsFromHalfSizeAndThePlayersStartsFullSizePointingUp) {
    CBullet* enemyRocket = fire(kEnemy, BULLET_TRACK_ROCKET, {100, 700}, {0.0f, -1.0f}, 0.0f);
    CBullet* playerRocket = fire(kPlayer, BULLET_TRACK_ROCKET, {300, 100}, {0.0f, 1.0f}, 0.0f);
    EXPECT_FLOAT_EQ(enemyRocket->getScale(), 0.5f);
    EXPECT_NEAR(enemyRocket->getRotation(), 180.0f, 0.01f);
    EXPECT_FLOAT_EQ(playerRocket->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(playerRocket->getRotation(), 0.0f);

    // The bounds fit growth by 0.25 a second: after 60 frames about 0.5 + 0.25 = 0.75, and full
    // size after two seconds. The 61 frames that follow go one past those two seconds, so float
    // rounding in the timer cannot leave the scale just short of 1.
    step(60);
    EXPECT_GT(enemyRocket->getScale(), 0.7f);
    EXPECT_LT(enemyRocket->getScale(), 0.8f);
    step(61);
    EXPECT_FLOAT_EQ(enemyRocket->getScale(), 1.0f);
}

TEST_F(BulletTest, PlayerBulletOverlappingTwoEnemiesHitsOnlyTheEarlierChild) {
    // Both enemies share one depth and one place, so only the order in which they were added
    // decides which of them comes first.
    CEnemySprite* first = addEnemy({240, 400});
    CEnemySprite* second = addEnemy({240, 400});
    CBullet* bullet = fire(kPlayer, BULLET_PLAIN_01, {240, 400}, {0, 1}, 0.0f, 5);
    const vx::WeakRef<CBullet> alive = bullet;
    step();
    EXPECT_EQ(first->getEnemyData().hp, 5);
    EXPECT_EQ(second->getEnemyData().hp, 10);
    // The spent bullet is still a child of the layer at this point, so reading it through the raw
    // pointer is valid. After the next step only the weak reference may be asked.
    EXPECT_EQ(bullet->getState(), CBullet::kFinished);
    step();
    EXPECT_EQ(alive.get(), nullptr) << "a spent bullet leaves on its next update";
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 0.5f) << "one bullet, one raise of the gauge";
}

TEST_F(BulletTest, BulletFoundOffScreenHitsNothingMoreThoughItMovesOnce) {
    // An enemy sitting on the left edge: its box reaches past x = 0 while it still counts as on screen.
    CEnemySprite* enemy = addEnemy({1, 400});
    // The probe is fired only to be measured, since the limit for being off screen depends on the
    // bullet's own width. It is removed before the first step so that it cannot hit the enemy.
    CBullet* probe = fire(kPlayer, BULLET_PLAIN_01, {0, 0});
    const float w = probe->getContentSize().width;
    ASSERT_GT(w, 0.0f);
    ASSERT_LT(w, 40.0f);
    probe->removeFromParent(true);

    // At speed 60 the bullet moves one point a frame. It starts at -w - 1, is judged outside
    // there, and then moves to -w, which is why the position below is -w while the enemy keeps its
    // 10 hit points.
    CBullet* outside = fire(kPlayer, BULLET_PLAIN_01, {-w - 1.0f, 400}, {1, 0}, 60.0f);
    step();
    EXPECT_EQ(outside->getState(), CBullet::kFinished);
    EXPECT_NEAR(outside->getPositionX(), -w, 0.01f) << "it still moves in the frame it is found outside";
    EXPECT_EQ(enemy->getEnemyData().hp, 10);

    CBullet* inside = fire(kPlayer, BULLET_PLAIN_01, {-w + 1.0f, 400}, {1, 0}, 60.0f);
    step();
    EXPECT_EQ(inside->getState(), CBullet::kFinished);
    EXPECT_EQ(enemy->getEnemyData().hp, 5) << "the same overlap one point further in is a hit";
}

TEST_F(BulletTest, EnemyRocketSurvivesSixHitsOfFiveAndFallsToTheSeventh) {
    CBullet* rocket = fire(kEnemy, BULLET_TRACK_ROCKET, {240, 600}, {0, -1}, 0.0f);
    const vx::WeakRef<CBullet> alive = rocket;
    for (int i = 0; i < 6; ++i) rocket->underAttack(5);
    EXPECT_EQ(rocket->getHitPoints(), 0);
    EXPECT_EQ(rocket->getState(), CBullet::kFlying);
    // Six hits of 5 use up all 30 hit points, and a rocket at exactly 0 still flies. Only a hit
    // that would take it below 0 sets off the explosion, and the count stays at 0.
    rocket->underAttack(5);
    EXPECT_EQ(rocket->getState(), CBullet::kExploding);
    rocket->underAttack(5);
    EXPECT_EQ(rocket->getHitPoints(), 0) << "an exploding rocket takes no more damage";
    step(60);
    EXPECT_EQ(alive.get(), nullptr) << "removed once its explosion has played";
}

TEST_F(BulletTest, PlayerBulletsShootDownRocketsButNotOtherEnemyShots) {
    CBullet* rocket = fire(kEnemy, BULLET_TRACK_ROCKET, {100, 600}, {0, -1}, 0.0f);
    CBullet* plain = fire(kEnemy, BULLET_PLAIN_03, {300, 600}, {0, -1}, 0.0f);
    // 40 damage is more than the rocket's 30 hit points, so a single hit has to destroy it.
    CBullet* atRocket = fire(kPlayer, BULLET_PLAIN_01, {100, 600}, {0, 1}, 0.0f, 40);
    CBullet* atPlain = fire(kPlayer, BULLET_PLAIN_01, {300, 600}, {0, 1}, 0.0f, 40);
    step();
    EXPECT_EQ(rocket->getState(), CBullet::kExploding);
    EXPECT_EQ(atRocket->getState(), CBullet::kFinished);
    EXPECT_EQ(plain->getState(), CBullet::kFlying);
    EXPECT_EQ(atPlain->getState(), CBullet::kFlying);
    // Shooting down a rocket adds nothing to the gauge, whereas a bullet that hits an air enemy
    // adds 0.5.
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 0.0f);
}

TEST_F(BulletTest, PlayerRocketWithOnlyABossOnScreenFliesStraightUp) {
    CBoss* boss = CBoss::createBoss(BOSS_ONE);
    boss->setPosition(240, 600);
    field()->addChild(boss, battle_depth::kBoss);
    // The rocket starts 40 points to the left of the boss, so any homing on it would show as a
    // rotation or a change in x.
    CBullet* rocket = fire(kPlayer, BULLET_TRACK_ROCKET, {200, 100}, {0, 1}, 300.0f);
    step(30);
    EXPECT_EQ(rocket->getTargetTag(), 0);
    EXPECT_FLOAT_EQ(rocket->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(rocket->getPositionX(), 200.0f);

    // The same rocket turns as soon as an air enemy can be tracked.
    CEnemySprite* enemy = addEnemy({400, 600});
    step();
    EXPECT_EQ(rocket->getTargetTag(), battle_tag::kAirEnemy);
    EXPECT_EQ(rocket->getTarget(), enemy);
    step();
    // The enemy stands to the right of the rocket and clockwise is positive, so turning towards it
    // must raise the rotation above 0.
    EXPECT_GT(rocket->getRotation(), 0.0f);
}

TEST_F(BulletTest, EnemyRocketTurnsHardForFourSecondsThenOnlyDrifts) {
    CPlayerSprite* plane = addParkedPlane();
    // Far above the plane and flying away from it, slowly, so it keeps turning all the time.
    CBullet* rocket = fire(kEnemy, BULLET_TRACK_ROCKET, {240, 700}, {0, 1}, 5.0f);
    step();
    EXPECT_EQ(rocket->getTarget(), plane);
    float before = rocket->getRotation();
    for (int frame = 2; frame <= 300; ++frame) {
        step();
        // At 2 degrees a frame the rocket goes through more than a full circle in four seconds, so
        // the difference is wrapped in case the rotation jumps by 360 between two frames.
        const float turn = std::fabs(heading::wrappedDelta(rocket->getRotation() - before));
        before = rocket->getRotation();
        const float seconds = rocket->getAge();
        // The frames between 3.9 and 4.1 seconds are left unchecked, because the age is a sum of
        // float steps and the exact frame of the change is not the point. The rates per frame are
        // 120 / 60 = 2 degrees before it and 6 / 60 = 0.1 after it.
        if (seconds < 3.9f) {
            ASSERT_NEAR(turn, 2.0f, 0.01f) << "120 degrees per second at " << seconds;
            ASSERT_FLOAT_EQ(rocket->getTurnRate(), 120.0f);
        } else if (seconds > 4.1f) {
            ASSERT_NEAR(turn, 0.1f, 0.01f) << "6 degrees per second at " << seconds;
            ASSERT_FLOAT_EQ(rocket->getTurnRate(), 6.0f);
        }
    }
}

TEST_F(BulletTest, LevelOneBossIsPassedThroughAndFillsNoGauge) {
    CBoss* boss = CBoss::createBoss(BOSS_ONE);
    boss->setPosition(240, 400);
    // The size is set by hand so that the boss surely covers the bullet at its centre; a miss for
    // lack of overlap would prove nothing.
    boss->setContentSize({200, 200});
    field()->addChild(boss, battle_depth::kBoss);
    CBullet* bullet = fire(kPlayer, BULLET_PLAIN_01, {240, 400}, {0, 1}, 0.0f);
    step(5);
    EXPECT_EQ(bullet->getState(), CBullet::kFlying);
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 0.0f);
}

TEST_F(BulletTest, HitsOnAirEnemiesFillTheGaugeOncePerBullet) {
    CEnemySprite* enemy = addEnemy({240, 400}, ENEMY_GUNSHIP);
    for (int i = 0; i < 4; ++i) fire(kPlayer, BULLET_PLAIN_01, {240, 400}, {0, 1}, 0.0f, 1);
    step();
    // The raise does not depend on damage: four bullets of 1 damage give 4 x 0.5 = 2.0, while the
    // single bullet of 5 in the two-enemy test gives 0.5.
    EXPECT_EQ(enemy->getEnemyData().hp, 400 - 4);
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 2.0f);
}

TEST_F(BulletTest, CrescentDriftsAboutThirtySwingTimesTSquared) {
    CBullet* right = fire(kPlayer, BULLET_CRESCENT_RIGHT, {240, 100}, {0, 1}, 500.0f, 5, 1.0f);
    CBullet* left = fire(kPlayer, BULLET_CRESCENT_LEFT, {240, 100}, {0, 1}, 500.0f, 5, 2.0f);
    const float spinBefore = right->getRotation();
    // One second of flight makes t squared equal to 1, so the drift is 30 x swing: 30 points for
    // swing 1 and 60 for swing 2. The tolerances leave room for summing the motion frame by frame.
    step(60);
    EXPECT_NEAR(right->getPositionX() - 240.0f, 30.0f, 1.0f);
    EXPECT_NEAR(240.0f - left->getPositionX(), 60.0f, 2.0f);
    EXPECT_NEAR(right->getPositionY(), 100.0f + 500.0f, 1.0f);
    // A plain difference works because the rotation keeps counting past 360 instead of starting
    // again at 0.
    EXPECT_NEAR(right->getRotation() - spinBefore, 1080.0f, 1.0f) << "three turns a second";
}

// Swing is the width of the weave in points here, not a factor as it is for the crescents. A weave
// takes 360 points of flight: 450 points a second for 0.8 s, or 48 frames.
TEST_F(BulletTest, SineBallsWeaveAroundTheirStartInMirror) {
    CBullet* right = fire(kPlayer, BULLET_SIN_BALL_RIGHT, {240, 100}, {0, 1}, 450.0f, 5, 45.0f);
    CBullet* left = fire(kPlayer, BULLET_SIN_BALL_LEFT, {240, 100}, {0, 1}, 450.0f, 5, 45.0f);
    EXPECT_EQ(right->getDisplayFrame(), left->getDisplayFrame());
    float widest = 0.0f;
    for (int frame = 0; frame < 49; ++frame) {  // 0.8 s: one whole weave at speed 450
        step();
        const float r = right->getPositionX() - 240.0f;
        const float l = left->getPositionX() - 240.0f;
        ASSERT_NEAR(r, -l, 0.001f);
        widest = std::max(widest, std::fabs(r));
    }
    EXPECT_NEAR(widest, 45.0f, 0.5f);
    EXPECT_NEAR(right->getPositionX(), 240.0f, 3.0f) << "back at the centre after one weave";
}

TEST_F(BulletTest, EnemyBulletHitsThePlaneAndTheShieldlessPlaneTakesIt) {
    CPlayerSprite* plane = addArmedPlane({240, 160});
    const int before = plane->getLiveData().hp;
    CBullet* shot = fire(kEnemy, BULLET_PLAIN_04, {240, 165}, {0, -1}, 0.0f, 7);
    step();
    EXPECT_EQ(shot->getState(), CBullet::kFinished);
    // SetUp leaves the player's armour at 0, and the full 7 points are taken.
    EXPECT_EQ(plane->getLiveData().hp, before - 7);
}

TEST_F(BulletTest, PlayerRocketClosesAQuarterOfTheAngleToAnAirEnemyEachSixteenthOfASecond) {
    CEnemySprite* enemy = addEnemy({400, 500});
    CBullet* rocket = fire(kPlayer, BULLET_TRACK_ROCKET, {240, 100}, {0, 1}, 0.0f);
    step();
    ASSERT_EQ(rocket->getTarget(), enemy);
    // It aims at the lower-left corner of the enemy's box.
    const float aim = heading::of(enemy->boundingBox().origin - vx::Vec2(240, 100));
    // A quarter of the angle in a sixteenth of a second is a rate of 4 a second, so one frame
    // closes 4/60 of it. Speed 0 keeps the rocket in place and the aim constant.
    EXPECT_NEAR(rocket->getRotation(), aim * 4.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(rocket->getData().direction.x, std::sin(vx::degreesToRadians(rocket->getRotation())), 1e-5f);
    // Each frame leaves 14/15 of the angle, so after 120 more frames well under a thousandth of it
    // remains.
    step(120);
    EXPECT_NEAR(rocket->getRotation(), aim, 0.05f) << "settled on the aim";
}

TEST_F(BulletTest, ThunderBallTurnsSixtyDegreesASecondForFourSecondsThenFliesStraight) {
    addEnemy({400, 500});
    CBullet* ball = fire(kPlayer, BULLET_THUNDER_BALL, {240, 100}, {0, -1}, 0.0f);
    EXPECT_FLOAT_EQ(ball->getRotation(), 180.0f);
    EXPECT_FLOAT_EQ(ball->getScale(), 0.3f);
    float before = ball->getRotation();
    for (int frame = 1; frame <= 300; ++frame) {
        step();
        const float turn = std::fabs(heading::wrappedDelta(ball->getRotation() - before));
        before = ball->getRotation();
        // Only the size of the turn is checked. Four seconds at 1 degree a frame make 240 degrees,
        // more than the short way round to any target, so the ball must not stop turning once it
        // has come round to the enemy.
        if (ball->getAge() < 3.95f) {
            ASSERT_NEAR(turn, 1.0f, 1e-3f) << frame;
        } else if (ball->getAge() > 4.05f) {
            ASSERT_EQ(turn, 0.0f) << frame;
        }
    }
}

TEST_F(BulletTest, ShieldTurnsBackShotsFromAboveWithinSixtyFourPointsButNotLasersOrRockets) {
    // Reflected and hits are separate columns because a shot can be neither: the one 70 points
    // away is beyond the 64-point reach of the shield and does not touch the plane either.
    struct Case {
        const char* what;
        BULLET_KINDS kind;
        vx::Vec2 at;
        bool reflected;
        bool hits;
    };
    const Case cases[] = {
        {"plain shot from above, close", BULLET_PLAIN_04, {246, 170}, true, false},
        {"plain shot from below", BULLET_PLAIN_04, {240, 152}, false, true},
        {"plain shot from above, 70 away", BULLET_PLAIN_04, {240, 230}, false, false},
        {"laser from above, close", BULLET_LASER, {240, 170}, false, true},
        {"rocket from above, close", BULLET_TRACK_ROCKET, {240, 170}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayerSprite* plane = addArmedPlane({240, 160});
        plane->addItem(ITEM_SHIELD);
        ASSERT_TRUE(plane->isShieldTaken());
        const int hp = plane->getLiveData().hp;
        CBullet* shot = fire(kEnemy, c.kind, c.at, {0, -1}, 0.0f, 10);
        step();
        // A reflected shot changes sides, and its tag is what shows it.
        EXPECT_EQ(shot->getTag() == kPlayer, c.reflected);
        if (c.reflected) {
            // The new direction runs from the plane's centre to the shot, not simply back the way
            // it came. For the shot at {246, 170} the offset is (6, 10), which gives about (0.51,
            // 0.86).
            const vx::Vec2 away = (shot->getPosition() - plane->getPosition()).normalized();
            EXPECT_NEAR(shot->getData().direction.x, away.x, 1e-5f);
            EXPECT_NEAR(shot->getData().direction.y, away.y, 1e-5f);
            EXPECT_EQ(shot->getState(), CBullet::kFlying) << "turned back, not spent";
        }
        EXPECT_EQ(shot->getState() == CBullet::kFinished, c.hits);
        EXPECT_EQ(plane->getLiveData().hp < hp, c.hits);
        // Plane and shot both go before the next case, which adds its own plane and shield at the
        // same spot.
        plane->removeFromParent(true);
        shot->removeFromParent(true);
        step();
    }
}
