// Each level's boss in the real battle: it arrives at 120 s, silences the level music, brings its
// own, and once beaten ends the level with the landing, or in the endless level starts the next cycle.
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "CaseNames.h"
#include "bosses/BossDispatch.h"
#include "bosses/CBossFrame.h"
#include "bosses/CDrone.h"

namespace {

// The tag under which the layer holds the boss; finding no child with it is how the tests know the
// boss is gone.
constexpr int kBossTag = 12000;

class BossBattleTest : public BattleTest, public ::testing::WithParamInterface<int> {
  protected:
    // Null both when no child has the tag and when the child is not a CBossFrame.
    CBossFrame* boss() const { return dynamic_cast<CBossFrame*>(layer()->getChildByTag(kBossTag)); }
    // Every hittable part of the fight takes a blow each frame until the boss is gone.
    bool beatBoss(int bossNumber) {
        // The hit functions are looked up by boss number and work on a plain node, so one loop can
        // fight every boss.
        const HitOps* ops = bossHitOps(bossNumber);
        return stepUntil(
            [&] {
                for (vx::Node* child : layer()->getChildren()) {
                    // Blows land only while isCheck allows a hit, so phases in which a part cannot
                    // be hit simply take more frames.
                    if (child->getTag() == kBossTag && ops->isCheck(child)) ops->underAttack(child, 5000);
                    auto* drone = dynamic_cast<CDrone*>(child);
                    if (drone && drone->isCheck()) drone->underAttack(5000);
                }
                return layer()->getChildByTag(kBossTag) == nullptr;
            },
            60 * 200);
    }
    // Takes the log position to start from, which leaves out music played earlier. Each entry
    // joins operation and file with a space, so a stop without a file ends in that space.
    std::vector<std::string> musicSince(std::size_t first) const {
        std::vector<std::string> calls;
        const auto& all = audio().calls();
        for (std::size_t i = first; i < all.size(); ++i)
            if (all[i].op.find("Music") != std::string::npos) calls.push_back(all[i].op + " " + all[i].file);
        return calls;
    }
};

}  // namespace

TEST_P(BossBattleTest, TheLevelsBossArrivesAtTwoMinutesAndBeatingItEndsTheLevel) {
    const int level = GetParam();
    startBattle(level);
    keepPlaneAlive();
    // Stops half a second before the boss is due, so the log position taken next lies just ahead
    // of the music change.
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleClock() > 119.5f; }, 60 * 125));
    const std::size_t before = audio().calls().size();
    ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateBossFight; }, 60));
    EXPECT_GT(layer()->getBattleClock(), 120.0f);
    ASSERT_NE(boss(), nullptr);
    // Order matters: the level music has to stop before the boss's track starts.
    EXPECT_EQ(musicSince(before), (std::vector<std::string>{"stopMusic ", "playMusic sounds/Boss01.ogg"}));
    // A campaign level's boss carries the level's own number, while the endless level must be
    // asked which one it chose.
    const int number = level == 8 ? data()->getEndlessBossID() : level;
    EXPECT_GE(number, 2);
    EXPECT_LE(number, 7);
    EXPECT_EQ(boss()->getZOrder(), battle_depth::kBoss);

    ASSERT_TRUE(beatBoss(number));
    if (level == 8) {
        ASSERT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateBattle; }, 5));
        EXPECT_LT(layer()->getBattleClock(), 1.0f) << "the next cycle starts the clock again";
        EXPECT_FALSE(data()->isLevelClear());
    } else {
        EXPECT_TRUE(stepUntil([&] { return layer()->getBattleState() == CGameLayer::kStateApproach; }, 5));
        EXPECT_TRUE(data()->isLevelClear());
    }
}

// Level 1 is left out; the number check in the test accepts only bosses 2 to 7.
INSTANTIATE_TEST_SUITE_P(LevelsTwoToSevenAndEndless, BossBattleTest, ::testing::Values(2, 3, 4, 5, 6, 7, 8),
                         vxtest::LevelName());
