// Steering by finger and by tilt, and the double tap.
#include <cmath>

#include "BattleHarness.h"
#include "CaseNames.h"
#include "engine/Input.h"

namespace {

class InputTest : public BattleTest {
  protected:
    // Begins and ends the touch with no frame in between, so the time between two taps is exactly
    // the frames a test steps.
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
    // The handler lives on the stack while the dispatcher keeps its address, so it has to be
    // removed before the test ends.
    vx::InputDispatcher::shared().addTouchHandler(&lower, 10, true);
    const vx::Vec2 before = player()->getTargetPoint();

    // The strip is the top 70 of 800 units, so it starts at y 730 and a touch at 740 falls inside
    // it.
    tap({300.0f, 740.0f});
    EXPECT_EQ(lower.began, 0) << "the battle claims every touch";
    EXPECT_EQ(player()->getTargetPoint(), before);

    vx::InputDispatcher::shared().touchBegan(2, {100.0f, 100.0f});
    // The target sits 75 above the finger: 200 becomes 275. The later move to y 760 enters the
    // strip and leaves that target standing, even though the touch began below.
    vx::InputDispatcher::shared().touchMoved(2, {120.0f, 200.0f});
    EXPECT_EQ(player()->getTargetPoint(), vx::Vec2(120.0f, 275.0f));
    vx::InputDispatcher::shared().touchMoved(2, {150.0f, 760.0f});
    EXPECT_EQ(player()->getTargetPoint(), vx::Vec2(120.0f, 275.0f));
    vx::InputDispatcher::shared().touchEnded(2, {150.0f, 760.0f});
    EXPECT_EQ(lower.began, 0);
    vx::InputDispatcher::shared().removeTouchHandler(&lower);

    step(120);
    EXPECT_EQ(player()->getPosition(), vx::Vec2(120.0f, 275.0f));
}

// The finger's target is held where the whole plane is seen: inside the screen, below the HUD strip.
TEST_F(InputTest, TouchTargetKeepsTheWholePlaneInView) {
    startBattle();
    waitUntilActive();
    // The limits come from the size of the drawn picture, half of it on each side, so they follow
    // the artwork if it changes.
    const vx::Size body = player()->getBodySize();
    ASSERT_GT(body.height, CPlayerSprite::kHeight) << "the picture, not the hit box, must stay in view";
    const float left = body.width / 2, right = 480.0f - body.width / 2;
    const float top = 800.0f - 70.0f - body.height / 2;

    // The two axes are limited separately: a finger at 0, 300 has its x moved in to the left limit
    // while its y still becomes 375.
    struct Case {
        vx::Vec2 finger;
        vx::Vec2 target;
    };
    const Case cases[] = {
        {{300.0f, 729.0f}, {300.0f, top}},       // once aimed at y 804, under the HUD
        {{300.0f, top - 75.0f}, {300.0f, top}},  // the highest finger that is not limited
        {{240.0f, 100.0f}, {240.0f, 175.0f}},    // mid-screen: 75 above the finger, as ever
        {{0.0f, 300.0f}, {left, 375.0f}},        // the left edge
        {{479.0f, 150.0f}, {right, 225.0f}},     // the right edge
        {{479.0f, 729.0f}, {right, top}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger at " << c.finger.x << ", " << c.finger.y);
        tap(c.finger);
        EXPECT_EQ(player()->getTargetPoint(), c.target);
    }

    // The plane flies there and its picture is wholly on screen under the HUD.
    vx::InputDispatcher::shared().touchBegan(3, {5.0f, 700.0f});
    // The finger stays down during the flight, and 180 frames give the plane three seconds to
    // reach the corner.
    step(180);
    const vx::Vec2 at = player()->getPosition();
    EXPECT_EQ(at, vx::Vec2(left, top));
    EXPECT_GE(at.x - body.width / 2, 0.0f);
    EXPECT_LE(at.y + body.height / 2, 800.0f - 70.0f);
    vx::InputDispatcher::shared().touchEnded(3, {5.0f, 700.0f});
}

struct DoubleTapCase {
    bool doubleOn;
    int framesBetween;
    bool used;
};

// GoogleTest finds this through the case type's namespace, so it must stay beside the type. The
// case name is made from its text.
void PrintTo(const DoubleTapCase& c, std::ostream* out) {
    *out << "double " << (c.doubleOn ? "on" : "off") << ", taps " << c.framesBetween << " frames apart";
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from InputTest.
class DoubleTapTest : public InputTest, public ::testing::WithParamInterface<DoubleTapCase> {};

// At 60 frames a second, 24 frames are 0.4 s and count as a double tap, while 36 frames are 0.6 s
// and come too late.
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

// The first case is named double_on_taps_24_frames_apart: the comma and the space after it become
// a single underscore.
INSTANTIATE_TEST_SUITE_P(Taps, DoubleTapTest,
                         ::testing::Values(DoubleTapCase{true, 24, true}, DoubleTapCase{false, 24, false},
                                           DoubleTapCase{true, 36, false}),
                         vxtest::PrintedName());

TEST_F(InputTest, FirstTapOfTheBattleIsNeverASecondTap) {
    data()->setDoubleControl(true);
    startBattle();
    data()->setHoldItem(ITEM_FIRE_BALL);
    // No frame has been stepped yet, so a last tap time that simply started at zero would make
    // this tap look like a second one.
    tap({240.0f, 300.0f});
    EXPECT_EQ(data()->getHoldItem(), ITEM_FIRE_BALL);
}

TEST_F(InputTest, TiltSteersWithinItsMarginsAndTheFingerIsIgnored) {
    // Tilt is chosen before the battle starts, and the finger moves that follow must not shift the
    // plane in 30 frames.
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
    // One reading is enough: it keeps steering through the following 120 frames until the plane
    // rests at its margins, x 467.5 and y 88.75.
    vx::InputDispatcher::shared().acceleration(reading);
    step(120);
    EXPECT_FLOAT_EQ(player()->getPositionX(), 480.0f - 12.5f);
    EXPECT_FLOAT_EQ(player()->getPositionY(), 13.75f + 75.0f);

    // The opposite tilt reaches the other corner, x 12.5 and y 716.25, where the top margin leaves
    // room for the 70 units of the HUD strip.
    reading.x = -1.0;
    reading.y = 1.0;
    vx::InputDispatcher::shared().acceleration(reading);
    step(120);
    EXPECT_FLOAT_EQ(player()->getPositionX(), 12.5f);
    EXPECT_FLOAT_EQ(player()->getPositionY(), 800.0f - 13.75f - 70.0f);
}

// Far-off values from a host or a script reach the plane's arithmetic bounded (the sanitizer build
// stopped on the banking difference before): they steer as a touch at the edge of reach does.
TEST_F(InputTest, HugeTouchesSteerAsTheEdgeOfReachDoes) {
    startBattle();
    waitUntilActive();
    struct Case {
        vx::Vec2 huge, edge;
    };
    // The edges lie one screen size beyond the 480 by 800 screen: 960 is 480 past the right side,
    // -480 and -800 are as far past the left and the bottom. The huge values are still finite
    // floats, but the difference of two such values can overflow.
    const Case cases[] = {{{3e38f, 100.0f}, {960.0f, 100.0f}},
                          {{100.0f, -3e38f}, {100.0f, -800.0f}},
                          {{-3e38f, 300.0f}, {-480.0f, 300.0f}}};
    for (const Case& c : cases) {
        vx::InputDispatcher::shared().touchBegan(1, c.edge);
        const vx::Vec2 expected = player()->getTargetPoint();
        // Moving to mid-screen first takes the target away from the expected point, so the huge
        // move has to set it again. The new touch further down checks the same limit on the way
        // in.
        vx::InputDispatcher::shared().touchMoved(1, {240.0f, 300.0f});
        vx::InputDispatcher::shared().touchMoved(1, c.huge);
        EXPECT_EQ(player()->getTargetPoint(), expected) << c.huge.x << ", " << c.huge.y;
        vx::InputDispatcher::shared().touchEnded(1, c.huge);
        vx::InputDispatcher::shared().touchBegan(1, c.huge);
        EXPECT_EQ(player()->getTargetPoint(), expected) << c.huge.x << ", " << c.huge.y;
        vx::InputDispatcher::shared().touchEnded(1, c.huge);
        step(10);
    }
}

TEST_F(InputTest, HugeTiltsKeepThePlaneOnTheScreen) {
    data()->setGravityControl(true);
    startBattle();
    waitUntilActive();
    vx::Acceleration reading;
    reading.x = 3e38;
    reading.y = -3e38;
    vx::InputDispatcher::shared().acceleration(reading);
    step(120);
    // These are the same margins that a full tilt of 1 and -1 reaches, so a larger reading gains
    // nothing.
    EXPECT_FLOAT_EQ(player()->getPositionX(), 480.0f - 12.5f);
    EXPECT_FLOAT_EQ(player()->getPositionY(), 13.75f + 75.0f);
}

TEST_F(InputTest, TouchesWhilePausedNeitherSteerNorUseTheHeldItem) {
    data()->setDoubleControl(true);
    startBattle();
    waitUntilActive();
    step(30);
    data()->setHoldItem(ITEM_SHIELD);
    const vx::Vec2 before = player()->getTargetPoint();
    layer()->pauseCallback(nullptr);
    // Unpaused, the first tap would steer to 100, 375 and the second, with no frame between them,
    // would use the shield. Both must stay without effect.
    tap({100.0f, 300.0f});
    tap({100.0f, 300.0f});
    EXPECT_EQ(player()->getTargetPoint(), before);
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD);
}

}  // namespace
