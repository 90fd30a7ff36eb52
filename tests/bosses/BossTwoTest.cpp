/*
 * Follows boss two through its entry flight, two stages, the break between them and the final
 * explosions, checking times, places, hit box and shots at 60 frames a second. In stage one the
 * pods are mounted on the boss; the first break swaps them for loose pods in the battle layer. The
 * pod getters therefore give other sprites, in other coordinates, before and after it. Bullets
 * count only in the two stages, so a test has to reach one before it can do damage that way.
 */
#include <cmath>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/BossDispatch.h"
#include "bosses/CBossTwo.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "projectiles/CBullet.h"

namespace {

constexpr float kW = 480.0f;
constexpr float kH = 800.0f;

bool shows(const vx::Sprite* sprite, const char* frame) {
    return sprite->isFrameDisplayed(vx::FrameCache::shared().frame(frame));
}

// Heading of a direction, clockwise from straight up.
float headingOf(vx::Vec2 d) {
    // (0, 1) gives 0, (1, 0) gives 90 and (0, -1) gives 180.
    return std::atan2(d.x, d.y) * 57.29578f;
}

class BossTwoTest : public OneBossTest<CBossTwo> {
  protected:
    CBossTwo* addBoss(int level = 2) { return OneBossTest<CBossTwo>::addBoss(level); }
    // Takes all of stage one's hit points in one hit and waits out the break; the boss then has
    // its full stage two hit points.
    void reachStageTwo() {
        reach(CBossTwo::kStageOne);
        boss->underAttack(boss->getHP());
        reach(CBossTwo::kStageTwo);
    }
    // The wrecked stubs the pods leave behind the fuselage.
    int stubs() const {
        int found = 0;
        for (vx::Node* child : boss->getChildren()) {
            auto* sprite = dynamic_cast<vx::Sprite*>(child);
            // Depth -1 lies behind the fuselage, and the picture names tell the stubs from
            // anything else there.
            if (sprite && child->getZOrder() == -1 &&
                (shows(sprite, "Boss02_WL02_02.png") || shows(sprite, "Boss02_WR02_02.png")))
                ++found;
        }
        return found;
    }
};

}  // namespace

TEST_F(BossTwoTest, SilencesTheLevelMusicWhenMadeAndPlaysItsOwnWhenItArrives) {
    // Made directly and not through addBoss, so that the log can be read between creation and
    // joining the battle.
    CBossTwo* made = CBossTwo::createBoss();
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"stopMusic ", "playEffect sounds/Warning.ogg"}));
    field()->addChild(made, battle_depth::kBoss);
    EXPECT_EQ(soundLog().back(), "playMusic sounds/Boss01.ogg");
    EXPECT_EQ(made->getTag(), 12000);
    EXPECT_EQ(made->getState(), CBossTwo::kEntry);
    EXPECT_EQ(made->getStatus(), CBossTwo::kStatusCreated);
}

TEST_F(BossTwoTest, EntryFlightPassesBulletsThroughAndEndsInStageOneAtTheLeft) {
    addBoss();
    step(60 * 8);
    CBullet* shot = shotAt(boss->getPosition());
    step(2);
    EXPECT_EQ(shot->getState(), CBullet::kFlying) << "not spent on a boss in its entry flight";
    EXPECT_EQ(boss->getHP(), 7500);

    // About 268 more frames are expected: 480 + 2 + 268 = 750 frames, or 12.5 s.
    const int frames = stepUntil([&] { return boss->getState() == CBossTwo::kStageOne; }, 60 * 10);
    EXPECT_NEAR((60 * 8 + 2 + frames) / 60.0f, 12.5f, 0.05f);
    EXPECT_EQ(boss->getStatus(), CBossTwo::kStatusFighting);
    // With the field's size put in, this is (144, 490).
    EXPECT_EQ(boss->getPosition(), vx::Vec2(kW * 0.3f, kH * 0.7f - 70.0f));
    EXPECT_FLOAT_EQ(boss->getScale(), 1.0f);
    // The pods spread to either side during the entry.
    const float centre = vx::FrameCache::shared().frame("Boss02_Base.png")->size().width * 0.5f;
    // Pod positions are in the boss's own coordinates, whose middle is half the base picture's
    // width.
    EXPECT_NEAR(boss->getLeftPod()->getPositionX(), centre - 43.0f, 1.0f);
    EXPECT_NEAR(boss->getRightPod()->getPositionX(), centre + 43.0f, 1.0f);
}

TEST_F(BossTwoTest, OnlyTheFuselageStripTakesHitsAndItFlashesWithoutFillingTheGauge) {
    addBoss();
    reach(CBossTwo::kStageOne);
    const vx::Vec2 at = boss->getPosition();
    // A box of 70 by 253 centred on the boss, hence the halves 35 and 126.5.
    EXPECT_EQ(boss->getCurBoundbox(), vx::Rect(at.x - 35.0f, at.y - 126.5f, 70.0f, 253.0f));
    ASSERT_EQ(bossHitOps(BOSS_TWO)->hitBox(boss), boss->getCurBoundbox());

    // A shot on a pod, beside the strip, passes by; a shot on the strip is spent.
    CBullet* wide =
        shotAt(boss->convertToWorldSpace(boss->getLeftPod()->getPosition()) - vx::Vec2{20.0f, 0.0f});
    CBullet* onStrip = shotAt(at, 40);
    step();
    // The pod sits 43 left of the middle and the shot 20 further out, so it is 63 away while the
    // strip reaches only 35.
    EXPECT_EQ(wide->getState(), CBullet::kFlying);
    EXPECT_EQ(onStrip->getState(), CBullet::kFinished);
    EXPECT_EQ(boss->getHP(), 7460);
    EXPECT_TRUE(boss->isFlashing());
    EXPECT_EQ(data()->getBombPercentage(), 0.0f);
    // The flash lasts a tenth of a second, 6 frames, so it is over after 7.
    step(7);
    EXPECT_FALSE(boss->isFlashing());
}

TEST_F(BossTwoTest, FirstBreakWrecksThePodsThenSendsThemOutAsSpinningTurrets) {
    addBoss();
    reach(CBossTwo::kStageOne);
    vx::Sprite* oldLeft = boss->getLeftPod();
    // The two hits test the edge: with 1 of 7500 left stage one goes on, and at 0 the break
    // starts.
    boss->underAttack(7499);
    EXPECT_EQ(boss->getState(), CBossTwo::kStageOne);
    boss->underAttack(1);
    EXPECT_EQ(boss->getState(), CBossTwo::kBreakOne);
    EXPECT_FALSE(boss->isCheck());
    // Stage two's hit points are set at once, so isCheck and not the hit points tells whether the
    // boss can be hit.
    EXPECT_EQ(boss->getHP(), 7500);
    EXPECT_EQ(oldLeft->getParent(), nullptr);
    EXPECT_EQ(stubs(), 2);

    // The rings of stage one stop at the break.
    clearEnemyShots();
    step(60 * 3);
    EXPECT_TRUE(enemyShots(BULLET_PLAIN_03).empty());

    // The loose pods appear only some way into the break, so the test waits for a pod pointer
    // before reading either one.
    ASSERT_GT(stepUntil([&] { return boss->getLeftPod() != nullptr; }, 60 * 2), 0);
    vx::Sprite* left = boss->getLeftPod();
    vx::Sprite* right = boss->getRightPod();
    // As children of the battle layer the loose pods do not move with the boss, and their
    // positions are field coordinates.
    EXPECT_EQ(left->getParent(), field());
    EXPECT_EQ(left->getTag(), vx::kNoTag);
    EXPECT_EQ(left->getZOrder(), 31);
    EXPECT_TRUE(shows(left, "Boss02_WL01_01.png"));
    EXPECT_TRUE(shows(right, "Boss02_WR01_01.png"));
    // One frame more than 2 s, so the flight out is over; the places are (96, 570) and (384, 570).
    step(121);
    EXPECT_EQ(left->getPosition(), vx::Vec2(kW * 0.2f, kH * 0.8f - 70.0f));
    EXPECT_EQ(right->getPosition(), vx::Vec2(kW * 0.8f, kH * 0.8f - 70.0f));
    EXPECT_NE(left->getRotation(), 0.0f);

    // A loose pod is no target.
    CBullet* onPod = shotAt(left->getPosition());
    step();
    EXPECT_EQ(onPod->getState(), CBullet::kFlying);
    reach(CBossTwo::kStageTwo);
    EXPECT_TRUE(boss->isCheck());
}

TEST_F(BossTwoTest, StageTwoPodSpiralsTurnOppositeWaysWhileTheFuselageFiresBursts) {
    addBoss();
    reachStageTwo();
    // The pods stand still in stage two, so a shot's exact start position tells which pod fired
    // it.
    const vx::Vec2 leftAt = boss->getLeftPod()->getPosition();
    const vx::Vec2 rightAt = boss->getRightPod()->getPosition();
    std::vector<vx::Vec2> fromLeft;
    std::vector<vx::Vec2> fromRight;
    std::vector<FiredShot> bursts;
    // 210 frames, in which a pod that fires every 7th frame gets off 30 shots.
    for (const FiredShot& shot : shotsFiredOver(60 * 3 + 30)) {
        if (shot.data.kind == BULLET_SUPER_GUN) bursts.push_back(shot);
        if (shot.data.kind != BULLET_PLAIN_04) continue;
        if (shot.start == leftAt) fromLeft.push_back(shot.data.direction);
        if (shot.start == rightAt) fromRight.push_back(shot.data.direction);
    }
    // One shot per pod whenever 0.1 s has passed, which at 60 frames a second is every 7th frame.
    EXPECT_EQ(fromLeft.size(), 30u) << "the spirals never pause";
    EXPECT_EQ(fromLeft.size(), fromRight.size());
    for (std::size_t i = 1; i < fromLeft.size(); ++i) {
        // A turn across straight down, from 174 to -174, gives -348 here; the remainder below
        // folds that to 12.
        const float leftTurn = headingOf(fromLeft[i]) - headingOf(fromLeft[i - 1]);
        const float rightTurn = headingOf(fromRight[i]) - headingOf(fromRight[i - 1]);
        EXPECT_NEAR(std::remainder(leftTurn, 360.0f), 12.0f, 0.01f) << "left pod turns clockwise";
        EXPECT_NEAR(std::remainder(rightTurn, 360.0f), -12.0f, 0.01f) << "right pod turns counter-clockwise";
    }
    // After a 2 s pause a burst of heavy shots straight down, 0.2 s apart, at the same time.
    EXPECT_EQ(bursts.size(), 8u);
    for (const FiredShot& shot : bursts) {
        EXPECT_EQ(shot.tag, CBullet::kEnemyTag);
        EXPECT_EQ(shot.data.direction, vx::Vec2(0.0f, -1.0f));
        EXPECT_EQ(shot.data.damage, 10);
    }
    EXPECT_NEAR(bursts.front().frame / 60.0f, 2.0f, 0.05f) << "the first burst after a 2 s pause";
    // Eight shots have seven gaps. If each gap takes 13 frames and not 12, the burst spans 91
    // frames, about 1.52 s, which is still within 0.15 s of 1.4 s.
    EXPECT_NEAR((bursts.back().frame - bursts.front().frame) / 60.0f, 7 * 0.2f, 0.15f);
    EXPECT_FALSE(enemyShots(BULLET_LASER).empty());
}

TEST_F(BossTwoTest, FinalExplosionsShrinkTheBossThenClearTheLevelAndTakeThePods) {
    addBoss();
    reachStageTwo();
    vx::Sprite* left = boss->getLeftPod();
    boss->underAttack(7500);
    EXPECT_EQ(boss->getState(), CBossTwo::kFinal);
    EXPECT_EQ(boss->getStatus(), CBossTwo::kStatusBreaking);
    EXPECT_FALSE(boss->isCheck());
    CBullet* late = shotAt(boss->getPosition());
    step();
    EXPECT_EQ(late->getState(), CBullet::kFlying) << "the final explosions take no hits";

    const int frames = stepUntil([&] { return data()->isLevelClear(); }, 60 * 10);
    ASSERT_GT(frames, 0);
    // Six plays of the explosion and five 0.1 s moves.
    const int plays = static_cast<int>(vx::FrameCache::shared().sequence("Explode03_%02d.png").size());
    // The time follows the length of the picture sequence: 10 pictures would make 6 * 10 * 0.066 +
    // 0.5 = 4.46 s.
    EXPECT_NEAR(frames / 60.0f, 6 * plays * 0.066f + 0.5f, 0.1f);
    EXPECT_EQ(boss->getStatus(), CBossTwo::kStatusRemoved);
    EXPECT_EQ(boss->getParent(), nullptr);
    // The old pod pointer is only compared and never read through, because the sprite may be gone
    // by now.
    for (vx::Node* child : field()->getChildren())
        EXPECT_NE(child, left) << "the loose pods go with the boss";
    EXPECT_LT(boss->getScale(), 0.8f);
}

TEST_F(BossTwoTest, EndlessCyclesKeepBothStagesAtSevenThousandFiveHundred) {
    useLevel(8);
    data()->resetEndlessData();
    data()->resetEndlessData();
    // Lowered here so that the raised flag seen after removeSelf can only come from that call.
    data()->resetRefreshData(false);
    const int cycles = data()->getEndlessNum();
    addBoss(8);
    EXPECT_EQ(boss->getHP(), 7500);
    reach(CBossTwo::kStageOne);
    boss->underAttack(7500);
    EXPECT_EQ(boss->getHP(), 7500);
    // Goes straight to the removal, without stage two or the final explosions.
    boss->removeSelf();
    EXPECT_FALSE(data()->isLevelClear());
    EXPECT_TRUE(data()->isRefreshEndlessData());
    EXPECT_EQ(data()->getEndlessNum(), cycles + 1);
    data()->resetRefreshData(false);
}

TEST_F(BossTwoTest, WithoutAPlaneTheAimedPairsFlyTowardsTheBottomLeftCorner) {
    addBoss();
    reach(CBossTwo::kStageOne);
    clearEnemyShots();
    // Called directly, with no frame since the clearing, so the bullets found can only come from
    // this call.
    boss->stage1Fire();
    const auto pair = enemyShots(BULLET_PLAIN_04);
    ASSERT_EQ(pair.size(), 2u);
    for (CBullet* shot : pair) {
        // The corner is the origin: a shot starting at (144, 490) would have the direction (-0.28,
        // -0.96).
        const vx::Vec2 toCorner = (vx::Vec2{} - shot->getStartPos()).normalized();
        EXPECT_NEAR(shot->getData().direction.x, toCorner.x, 1e-4f);
        EXPECT_NEAR(shot->getData().direction.y, toCorner.y, 1e-4f);
        EXPECT_EQ(shot->getData().speed, 150.0f);
    }
}
