// Assists: gentler than the easiest difficulty, kept apart from the game's own settings and scores.
#include <gtest/gtest.h>

#include <fstream>

#include "DataFixture.h"
#include "data/Assist.h"

namespace {

TEST_F(DataTest, AnAssistMultipliesTheLifeTheSliderLeavesAndOnlyFromTheNextBattle) {
    struct Case {
        int assist;
        float difficulty;
        int hp;
    };
    const Case cases[] = {{0, 0.0f, 100}, {1, 0.0f, 200}, {2, 0.0f, 300}, {3, 0.0f, 450},
                          {3, 1.0f, 225}, {2, 0.5f, 225}, {9, 0.0f, 450}, {-1, 0.0f, 100}};
    for (const Case& c : cases) {
        data->setDifficultyVolume(c.difficulty);
        data->setAssist(c.assist);
        data->resetLevelScore();
        EXPECT_EQ(data->getBattleAssist(), assist::clampLevel(c.assist));
        EXPECT_EQ(data->getDataByKind(PLAYER_PLANE_1).hp, c.hp) << "assist " << c.assist;
    }
    // A battle keeps the assist it started with, whatever is chosen meanwhile.
    data->setDifficultyVolume(0.0f);
    data->setAssist(0);
    data->resetLevelScore();
    data->setAssist(3);
    EXPECT_EQ(data->getDataByKind(PLAYER_PLANE_1).hp, 100);
    EXPECT_EQ(data->getBattleAssist(), 0);
}

TEST_F(DataTest, TheAssistIsStoredWithTheOptionsAndAnOlderProfileHasNone) {
    EXPECT_EQ(data->getAssist(), 0);
    EXPECT_EQ(onDisk().getInt("Assist", -1), 0);
    data->setAssist(2);
    restart();
    EXPECT_EQ(data->getAssist(), 0);  // not stored until the options page is left
    data->setAssist(2);
    data->setOption();
    restart();
    EXPECT_EQ(data->getAssist(), 2);
    store->setInt("Assist", 77);  // a hand edit
    store->flush();
    restart();
    EXPECT_EQ(data->getAssist(), assist::kLevels);
    // A profile written before assists existed has none.
    closeGame();
    std::ofstream(profilePath()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<profile version=\"1\">\n"
                                    "    <int key=\"PlayerArmor\" value=\"9\"/>\n"
                                    "    <bool key=\"isExisted\" value=\"true\"/>\n</profile>\n";
    restart();
    EXPECT_EQ(data->getAssist(), 0);
}

TEST_F(DataTest, AssistedScoresAreKeptApartFromTheGamesOwn) {
    struct Battle {
        int assist, levelID, score;
    };
    const Battle battles[] = {{0, 1, 500}, {3, 1, 9000}, {1, 1, 700}, {2, 8, 4000}, {0, 1, 400}};
    for (const Battle& b : battles) {
        data->setAssist(b.assist);
        data->resetLevelScore();
        data->addScore(b.score);
        data->setRewardByLevel(b.levelID);
    }
    EXPECT_EQ(data->getScoreByLevel(1), 500);
    EXPECT_EQ(data->getAssistScoreByLevel(1), 9000);
    EXPECT_EQ(data->getScoreByLevel(8), 0);
    EXPECT_EQ(data->getAssistScoreByLevel(8), 4000);
    EXPECT_EQ(data->getTotalScore(), 500);  // the total is the game's own bests only
    restart();
    EXPECT_EQ(data->getAssistScoreByLevel(1), 9000);
    EXPECT_EQ(data->getTotalScore(), 500);
    EXPECT_EQ(onDisk().getInt("Level01AssistScore"), 9000);
    EXPECT_EQ(onDisk().getInt("Level01Score"), 500);
}

TEST_F(DataTest, AProfileHasNoResultUntilABattleStoresOne) {
    EXPECT_TRUE(data->hasNoResultYet());
    data->resetLevelScore();
    data->setRewardByLevel(1);  // a failed battle that scored nothing
    EXPECT_TRUE(data->hasNoResultYet());
    data->resetLevelScore();
    data->addScore(10);
    data->setRewardByLevel(2);
    EXPECT_FALSE(data->hasNoResultYet());
}

}  // namespace
