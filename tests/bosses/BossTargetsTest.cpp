/*
 * Drives four bosses through the one-boss fixture and checks them from outside. A test adds its
 * boss, steps with reach until a named state comes, and then reads hit rectangles, gun angles or
 * the shots fired over a number of frames. A stage is ended by dealing the boss its current hit
 * points in one blow, so a stage has to be reached before it can be broken. Where movement would
 * blur the numbers, the boss's running actions are stopped first and it is placed by hand.
 */
#include <cmath>
#include <set>
#include <vector>

#include "BossFixture.h"
#include "bosses/BossDispatch.h"
#include "bosses/CBossFive.h"
#include "bosses/CBossFour.h"
#include "bosses/CBossSix.h"
#include "bosses/CBossThree.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "player/CPlayerSprite.h"
#include "projectiles/CBullet.h"

// Where bosses three to six are hit, what they fire and how their guns turn.

namespace {

// Compares against the cached frame, so a swapped picture is recognised by its frame name.
bool shows(const vx::Sprite* sprite, const char* frame) {
    return sprite->isFrameDisplayed(vx::FrameCache::shared().frame(frame));
}

using BossThreeTest = OneBossTest<CBossThree>;
using BossFourTest = OneBossTest<CBossFour>;
using BossFiveTest = OneBossTest<CBossFive>;
using BossSixTest = OneBossTest<CBossSix>;

}  // namespace

TEST_F(BossThreeTest, EachStageIsHitOnlyOnItsOwnPart) {
    addBoss(3);
    // An empty rectangle stands for "cannot be hit"; this has to be read before the first reach,
    // while the boss is still flying in.
    EXPECT_EQ(boss->getCurBoundbox(), vx::Rect()) << "no part to hit during the entry flight";
    // Stage by stage: the target (front, left wing, right wing), its damaged picture after the stage.
    const struct {
        int state;
        int target;
        const char* damaged;
    } stages[] = {{CBossThree::kStageOne, 4, "Boss03_Body04_02.png"},
                  {CBossThree::kStageTwo, 2, "Boss03_Body02_02.png"},
                  {CBossThree::kStageThree, 3, "Boss03_Body03_02.png"}};
    for (const auto& stage : stages) {
        reach(stage.state);
        // Held in the middle of the screen, so that every part is on it.
        boss->stopAllActions();
        // Placing the boss comes after stopAllActions; a movement still running would carry it off
        // this spot on the next step.
        boss->setPosition(240.0f, 450.0f);
        const vx::Sprite* target = boss->getBody(stage.target);
        EXPECT_EQ(boss->getHitPart(), target);
        EXPECT_EQ(boss->getCurBoundbox(), boxOf(target));
        EXPECT_TRUE(shotOnPartHits(target)) << "body " << stage.target;
        for (int other = 1; other <= 4; ++other) {
            const vx::Sprite* part = boss->getBody(other);
            // A part whose centre lies inside the target's box is skipped, because a shot at that
            // centre would hit the target and say nothing about the part itself.
            if (other == stage.target || boxOf(target).contains(boxOf(part).center())) continue;
            EXPECT_FALSE(shotOnPartHits(part))
                << "body " << other << " in the stage of body " << stage.target;
        }
        // The whole remaining hit points end the stage in one hit, which lets the next round of
        // the loop reach the following stage.
        boss->underAttack(boss->getHP());
        EXPECT_TRUE(shows(boss->getBody(stage.target), stage.damaged));
    }
    // Body 1 is not a target in any of the three stages, so its damaged picture can only come
    // along with another part's break.
    EXPECT_TRUE(shows(boss->getBody(1), "Boss03_Body01_02.png")) << "the centre breaks with the front";
}

TEST_F(BossThreeTest, BothStreamsBeginDownLeftFromTheirWing) {
    addBoss(3);
    reach(CBossThree::kStageOne);
    boss->underAttack(boss->getHP());
    reach(CBossThree::kStageTwo);
    // Normalized, this is about (-0.707, -0.707), the unit length that the shots' directions are
    // compared in.
    const vx::Vec2 downLeft = vx::Vec2{-1.0f, -1.0f}.normalized();
    for (int wing : {2, 3}) {
        const vx::Vec2 from = boxOf(boss->getBody(wing)).center();
        std::vector<FiredShot> stream;
        // Shots are told apart by where they start: only those within one unit of this wing's
        // centre belong to its stream. The window is 12 frames long and opens as soon as the stage
        // is reached, so the front of the list is the stream's opening shot.
        for (const FiredShot& shot : shotsFiredOver(12, BULLET_PLAIN_03))
            if (shot.start.distance(from) < 1.0f) stream.push_back(shot);
        ASSERT_FALSE(stream.empty()) << "wing " << wing;
        EXPECT_NEAR(stream.front().data.direction.x, downLeft.x, 1e-5f);
        EXPECT_NEAR(stream.front().data.direction.y, downLeft.y, 1e-5f);
        // The left wing's stream is read in stage two and the right wing's in stage three, so the
        // stage is broken between the two rounds and not after the last.
        if (wing == 2) {
            boss->underAttack(boss->getHP());
            reach(CBossThree::kStageThree);
        }
    }
}

TEST_F(BossFourTest, StreamSpeedChangesWithTheDirectionAndTheRingsAreTheFastestShots) {
    addBoss(4);
    reach(CBossFour::kStageOne);
    // These 5 s of stage one are kept for the ring count at the end; the stream is looked for only
    // in stage two.
    std::vector<FiredShot> shots = shotsFiredOver(60 * 5);
    boss->underAttack(boss->getHP());
    reach(CBossFour::kStageTwo);
    const vx::Sprite* turret = boss->getTurret(0);
    // The stream leaves from the middle of the turret's lower edge: its centre, lowered by half
    // its height.
    const vx::Vec2 streamStart =
        boxOf(turret).center() - vx::Vec2{0.0f, turret->getContentSize().height * 0.5f};
    // The stream: runs of three shots in one direction, one direction after another.
    std::vector<FiredShot> stream;
    for (const FiredShot& shot : shotsFiredOver(60 * 5)) {
        shots.push_back(shot);
        if (shot.start.distance(streamStart) < 0.5f) stream.push_back(shot);
    }
    // Eighteen shots make six full runs of three, enough for the later check that more than three
    // different speeds turn up.
    ASSERT_GE(stream.size(), 18u);
    std::set<float> speeds;
    // Only complete runs are compared. With 20 shots the runs start at 0, 3, 6, 9, 12 and 15, and
    // the last two shots are left out.
    for (std::size_t run = 0; run + 3 <= stream.size(); run += 3) {
        for (std::size_t i = run + 1; i < run + 3; ++i) {
            EXPECT_EQ(stream[i].data.direction, stream[run].data.direction) << "shot " << i;
            EXPECT_EQ(stream[i].data.speed, stream[run].data.speed) << "one speed per direction";
        }
        // The first run has no earlier one to differ from.
        if (run >= 3) {
            EXPECT_NE(stream[run].data.direction, stream[run - 3].data.direction);
        }
        speeds.insert(stream[run].data.speed);
        EXPECT_GE(stream[run].data.speed, 150.0f);
        EXPECT_LT(stream[run].data.speed, 250.0f);
    }
    EXPECT_GT(speeds.size(), 3u) << "the speed is drawn again for each direction";

    int rings = 0;
    for (const FiredShot& shot : shots) {
        // A ring shot is known by its depth of 35 together with a speed of exactly 300; whatever
        // flies at another speed must be slower than that.
        if (shot.depth == 35 && shot.data.speed == 300.0f) ++rings;
        if (shot.data.speed == 300.0f) continue;
        EXPECT_LT(shot.data.speed, 300.0f);
    }
    // Each of the two 5 s windows has room for two full 2 s intervals, which gives at least four
    // rings of eight, or 32 shots.
    EXPECT_GE(rings, 8 * 4) << "an eight-way ring every 2 s in both stages";
}

TEST_F(BossFiveTest, TheGunTurnsToThePlaneAndFiresItsLaserFromTheMuzzle) {
    addBoss(5);
    addParkedPlane();  // at (240, 160)
    reach(CBossFive::kStageOne);
    boss->stopAllActions();
    // With the gun's own actions stopped as well, it turns and fires only when lockTarget and
    // lockFire are called below, so the single laser can be counted.
    boss->getGun()->stopAllActions();
    const struct {
        vx::Vec2 bossAt;
        float rotation;
        vx::Vec2 direction;
        vx::Vec2 muzzle;
    } cases[] = {
        {{240, 600}, 0.0f, {0, -1}, {240, 544}},  // plane straight below: the gun keeps pointing down
        {{240, 60}, 180.0f, {0, 1}, {240, 116}},  // plane above: it turns round and fires upwards
    };
    for (const auto& c : cases) {
        boss->setPosition(c.bossAt);
        boss->lockTarget();
        // The turn takes time; 31 frames are half a second and one frame more, after which the gun
        // must have come to rest on its angle.
        step(31);
        // The remainder makes equal angles compare equal whichever way the gun turned: at -180
        // against 180 the difference is -360, which comes out as 0.
        EXPECT_NEAR(std::remainder(boss->getGun()->getRotation() - c.rotation, 360.0f), 0.0f, 0.5f);
        clearEnemyShots();
        boss->lockFire();
        const auto lasers = enemyShots(BULLET_LASER);
        ASSERT_EQ(lasers.size(), 1u);
        EXPECT_NEAR(lasers[0]->getData().direction.x, c.direction.x, 1e-3f);
        EXPECT_NEAR(lasers[0]->getData().direction.y, c.direction.y, 1e-3f);
        EXPECT_NEAR(lasers[0]->getPosition().x, c.muzzle.x, 0.1f);
        EXPECT_NEAR(lasers[0]->getPosition().y, c.muzzle.y, 0.1f);
        EXPECT_EQ(lasers[0]->getRotation(), boss->getGun()->getRotation());
        EXPECT_EQ(lasers[0]->getData().damage, 26);
    }
}

TEST_F(BossFiveTest, TheGunRestsThroughTheBreaksAndTheWingsFireRocketPairs) {
    addBoss(5);
    reach(CBossFive::kStageOne);
    boss->underAttack(boss->getHP());
    // Read without a step in between, so the hit itself must have stopped the gun.
    EXPECT_EQ(boss->getGun()->getRunningActionCount(), 0u) << "the gun stops at the break";
    EXPECT_TRUE(shotsFiredOver(60 * 2, BULLET_LASER).empty());
    reach(CBossFive::kStageTwo);
    // Two seconds and five spare frames hold exactly one pair of rockets.
    const std::vector<FiredShot> rockets = shotsFiredOver(60 * 2 + 5, BULLET_TRACK_ROCKET);
    ASSERT_EQ(rockets.size(), 2u);
    for (const FiredShot& rocket : rockets) {
        EXPECT_EQ(rocket.data.direction, vx::Vec2(-1.0f, 0.0f));
        EXPECT_LT(rocket.start.x, boss->getPositionX()) << "from the left wing";
    }
    EXPECT_FALSE(enemyShots(BULLET_LASER).empty()) << "the gun fires again in the next stage";
}

TEST_F(BossSixTest, OnlyTheStripAcrossTheMiddleIsHitInBothStages) {
    addBoss(6);
    reach(CBossSix::kStageOne);
    const vx::Vec2 at = boss->getPosition();
    // The strip is 400 wide and 60 high around a point 0.115 * 275 = 31.625 below the boss's
    // position, so its upper edge lies 1.625 below that position.
    const vx::Rect strip(at.x - 200.0f, at.y - 0.115f * 275.0f - 30.0f, 400.0f, 60.0f);
    EXPECT_EQ(boss->getCurBoundbox(), strip);
    EXPECT_EQ(boss->getHitPart(), boss->getPlate(0));
    for (int stage = 0; stage < 2; ++stage) {
        clearField();
        // This shot is within the strip's width, 160 of 200 to the left, but well above its upper
        // edge, so only the height can make it miss. The other one is 150 to the right, 50 inside
        // the edge.
        CBullet* onWing = shotAt({at.x - 160.0f, at.y + 45.0f});
        CBullet* onStrip = shotAt(strip.center() + vx::Vec2{150.0f, 0.0f});
        step();
        EXPECT_EQ(onWing->getState(), CBullet::kFlying) << "stage " << stage;
        EXPECT_EQ(onStrip->getState(), CBullet::kFinished) << "stage " << stage;
        onWing->removeFromParent(true);
        // Breaking the first stage damages the pictures of both plates, yet the rectangle stays
        // the same and only the hit part passes from plate 0 to plate 1.
        if (stage == 0) {
            boss->underAttack(boss->getHP());
            EXPECT_TRUE(shows(boss->getPlate(0), "Boss06_Body04_02.png"));
            EXPECT_TRUE(shows(boss->getPlate(1), "Boss06_Body04_02.png"));
            reach(CBossSix::kStageTwo);
            EXPECT_EQ(boss->getCurBoundbox(), strip);
            EXPECT_EQ(boss->getHitPart(), boss->getPlate(1));
        }
    }
}

TEST_F(BossSixTest, GunsAimAndFireThroughTheBreakAndThreePartsFlashTogether) {
    addBoss(6);
    addParkedPlane();
    reach(CBossSix::kStageOne);
    boss->underAttack(10);
    for (int body = 1; body <= 3; ++body) EXPECT_EQ(boss->getBody(body)->getColor(), (vx::Color3{255, 0, 0}));
    // The breaking blow lands while the three parts are still red from the hit before; none of
    // them may stay red into the break.
    boss->underAttack(boss->getHP());
    EXPECT_EQ(boss->getState(), CBossSix::kBreakOne);
    for (int body = 1; body <= 3; ++body) EXPECT_NE(boss->getBody(body)->getColor(), (vx::Color3{255, 0, 0}));
    const std::vector<FiredShot> lasers = shotsFiredOver(60 * 3, BULLET_LASER);
    // Two guns firing once a second for 3 s make six lasers, all of them during the break.
    EXPECT_EQ(lasers.size(), 6u) << "both guns, once a second";
    EXPECT_TRUE(shotsFiredOver(60 * 3, BULLET_PLAIN_03).empty()) << "the volleys stop at the break";
    // The plane is below and to the side: each gun has turned towards it.
    EXPECT_NE(boss->getGun(0)->getRotation(), 0.0f);
    // The guns aim at the same plane from different places, so their angles must differ.
    EXPECT_NE(boss->getGun(0)->getRotation(), boss->getGun(1)->getRotation());
}
