// The scrolling map and the two cloud layers.
#include <cmath>
#include <cstdio>

#include "BattleHarness.h"
#include "CaseNames.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"

namespace {

using MapCloudTest = BattleTest;

// Summing the flags gives a head count because a set flag adds 1 and a clear one 0.
int activeCount(const std::vector<CLOUD_DATA>& clouds) {
    int active = 0;
    for (const CLOUD_DATA& cloud : clouds) active += cloud.active;
    return active;
}

TEST_F(MapCloudTest, MapPicturesStayOneScreenApartAndCoverTheScreenThroughALongBattle) {
    keepPlaneAlive();
    startBattle();
    const float screen = 800.0f;
    int wraps = 0;
    // Read before the first step, so a wrap on frame 0 would already be noticed.
    float lastLowerY = layer()->getMapTiles()[0]->getPositionY();
    for (int frame = 0; frame < 60 * 150; ++frame) {
        step();
        const auto& tiles = layer()->getMapTiles();
        const float lower = tiles[0]->getPositionY(), upper = tiles[1]->getPositionY();
        ASSERT_NEAR(upper - lower, screen, 1e-3f) << "frame " << frame;
        // With positions taken as picture centres, a lower picture at 400 fills the screen alone
        // and at -400 has just left it to the upper one. The 2 points of slack below cover one
        // frame of travel, 110 / 60 = 1.8.
        ASSERT_LE(lower, screen * 0.5f + 1e-3f) << "frame " << frame;
        ASSERT_GE(lower, -screen * 0.5f - 2.0f) << "frame " << frame;
        // The map scrolls downwards, so a rise from one frame to the next can only be the jump
        // back up.
        wraps += lower > lastLowerY;
        lastLowerY = lower;
    }
    // 110 points a second for 150 s is about twenty screens.
    EXPECT_GE(wraps, 19);
    // 110 * 150 = 16500 points, and 16500 / 800 = 20.6 screens, so the count may fall on either
    // side of 20 depending on where the pictures start.
    EXPECT_LE(wraps, 21);
}

TEST_F(MapCloudTest, OneUpperCloudIsOnItsWayAtATimeAndTheOthersWaitAboveTheScreen) {
    keepPlaneAlive();
    startBattle();
    // Held by reference, so every check in the loop sees the state after the latest step.
    const auto& upper = layer()->getUpperClouds();
    ASSERT_EQ(upper.size(), vx::FrameCache::shared().sequence("Cloud_%02d.png").size());
    // With a single cloud the index could never change and no handover would be seen.
    ASSERT_GE(upper.size(), 2u);
    EXPECT_TRUE(upper[0].active);

    std::size_t lastActive = 0;
    int handovers = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        step();
        ASSERT_EQ(activeCount(upper), 1) << "frame " << frame;
        for (std::size_t i = 0; i < upper.size(); ++i) {
            if (upper[i].active) {
                if (i != lastActive) {
                    // The turn goes round in index order, and the modulo takes it from the last
                    // cloud back to cloud 0.
                    EXPECT_EQ(i, (lastActive + 1) % upper.size());
                    ++handovers;
                    lastActive = i;
                }
                continue;
            }
            const float height = upper[i].sprite->getContentSize().height;
            ASSERT_FLOAT_EQ(upper[i].sprite->getPositionY(), 800.0f + height) << "cloud " << i;
        }
    }
    EXPECT_GT(handovers, 3);
}

TEST_F(MapCloudTest, LowerCloudsAreThirtyTwoAllMovingAndComeBackFromAboveTheTop) {
    keepPlaneAlive();
    startBattle();
    const auto& lower = layer()->getLowerClouds();
    ASSERT_EQ(lower.size(), 32u);
    EXPECT_EQ(activeCount(lower), 32);
    for (const CLOUD_DATA& cloud : lower) {
        EXPECT_GE(cloud.speed, 100.0f);
        EXPECT_LT(cloud.speed, 200.0f);
        EXPECT_EQ(cloud.sprite->getZOrder(), battle_depth::kLowerCloud);
    }
    // At 100 points a second or more, 20 s move a cloud at least 2000 points, over two screen
    // heights, so one that began on the screen must have come back.
    step(60 * 20);
    for (const CLOUD_DATA& cloud : lower) {
        const float half = cloud.sprite->getContentSize().height * 0.5f;
        // The fastest cloud moves under 200 / 60 = 3.4 points a frame, so it may overshoot the
        // bottom by less than 4 before it is sent up.
        EXPECT_GE(cloud.sprite->getPositionY(), -half - 4.0f);
        EXPECT_LE(cloud.sprite->getPositionY(), 1600.0f + 2.0f * half + 1.0f);
    }
}

TEST_F(MapCloudTest, LandingStopsTheGroundWhileTheCloudsDrift) {
    startBattle(1);
    data()->setLevelClear(true);
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateLanding; }, 60 * 30));
    const float map = layer()->getMapTiles()[0]->getPositionY();
    const float cloud = layer()->getLowerClouds()[0].sprite->getPositionY();
    step(30);
    // Exact equality is meant: the ground must not move at all, not merely slow down.
    EXPECT_EQ(layer()->getMapTiles()[0]->getPositionY(), map);
    EXPECT_NE(layer()->getLowerClouds()[0].sprite->getPositionY(), cloud);
}

class MapChoiceTest : public BattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapChoiceTest, CampaignLevelsCycleThroughFourMapsAndTheEndlessLevelDrawsOne) {
    const int level = GetParam();
    startBattle(level);
    int shown = 0;
    for (int map = 1; map <= 4; ++map) {
        char name[32];
        std::snprintf(name, sizeof name, "LevelMap%02d.png", map);
        const vx::SpriteFrame* frame = vx::FrameCache::shared().frame(name);
        ASSERT_NE(frame, nullptr) << name;
        if (!layer()->getMapTiles()[0]->isFrameDisplayed(frame)) continue;
        shown = map;
        EXPECT_TRUE(layer()->getMapTiles()[1]->isFrameDisplayed(frame));
    }
    if (level == battle_roster::kEndlessLevel) {
        EXPECT_GE(shown, 1);
    } else {
        // Level 4 gives 3 % 4 + 1 = 4, and level 5 gives 4 % 4 + 1 = 1, the first map again.
        EXPECT_EQ(shown, (level - 1) % 4 + 1);
    }
}

// Range leaves out its end value, so levels 1 to 8 run.
INSTANTIATE_TEST_SUITE_P(Levels, MapChoiceTest, ::testing::Range(1, 9), vxtest::LevelName());

}  // namespace
