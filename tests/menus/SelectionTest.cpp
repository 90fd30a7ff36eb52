/*
 * Drives the plane and level selection screens with taps and back keys, then checks the visible
 * lock marks, the chosen plane or level and the name of the scene left running. Tests that need a
 * certain progress store it and restart the game before building the screen. A plane's lock is
 * only a mark and stops nobody, while a locked level keeps the player where they are. One test
 * follows the whole path from plane to level to mission to battle.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/CLevelLayer.h"
#include "menus/CMissionLayer.h"
#include "menus/CSelectLayer.h"

namespace {

// Keeps the order of `locks`, so the result can be compared with a list indexed by plane or level.
std::vector<bool> shownLocks(const std::vector<vx::Sprite*>& locks) {
    std::vector<bool> shown;
    for (const vx::Sprite* lock : locks) shown.push_back(lock->isVisible());
    return shown;
}

TEST_F(MenuFixture, PlaneLocksFollowTheUnlockedPlanes) {
    struct Case {
        int unlocked;
        std::vector<bool> locks;
    };
    // PlaneUnlock is the highest open 0-based index, not a count: 2 leaves planes 0 to 2 unmarked
    // and marks 3 to 5.
    for (const Case& c :
         {Case{0, {false, true, true, true, true, true}}, Case{2, {false, false, false, true, true, true}},
          Case{5, {false, false, false, false, false, false}}}) {
        storeInt("PlaneUnlock", c.unlocked);
        restartGame();
        auto* select = show<CSelectLayer>();
        EXPECT_EQ(shownLocks(select->getLockMarks()), c.locks) << c.unlocked;
    }
}

TEST_F(MenuFixture, ALockedPlaneCanStillBeChosenAndFlown) {
    auto* select = show<CSelectLayer>();
    // Without this check the test could pass on an open plane and prove nothing about locked ones.
    ASSERT_TRUE(select->getLockMarks()[4]->isVisible());
    tap(select->getPlaneButtons()[4]);
    EXPECT_EQ(data().getSelectKind(), PLAYER_PLANE_5);
    EXPECT_EQ(runningSceneName(), "CLevelScene");
}

// Through the game's own screens over the shared game data: the locked sixth plane reaches a battle.
TEST_F(MenuFixture, ALockedPlaneReachesTheBattle) {
    CGlobalData& shared = *CGlobalData::getSingleton();
    // The sixth plane is locked only while this value is below 5, so the test depends on the
    // shared data starting at 0.
    ASSERT_EQ(shared.getUnlockPlane(), 0);
    auto* select = vx::create<CSelectLayer>();
    run(select);
    tap(select->getPlaneButtons()[5]);
    ASSERT_EQ(runningSceneName(), "CLevelScene");
    auto* levels = dynamic_cast<CLevelLayer*>(vx::Director::shared().getRunningScene()->getChildren()[0]);
    ASSERT_NE(levels, nullptr);
    tap(levels->getLevelButtons()[0]);
    ASSERT_EQ(runningSceneName(), "CMissionScene");
    auto* mission = dynamic_cast<CMissionLayer*>(vx::Director::shared().getRunningScene()->getChildren()[0]);
    ASSERT_NE(mission, nullptr);
    mission->startGameCallback(nullptr);
    // The earlier scene changes show right after the tap; the battle is looked for only after 60
    // steps.
    step(60);
    EXPECT_EQ(runningSceneName(), "CGameScene");
    EXPECT_EQ(shared.getSelectKind(), PLAYER_PLANE_6);
    EXPECT_EQ(shared.getCurLevelData().levelID, 1);
}

TEST_F(MenuFixture, PlaneAnimationsRun) {
    auto* select = show<CSelectLayer>();
    for (const vx::MenuItem* button : select->getPlaneButtons()) {
        // Summed over the button's direct children, so a stopped animation (0) and a doubled one
        // (2) both fail.
        std::size_t running = 0;
        for (const vx::Node* child : button->getChildren()) running += child->getRunningActionCount();
        EXPECT_EQ(running, 1u);
    }
}

TEST_F(MenuFixture, PlaneSelectionBackReturnsToTheMainMenu) {
    tap(show<CSelectLayer>()->getBackButton());
    EXPECT_EQ(runningSceneName(), "CMainUIScene");
    show<CSelectLayer>();
    backKey();
    EXPECT_EQ(runningSceneName(), "CMainUIScene");
}

class LevelSelectionTest : public MenuFixture {
  protected:
    // A profile where plane 0 has reached the level of 0-based `reach`.
    CLevelLayer* showWithReach(int reach) {
        // The key belongs to plane 0, so that plane must also be the selected one when the layer
        // is built.
        storeInt("Plane00LevelUnlock", reach);
        restartGame();
        data().setSelectedPlayerID(0);
        return show<CLevelLayer>();
    }
};

TEST_F(LevelSelectionTest, OnlyTheFirstAndTheEndlessLevelOpenAtReachZero) {
    for (int level = 0; level < CGlobalData::kLevelCount; ++level) {
        // Built anew for each level, because tapping an open level leaves this screen.
        CLevelLayer* levels = showWithReach(0);
        const bool open = level == 0 || level == CLevelLayer::kEndlessIndex;
        EXPECT_EQ(levels->getLockMarks()[level]->isVisible(), !open) << level;
        const int clicksBefore = clicks();
        tap(levels->getLevelButtons()[level]);
        // A locked level still clicks, and nothing else happens.
        EXPECT_EQ(clicks(), clicksBefore + 1) << level;
        EXPECT_EQ(runningSceneName(), open ? "CMissionScene" : "Test") << level;
        if (open) {
            // Levels are indexed from 0 but levelID counts from 1, so the first button gives
            // levelID 1.
            EXPECT_EQ(data().getCurLevelData().levelID, level + 1);
        }
    }
}

TEST_F(LevelSelectionTest, TheEndlessLevelIsNeverLocked) {
    for (int reach = 0; reach < CGlobalData::kCampaignLevelCount; ++reach) {
        // With a reach of 2, levels 0 to 2 are open and all later ones are marked, except the
        // endless level.
        const std::vector<bool> locks = shownLocks(showWithReach(reach)->getLockMarks());
        for (int level = 0; level < CGlobalData::kLevelCount; ++level)
            EXPECT_EQ(locks[level], level > reach && level != CLevelLayer::kEndlessIndex)
                << reach << " " << level;
    }
}

TEST_F(LevelSelectionTest, BackReturnsToPlaneSelection) {
    tap(showWithReach(1)->getBackButton());
    EXPECT_EQ(runningSceneName(), "CSelectScene");
    showWithReach(1);
    backKey();
    EXPECT_EQ(runningSceneName(), "CSelectScene");
}

}  // namespace
