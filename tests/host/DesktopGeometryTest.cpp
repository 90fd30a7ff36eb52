// The pure arithmetic of the desktop host: the drawing area, the window size and the step clock.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "DrawingArea.h"
#include "engine/FixedStepClock.h"

namespace {

struct AreaCase {
    int width, height;
    bool stretch;
    vx::Rect expected;
};

void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << (c.stretch ? " stretched" : "");
}

class DrawingAreaOf : public testing::TestWithParam<AreaCase> {};

TEST_P(DrawingAreaOf, Window) {
    const AreaCase& c = GetParam();
    EXPECT_EQ(drawingArea(c.width, c.height, c.stretch), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DrawingAreaOf,
    testing::Values(AreaCase{480, 800, false, {0, 0, 480, 800}},       // the design shape: whole window
                    AreaCase{648, 1080, false, {0, 0, 648, 1080}},     // 3:5 scaled up
                    AreaCase{649, 1080, false, {0, 0, 649, 1080}},     // a pixel of rounding is no bar
                    AreaCase{1920, 1080, false, {636, 0, 648, 1080}},  // fullscreen: bars left and right
                    AreaCase{600, 1200, false, {0, 100, 600, 1000}},   // too tall: bars top and bottom
                    AreaCase{1920, 1080, true, {0, 0, 1920, 1080}},    // --stretch
                    AreaCase{0, 0, false, {0, 0, 0, 0}}),
    vxtest::PrintedName());  // minimised to nothing

TEST(DefaultWindowSize, FillsTheDisplayHeightAtThreeToFive) {
    const WindowSize tall = defaultWindowSize(1920, 1080);
    EXPECT_EQ(tall.height, 1030);  // room left for the title bar
    EXPECT_EQ(tall.width * 5, tall.height * 3);
    // A narrow display limits the width instead.
    const WindowSize narrow = defaultWindowSize(500, 2000);
    EXPECT_EQ(narrow.width, 498);
    EXPECT_EQ(narrow.width * 5, narrow.height * 3);
    // No display information: still a usable window.
    EXPECT_EQ(defaultWindowSize(0, 0).height, 400);
}

TEST(FixedStepClock, StepsOnlyWhenAWholeStepHasPassed) {
    vx::FixedStepClock clock;
    EXPECT_EQ(clock.advance(0.010), 0);
    EXPECT_EQ(clock.advance(0.010), 1);  // 20 ms: one step, 3.3 ms carried
    EXPECT_NEAR(clock.backlog(), 0.020 - 1.0 / 60.0, 1e-9);
    EXPECT_EQ(clock.advance(-5), 0);  // a clock going back adds nothing
    // Sixty display frames of exactly one step each: sixty steps.
    vx::FixedStepClock steady;
    int steps = 0;
    for (int i = 0; i < 60; ++i) steps += steady.advance(1.0 / 60.0);
    EXPECT_EQ(steps, 60);
}

TEST(FixedStepClock, CatchesUpAtMostAQuarterSecondAfterAStall) {
    vx::FixedStepClock clock;
    EXPECT_EQ(clock.advance(5.0), 15);  // 0.25 s of 1/60 s steps; the rest is dropped
    EXPECT_NEAR(clock.backlog(), 0.0, 1e-9);
    EXPECT_EQ(clock.advance(1.0 / 60.0), 1);  // and then it runs at the normal pace
}

}  // namespace
