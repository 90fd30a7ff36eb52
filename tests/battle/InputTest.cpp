// Steering by finger and by tilt, and the double tap.
#include "BattleHarness.h"
#include "engine/Input.h"

namespace {

class InputTest : public BattleTest {
  protected:
    void tap(vx::Vec2 at) {
        vx::InputDispatcher::shared().touchBegan(1, at);
        vx::InputDispatcher::shared().touchEnded(1, at);
    }
};

// Sees whatever the layers above it let through.
struct LowerHandler : vx::TouchHandler {
    int began = 0;
    bool onTouchBegan(const vx::Touch&) override {
        ++began;
        return true;
    }
};

TEST_F(InputTest, HudStripTouchIsClaimedWithoutSteeringAndBelowItTheTargetIsAboveTheFinger) {
    startBattle();
    waitUntilActive();
    LowerHandler lower;
    vx::InputDispatcher::shared().addTouchHandler(&lower, 10, true);
    const vx::Vec2 before = player()->getTargetPoint();

    tap({300.0f, 740.0f});
    EXPECT_EQ(lower.began, 0) << "the battle claims every touch";
    EXPECT_EQ(player()->getTargetPoint(), before);

    tap({300.0f, 729.0f});
    EXPECT_EQ(player()->getTargetPoint(), vx::Vec2(300.0f, 804.0f));

    vx::InputDispatcher::shared().touchBegan(2, {100.0f, 100.0f});
    vx::InputDispatcher::shared().touchMoved(2, {120.0f, 200.0f});
    EXPECT_EQ(player()->getTargetPoint(), vx::Vec2(120.0f, 275.0f));
    vx::InputDispatcher::shared().touchMoved(2, {150.0f, 760.0f});
    EXPECT_EQ(player()->getTargetPoint(), vx::Vec2(120.0f, 275.0f));
    vx::InputDispatcher::shared().touchEnded(2, {150.0f, 760.0f});
    EXPECT_EQ(lower.began, 0);
    vx::InputDispatcher::shared().removeTouchHandler(&lower);

    // The plane flies there at its speed; touch steering has no clamp.
    step(120);
    EXPECT_EQ(player()->getPosition(), vx::Vec2(120.0f, 275.0f));
}

struct DoubleTapCase {
    bool doubleOn;
    int framesBetween;
    bool used;
};

class DoubleTapTest : public InputTest, public ::testing::WithParamInterface<DoubleTapCase> {};

TEST_P(DoubleTapTest, SecondTapWithinHalfASecondUsesTheHeldItemOnce) {
    const DoubleTapCase c = GetParam();
    data()->setDoubleControl(c.doubleOn);
    startBattle();
    waitUntilActive();
    step(30);
    data()->setHoldItem(ITEM_SHIELD);

    tap({240.0f, 300.0f});
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD) << "one tap is no double tap";
    step(c.framesBetween);
    tap({240.0f, 300.0f});
    EXPECT_EQ(data()->getHoldItem(), c.used ? ITEM_NONE : ITEM_SHIELD);
}

INSTANTIATE_TEST_SUITE_P(Taps, DoubleTapTest,
                         ::testing::Values(DoubleTapCase{true, 24, true}, DoubleTapCase{false, 24, false},
                                           DoubleTapCase{true, 36, false}));

TEST_F(InputTest, FirstTapOfTheBattleIsNeverASecondTap) {
    data()->setDoubleControl(true);
    startBattle();
    data()->setHoldItem(ITEM_FIRE_BALL);
    tap({240.0f, 300.0f});
    EXPECT_EQ(data()->getHoldItem(), ITEM_FIRE_BALL);
}

TEST_F(InputTest, TiltSteersWithinItsMarginsAndTheFingerIsIgnored) {
    data()->setGravityControl(true);
    startBattle();
    waitUntilActive();
    const vx::Vec2 start = player()->getPosition();

    vx::InputDispatcher::shared().touchBegan(1, {50.0f, 500.0f});
    vx::InputDispatcher::shared().touchMoved(1, {60.0f, 520.0f});
    vx::InputDispatcher::shared().touchEnded(1, {60.0f, 520.0f});
    step(30);
    EXPECT_EQ(player()->getPosition(), start);

    vx::Acceleration reading;
    reading.x = 1.0;
    reading.y = -1.0;
    vx::InputDispatcher::shared().acceleration(reading);
    step(120);
    EXPECT_FLOAT_EQ(player()->getPositionX(), 480.0f - 12.5f);
    EXPECT_FLOAT_EQ(player()->getPositionY(), 13.75f + 75.0f);

    reading.x = -1.0;
    reading.y = 1.0;
    vx::InputDispatcher::shared().acceleration(reading);
    step(120);
    EXPECT_FLOAT_EQ(player()->getPositionX(), 12.5f);
    EXPECT_FLOAT_EQ(player()->getPositionY(), 800.0f - 13.75f - 70.0f);
}

TEST_F(InputTest, TouchesWhilePausedNeitherSteerNorUseTheHeldItem) {
    data()->setDoubleControl(true);
    startBattle();
    waitUntilActive();
    step(30);
    data()->setHoldItem(ITEM_SHIELD);
    const vx::Vec2 before = player()->getTargetPoint();
    layer()->pauseCallback(nullptr);
    tap({100.0f, 300.0f});
    tap({100.0f, 300.0f});
    EXPECT_EQ(player()->getTargetPoint(), before);
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD);
}

}  // namespace
