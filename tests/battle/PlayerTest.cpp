// The player's plane: entry, banking, damage, healing.
#include "BattleHarness.h"
#include "CaseNames.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace {

using PlayerTest = BattleTest;

// One hit on a plane with the given armor, and the hit points it must cost: the hit less the
// armor, but at least 30 percent of the hit, with fractions dropped.
struct DamageCase {
    int armor;
    int hit;
    int taken;
};

// GoogleTest finds this printer through the argument's namespace, so it has to stay in the same
// namespace as the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << "armor " << c.armor << " hit " << c.hit;
}

class DamageTest : public BattleTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTest, ArmorNeverLowersAHitBelowThirtyPercent) {
    const DamageCase c = GetParam();
    data()->setPlayerArmor(c.armor);
    startBattle();
    waitUntilActive();
    // Confirms that the armor set before the start reached the plane. Otherwise the damage below
    // would be measured against a different value.
    ASSERT_EQ(player()->getLiveData().armor, c.armor);
    const int before = player()->getLiveData().hp;
    player()->underAttack(c.hit);
    EXPECT_EQ(before - player()->getLiveData().hp, c.taken);
}

// Armor 8 against 10 leaves 2, so the 30 percent floor of 3 counts. Against 20 it leaves 12, above
// the floor of 6. Armor 5 against 1 falls back to 0.3, which becomes 0, and armor 20 against 27
// leaves 7, below the floor of 8.1, which becomes 8.
INSTANTIATE_TEST_SUITE_P(Hits, DamageTest,
                         ::testing::Values(DamageCase{8, 10, 3}, DamageCase{8, 20, 12}, DamageCase{0, 13, 13},
                                           DamageCase{5, 1, 0}, DamageCase{20, 27, 8}),
                         vxtest::PrintedName());

TEST_F(PlayerTest, ExactlyZeroHitPointsStillFliesAndTheNextHitKills) {
    startBattle();
    waitUntilActive();
    const int hp = player()->getLiveData().hp;
    ASSERT_EQ(hp, 100);
    // Taking exactly 100 of 100 leaves 0, and the plane is still active. Death needs a hit that
    // would go below zero, and the stored value is then held at 0 and does not turn negative.
    player()->underAttack(hp);
    EXPECT_EQ(player()->getLiveData().hp, 0);
    EXPECT_EQ(player()->getCurState(), CPlayerSprite::kActive);
    EXPECT_FALSE(player()->isDead());
    EXPECT_EQ(player()->getHPPercentage(), 0.0f);

    player()->underAttack(1);
    EXPECT_EQ(player()->getLiveData().hp, 0);
    EXPECT_EQ(player()->getCurState(), CPlayerSprite::kExploding);
    EXPECT_TRUE(player()->isDead());
    // The finished plane may already have been replaced when the condition is looked at, so
    // player() is asked afresh in each step and the life count dropping to 1 is accepted as well.
    ASSERT_TRUE(stepUntil(
        [&] { return player()->getCurState() == CPlayerSprite::kFinished || data()->getLife() == 1; }, 300));
}

TEST_F(PlayerTest, HitFlashesRedForATenthOfASecond) {
    startBattle();
    waitUntilActive();
    player()->underAttack(5);
    bool red = false;
    // The tint is put on the plane's child nodes, so it is looked for there and not on the plane
    // itself.
    for (vx::Node* child : player()->getChildren()) {
        red |= child->getColor() == vx::Color3{255, 0, 0};
    }
    EXPECT_TRUE(red);
    // Seven frames are 0.117 s, the first whole frame safely beyond a tenth of a second.
    step(7);
    for (vx::Node* child : player()->getChildren()) EXPECT_NE(child->getColor(), (vx::Color3{255, 0, 0}));
}

TEST_F(PlayerTest, HealingAddsTheBonusAndIsCappedAtTheMaximum) {
    data()->setPlayerBouns(4);
    startBattle();
    waitUntilActive();
    player()->underAttack(30);
    ASSERT_EQ(player()->getLiveData().hp, 70);
    player()->addHealthPoint(10);
    EXPECT_EQ(player()->getLiveData().hp, 82);  // 10 + 10 x 4 x 5 %
    // 50 with the 20 percent bonus is 60, and 82 + 60 would be 142, so the result is cut to the
    // maximum of 100.
    player()->addHealthPoint(50);
    EXPECT_EQ(player()->getLiveData().hp, 100);
    EXPECT_FLOAT_EQ(player()->getHPPercentage(), 1.0f);
}

TEST_F(PlayerTest, DifficultyTakesAwayUpToHalfTheLife) {
    data()->setDifficultyVolume(1.0f);
    startBattle();
    // Full difficulty takes half of the usual 100. The bar must still read 100 percent after a
    // step, because it measures against the 50 the plane was created with.
    EXPECT_EQ(player()->getCreatedData().hp, 50);
    step();
    EXPECT_FLOAT_EQ(layer()->getHud().hpBar->getPercentage(), 100.0f);
}

TEST_F(PlayerTest, EntryIgnoresTargetsAndHitsThenTheLaneStaysUntilTheNextTouch) {
    startBattle();
    ASSERT_EQ(player()->getCurState(), CPlayerSprite::kEntering);
    EXPECT_EQ(player()->getPosition(), vx::Vec2(240.0f, -80.0f));
    // Neither call may leave a trace: the plane must end its entry in the middle of the lane at
    // full health, and not set off towards this point once it becomes active.
    player()->setTargetPoint({30.0f, 600.0f});
    player()->underAttack(50);
    EXPECT_EQ(player()->getLiveData().hp, 100);

    waitUntilActive();
    EXPECT_EQ(player()->getPosition(), vx::Vec2(240.0f, 160.0f));
    // The target equals the plane's own position when it takes over, which is why it stays put for
    // the following second without a touch.
    EXPECT_EQ(player()->getTargetPoint(), player()->getPosition());
    EXPECT_TRUE(player()->isVisible()) << "the blink ends visible";
    step(60);
    EXPECT_EQ(player()->getPosition(), vx::Vec2(240.0f, 160.0f));
}

TEST_F(PlayerTest, BankingStepsOneFrameATenthOfASecondAndReturnsToLevelFlight) {
    startBattle();
    waitUntilActive();
    const std::size_t count = player()->getFrameCount();
    ASSERT_GE(count, 3u);
    // The level picture is the middle one: with five frames 5 / 2 gives index 2, leaving two
    // frames for banking to each side.
    const unsigned middle = static_cast<unsigned>(count / 2);
    EXPECT_EQ(player()->getCurFrame(), middle);

    player()->setTargetPoint({2000.0f, 160.0f});  // far to the right: the plane keeps banking
    // One second allows ten frame changes of a tenth each. The plane must stop at the last picture
    // and not run past it.
    step(60);
    EXPECT_EQ(player()->getCurFrame(), count - 1);

    // A target at the plane's own position leaves nothing to steer towards, so the frames step
    // back to the middle.
    player()->setTargetPoint(player()->getPosition());
    step(60);
    EXPECT_EQ(player()->getCurFrame(), middle);
    int shown = 0;
    for (vx::Node* child : player()->getChildren()) shown += child->isVisible();
    EXPECT_GE(shown, 2);  // one body frame and the shadow
}

TEST_F(PlayerTest, LevelEndDuringTheEntryFlightKeepsThePlaneOnAutoFly) {
    startBattle();
    step(10);
    ASSERT_EQ(player()->getCurState(), CPlayerSprite::kEntering);
    data()->setLevelClear(true);
    step();
    ASSERT_EQ(player()->getCurState(), CPlayerSprite::kAutoFly);
    // If the entry flight still handed over to kActive when its time ran out, the plane would drop
    // out of auto-fly here and never be reported as arrived.
    step(90);  // past the end of the entry flight
    EXPECT_EQ(player()->getCurState(), CPlayerSprite::kArrived);
    EXPECT_EQ(player()->getPosition(), vx::Vec2(240.0f, 160.0f));
}

TEST_F(PlayerTest, HitsAfterTheLevelIsClearedDoNothing) {
    startBattle();
    waitUntilActive();
    data()->setLevelClear(true);
    // 500 would destroy a plane with 100 hit points several times over, so an unchanged value
    // shows that the hit was dropped and not just reduced.
    player()->underAttack(500);
    EXPECT_EQ(player()->getLiveData().hp, 100);
}

}  // namespace
