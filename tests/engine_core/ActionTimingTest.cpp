/*
 * Pins down in which frame an action first steps, hands over to the next step and finishes, and
 * what it leaves on its node. Each test hangs a node in the fixture's running scene, starts
 * actions on it and feeds the director fixed time steps, then compares the node's state or the
 * frame numbers noted by callbacks. The fixture resets the director before each test, so frame
 * numbers can be written as literals.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Actions.h"

namespace vx::test {
namespace {

using ActionTiming = CoreTest;

// The frame being run is already counted: a callback in the first step after the reset reads 1,
// not 0.
std::uint64_t frameNow() {
    return Director::shared().getFrameCount();
}

// Steps until the node has no action left; the number of the frame that finished it.
int framesUntilDone(Node* n, float dt, int limit = 10000) {
    for (int i = 1; i <= limit; ++i) {
        Director::shared().step(dt);
        if (n->getRunningActionCount() == 0) return i;
    }
    // No frame has this number, so an action that never ends fails the comparison instead of
    // hanging the run.
    return -1;
}

TEST_F(ActionTiming, CompletesOnTheFirstFrameWhoseSummedTimeReachesTheDuration) {
    struct Case {
        float duration, dt;
        int frame;
    };
    // Steps of 0.1 s add up to 0.1, 0.2, 0.3, so 0.25 s is reached in frame 3. Over 7200 frames
    // the rounding of the summed time must not shift the end by a frame, and a duration of zero
    // still takes one frame.
    const Case cases[] = {
        {1.0f, kFrame, 60},     {0.5f, kFrame, 30}, {kFrame, kFrame, 1}, {1.1f, kFrame, 66},
        {120.0f, kFrame, 7200}, {0.3f, 0.1f, 3},    {0.25f, 0.1f, 3},    {0.0f, kFrame, 1},
    };
    for (const Case& c : cases) {
        Node* n = create<Node>();
        scene->addChild(n);
        n->runAction(moveBy(c.duration, {10, 0}));
        EXPECT_EQ(framesUntilDone(n, c.dt), c.frame) << c.duration << " s in steps of " << c.dt;
        // The last step overshoots in the 0.25 s case (0.3 s), yet the move stops at 10 rather
        // than 12.
        EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
        n->removeFromParent();
    }
}

TEST_F(ActionTiming, NextStepOfASequenceStartsInTheSameFrameWithTheLeftover) {
    Node* n = create<Node>();
    scene->addChild(n);
    n->runAction(sequence(moveBy(0.25f, {100, 0}), moveBy(0.25f, {0, 100})));
    frames(2, 0.1f);
    EXPECT_NEAR(n->getPositionX(), 80.0f, 1e-3);
    EXPECT_FLOAT_EQ(n->getPositionY(), 0.0f);
    frames(1, 0.1f);  // 0.3 s: the first move ended 0.05 s ago and the second has used that
    EXPECT_FLOAT_EQ(n->getPositionX(), 100.0f);
    EXPECT_NEAR(n->getPositionY(), 20.0f, 1e-3);
    frames(2, 0.1f);
    EXPECT_FLOAT_EQ(n->getPositionY(), 100.0f);
    EXPECT_EQ(n->getRunningActionCount(), 0u);
}

TEST_F(ActionTiming, InstantStepsRunInTheFrameThatFinishesTheStepBefore) {
    Node* n = create<Node>();
    scene->addChild(n);
    std::vector<std::uint64_t> calls;
    auto record = [&] { return callFunc([&] { calls.push_back(frameNow()); }); };
    n->runAction(sequence(delay(0.2f), record(), record(), delay(0), record(), delay(0.1f), record()));
    // The 0.2 s delay ends in frame 2, and both calls, the zero delay and the third call follow in
    // it; the 0.1 s delay then ends in frame 3. Frames 4 and 5 would show a call made twice.
    frames(5, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{2, 2, 2, 3}));
}

TEST_F(ActionTiming, StartedActionFirstStepsInTheNextFrame) {
    Node* n = create<Node>();
    scene->addChild(n);
    std::vector<std::uint64_t> calls;
    n->runAction(callFunc([&] { calls.push_back(frameNow()); }));
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{1}));
}

TEST_F(ActionTiming, ActionStartedByAScheduledFunctionWaitsForTheNextFrame) {
    struct Starter : Node {
        void tick(float) {
            // The function stays scheduled and is called again in frame 2; without the flag it
            // would start a further move each frame.
            if (started) return;
            started = true;
            runAction(moveBy(2 * kFrame, {10, 0}));
        }
        bool started = false;
    };
    Starter* s = create<Starter>();
    scene->addChild(s);
    s->schedule(&Starter::tick);
    frames(1);
    EXPECT_FLOAT_EQ(s->getPositionX(), 0.0f);
    frames(1);
    EXPECT_FLOAT_EQ(s->getPositionX(), 5.0f);
}

TEST_F(ActionTiming, SpawnEndsWithItsLongestPart) {
    Node* n = create<Node>();
    scene->addChild(n);
    std::uint64_t calledAt = 0;
    n->runAction(sequence(spawn(moveBy(0.2f, {10, 0}), moveBy(0.5f, {0, 10})),
                          callFunc([&] { calledAt = frameNow(); })));
    // The short part is done and the long one has had 0.2 s of its 0.5 s, so y is 4.
    frames(2, 0.1f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
    EXPECT_NEAR(n->getPositionY(), 4.0f, 1e-4);
    frames(4, 0.1f);
    EXPECT_EQ(calledAt, 5u);
    EXPECT_FLOAT_EQ(n->getPositionY(), 10.0f);
}

TEST_F(ActionTiming, RepeatRunsNTimesCarryingTheLeftoverAcrossRuns) {
    Node* n = create<Node>();
    scene->addChild(n);
    n->runAction(repeat(moveBy(0.3f, {30, 0}), 2));
    frames(1, 0.25f);
    EXPECT_NEAR(n->getPositionX(), 25.0f, 1e-3);
    frames(1, 0.25f);  // 0.5 s: the second run has had 0.2 s of it
    EXPECT_NEAR(n->getPositionX(), 50.0f, 1e-3);
    frames(1, 0.25f);
    EXPECT_NEAR(n->getPositionX(), 60.0f, 1e-3);
    EXPECT_EQ(n->getRunningActionCount(), 0u);

    int calls = 0;
    n->runAction(repeat(callFunc([&] { ++calls; }), 4));
    frames(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTiming, RepeatForeverKeepsGoingAndAnInstantOneRunsOncePerFrame) {
    Node* n = create<Node>();
    scene->addChild(n);
    int ticks = 0, instant = 0;
    n->runAction(repeatForever(sequence(delay(0.1f), callFunc([&] { ++ticks; }))));
    // With no duration to wait for, an endless repeat must give way after one run per step, or the
    // step would never return.
    n->runAction(repeatForever(callFunc([&] { ++instant; })));
    frames(10, 0.1f);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(instant, 10);
    EXPECT_EQ(n->getRunningActionCount(), 2u);
}

TEST_F(ActionTiming, ReverseOfASequencePlaysItsStepsBackwards) {
    Node* n = create<Node>();
    scene->addChild(n);
    n->setPosition(50, 50);
    n->setRotation(10);
    ActionPtr forward = sequence(moveBy(0.1f, {10, 0}), rotateBy(0.1f, 90), scaleBy(0.1f, 2), delay(0.1f),
                                 tintBy(0.1f, -100, -50, 0));
    // Made while forward is still held here; the std::move below hands that action to the node.
    ActionPtr back = reverse(*forward);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->duration(), forward->duration());
    n->runAction(std::move(forward));
    frames(5, 0.1f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(n->getScale(), 2.0f);
    EXPECT_EQ(n->getColor(), (Color3{155, 205, 255}));
    n->runAction(std::move(back));
    frames(1, 0.1f);  // the tint is undone first
    EXPECT_EQ(n->getColor(), (Color3{255, 255, 255}));
    EXPECT_FLOAT_EQ(n->getPositionX(), 60.0f);
    frames(4, 0.1f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(n->getRotation(), 10.0f);
    EXPECT_FLOAT_EQ(n->getScale(), 1.0f);
}

TEST_F(ActionTiming, ActionsWithoutAReverseSayNull) {
    EXPECT_EQ(reverse(*moveTo(1, {0, 0})), nullptr);
    EXPECT_EQ(reverse(*rotateTo(1, 90)), nullptr);
    EXPECT_EQ(reverse(*callFunc([] {})), nullptr);
    // One step without a reverse is enough to deny it to the whole sequence.
    EXPECT_EQ(reverse(*sequence(moveBy(1, {1, 0}), callFunc([] {}))), nullptr);
    EXPECT_EQ(reverse(*scaleBy(1, 0)), nullptr);
    EXPECT_NE(reverse(*delay(1)), nullptr);
}

TEST_F(ActionTiming, RotateToTurnsTheShorterWay) {
    struct Case {
        float from, to, middle, end;
    };
    // A turn is at most half a circle and its result is not wrapped back: 350 to 10 is +20,
    // passing 360 and ending at 370. A start beyond a full turn is reduced first: 750 becomes 30,
    // so halfway to 0 is 15. 180 and -180 are the same direction, so nothing moves.
    const Case cases[] = {
        {0, 90, 45, 90},  {0, 270, -45, -90},     {350, 10, 360, 370},
        {750, 0, 15, 0},  {-90, 180, -135, -180}, {10, -170, -80, -170},
        {-30, 30, 0, 30}, {180, -180, 180, 180},  {0, 720 + 45, 22.5f, 45},
    };
    for (const Case& c : cases) {
        Node* n = create<Node>();
        scene->addChild(n);
        n->setRotation(c.from);
        n->runAction(rotateTo(0.2f, c.to));
        frames(1, 0.1f);
        EXPECT_NEAR(n->getRotation(), c.middle, 1e-3) << c.from << " -> " << c.to;
        frames(1, 0.1f);
        EXPECT_NEAR(n->getRotation(), c.end, 1e-3) << c.from << " -> " << c.to;
        n->removeFromParent();
    }
}

TEST_F(ActionTiming, BlinkTogglesThenRestoresTheVisibilityItStartedWith) {
    for (bool startVisible : {true, false}) {
        Node* n = create<Node>();
        scene->addChild(n);
        n->setVisible(startVisible);
        n->runAction(blink(1.0f, 5));
        int changes = 0;
        bool last = startVisible;
        // Five blinks in 60 frames take 12 frames each and change the state twice, which makes the
        // ten changes expected.
        for (int i = 0; i < 60; ++i) {
            frames(1);
            if (n->isVisible() != last) ++changes;
            last = n->isVisible();
        }
        EXPECT_EQ(changes, 10) << "five blinks: hidden then shown again, five times";
        EXPECT_EQ(n->isVisible(), startVisible);
        EXPECT_EQ(n->getRunningActionCount(), 0u);

        // Stopped while in the other state: restored at once.
        n->runAction(blink(1.0f, 5));
        frames(2);
        // Without this, the check after the stop would also hold for a blink that had not toggled
        // yet.
        ASSERT_NE(n->isVisible(), startVisible);
        n->stopAllActions();
        EXPECT_EQ(n->isVisible(), startVisible);
        n->removeFromParent();
    }
}

}  // namespace
}  // namespace vx::test
