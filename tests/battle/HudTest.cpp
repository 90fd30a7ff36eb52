// The held-item icon, the bomb button's threshold and the battle's figures in the run summary.
#include <string>

#include "BattleHarness.h"
#include "app/RunSummary.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace {

using HudTest = BattleTest;

// Compares the picture alone, whether or not the icon is visible, so the tests check visibility
// separately.
bool iconShows(const CGameLayer* layer, const char* frame) {
    return layer->getHud().holdItemIcon->isFrameDisplayed(vx::FrameCache::shared().frame(frame));
}

TEST_F(HudTest, HeldItemIconFollowsHoldableKindsAndHidesWhenTheSlotEmpties) {
    startBattle();
    data()->setHoldItem(ITEM_SHIELD);
    step();
    EXPECT_TRUE(layer()->getHud().holdItemIcon->isVisible());
    EXPECT_TRUE(iconShows(layer(), "Item_ShieldTaken_01.png"));

    data()->setHoldItem(ITEM_FIRE_DEFAULT);  // not holdable: the last picture stays
    step();
    EXPECT_TRUE(layer()->getHud().holdItemIcon->isVisible());
    EXPECT_TRUE(iconShows(layer(), "Item_ShieldTaken_01.png"));

    data()->setHoldItem(ITEM_WINGMAN);
    step();
    EXPECT_TRUE(iconShows(layer(), "Item_WingMan_01.png"));

    data()->setHoldItem(ITEM_NONE);
    step();
    EXPECT_FALSE(layer()->getHud().holdItemIcon->isVisible());
}

TEST_F(HudTest, BombButtonNeedsMoreThanNinetyNinePercent) {
    startBattle();
    // Each addition is worth half a percent, so 198 of them give exactly 99. That is not enough:
    // the callback must leave the charge as it was.
    for (int i = 0; i < 198; ++i) data()->addBombPercentage();
    step();
    ASSERT_FLOAT_EQ(layer()->getHud().bombGauge->getPercentage(), 99.0f);
    layer()->fireBombCallback(nullptr);
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 99.0f);

    // The 199th addition makes 99.5, just over the threshold, so the same callback now spends the
    // whole charge.
    data()->addBombPercentage();
    step();
    layer()->fireBombCallback(nullptr);
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), 0.0f);
    // The charge is zero as soon as the callback returns, but the gauge is read after another
    // frame, which brings it up to date.
    step();
    EXPECT_FLOAT_EQ(layer()->getHud().bombGauge->getPercentage(), 0.0f);
}

TEST_F(HudTest, BombGaugeFreezesOnceTheLandingBegins) {
    startBattle();
    for (int i = 0; i < 20; ++i) data()->addBombPercentage();
    step();
    // The clear flag takes effect in the next frame, which moves the battle to its approach. The
    // first 20 additions made 10 percent, and 20 more during the approach must leave the gauge
    // showing 10.
    data()->setLevelClear(true);
    step();
    ASSERT_EQ(layer()->getBattleState(), CGameLayer::kStateApproach);
    EXPECT_FLOAT_EQ(layer()->getHud().bombGauge->getPercentage(), 10.0f);
    for (int i = 0; i < 20; ++i) data()->addBombPercentage();
    step();
    EXPECT_FLOAT_EQ(layer()->getHud().bombGauge->getPercentage(), 10.0f);
}

TEST_F(HudTest, RunSummaryCarriesTheBattleFiguresWhileTheBattleRuns) {
    startBattle();
    data()->addScore(250);
    data()->addRocket(4);
    step(30);
    SummaryFields fields;
    RunSummary::collect(fields);
    const std::string& json = fields.json();
    // Fragments are searched for instead of the whole text, which leaves the other fields free to
    // change. The clock is checked only for being there, not for its value.
    for (const char* expected : {"\"battleState\":2", "\"score\":250", "\"lives\":2", "\"rockets\":4",
                                 "\"bombGauge\":0", "\"killPercent\":0", "\"battleClock\":"}) {
        EXPECT_NE(json.find(expected), std::string::npos) << expected << " in " << json;
    }

    // Resetting the director ends the battle, so a second collection into new fields must do
    // without it and leave its figures out.
    vx::Director::shared().reset();
    SummaryFields after;
    RunSummary::collect(after);
    EXPECT_EQ(after.json().find("battleState"), std::string::npos) << "the battle left, its figures too";
}

}  // namespace
