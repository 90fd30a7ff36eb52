// Pause, the back key, the landing, the result panel and leaving the battle.
#include <cstring>

#include "BattleHarness.h"
#include "CaseNames.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Input.h"
#include "engine/Menu.h"
#include "engine/Notices.h"
#include "engine/NumberLabel.h"
#include "engine/Sprite.h"

namespace {

// Shared steps for everything that happens around the end of a battle. The helpers only drive
// input, notices and game data, and the tests read the outcome from the layer, the director and
// the audio log.
class ResultTest : public BattleTest {
  protected:
    // Beats the level's boss and steps through the approach and landing to the result panel.
    void clearLevel() {
        // Setting the flag is enough to end the level, so no boss has to arrive or be fought
        // first.
        data()->setLevelClear(true);
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(
            stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateResult; }, 60 * 30));
    }
    void backKey() { vx::InputDispatcher::shared().backKey(); }
    // What the app posts when it returns to the foreground (the desktop: the window regains focus).
    void comeBack() { vx::Notices::shared().post("event_come_to_foreground"); }
    // Counts over the whole audio log, so a test compares two readings instead of expecting an
    // absolute number.
    int effectsPlayed() const {
        int n = 0;
        for (const auto& call : audio().calls()) n += call.op == "playEffect";
        return n;
    }
    // The pause panel is up and everything stands still, exactly as after the back key.
    void expectPausePanel() {
        EXPECT_TRUE(vx::Director::shared().isPaused());
        EXPECT_TRUE(layer()->getHud().pausePanel->isVisible());
        EXPECT_TRUE(layer()->getHud().continueItem->isVisible());
        EXPECT_TRUE(layer()->getHud().backMainItem->isVisible());
        // Pause and bomb are switched off while the panel is up, so neither can be pressed behind
        // it.
        EXPECT_FALSE(layer()->getHud().pauseItem->isEnabled());
        EXPECT_FALSE(layer()->getHud().bombItem->isEnabled());
        EXPECT_TRUE(audio().isMusicPaused());
    }
};

TEST_F(ResultTest, BackKeyPausesThenContinuesWithTheMusic) {
    startBattle();
    step(90);
    backKey();
    expectPausePanel();
    const float clock = layer()->getBattleClock();
    step(30);
    // Frames still run while the director is paused, but none of them may reach the battle clock.
    EXPECT_EQ(layer()->getBattleClock(), clock);

    backKey();
    EXPECT_FALSE(vx::Director::shared().isPaused());
    EXPECT_FALSE(layer()->getHud().pausePanel->isVisible());
    EXPECT_TRUE(layer()->getHud().pauseItem->isEnabled());
    EXPECT_TRUE(layer()->getHud().bombItem->isEnabled());
    EXPECT_FALSE(audio().isMusicPaused());
    EXPECT_EQ(audio().currentMusic(), "sounds/Level01.ogg");
    step();
    EXPECT_GT(layer()->getBattleClock(), clock);
}

// The buttons are where a finger can reach them and call what they say.
TEST_F(ResultTest, OnScreenButtonsPauseContinueAndFireTheBomb) {
    startBattle();
    step(90);
    // Begin and end share one id and one point, so the menu sees a single tap that never leaves
    // the item. The bounds check fails first if a layout change pushes a button off the 480 by 800
    // screen.
    const auto press = [](const vx::MenuItem* item) {
        const vx::Vec2 at = item->worldRect().center();
        EXPECT_TRUE(at.x > 0 && at.x < 480 && at.y > 0 && at.y < 800) << at.x << ", " << at.y;
        vx::InputDispatcher::shared().touchBegan(7, at);
        vx::InputDispatcher::shared().touchEnded(7, at);
    };
    press(layer()->getHud().pauseItem);
    ASSERT_TRUE(vx::Director::shared().isPaused());
    EXPECT_TRUE(layer()->getHud().backMainItem->isVisible());
    press(layer()->getHud().continueItem);
    EXPECT_FALSE(vx::Director::shared().isPaused());
    EXPECT_FALSE(layer()->getHud().pausePanel->isVisible());

    // The bomb has to be charged before its button can do anything, and the step after the loop
    // lets the battle take up the new charge.
    for (int i = 0; i < 200; ++i) data()->addBombPercentage();
    step();
    press(layer()->getHud().bombItem);
    // Firing spends the whole charge within the press itself, as no step runs before this check.
    EXPECT_EQ(data()->getBombPercentage(), 0.0f);
}

TEST_F(ResultTest, BackKeyAtGameOverLeavesToTheMainMenuAndStoresTheBestScore) {
    startBattle(2);
    // Built on the stored best, so it is a new record whatever earlier tests left in the game
    // data.
    const int score = data()->getScoreByLevel(2) + 4321;
    data()->addScore(score);
    // The first two losses use up the planes in reserve and the third ends the battle.
    losePlane();
    losePlane();
    losePlane();
    ASSERT_EQ(layer()->getBattleState(), CGameLayer::kStateResult);

    backKey();
    // The pause is lifted inside the key press, while the scene is only checked after a further
    // step.
    EXPECT_FALSE(vx::Director::shared().isPaused());
    step();
    EXPECT_STREQ(runningSceneName(), "CMainUIScene");
    EXPECT_EQ(data()->getScoreByLevel(2), score);
}

// A fresh profile's first failure points to the mission screen; once a result is stored, no more.
// (The game data lives through the whole test program, so "fresh" is whatever it holds when this
// test starts; the data tests pin down what counts as fresh.)
TEST_F(ResultTest, OnlyAFreshProfilesFirstFailureShowsTheHint) {
    // The first round may or may not start fresh, depending on which tests ran before. The second
    // never does, because leaving the first stored a result.
    for (int round = 0; round < 2; ++round) {
        startBattle(1);
        // Must be read before the back key stores a score, since that changes the answer.
        const bool fresh = data()->hasNoResultYet();
        if (round == 1) {
            EXPECT_FALSE(fresh);
        }
        ASSERT_FALSE(layer()->getResult().failHint->isVisible());
        data()->addScore(100);
        losePlane();
        losePlane();
        losePlane();
        ASSERT_EQ(layer()->getBattleState(), CGameLayer::kStateResult);
        // Compared with the recorded state instead of a fixed value, which keeps the test
        // independent of run order.
        EXPECT_EQ(layer()->getResult().failHint->isVisible(), fresh);
        EXPECT_FALSE(layer()->getResult().assistMark->isVisible());
        backKey();  // stores the score: the profile is fresh no more
        step();
    }
}

TEST_F(ResultTest, AnAssistedBattleIsMarkedOnItsResultPanelAndScoresApart) {
    data()->setAssist(2);
    startBattle(1);
    data()->setAssist(0);  // chosen after the start: this battle stays assisted
    const int ownBest = data()->getScoreByLevel(1);
    // Far above the unassisted best, so a score stored in the wrong table would show at once in
    // the check on ownBest.
    data()->addScore(ownBest + 1000000);
    clearLevel();
    const vx::Sprite* mark = layer()->getResult().assistMark;
    EXPECT_TRUE(mark->isVisible());
    // The picture is the one numbered 02, in line with the setting at the start of the battle,
    // although the setting is 0 by now.
    EXPECT_EQ(mark->getDisplayFrame(), vx::FrameCache::shared().frame("EN_Assisted02.png"));
    EXPECT_FALSE(layer()->getResult().failHint->isVisible());
    backKey();
    step();
    EXPECT_EQ(data()->getScoreByLevel(1), ownBest);
    // A lower bound, since the stored total may hold more than the points added here.
    EXPECT_GE(data()->getAssistScoreByLevel(1), ownBest + 1000000);
}

TEST_F(ResultTest, ClearedLevelLandsCountsTheRewardAndStoresIt) {
    startBattle(1);
    // Ten spawned and nine destroyed make 9 * 100 / 10 = 90 percent, which must come back as the
    // label 090, the kill count 009/010 and a reward of 90.
    for (int i = 0; i < 10; ++i) data()->addAirScore(ENEMY_FIGHTER_1);
    for (int i = 0; i < 9; ++i) data()->addDesAirScore(ENEMY_FIGHTER_1);
    data()->setLevelClear(true);
    // One frame is enough for the layer to notice the flag and turn the plane over to automatic
    // flight.
    step();
    ASSERT_EQ(layer()->getBattleState(), CGameLayer::kStateApproach);
    ASSERT_NE(layer()->getAirport(), nullptr);
    EXPECT_TRUE(layer()->getAirport()->isVisible()) << "level 1 has a runway";
    EXPECT_EQ(player()->getZOrder(), battle_depth::kLandingPlayer);
    EXPECT_EQ(player()->getCurState(), CPlayerSprite::kAutoFly);

    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateLanding; }, 60 * 30));
    const float airportY = layer()->getAirport()->getPositionY();
    // With the position at the centre, this puts the runway's top edge below 800 - 75 = 725 before
    // the landing begins.
    EXPECT_LT(airportY, 800.0f - layer()->getAirport()->getContentSize().height * 0.5f - 75.0f);
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateResult; }, 60 * 5));
    EXPECT_EQ(player()->getPositionX(), 240.0f);
    // The touchdown point lies a quarter of the runway's height above its centre, halfway to the
    // top edge.
    EXPECT_NEAR(player()->getPositionY(), airportY + layer()->getAirport()->getContentSize().height * 0.25f,
                1e-3f);
    EXPECT_FLOAT_EQ(player()->getScale(), 0.5f);
    EXPECT_EQ(labelText(layer()->getResult().percentLabel), "090");
    EXPECT_EQ(labelText(layer()->getResult().killLabels[0]), "009/010");
    // When the panel opens nothing has been paid yet. Counting then moves the 90 from the reward
    // to the score, and the finished state is reached once the reward is down to 0.
    EXPECT_EQ(data()->getCurRewardScore(), 90);

    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateFinished; }, 60 * 5));
    EXPECT_EQ(data()->getCurRewardScore(), 0);
    EXPECT_EQ(data()->getCurScore(), 90);
}

TEST_F(ResultTest, BossFallingWhileThePlaneExplodesLandsTheNextPlane) {
    startBattle(1);
    waitUntilActive();
    // Kept only to compare addresses later. After the next plane arrives nothing may be read
    // through it.
    CPlayerSprite* lost = player();
    // The hit comes before the flag, so the layer finds a cleared level with no plane fit to land.
    lost->underAttack(100000);
    data()->setLevelClear(true);
    step();
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateBattle) << "no landing for an exploding plane";
    // The flag is not lost while the plane explodes: the approach starts as soon as the
    // replacement can fly it.
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateApproach; }, 600));
    EXPECT_NE(player(), lost);
    EXPECT_EQ(player()->getCurState(), CPlayerSprite::kAutoFly);
    EXPECT_TRUE(player()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateResult; }, 60 * 30));
    EXPECT_FLOAT_EQ(player()->getScale(), 0.5f) << "the new plane touched down";
}

TEST_F(ResultTest, LevelsWithoutARunwayLeaveThroughTheTop) {
    startBattle(2);
    data()->setLevelClear(true);
    step();
    ASSERT_NE(layer()->getAirport(), nullptr);
    // The airport node exists in this level too but stays hidden, so a null check does not tell
    // whether there is a runway.
    EXPECT_FALSE(layer()->getAirport()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateResult; }, 60 * 30));
    // Without a runway the flight ends 27.5 points beyond the top edge of the 800 point screen,
    // not at a touchdown point.
    EXPECT_FLOAT_EQ(player()->getPositionY(), 800.0f + 27.5f);
}

// One scoring example: planes spawned and destroyed, the exact three-digit label, and how many
// stars must show.
struct StarCase {
    int spawned;
    int destroyed;
    const char* percent;
    int stars;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// StarCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const StarCase& c, std::ostream* out) {
    *out << c.destroyed << " of " << c.spawned << " destroyed";
}

class StarTest : public ResultTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTest, OneStarPerTwentyPercent) {
    const StarCase c = GetParam();
    startBattle();
    for (int i = 0; i < c.spawned; ++i) data()->addAirScore(ENEMY_FIGHTER_2);
    for (int i = 0; i < c.destroyed; ++i) data()->addDesAirScore(ENEMY_FIGHTER_2);
    // Called directly, which opens the result panel without flying the approach and landing.
    layer()->scoreCurLevel();
    EXPECT_EQ(labelText(layer()->getResult().percentLabel), c.percent);
    int shown = 0;
    for (const vx::Sprite* star : layer()->getResult().stars) shown += star->isVisible();
    EXPECT_EQ(shown, c.stars);
    // The total alone would accept gaps. Together with this loop it proves that the stars fill up
    // from index 0.
    for (int i = 0; i < c.stars; ++i) EXPECT_TRUE(layer()->getResult().stars[i]->isVisible()) << "star " << i;
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateResult);
    EXPECT_TRUE(layer()->getResult().panel->isVisible());
}

// The cases sit on the edges: 19 gives no star, 20 gives one, and 59 still gives two because 59 /
// 20 rounds down. Nothing spawned must read as 0 percent, not divide by zero.
INSTANTIATE_TEST_SUITE_P(Percentages, StarTest,
                         ::testing::Values(StarCase{100, 59, "059", 2}, StarCase{100, 100, "100", 5},
                                           StarCase{100, 19, "019", 0}, StarCase{100, 20, "020", 1},
                                           StarCase{100, 80, "080", 4}, StarCase{0, 0, "000", 0}),
                         vxtest::PrintedName());

TEST_F(ResultTest, AllStarsStartHiddenAndTheEnglishPicturesAreUsed) {
    startBattle();
    for (const vx::Sprite* star : layer()->getResult().stars) EXPECT_FALSE(star->isVisible());
    // The panel and its stars already exist at the start of the battle; scoring only fills them in
    // and shows them.
    EXPECT_FALSE(layer()->getResult().panel->isVisible());
    EXPECT_TRUE(
        layer()->getResult().title->isFrameDisplayed(vx::FrameCache::shared().frame("EN_ScoreTitle.png")));
}

// nextLevel is the level selected after leaving, which stays the same when there is no further
// briefing to open.
struct LeaveCase {
    int clearedLevel;
    const char* nextScene;
    int nextLevel;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << "level " << c.clearedLevel << " cleared";
}

class LeaveTest : public ResultTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, LeavingAClearedLevelOpensTheNextBriefingOrTheMainMenu) {
    const LeaveCase c = GetParam();
    startBattle(c.clearedLevel);
    clearLevel();
    layer()->backMainCallback(nullptr);
    layer()->backMainCallback(nullptr);  // a second press before the scene changes does nothing more
    step();
    EXPECT_STREQ(runningSceneName(), c.nextScene);
    EXPECT_EQ(data()->getCurLevelData().levelID, c.nextLevel);
    // A lower bound, because earlier tests may have opened more levels. After level 3 the value
    // must be at least 3, which is what opens level 4.
    EXPECT_GE(data()->getCurUnlockLevel(), c.nextLevel - 1) << "the next level is open for this plane";
    // clearLevel stops as the panel opens, so any reward not yet counted out has to be paid by
    // leaving.
    EXPECT_EQ(data()->getCurRewardScore(), 0) << "the reward was counted in on leaving";
}

// Level 3 leads on to the briefing of level 4. After level 7 no campaign level follows, so the
// main menu opens and the selection stays at 7.
INSTANTIATE_TEST_SUITE_P(Levels, LeaveTest,
                         ::testing::Values(LeaveCase{3, "CMissionScene", 4}, LeaveCase{7, "CMainUIScene", 7}),
                         vxtest::PrintedName());

TEST_F(ResultTest, LeavingFromThePausePanelGoesToTheMainMenuWithoutStoring) {
    startBattle(5);
    const int best = data()->getScoreByLevel(5);
    // This would be a new best if leaving stored it, so an unchanged best proves that the score
    // was dropped.
    data()->addScore(best + 100);
    step(10);
    layer()->pauseCallback(nullptr);
    layer()->backMainCallback(nullptr);
    EXPECT_FALSE(vx::Director::shared().isPaused());
    step();
    EXPECT_STREQ(runningSceneName(), "CMainUIScene");
    EXPECT_EQ(data()->getScoreByLevel(5), best);
}

TEST_F(ResultTest, ComingBackDuringAFightOrTheLandingOpensThePausePanel) {
    startBattle();
    waitUntilActive();
    step(30);
    comeBack();
    expectPausePanel();
    const float clock = layer()->getBattleClock();
    const vx::Vec2 at = player()->getPosition();
    step(30);
    EXPECT_EQ(layer()->getBattleClock(), clock);
    EXPECT_EQ(player()->getPosition(), at);
    backKey();
    EXPECT_FALSE(vx::Director::shared().isPaused());
    EXPECT_FALSE(layer()->getHud().pausePanel->isVisible());

    data()->setLevelClear(true);
    // The landing counts as running play as well: returning to the app then must pause it just
    // like a fight.
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateLanding; }, 60 * 30));
    comeBack();
    expectPausePanel();
}

TEST_F(ResultTest, ComingBackLeavesAPausedBattleAndTheResultPanelAsTheyAre) {
    startBattle();
    step(30);
    backKey();
    // Pausing again could go unnoticed in the panel's state, so the effect count is compared as
    // well.
    const int effects = effectsPlayed();
    comeBack();
    expectPausePanel();
    EXPECT_EQ(effectsPlayed(), effects) << "no second pause";
    backKey();
    // If the notice had paused a second time, a single press might not be enough to get going
    // again.
    EXPECT_FALSE(vx::Director::shared().isPaused()) << "one press continues";

    clearLevel();
    comeBack();
    // A cleared level's panel runs on live frames. A pause here would stop the reward from
    // counting and the finished state would never come.
    EXPECT_FALSE(vx::Director::shared().isPaused());
    EXPECT_FALSE(layer()->getHud().pausePanel->isVisible());
    EXPECT_TRUE(layer()->getResult().touchBackItem->isVisible());
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateResult);
    EXPECT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateFinished; }, 60 * 5))
        << "the reward goes on counting";
}

// The boss falls while the last plane is already going down: a failure, with nothing paid or opened.
TEST_F(ResultTest, BossFallingWhileTheLastPlaneExplodesIsAFailure) {
    startBattle(6);
    // A perfect record, so a battle wrongly taken as won would pay a full reward and be caught by
    // the checks below.
    for (int i = 0; i < 10; ++i) data()->addAirScore(ENEMY_FIGHTER_1);
    for (int i = 0; i < 10; ++i) data()->addDesAirScore(ENEMY_FIGHTER_1);
    // Noted before the end of the battle, to show later that failing changed neither the open
    // levels nor the points.
    const int unlocked = data()->getCurUnlockLevel();
    const int points = data()->getCurPoint();
    losePlane();
    losePlane();
    waitUntilActive();
    // No plane is left in reserve, so the next hit decides the battle even though the level is
    // flagged as cleared right after it.
    ASSERT_EQ(data()->getLife(), 0);
    player()->underAttack(100000);
    data()->setLevelClear(true);
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateResult; }, 600));

    // The failure panel holds the director paused, unlike the panel of a cleared level.
    EXPECT_TRUE(vx::Director::shared().isPaused());
    EXPECT_TRUE(layer()->getResult().title->isFrameDisplayed(
        vx::FrameCache::shared().frame("EN_FailScoreTitle.png")));
    EXPECT_EQ(data()->getCurRewardScore(), 0);
    EXPECT_EQ(data()->getCurRewardPoint(), 0);
    comeBack();
    EXPECT_FALSE(layer()->getHud().pausePanel->isVisible()) << "the failure panel stays";

    backKey();
    step();
    EXPECT_STREQ(runningSceneName(), "CMainUIScene");
    EXPECT_EQ(data()->getCurLevelData().levelID, 6);
    EXPECT_EQ(data()->getCurUnlockLevel(), unlocked);
    EXPECT_EQ(data()->getCurPoint(), points);
    // Leaving must not turn the ten kills into score either.
    EXPECT_EQ(data()->getCurScore(), 0) << "no reward score was paid in";
}

}  // namespace
