/*
 * Plays counted battles against the game data and checks the percentage, the reward and the stored
 * scores that follow. The order of calls matters: resetLevelScore() starts the counters, the
 * battle adds to them, setLevelClear() marks a win, countCurLevelReward() works out what is still
 * owed, convertRewardScore() or convertAllRewardScore() pays it into score and points, and
 * setRewardByLevel() stores the result. A level remembers the points it has paid, so a later
 * battle there pays only the difference.
 */
#include <vector>

#include <ostream>

#include "DataFixture.h"

namespace {

// A battle with `air` planes spawned of which `downed` were destroyed, and the same for ground.
void playBattle(CGlobalData& data, int air, int downed, int ground = 0, int groundDestroyed = 0) {
    // The counters ignore everything until this has been called, and it also clears what the
    // battle before left in them.
    data.resetLevelScore();
    for (int i = 0; i < air; ++i) data.addAirScore(static_cast<ENEMY_KINDS>(i % 8));
    for (int i = 0; i < downed; ++i) data.addDesAirScore(static_cast<ENEMY_KINDS>(i % 8));
    for (int i = 0; i < ground; ++i) data.addArmyScore(static_cast<ARMY_KINDS>(i % 8));
    for (int i = 0; i < groundDestroyed; ++i) data.addDesArmyScore(static_cast<ARMY_KINDS>(i % 8));
}

TEST_F(DataTest, KillPercentageIsTruncated) {
    struct Case {
        int air, downed, ground, groundDestroyed, percent;
    };
    // Air and ground are added up first: 34 of 44 is 77.27, cut to 77, and 2 of 3 gives 66, not
    // 67. A battle with no units gives 0 instead of dividing by zero.
    const Case cases[] = {{40, 30, 4, 4, 77}, {0, 0, 0, 0, 0},  {10, 10, 0, 0, 100},
                          {3, 2, 0, 0, 66},   {0, 0, 2, 1, 50}, {100, 79, 0, 0, 79}};
    for (const Case& c : cases) {
        playBattle(*data, c.air, c.downed, c.ground, c.groundDestroyed);
        EXPECT_EQ(data->getDesPercentage(), c.percent)
            << c.air << "/" << c.downed << " " << c.ground << "/" << c.groundDestroyed;
    }
}

TEST_F(DataTest, MinesAndUnknownKindsAreCountedNowhere) {
    playBattle(*data, 4, 2);
    // Kinds outside 0 to 7 must neither be counted nor index past the counters, so 2 of 4 stays at
    // 50 percent.
    for (int kind : {8, 9, -1, 1000}) {
        data->addAirScore(static_cast<ENEMY_KINDS>(kind));
        data->addDesAirScore(static_cast<ENEMY_KINDS>(kind));
        EXPECT_EQ(data->getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind)), 0);
        EXPECT_EQ(data->getDesAirScoreByIndex(static_cast<ENEMY_KINDS>(kind)), 0);
    }
    for (int kind : {8, 9, -1}) {
        data->addArmyScore(static_cast<ARMY_KINDS>(kind));
        data->addDesArmyScore(static_cast<ARMY_KINDS>(kind));
        EXPECT_EQ(data->getArmyScoreByIndex(static_cast<ARMY_KINDS>(kind)), 0);
    }
    EXPECT_EQ(data->getDesPercentage(), 50);
}

TEST_F(DataTest, CountersBeforeAnyBattleIgnoreEverything) {
    // No resetLevelScore() has run yet, so these calls have no battle to count for and must do
    // nothing.
    data->addAirScore(ENEMY_FIGHTER_1);
    data->addDesArmyScore(ARMY_TANK_3);
    EXPECT_EQ(data->getAirScoreByIndex(ENEMY_FIGHTER_1), 0);
    EXPECT_EQ(data->getDesPercentage(), 0);
}

TEST_F(DataTest, GroundKindsShareCountersInPairs) {
    playBattle(*data, 0, 0);
    data->addArmyScore(ARMY_TANK_1);
    data->addArmyScore(ARMY_TANK_2);
    data->addArmyScore(ARMY_TANK_8);
    data->addDesArmyScore(ARMY_TANK_7);
    EXPECT_EQ(data->getArmyScoreByIndex(ARMY_TANK_1), 2);
    // ARMY_TANK_1 and ARMY_TANK_2 read the same counter, which holds both spawns; ARMY_TANK_8
    // shows up under ARMY_TANK_7 in the same way.
    EXPECT_EQ(data->getArmyScoreByIndex(ARMY_TANK_2), 2);
    EXPECT_EQ(data->getArmyScoreByIndex(ARMY_TANK_3), 0);
    EXPECT_EQ(data->getArmyScoreByIndex(ARMY_TANK_7), 1);
    EXPECT_EQ(data->getDesArmyScoreByIndex(ARMY_TANK_8), 1);
}

// Where a bonus is paid, bonusScore is ten for each unit destroyed, such as 850 for 85.
struct RewardBattle {
    int air, downed;  // spawned and destroyed, no ground units
    bool cleared;
    int levelID;
    int points;  // paid by this battle
    int bonusScore;
};

struct RewardCase {
    const char* name;
    std::vector<RewardBattle> battles;
};

void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.name;
}

class Rewards : public DataTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(Rewards, PointsArePaidOncePerMark) {
    int expectedPoints = data->getPlayerPoint();
    int paidByLevel[10] = {};
    for (const RewardBattle& b : GetParam().battles) {
        playBattle(*data, b.air, b.downed);
        if (b.cleared) data->setLevelClear(true);
        data->countCurLevelReward(b.levelID);
        EXPECT_EQ(data->getCurRewardPoint(), b.points) << b.downed << "/" << b.air << " level " << b.levelID;
        EXPECT_EQ(data->getCurRewardScore(), b.bonusScore);
        data->convertAllRewardScore();
        // playBattle() adds no score of its own, so the whole score is the converted bonus.
        EXPECT_EQ(data->getCurScore(), b.bonusScore);
        data->setRewardByLevel(b.levelID);
        expectedPoints += b.points;
        paidByLevel[b.levelID] += b.points;
        EXPECT_EQ(data->getPlayerPoint(), expectedPoints);
    }
    // What was paid stays paid across a restart: a perfect clear pays only the rest of the three.
    restart();
    EXPECT_EQ(data->getPlayerPoint(), expectedPoints);
    const int levelID = GetParam().battles.back().levelID;
    playBattle(*data, 10, 10);
    data->setLevelClear(true);
    data->countCurLevelReward(levelID);
    const bool campaign = levelID >= 1 && levelID <= 7;
    // A campaign level pays three points in all: after a single battle at 79 percent 3 are left,
    // after 85 and then 100 percent none.
    EXPECT_EQ(data->getCurRewardPoint(), campaign ? 3 - paidByLevel[levelID] : 0);
}

// The marks are 80, 90 and 100 percent, worth 1, 2 and 3 points in total. So 85 percent pays 1 and
// a later 100 percent adds 2, while 9 of 10 pays 2 and a later 17 of 20, or 85 percent, adds none.
const RewardCase kRewardCases[] = {
    {"85_then_100_then_again",
     {{100, 85, true, 2, 1, 850}, {100, 100, true, 2, 2, 1000}, {100, 100, true, 2, 0, 1000}}},
    {"79_pays_score_only", {{100, 79, true, 1, 0, 790}}},
    {"90_then_85_pays_nothing_more", {{10, 9, true, 3, 2, 90}, {20, 17, true, 3, 0, 170}}},
    {"straight_to_100", {{7, 7, true, 7, 3, 70}}},
    {"endless_level_pays_nothing", {{10, 10, true, 8, 0, 0}}},
    {"lost_battle_pays_nothing", {{10, 10, false, 5, 0, 0}}},
    {"levels_pay_independently", {{10, 10, true, 1, 3, 100}, {10, 10, true, 2, 3, 100}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Rewards, ::testing::ValuesIn(kRewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTest, RewardIsCountedInByHundredsAndSinglePoints) {
    playBattle(*data, 10, 8);  // 80 % on level 1: the first point
    data->setLevelClear(true);
    data->countCurLevelReward(1);
    data->convertAllRewardScore();
    ASSERT_EQ(data->getPlayerPoint(), 1);

    playBattle(*data, 25, 25);  // 100 % now: 2 more points and 250 bonus score
    data->setLevelClear(true);
    data->countCurLevelReward(1);
    ASSERT_EQ(data->getCurRewardScore(), 250);
    // The first point counts as paid although setRewardByLevel() wasn't called in between, so 2 of
    // the 3 are left.
    ASSERT_EQ(data->getCurRewardPoint(), 2);
    struct Step {
        bool finished;
        int score;
        int pendingScore;
        int pendingPoints;
        int playerPoint;
    };
    // Each call moves at most 100 score and one point, so 250 goes as 100, 100 and 50. The call
    // that moves the last 50 still returns false; the next finds nothing left and returns true,
    // and calling again changes nothing.
    const Step steps[] = {{false, 100, 150, 1, 2},
                          {false, 200, 50, 0, 3},
                          {false, 250, 0, 0, 3},
                          {true, 250, 0, 0, 3},
                          {true, 250, 0, 0, 3}};
    for (const Step& s : steps) {
        EXPECT_EQ(data->convertRewardScore(), s.finished);
        EXPECT_EQ(data->getCurScore(), s.score);
        EXPECT_EQ(data->getCurRewardScore(), s.pendingScore);
        EXPECT_EQ(data->getCurRewardPoint(), s.pendingPoints);
        EXPECT_EQ(data->getPlayerPoint(), s.playerPoint);
    }
}

TEST_F(DataTest, BestScoresAreStoredAndTotalled) {
    struct Battle {
        int levelID;
        int score;
        int best;
        int total;
    };
    // A best score never falls, and the total moves by the gain: 600 after 500 on level 1 adds
    // 100, so 5400 becomes 5500. Levels 0 and 9 aren't scored and change nothing.
    const Battle battles[] = {{1, 500, 500, 500},    {1, 300, 500, 500},  {2, 900, 900, 1400},
                              {8, 4000, 4000, 5400}, {1, 600, 600, 5500}, {9, 99999, 0, 5500},
                              {0, 99999, 0, 5500}};
    for (const Battle& b : battles) {
        // Without the reset the 300 would be added to the 500 and pass as a new best of 800.
        data->resetLevelScore();
        data->addScore(b.score);
        data->setRewardByLevel(b.levelID);
        EXPECT_EQ(data->getScoreByLevel(b.levelID), b.best) << "level " << b.levelID;
        EXPECT_EQ(data->getTotalScore(), b.total) << "level " << b.levelID;
    }
    restart();
    EXPECT_EQ(data->getScoreByLevel(1), 600);
    EXPECT_EQ(data->getScoreByLevel(2), 900);
    EXPECT_EQ(data->getScoreByLevel(8), 4000);
    EXPECT_EQ(data->getTotalScore(), 5500);  // the same total after a restart
    EXPECT_EQ(onDisk().getInt("Level08Score"), 4000);
}

TEST_F(DataTest, EarnedLevelPointsAreStoredEvenWithoutANewBest) {
    data->resetLevelScore();
    data->addScore(10000);
    data->setRewardByLevel(3);
    playBattle(*data, 10, 10);  // 100 %, but a lower score
    data->setLevelClear(true);
    data->countCurLevelReward(3);
    data->convertAllRewardScore();
    // The second battle scores just 100 against a best of 10000; its points still have to be
    // written.
    data->setRewardByLevel(3);
    EXPECT_EQ(onDisk().getInt("Level03Point"), 3);
    EXPECT_EQ(onDisk().getInt("PlayerPoint"), 3);
    EXPECT_EQ(onDisk().getInt("Level03Score"), 10000);
}

}  // namespace
