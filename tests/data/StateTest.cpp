/*
 * Exercises the state that changes during play: lives, rockets, bomb gauge, drop clock, selection,
 * endless cycles and score. The tests drive the fixture's data object through its setters and read
 * the result back through its getters, mostly at the edges of a range. resetLevelScore is the
 * common starting point for a battle, and one test pins down which values outlive it. Limits and
 * drop timing run as parameterized suites, one case per row.
 */
#include <functional>

#include <ostream>

#include "CaseNames.h"
#include "DataFixture.h"

namespace {

// One row of the limits suite: act runs any series of calls, then both counters are compared, so a
// case about lives also shows that rockets were left alone, and the reverse.
struct LimitCase {
    const char* name;
    std::function<void(CGlobalData&)> act;
    int life;
    int rocket;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class StateLimits : public DataTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StateLimits, LivesAndRocketsStayInRange) {
    data->resetLevelScore();  // 3 lives, 0 rockets
    GetParam().act(*data);
    EXPECT_EQ(data->getLife(), GetParam().life);
    EXPECT_EQ(data->getRocket(), GetParam().rocket);
}

// Each case starts from 3 lives and 0 rockets. Lives are held to 0 to 9: 3 + 5 = 8, then 8 + 3 =
// 11 becomes 9. Rockets are held to 0 to 99, also when a negative reduction raises them: 98 + 5 =
// 103 becomes 99.
const LimitCase kLimitCases[] = {
    {"life_8_plus_3_is_9",
     [](CGlobalData& d) {
         d.addLife(5);
         d.addLife(3);
     },
     9, 0},
    {"life_below_0_stays_0",
     [](CGlobalData& d) {
         for (int i = 0; i < 5; ++i) d.reduceLife();
     },
     0, 0},
    {"life_negative_add_stops_at_0", [](CGlobalData& d) { d.addLife(-10); }, 0, 0},
    {"rocket_60_plus_50_is_99",
     [](CGlobalData& d) {
         d.addRocket(60);
         d.addRocket(50);
     },
     3, 99},
    {"rocket_3_minus_5_is_0",
     [](CGlobalData& d) {
         d.addRocket(3);
         d.reduceRocket(5);
     },
     3, 0},
    {"lost_plane_drops_rockets",
     [](CGlobalData& d) {
         d.addRocket(40);
         d.resetPlayerData();
     },
     3, 0},
    {"negative_reduce_stops_at_99",
     [](CGlobalData& d) {
         d.addRocket(98);
         d.reduceRocket(-5);
     },
     3, 99},
};

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StateLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTest, BombGaugeFillsInHalvesToExactlyOneHundred) {
    // Each call adds 0.5, so 199 calls give 99.5 and the next one reaches 100. The 50 calls after
    // that must change nothing.
    for (int i = 0; i < 199; ++i) data->addBombPercentage();
    EXPECT_FLOAT_EQ(data->getBombPercentage(), 99.5f);
    data->addBombPercentage();
    EXPECT_EQ(data->getBombPercentage(), 100.0f);
    for (int i = 0; i < 50; ++i) data->addBombPercentage();
    EXPECT_EQ(data->getBombPercentage(), 100.0f);
    data->resetBombPercentage();
    EXPECT_EQ(data->getBombPercentage(), 0.0f);
}

struct DropCase {
    float secondsAfterDrop;
    bool drops;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.secondsAfterDrop << " s";
}

class DropTiming : public DataTest, public ::testing::WithParamInterface<DropCase> {};

// The rule counts seconds since the last recorded drop: 5.99 s is still too early, and exactly 6 s
// is enough.
TEST_P(DropTiming, SixWholeSecondsMustPass) {
    data->upDateGameTime(37.25f);  // drop timing is relative, whatever the clock shows
    data->recordDropTime();
    data->upDateGameTime(GetParam().secondsAfterDrop);
    EXPECT_EQ(data->isDropItem(), GetParam().drops) << GetParam().secondsAfterDrop << " s";
}

INSTANTIATE_TEST_SUITE_P(Cases, DropTiming,
                         ::testing::Values(DropCase{0.0f, false}, DropCase{5.0f, false},
                                           DropCase{5.9f, false}, DropCase{5.99f, false},
                                           DropCase{6.0f, true}, DropCase{6.5f, true},
                                           DropCase{300.0f, true}),
                         vxtest::PrintedName());

TEST_F(DataTest, BossFightFramesHoldBackDrops) {
    data->upDateGameTime(100.0f);
    // With 100 s on the clock and no drop recorded by this test, a drop is allowed.
    EXPECT_TRUE(data->isDropItem());
    // A boss fight records the drop time every frame.
    for (int frame = 0; frame < 600; ++frame) {
        // The clock moves before the drop time is recorded, so after the last boss frame the two
        // are equal and the wait starts from zero.
        data->upDateGameTime(1.0f / 60.0f);
        data->recordDropTime();
    }
    for (int frame = 0; frame < 354; ++frame) data->upDateGameTime(1.0f / 60.0f);  // 5.9 s
    EXPECT_FALSE(data->isDropItem());
    // 354 + 7 = 361 frames, or about 6.02 s. The extra frame leaves room for rounding in the
    // summed sixtieths.
    for (int frame = 0; frame < 7; ++frame) data->upDateGameTime(1.0f / 60.0f);  // past 6 s
    EXPECT_TRUE(data->isDropItem());
}

TEST_F(DataTest, DropTimingSurvivesAVeryLongSession) {
    // Days of battle frames: the clock must still move on by single frames.
    data->upDateGameTime(400000.0f);
    // Near 400000 a float moves in steps of 0.03125, coarser than a frame of 1/60 s, so single
    // frames cannot be added exactly at that size.
    data->recordDropTime();
    for (int frame = 0; frame < 361; ++frame) data->upDateGameTime(1.0f / 60.0f);
    EXPECT_TRUE(data->isDropItem());
}

// Indices count from 0, so 3 selects PLAYER_PLANE_4 and 2 selects level 3. The values 6 and 8 are
// the first past the end, and ~0u is what -1 becomes as unsigned; each leaves the earlier choice
// in place.
TEST_F(DataTest, SelectionIgnoresOutOfRangeIndices) {
    data->setSelectedPlayerID(3);
    data->setLevelID(2);
    data->setSelectedPlayerID(6);
    data->setSelectedPlayerID(~0u);
    data->setLevelID(8);
    data->setLevelID(1000);
    EXPECT_EQ(data->getSelectKind(), PLAYER_PLANE_4);
    EXPECT_EQ(data->getCurLevelData().levelID, 3);
}

TEST_F(DataTest, LevelRowsCarryIdSpeedAndBossTime) {
    // Level ids start at 1, which leaves 0 free to mean that no level has been set.
    EXPECT_EQ(data->getCurLevelData().levelID, 0);  // nothing chosen yet
    for (unsigned index = 0; index < 8; ++index) {
        data->setLevelID(index);
        const LEVEL_DATA level = data->getCurLevelData();
        EXPECT_EQ(level.levelID, static_cast<int>(index) + 1);
        EXPECT_EQ(level.scrollSpeed, 110.0f);
        EXPECT_EQ(level.bossTime, 120.0f);
        EXPECT_TRUE(level.name.empty());
    }
}

// Changes each value first, so that the second reset has something to clear or to keep.
TEST_F(DataTest, BattleResetStartsFreshButKeepsClocksWingmanAndEndless) {
    data->resetLevelScore();
    data->addScore(500);
    data->addRocket(10);
    data->reduceLife();
    data->addBombPercentage();
    data->setHoldItem(ITEM_SHIELD);
    data->setLevelClear(true);
    data->setIsWingman(true);
    data->resetEndlessData();
    data->setEndlessBossID(BOSS_FOUR);
    data->addAirScore(ENEMY_FIGHTER_1);
    data->upDateGameTime(10.0f);

    data->resetLevelScore();
    EXPECT_EQ(data->getCurScore(), 0);
    EXPECT_EQ(data->getRocket(), 0);
    EXPECT_EQ(data->getLife(), 3);
    EXPECT_EQ(data->getBombPercentage(), 0.0f);
    EXPECT_EQ(data->getHoldItem(), ITEM_NONE);
    EXPECT_FALSE(data->isLevelClear());
    EXPECT_EQ(data->getAirScoreByIndex(ENEMY_FIGHTER_1), 0);
    EXPECT_TRUE(data->isExistWingman());
    // One resetEndlessData call came before the battle reset, so the cycle count must still be 1.
    EXPECT_EQ(data->getEndlessNum(), 1);
    EXPECT_TRUE(data->isRefreshEndlessData());
    EXPECT_EQ(data->getEndlessBossID(), BOSS_FOUR);
    EXPECT_TRUE(data->isDropItem());  // 10 s of clock kept
}

TEST_F(DataTest, OnlyABattleResetClearsTheLevelClearFlag) {
    data->resetLevelScore();
    data->setLevelClear(true);
    // Passing false does not lower the flag once it is raised; only resetLevelScore does that
    // here.
    data->setLevelClear(false);
    EXPECT_TRUE(data->isLevelClear());
    data->resetLevelScore();
    EXPECT_FALSE(data->isLevelClear());
}

TEST_F(DataTest, EndlessCyclesCountUp) {
    EXPECT_EQ(data->getEndlessNum(), 0);
    EXPECT_EQ(data->getEndlessBossID(), 0);
    EXPECT_FALSE(data->isRefreshEndlessData());
    data->resetEndlessData();
    // Lowers only the refresh flag. The next resetEndlessData must raise it again and bring the
    // count to 2.
    data->resetRefreshData(false);
    data->resetEndlessData();
    EXPECT_EQ(data->getEndlessNum(), 2);
    EXPECT_TRUE(data->isRefreshEndlessData());
}

TEST_F(DataTest, ScoreSaturatesInsteadOfWrapping) {
    data->resetLevelScore();
    data->addScore(2147483000);
    // The plain sum would be 2147488000, which is 4353 more than an int can hold, so the score has
    // to stop at the maximum.
    data->addScore(5000);
    EXPECT_EQ(data->getCurScore(), 2147483647);
}

}  // namespace
