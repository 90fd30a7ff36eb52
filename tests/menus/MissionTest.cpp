/*
 * Checks how upgrade points are spent, first on plain FighterConfig values and then through the
 * mission screen's handlers. A point moves between the free pool and one of four levels from 0 to
 * 20, so the sum of pool and levels stays the same. The screen edits a working copy:
 * adjustFighterCallback loads it from the game data, saveSetCallback writes it back, and leaving
 * by back or the back key drops it. MissionTest::configure() prepares the profile, reloads the
 * game data and opens the configuration page, in that order.
 */
#include <limits>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/FrameCache.h"
#include "engine/NumberLabel.h"
#include "engine/ProgressBar.h"
#include "menus/CMissionLayer.h"
#include "menus/FighterConfig.h"

namespace {

FighterConfig config(int points, int speed, int armor, int attack, int bonus) {
    FighterConfig c;
    c.points = points;
    c.levels = {speed, armor, attack, bonus};
    return c;
}

// Used inside EXPECT_TRUE, because the templates behind EXPECT_EQ would not find an operator
// declared in this unnamed namespace. A failure therefore prints no values, and the table below
// names its cases.
bool operator==(const FighterConfig& a, const FighterConfig& b) {
    return a.points == b.points && a.levels == b.levels;
}

constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(FighterConfigTest, SpendingRules) {
    // `changed` is the result the call should return. Where it is false, `after` equals `before`:
    // a refused edit must leave both the pool and the level alone.
    struct Case {
        const char* what;
        FighterConfig before;
        FighterAttribute attribute;
        bool add;
        bool changed;
        FighterConfig after;
    };
    const Case cases[] = {
        {"add spends a point", config(3, 5, 5, 5, 5), kArmor, true, true, config(2, 5, 6, 5, 5)},
        {"add with no points", config(0, 5, 5, 5, 5), kSpeed, true, false, config(0, 5, 5, 5, 5)},
        {"add at the top", config(4, 20, 5, 5, 5), kSpeed, true, false, config(4, 20, 5, 5, 5)},
        {"add up to the top", config(1, 5, 5, 5, 19), kBonus, true, true, config(0, 5, 5, 5, 20)},
        {"reduce returns a point", config(0, 5, 5, 5, 5), kAttack, false, true, config(1, 5, 5, 4, 5)},
        {"reduce at zero", config(2, 0, 5, 5, 5), kSpeed, false, false, config(2, 0, 5, 5, 5)},
        {"reduce into a full pool", config(kIntMax, 5, 5, 5, 5), kArmor, false, false,
         config(kIntMax, 5, 5, 5, 5)},
        {"add from a full pool", config(kIntMax, 5, 5, 5, 5), kArmor, true, true, config(kIntMax - 1, 5, 6, 5, 5)},
    };
    for (const Case& c : cases) {
        FighterConfig edited = c.before;
        const bool changed = c.add ? addLevel(edited, c.attribute) : reduceLevel(edited, c.attribute);
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_TRUE(edited == c.after) << c.what;
        // An add turns 3 + 5 + 5 + 5 + 5 into 2 + 5 + 6 + 5 + 5, 23 both times. In the full pool
        // cases both totals are held at kIntMax.
        EXPECT_EQ(totalPoints(edited), totalPoints(c.before)) << c.what;
    }
}

TEST(FighterConfigTest, TheTotalSaturatesInsteadOfWrapping) {
    EXPECT_EQ(totalPoints(config(kIntMax, 5, 5, 5, 5)), kIntMax);
    // The four levels add 20, so this sum lands exactly on the limit. The line before would pass
    // it by 20, and the line after stays one below.
    EXPECT_EQ(totalPoints(config(kIntMax - 20, 5, 5, 5, 5)), kIntMax);
    EXPECT_EQ(totalPoints(config(kIntMax - 21, 5, 5, 5, 5)), kIntMax - 1);
    EXPECT_EQ(totalPoints(config(7, 20, 0, 11, 3)), 41);
}

class MissionTest : public MenuFixture {
  protected:
    // A profile with `points` free points and the given upgrade levels, on the configuration page.
    CMissionLayer* configure(int points, int speed, int armor = 5, int attack = 5, int bonus = 5) {
        storeInt("PlayerPoint", points);
        storeInt("PlayerSpeed", speed);
        storeInt("PlayerArmor", armor);
        storeInt("PlayerAttack", attack);
        // The key is spelled this way in the profile; any other spelling would write a value that
        // the game data does not read.
        storeInt("PlayerBouns", bonus);
        restartGame();
        // Set after the restart, because restartGame() replaces the game data object and the level
        // would be lost with the old one.
        data().setLevelID(0);
        CMissionLayer* mission = show<CMissionLayer>();
        mission->adjustFighterCallback(nullptr);
        return mission;
    }
};

TEST_F(MissionTest, WithNoFreePointsEveryAddDoesNothing) {
    CMissionLayer* mission = configure(0, 5);
    for (auto add : {&CMissionLayer::addSpeedCallback, &CMissionLayer::addArmorCallback,
                     &CMissionLayer::addAttackCallback, &CMissionLayer::addBonusCallback})
        (mission->*add)(nullptr);
    EXPECT_TRUE(mission->getWorkingConfig() == config(0, 5, 5, 5, 5));
    // The bar shows the level as a share of 20: 5 gives 25 percent.
    EXPECT_FLOAT_EQ(mission->getBar(kSpeed)->getPercentage(), 25.0f);
}

TEST_F(MissionTest, AttributeAtTwentyDoesNotGrow) {
    CMissionLayer* mission = configure(3, 20);
    // Refused at 20 and costs nothing. The armor add then takes one point, so the pool goes from 3
    // to 2 and armor from 5 to 6, or 30 percent.
    mission->addSpeedCallback(nullptr);
    mission->addArmorCallback(nullptr);
    EXPECT_TRUE(mission->getWorkingConfig() == config(2, 20, 6, 5, 5));
    EXPECT_FLOAT_EQ(mission->getBar(kSpeed)->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(mission->getBar(kArmor)->getPercentage(), 30.0f);
    EXPECT_EQ(mission->getPointLabel()->getString(), "02");
}

TEST_F(MissionTest, ReduceAtZeroDoesNothingAndOtherwiseReturnsAPoint) {
    CMissionLayer* mission = configure(1, 0, 0, 0, 3);
    mission->reduceSpeedCallback(nullptr);
    mission->reduceAttackCallback(nullptr);
    mission->reduceBonusCallback(nullptr);
    // Speed and attack are already 0 and give nothing back; only the bonus drops, from 3 to 2, and
    // lifts the pool from 1 to 2.
    EXPECT_TRUE(mission->getWorkingConfig() == config(2, 0, 0, 0, 2));
    EXPECT_EQ(mission->getPointLabel()->getString(), "02");
}

TEST_F(MissionTest, TotalLabelNeverChangesWhileEditing) {
    CMissionLayer* mission = configure(4, 5);
    EXPECT_EQ(mission->getTotalLabel()->getString(), "24");
    using Handler = void (CMissionLayer::*)(vx::Node*);
    // The pool runs 4, 3, 2, 3, 2, 1, 0, then stays at 0 as the third attack add is refused, and
    // ends at 1 after the last reduce. The total is 4 + 20 = 24 throughout.
    const Handler edits[] = {&CMissionLayer::addSpeedCallback,    &CMissionLayer::addSpeedCallback,
                             &CMissionLayer::reduceArmorCallback, &CMissionLayer::addBonusCallback,
                             &CMissionLayer::addAttackCallback,   &CMissionLayer::addAttackCallback,
                             &CMissionLayer::addAttackCallback,   &CMissionLayer::reduceBonusCallback};
    for (Handler edit : edits) {
        (mission->*edit)(nullptr);
        EXPECT_EQ(mission->getTotalLabel()->getString(), "24");
    }
    EXPECT_EQ(mission->getPointLabel()->getString(), "01");
}

TEST_F(MissionTest, TheLargestStoredPoolIsBoundedAndSavesBackWhole) {
    CMissionLayer* mission = configure(kIntMax, 5);
    mission->reduceSpeedCallback(nullptr);
    // The stored pool is bounded when it is loaded, not while editing, so the point given back by
    // speed takes it one above the bound.
    EXPECT_TRUE(mission->getWorkingConfig() == config(CGlobalData::kMaxPlayerPoint + 1, 4, 5, 5, 5));
    // The levels now sum to 19, so a total of 119 means a pool of 100 and a bound of 99.
    EXPECT_EQ(mission->getTotalLabel()->getString(), "119");
    mission->saveSetCallback(nullptr);
    // Read straight from the store, to show that saving does not cut the pool back to the bound.
    EXPECT_EQ(profileStore().getInt("PlayerPoint"), CGlobalData::kMaxPlayerPoint + 1);
}

TEST_F(MissionTest, BackDropsTheEditsAndAdjustShowsTheStoredValues) {
    CMissionLayer* mission = configure(3, 5);
    mission->addSpeedCallback(nullptr);
    mission->addSpeedCallback(nullptr);
    mission->toMissionCallback(nullptr);
    EXPECT_EQ(mission->getPage(), CMissionLayer::kBriefingPage);
    // Opening the page again reloads the working copy, which discards the two adds made before.
    mission->adjustFighterCallback(nullptr);
    EXPECT_TRUE(mission->getWorkingConfig() == config(3, 5, 5, 5, 5));
    EXPECT_FLOAT_EQ(mission->getBar(kSpeed)->getPercentage(), 25.0f);
    EXPECT_EQ(mission->getPointLabel()->getString(), "03");
    EXPECT_EQ(data().getPlayerSpeed(), 5);
}

TEST_F(MissionTest, SaveStoresTheConfigurationInTheProfile) {
    CMissionLayer* mission = configure(3, 5);
    mission->addSpeedCallback(nullptr);
    mission->reduceBonusCallback(nullptr);
    mission->addAttackCallback(nullptr);
    mission->saveSetCallback(nullptr);
    EXPECT_EQ(mission->getPage(), CMissionLayer::kBriefingPage);
    mission->adjustFighterCallback(nullptr);
    // Points go 3, 2, 3, 2 over the three edits. This reads back from the game data; the restart
    // below shows that the values also reached the profile file.
    EXPECT_TRUE(mission->getWorkingConfig() == config(2, 6, 5, 6, 4));

    CGlobalData& restarted = restartGame();
    EXPECT_EQ(restarted.getPlayerPoint(), 2);
    EXPECT_EQ(restarted.getPlayerSpeed(), 6);
    EXPECT_EQ(restarted.getPlayerAttack(), 6);
    EXPECT_EQ(restarted.getPlayerBouns(), 4);
}

TEST_F(MissionTest, BackKeyLeavesForTheMainMenuWithoutSaving) {
    CMissionLayer* mission = configure(3, 5);
    mission->addSpeedCallback(nullptr);
    backKey();
    EXPECT_EQ(runningSceneName(), "CMainUIScene");
    // The restart reads the profile again, so an edit saved on the way out would show as 6.
    EXPECT_EQ(restartGame().getPlayerSpeed(), 5);
}

// Both pages keep a button in each lower corner: only the page on screen may answer.
TEST_F(MissionTest, OnlyTheShownPageAnswersTouches) {
    data().setLevelID(0);
    CMissionLayer* mission = show<CMissionLayer>();
    const vx::Size visible = vx::Director::shared().getVisibleSize();
    auto tapCorner = [&](const char* picture, bool left) {
        const vx::Size size = vx::FrameCache::shared().frame(picture)->size();
        // Aims at 0.6 of the picture's width and height from the corner, with y counted from the
        // bottom: a 100 x 50 picture is pressed at (60, 30) on the left.
        tapAt(left ? 0.6f * size.width : visible.width - 0.6f * size.width, 0.6f * size.height);
    };
    tapCorner("EN_AdjustFighter.png", false);
    EXPECT_EQ(mission->getPage(), CMissionLayer::kConfigurePage);
    tapCorner("EN_Back.png", true);
    EXPECT_EQ(mission->getPage(), CMissionLayer::kBriefingPage);
    // Start and Back share the left corner. Had the hidden briefing page answered this touch too,
    // the game scene would be running already; the next tap in the same corner does start it.
    EXPECT_EQ(runningSceneName(), "Test");
    tapCorner("EN_StartGame.png", true);
    EXPECT_EQ(runningSceneName(), "CGameScene");
}

}  // namespace
