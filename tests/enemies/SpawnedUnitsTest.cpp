// The battle brings helicopters and ground units in from its scripts, and its bullets and bombs reach
// them.
#include <vector>

#include "BattleHarness.h"
#include "enemies/CArmySprite.h"
#include "enemies/CHelicopterSprite.h"

namespace {

using SpawnedUnitsTest = BattleTest;

template <class T>
std::vector<T*> childrenOf(const vx::Node* layer) {
    std::vector<T*> found;
    for (vx::Node* child : layer->getChildren())
        if (auto* unit = dynamic_cast<T*>(child)) found.push_back(unit);
    return found;
}

TEST_F(SpawnedUnitsTest, ScriptRecordsBecomeHelicoptersAndGroundUnitsAtTheirDepths) {
    startBattle();
    FLY_DATA heli;
    heli.attitude = ATTITUDE_HELICOPTER;
    heli.position = {320.0f, 800.0f};
    heli.time = 0.5f;
    heli.kind = ENEMY_HELICOPTER_2;
    LAND_DATA tank;
    tank.position = {240.0f, 730.0f};
    tank.time = 0.5f;
    tank.kind = ARMY_TANK_4;
    layer()->loadScripts({heli}, {tank});
    ASSERT_TRUE(stepUntil([&] { return layer()->getPlaneScriptLeft() == 0; }, 60));

    const auto helis = childrenOf<CHelicopterSprite>(layer());
    ASSERT_EQ(helis.size(), 1u);
    EXPECT_EQ(helis[0]->getTag(), 13000);
    EXPECT_EQ(helis[0]->getZOrder(), 31);
    EXPECT_EQ(helis[0]->getFlyData().position, heli.position);
    EXPECT_EQ(helis[0]->getState(), CHelicopterSprite::kEntering);

    const auto units = childrenOf<CArmySprite>(layer());
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->getTag(), 11000);
    EXPECT_EQ(units[0]->getZOrder(), 11);
    EXPECT_EQ(units[0]->getArmyData().kind, ARMY_TANK_4);
    EXPECT_EQ(data()->getAirScoreByIndex(ENEMY_HELICOPTER_2), 1);
    EXPECT_EQ(data()->getArmyScoreByIndex(ARMY_TANK_4), 1);

    // Each bomb of a salvo deals 1000 to both, the covered unit included.
    data()->resetBombPercentage();
    for (int i = 0; i < 200; ++i) data()->addBombPercentage();
    step();  // the gauge shows the full bomb at the frame's end
    layer()->fireBombCallback(nullptr);
    ASSERT_TRUE(stepUntil([&] { return helis[0]->getState() >= CHelicopterSprite::kExploding; }, 60));
    EXPECT_GE(units[0]->getState(), CArmySprite::kExploding);
    EXPECT_EQ(data()->getDesAirScoreByIndex(ENEMY_HELICOPTER_2), 1);
    EXPECT_EQ(data()->getDesArmyScoreByIndex(ARMY_TANK_4), 1);
    EXPECT_EQ(data()->getCurScore(), 200);
}

}  // namespace
