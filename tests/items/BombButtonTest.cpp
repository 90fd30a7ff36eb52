// The bomb button and the held-item icon on the real battle HUD.
#include <vector>

#include "BattleHarness.h"
#include "CaseNames.h"
#include "battle/CSuperBomb.h"
#include "engine/FrameCache.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace {

std::size_t bombsOn(const CGameLayer* layer) {
    std::size_t found = 0;
    for (vx::Node* child : layer->getChildren())
        if (dynamic_cast<CSuperBomb*>(child)) ++found;
    return found;
}

}  // namespace

struct GaugeCase {
    const char* name;
    int hits;  // each fills half a percent
    std::size_t bombs;
};

void PrintTo(const GaugeCase& c, std::ostream* out) {
    *out << c.name;
}

class BombButtonTest : public BattleTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(BombButtonTest, OnlyAFullGaugeReleasesTheSalvo) {
    const GaugeCase& c = GetParam();
    startBattle(1);
    for (int i = 0; i < c.hits; ++i) data()->addBombPercentage();
    step();  // the gauge shows the value at the frame's end
    const float before = data()->getBombPercentage();
    layer()->fireBombCallback(nullptr);
    step(58);  // the tenth bomb leaves 0.9 s after the first; the first lives 1.3 s
    EXPECT_EQ(bombsOn(layer()), c.bombs);
    EXPECT_FLOAT_EQ(data()->getBombPercentage(), c.bombs ? 0.0f : before);
    EXPECT_FLOAT_EQ(layer()->getHud().bombGauge->getPercentage(), c.bombs ? 0.0f : before);
}

INSTANTIATE_TEST_SUITE_P(Gauge, BombButtonTest,
                         ::testing::Values(GaugeCase{"At99", 198, 0}, GaugeCase{"At99_5", 199, 10},
                                           GaugeCase{"At100", 200, 10}),
                         vxtest::PrintedName());

TEST_F(BattleTest, TwoPressesInOneFrameReleaseOneSalvo) {
    startBattle(1);
    for (int i = 0; i < 200; ++i) data()->addBombPercentage();
    step();
    layer()->fireBombCallback(nullptr);
    layer()->fireBombCallback(nullptr);
    step(58);
    EXPECT_EQ(bombsOn(layer()), 10u);
    step(90);  // the last bomb went at 0.9 s and lives 1.3 s
    EXPECT_EQ(bombsOn(layer()), 0u) << "every bomb removed itself";
}

TEST_F(BattleTest, TheHeldItemIconKeepsItsPictureForOtherKindsAndHidesForNone) {
    startBattle(1);
    vx::Sprite* icon = layer()->getHud().holdItemIcon;
    step();
    EXPECT_FALSE(icon->isVisible());

    data()->setHoldItem(ITEM_WINGMAN);
    step();
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->isFrameDisplayed(vx::FrameCache::shared().frame("Item_WingMan_01.png")));

    data()->setHoldItem(ITEM_HP);  // not holdable: the last picture stays
    step();
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->isFrameDisplayed(vx::FrameCache::shared().frame("Item_WingMan_01.png")));

    data()->setHoldItem(ITEM_SHIELD);
    step();
    EXPECT_TRUE(icon->isFrameDisplayed(vx::FrameCache::shared().frame("Item_ShieldTaken_01.png")));

    data()->setHoldItem(ITEM_NONE);
    step();
    EXPECT_FALSE(icon->isVisible());
}
