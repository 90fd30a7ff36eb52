#include <algorithm>

#include "CombatFixture.h"
#include "battle/CGameLayer.h"
#include "battle/CGameScene.h"
#include "bosses/CBoss.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "player/CPlayerSprite.h"

namespace {

// What a whole level-1 battle left behind, for comparing two runs.
struct BattleOutcome {
    int score = 0;
    int killPercent = 0;
    int bossFrame = -1;
    int clearFrame = -1;
    std::size_t peakEnemies = 0;
    unsigned long long randomState = 0;

    bool operator==(const BattleOutcome&) const = default;
};

}  // namespace

class BattleFlowTest : public CombatTest {
  protected:
    // The real battle layer, with the plane kept alive so the run always reaches the landing.
    BattleOutcome fightLevelOne(long seed) {
        vx::Director& director = vx::Director::shared();
        director.reset();
        vx::Random::seed(seed);
        useLevel(1);
        data()->recordDropTime();  // the drop clock outlives battles: start both runs from the same point
        vx::Scene* scene = CGameScene::create();
        director.runWithScene(scene);
        auto* layer = static_cast<CGameLayer*>(scene->getChildren()[0]);
        BattleOutcome outcome;
        for (int frame = 1; frame <= 60 * 200 && layer->getBattleState() < CGameLayer::kStateApproach;
             ++frame) {
            if (CPlayerSprite* plane = layer->getPlayer()) plane->addHealthPoint(1000000);
            step();
            std::size_t enemies = 0;
            for (vx::Node* child : layer->getChildren()) {
                enemies += child->getTag() == 10000;
                if (outcome.bossFrame < 0 && child->getTag() == battle_tag::kBoss) {
                    outcome.bossFrame = frame;
                    EXPECT_EQ(child->getZOrder(), battle_depth::kBoss);
                    EXPECT_NE(dynamic_cast<CBoss*>(child), nullptr);
                }
            }
            outcome.peakEnemies = std::max(outcome.peakEnemies, enemies);
            if (outcome.clearFrame < 0 && data()->isLevelClear()) outcome.clearFrame = frame;
        }
        outcome.score = data()->getCurScore();
        outcome.killPercent = data()->getDesPercentage();
        outcome.randomState = vx::Random::state();
        return outcome;
    }
};

TEST_F(BattleFlowTest, LevelOneIsAWholeFightEndingInTheAmbushAndReplaysFromItsSeed) {
    const BattleOutcome first = fightLevelOne(5);
    EXPECT_NEAR(first.bossFrame / 60.0f, 120.0f, 0.1f);
    // 4 s to the first commando, 22 more one second apart, the clear 5 s after the last.
    EXPECT_NEAR((first.clearFrame - first.bossFrame) / 60.0f, 4.0f + 22.0f + 5.0f, 0.5f);
    EXPECT_GT(first.peakEnemies, 3u);
    EXPECT_GT(first.score, 0);
    EXPECT_GT(first.killPercent, 30) << "the gun shoots down a good part of what comes";

    const BattleOutcome again = fightLevelOne(5);
    EXPECT_EQ(again, first) << "the same seed must replay the same battle";
}
