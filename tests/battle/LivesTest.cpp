// Losing planes, the game over, and what the HUD shows of lives, rockets and score.
#include "BattleHarness.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Menu.h"
#include "engine/NumberLabel.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace {

using LivesTest = BattleTest;

TEST_F(LivesTest, NewBattleStartsEmptyWithTwoLivesShown) {
    // Leftover score and a held item make the checks below prove that starting a battle clears
    // them; from a blank state they would prove nothing.
    data()->addScore(777);
    data()->setHoldItem(ITEM_SHIELD);
    startBattle();
    EXPECT_EQ(data()->getCurScore(), 0);
    EXPECT_EQ(data()->getRocket(), 0);
    EXPECT_EQ(data()->getBombPercentage(), 0.0f);
    EXPECT_EQ(data()->getHoldItem(), ITEM_NONE);
    EXPECT_EQ(labelText(layer()->getHud().lifeLabel), "2");
    // No frame has run yet, so this is the label's initial text; the first refresh turns it into
    // two digits, as the next test shows.
    EXPECT_EQ(labelText(layer()->getHud().rocketLabel), " 0");
    EXPECT_EQ(labelText(layer()->getHud().scoreLabel), "0000000");
    EXPECT_FALSE(layer()->getHud().holdItemIcon->isVisible());
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateBattle);
    EXPECT_EQ(player()->getTag(), battle_tag::kPlayer);
    EXPECT_EQ(player()->getZOrder(), battle_depth::kPlayer);
}

TEST_F(LivesTest, HudRefreshShowsTwoDigitRocketsScoreAndGauge) {
    startBattle();
    step();
    EXPECT_EQ(labelText(layer()->getHud().rocketLabel), "00");
    data()->addRocket(3);
    data()->addScore(1234);
    for (int i = 0; i < 7; ++i) data()->addBombPercentage();
    step();
    EXPECT_EQ(labelText(layer()->getHud().rocketLabel), "03");
    EXPECT_EQ(labelText(layer()->getHud().scoreLabel), "0001234");
    // Seven additions from zero give 3.5, so each one is worth half a percent.
    EXPECT_FLOAT_EQ(layer()->getHud().bombGauge->getPercentage(), 3.5f);
}

TEST_F(LivesTest, LivesLabelFollowsOnlyInBattleAndBossFight) {
    startBattle();
    // A battle starts with two lives, so one more must show as 3 after the next refresh.
    data()->addLife(1);
    step();
    EXPECT_EQ(labelText(layer()->getHud().lifeLabel), "3");

    data()->setLevelClear(true);  // the boss is beaten: the approach begins
    step();
    ASSERT_EQ(layer()->getBattleState(), CGameLayer::kStateApproach);
    // The stored count rises again here, but the label must stay at 3 because it is no longer
    // refreshed in the approach state.
    data()->addLife(1);
    step(5);
    EXPECT_EQ(labelText(layer()->getHud().lifeLabel), "3");
}

TEST_F(LivesTest, LosingAPlaneWithLivesLeftKeepsScoreAndClockAndBringsANewPlane) {
    startBattle();
    data()->addScore(500);
    data()->addRocket(3);
    waitUntilActive();
    CPlayerSprite* lost = player();
    const float clockAtLoss = layer()->getBattleClock();
    losePlane();

    CPlayerSprite* next = player();
    // losePlane also returns when the result panel opens, so a different plane has to be confirmed
    // before its state is examined.
    ASSERT_NE(next, lost);
    EXPECT_EQ(next->getParent(), layer());
    EXPECT_EQ(next->getZOrder(), battle_depth::kPlayer);
    EXPECT_EQ(next->getCurState(), CPlayerSprite::kEntering);
    EXPECT_EQ(next->getLiveData().kind, data()->getSelectKind());
    EXPECT_EQ(data()->getCurScore(), 500);
    // The three rockets added above go with the lost plane, while the 500 points stay.
    EXPECT_EQ(data()->getRocket(), 0);
    EXPECT_EQ(data()->getLife(), 1);
    EXPECT_EQ(labelText(layer()->getHud().lifeLabel), "1");
    EXPECT_GT(layer()->getBattleClock(), clockAtLoss);
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateBattle);

    // Each child tagged as a player adds one, so a total of 1 shows that the lost plane has left
    // the layer and that its replacement was added only once.
    int planes = 0;
    for (vx::Node* child : layer()->getChildren()) planes += child->getTag() == battle_tag::kPlayer;
    EXPECT_EQ(planes, 1);
}

TEST_F(LivesTest, LosingTheLastPlaneOpensTheFailurePanelWithEverythingStopped) {
    startBattle();
    // The two spare lives cover the first two losses, 2 to 1 to 0; the third loss finds none left
    // and ends the battle.
    losePlane();
    losePlane();
    ASSERT_EQ(data()->getLife(), 0);
    losePlane();

    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateResult);
    EXPECT_TRUE(vx::Director::shared().isPaused());
    EXPECT_TRUE(layer()->getResult().panel->isVisible());
    EXPECT_TRUE(layer()->getResult().touchBackItem->isVisible());
    EXPECT_FALSE(layer()->getHud().pauseItem->isVisible());
    EXPECT_FALSE(layer()->getHud().pauseItem->isEnabled());
    EXPECT_FALSE(layer()->getHud().bombItem->isEnabled());
    EXPECT_TRUE(layer()->getResult().title->isFrameDisplayed(
        vx::FrameCache::shared().frame("EN_FailScoreTitle.png")));

    // Clock and map position are sampled after the panel has opened; two seconds' worth of steps
    // must then change neither, since the director is paused.
    const float clock = layer()->getBattleClock();
    const vx::Vec2 map = layer()->getMapTiles()[0]->getPosition();
    step(120);
    EXPECT_EQ(layer()->getBattleClock(), clock);
    EXPECT_EQ(layer()->getMapTiles()[0]->getPosition(), map);
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateResult) << "no counting after a game over";
}

TEST_F(LivesTest, LastPlaneFinishingAfterTheBossFellStillEndsInTheFailurePanel) {
    startBattle();
    losePlane();
    losePlane();
    // The hit is dealt by hand rather than through losePlane, which would step on until the result
    // panel opened and leave no moment to set the level clear during the explosion.
    waitUntilActive();
    player()->underAttack(100000);
    data()->setLevelClear(true);  // the boss falls while the last plane explodes
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateResult; }, 600));
    // Another second's worth of frames gives a late switch to the approach the chance to show
    // itself before the state is checked again.
    step(60);
    EXPECT_EQ(layer()->getBattleState(), CGameLayer::kStateResult);
    EXPECT_EQ(layer()->getAirport(), nullptr);
    EXPECT_TRUE(layer()->getResult().panel->isVisible());
}

}  // namespace
