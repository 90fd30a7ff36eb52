/*
 * Runs one parameterised fight for bosses two to six, each in its campaign level and in the
 * endless level, then checks the dispatch on its own. Hit points are written out here, while the
 * damaged pictures are looked up in each boss's layout table, so a change of balance must be made
 * here too but a change of pictures need not. Each stage is fought the same way: wait for its
 * state, leave one hit point, take it, and compare pictures and hit points before another frame
 * runs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "CaseNames.h"
#include "bosses/BossDispatch.h"
#include "bosses/BossLayout.h"
#include "bosses/CBossFrame.h"
#include "bosses/CBossTwo.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"

// The stages every boss of two to six fights, through the dispatch: the hit points of each stage,
// the breaks that take no hits, and the end.

namespace {

// The hit points each boss's stages must have; the damaged pictures come from the boss's own table,
// so the test follows its layout while holding its numbers.
struct StagePlan {
    int kind;
    // One value per stage, in fighting order; the count must match the stages in the boss's
    // layout.
    std::vector<int> campaign;
    std::vector<int> endlessBases;  // empty: the campaign values in every cycle
};

// GoogleTest finds this by the argument's type and prints the boss number for a failed case
// instead of raw bytes.
void PrintTo(const StagePlan& c, std::ostream* out) {
    *out << "boss " << c.kind;
}

const StagePlan kPlans[] = {
    {BOSS_TWO, {7500, 7500}, {}},
    {BOSS_THREE, {8000, 8000, 9000}, {8000, 8000, 9000}},
    {BOSS_FOUR, {15000, 20000}, {10000, 15000}},
    {BOSS_FIVE, {15000, 15000, 9000}, {8000, 8000, 9000}},
    {BOSS_SIX, {27500, 27500}, {10000, 15000}},
};

// The damaged pictures that show once stage `stage` of boss `kind` is over, by its table.
std::vector<const char*> damagedAfter(int kind, std::size_t stage) {
    const BossLayout& layout = *bossLayout(kind);
    std::vector<const char*> frames;
    // The damages field is a bit mask over the parts: a value of 5 has bits 0 and 2 set and
    // selects parts 0 and 2.
    for (std::size_t i = 0; i < layout.parts.size(); ++i)
        if ((layout.stages[stage].damages >> i) & 1u) frames.push_back(layout.parts[i].damaged);
    // Two parts with the same damaged picture leave its name in the list twice, and the stage test
    // counts on that.
    return frames;
}

// How many of the boss's pictures show `frame`.
int showing(const vx::Node* boss, const char* frame) {
    const vx::SpriteFrame* wanted = vx::FrameCache::shared().frame(frame);
    int found = 0;
    // Looks at direct children only; those that are not sprites fail the cast and are skipped.
    for (vx::Node* child : boss->getChildren()) {
        const auto* sprite = dynamic_cast<const vx::Sprite*>(child);
        if (wanted && sprite && sprite->isFrameDisplayed(wanted)) ++found;
    }
    return found;
}

class BossStagesTest : public BossTest, public ::testing::WithParamInterface<std::tuple<StagePlan, bool>> {
  protected:
    bool hittable(const CBossFrame* boss) const { return bossHitOps(plan().kind)->isCheck(boss); }
    const StagePlan& plan() const { return std::get<0>(GetParam()); }
    bool endless() const { return std::get<1>(GetParam()); }
    std::vector<int> expected() const {
        if (!endless() || plan().endlessBases.empty()) return plan().campaign;
        std::vector<int> values;
        const float n = static_cast<float>(data()->getEndlessNum());
        // A base of 8000 in cycle 5 gives (5 * 0.4 + 1) * 8000 = 24000.
        for (int base : plan().endlessBases) values.push_back(static_cast<int>((n * 0.4f + 1.0f) * base));
        return values;
    }
};

}  // namespace

TEST_P(BossStagesTest, EachStageHasItsHitPointsAndTheLastEndsTheFight) {
    // The boss number doubles as its campaign level, and 8 is the endless level.
    useLevel(endless() ? 8 : plan().kind);
    // Read before the fight, because the boss's removal raises it.
    const int cycles = data()->getEndlessNum();
    const std::vector<int> stages = expected();
    // The loop below uses one index for both lists, so a mismatch has to stop the test here.
    ASSERT_EQ(bossLayout(plan().kind)->stages.size(), stages.size());
    auto* boss = dynamic_cast<CBossFrame*>(createBossOfKind(plan().kind));
    ASSERT_NE(boss, nullptr);
    boss->retain();  // still readable once the battle has let it go
    // A failed ASSERT returns from the test at once, so the release sits in a destructor that runs
    // on every way out.
    struct Release {
        CBossFrame* held;
        ~Release() { held->release(); }
    } release{boss};
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"stopMusic ", "playEffect sounds/Warning.ogg"}));
    field()->addChild(boss, battle_depth::kBoss);
    EXPECT_EQ(soundLog().back(), "playMusic sounds/Boss01.ogg");
    EXPECT_EQ(boss->getHP(), stages.front());
    EXPECT_FALSE(hittable(boss)) << "not during the entry flight";

    // Indexed by stage; a boss with two stages never uses the third entry.
    const int stageStates[] = {CBossFrame::kStageOne, CBossFrame::kStageTwo, CBossFrame::kStageThree};
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        ASSERT_GT(stepUntil([&] { return boss->getState() == stageStates[stage]; }, 60 * 25), 0)
            << "stage " << stage;
        EXPECT_TRUE(hittable(boss));
        EXPECT_EQ(boss->getHP(), stages[stage]);
        bossHitOps(plan().kind)->underAttack(boss, stages[stage] - 1);
        EXPECT_EQ(boss->getState(), stageStates[stage]) << "1 hit point left still fights";
        // Each damaged part adds one picture showing its damage (boss four's turrets share one).
        const std::vector<const char*> damaged = damagedAfter(plan().kind, stage);
        // Counted before the last hit, because the pictures change within the underAttack call and
        // an earlier stage may already show the same one.
        std::vector<int> before;
        for (const char* frame : damaged) before.push_back(showing(boss, frame));
        bossHitOps(plan().kind)->underAttack(boss, 1);
        for (std::size_t i = 0; i < damaged.size(); ++i) {
            // A name that is in the list twice must show twice more, so a count of 1 before the
            // hit has to become 3.
            const int added = static_cast<int>(std::count_if(
                damaged.begin(), damaged.end(), [&](const char* f) { return std::string(f) == damaged[i]; }));
            EXPECT_EQ(showing(boss, damaged[i]), before[i] + added) << damaged[i];
        }
        EXPECT_FALSE(hittable(boss)) << "breaks and the final explosions take no hits";
        if (stage + 1 < stages.size()) {
            EXPECT_EQ(boss->getHP(), stages[stage + 1]) << "set before the explosions begin";
        }
    }
    EXPECT_EQ(boss->getState(), CBossFrame::kFinal);
    EXPECT_EQ(boss->getStatus(), CBossFrame::kStatusBreaking);
    ASSERT_GT(stepUntil([&] { return boss->getParent() == nullptr; }, 60 * 15), 0);
    EXPECT_EQ(boss->getStatus(), CBossFrame::kStatusRemoved);
    if (endless()) {
        // The end of an endless fight asks for a refresh and counts one more cycle instead of
        // clearing the level.
        EXPECT_FALSE(data()->isLevelClear());
        EXPECT_TRUE(data()->isRefreshEndlessData());
        EXPECT_EQ(data()->getEndlessNum(), cycles + 1);
        // Lowers the flag again so that it does not stay raised after the test.
        data()->resetRefreshData(false);
    } else {
        EXPECT_TRUE(data()->isLevelClear());
    }
}

// Five plans times two modes make ten cases; the name function gives each its own name, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(BossesTwoToSix, BossStagesTest,
                         ::testing::Combine(::testing::ValuesIn(kPlans), ::testing::Bool()),
                         [](const auto& info) {
                             return "Boss" + std::to_string(std::get<0>(info.param).kind) +
                                    (std::get<1>(info.param) ? "Endless" : "Campaign");
                         });

TEST_F(BossTest, DispatchBuildsEachBossOfTwoToSevenWithItsHitTest) {
    // Counting up like this relies on the boss constants being consecutive.
    for (int kind = BOSS_TWO; kind <= BOSS_SEVEN; ++kind) {
        vx::Node* boss = createBossOfKind(kind);
        ASSERT_NE(dynamic_cast<CBossFrame*>(boss), nullptr) << kind;
        EXPECT_EQ(boss->getTag(), kBossTag);
        EXPECT_NE(bossHitOps(kind), nullptr) << kind;
    }
    EXPECT_NE(dynamic_cast<CBossTwo*>(createBossOfKind(BOSS_TWO)), nullptr);
}
