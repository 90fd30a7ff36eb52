/*
 * Checks when a node's scheduled functions are called: in the order of scheduling, once a frame,
 * while the node runs and the director is neither paused nor stopped. A ticker logs its name at
 * each call, adds up the time it was given and can run a hook, through which a test changes
 * schedules or pauses in the middle of a frame. The log is then compared with the expected calls.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Actions.h"

namespace vx::test {
namespace {

using Scheduling = CoreTest;

// Writes to its log unchecked, so a ticker needs a non-null log that outlives its last call.
class Ticker : public Node {
  public:
    static Ticker* make(std::vector<std::string>* log, std::string name) {
        Ticker* t = create<Ticker>();
        t->log_ = log;
        t->name_ = std::move(name);
        return t;
    }
    void tick(float dt) {
        log_->push_back(name_);
        seconds += dt;
        // Runs after the logging, so the call that changes the schedule is itself on record.
        if (onTick) onTick();
    }
    void other(float) { log_->push_back(name_ + "'"); }

    std::function<void()> onTick;
    float seconds = 0;

  private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

TEST_F(Scheduling, RunsInScheduleOrderNewcomersNextFrameRemovalsAtOnce) {
    std::vector<std::string> log;
    Ticker* a = Ticker::make(&log, "a");
    Ticker* b = Ticker::make(&log, "b");
    Ticker* c = Ticker::make(&log, "c");
    // Added as c, a, b but scheduled as b, a, c: the log must follow the second order.
    for (Ticker* t : {c, a, b}) scene->addChild(t);
    b->schedule(&Ticker::tick);
    a->schedule(&Ticker::tick);
    c->schedule(&Ticker::tick);
    a->schedule(&Ticker::tick);  // already scheduled: still once a frame
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));

    // During a frame: b schedules a second function (first runs next frame) and ends c's at once.
    log.clear();
    b->onTick = [&] {
        b->schedule(&Ticker::other);
        c->unschedule(&Ticker::tick);
        b->onTick = nullptr;
    };
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    log.clear();
    frames(1);
    // b' comes after a: a node's new function joins the end of the common order, not the place of
    // its earlier entry.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "b'"}));
}

TEST_F(Scheduling, OnlyRunningNodesAreCalled) {
    std::vector<std::string> log;
    Ticker* loose = Ticker::make(&log, "loose");
    // Outside a scene the pool holds the only other reference, and the first frame would drop it.
    loose->retain();
    loose->schedule(&Ticker::tick);
    frames(2);
    EXPECT_TRUE(log.empty());
    scene->addChild(loose);
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"loose", "loose"}));
    loose->release();
}

TEST_F(Scheduling, PauseFreezesSchedulesAndActionsAndResumeContinues) {
    std::vector<std::string> log;
    Ticker* t = Ticker::make(&log, "t");
    scene->addChild(t);
    t->schedule(&Ticker::tick);
    t->runAction(moveBy(1.0f, {60, 0}));
    frames(30);
    Director::shared().pause();
    frames(100);
    EXPECT_NEAR(t->getPositionX(), 30.0f, 1e-3);
    // Half a second, not 130 frames' worth: paused time is not passed to the function.
    EXPECT_NEAR(t->seconds, 30 * kFrame, 1e-5);
    EXPECT_EQ(Director::shared().getFrameCount(), 130u);  // frames still count
    Director::shared().resume();
    frames(30);
    EXPECT_FLOAT_EQ(t->getPositionX(), 60.0f);
    EXPECT_EQ(t->getRunningActionCount(), 0u);
    EXPECT_EQ(log.size(), 60u);
}

TEST_F(Scheduling, PausingFromAFunctionStopsTheRestOfThatFrame) {
    std::vector<std::string> log;
    Ticker* first = Ticker::make(&log, "first");
    Ticker* second = Ticker::make(&log, "second");
    scene->addChild(first);
    scene->addChild(second);
    first->schedule(&Ticker::tick);
    second->schedule(&Ticker::tick);
    second->runAction(moveBy(1.0f, {60, 0}));
    first->onTick = [] { Director::shared().pause(); };
    frames(1);
    // The pause cuts off the second function and the action step of the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_FLOAT_EQ(second->getPositionX(), 0.0f);
    // Taken off before resuming, or the next tick would pause again.
    first->onTick = nullptr;
    Director::shared().resume();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "second"}));
    EXPECT_NEAR(second->getPositionX(), 1.0f, 1e-4);
}

TEST_F(Scheduling, StoppedFrameLoopDoesNothing) {
    std::vector<std::string> log;
    Ticker* t = Ticker::make(&log, "t");
    scene->addChild(t);
    t->schedule(&Ticker::tick);
    Director::shared().stopAnimation();
    frames(5);
    EXPECT_TRUE(log.empty());
    // Unlike a pause, a stopped loop does not count frames either.
    EXPECT_EQ(Director::shared().getFrameCount(), 0u);
    Director::shared().startAnimation();
    frames(1);
    EXPECT_EQ(log.size(), 1u);
}

// Many nodes coming and going between frames (their slots are reused): the survivors keep their
// order, a node's own functions and actions are found among everybody's, and the first of a node's
// actions with a tag is the one found and stopped.
TEST_F(Scheduling, ChurnBetweenFramesKeepsOrderAndEachNodesOwnEntries) {
    std::vector<std::string> log;
    // Plain pointers: the 100 removed tickers are destroyed when the next frame ends, so their
    // entries must not be used after it.
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 200; ++i) {
        Ticker* t = Ticker::make(&log, std::to_string(i));
        scene->addChild(t);
        t->schedule(&Ticker::tick);
        tickers.push_back(t);
    }
    for (int i = 0; i < 200; i += 2) tickers[static_cast<std::size_t>(i)]->removeFromParent();
    Ticker* late = Ticker::make(&log, "late");
    scene->addChild(late);
    late->schedule(&Ticker::tick);
    late->schedule(&Ticker::other);
    ActionPtr first = delay(5.0f);
    first->setTag(7);
    // Kept for comparing addresses; the 5 s delays outlast the frames stepped here, so neither
    // action ends by itself before it is looked up.
    Action* firstHandle = late->runAction(std::move(first)).get();
    ActionPtr second = delay(5.0f);
    second->setTag(7);
    Action* secondHandle = late->runAction(std::move(second)).get();
    frames(1);
    std::vector<std::string> expected;
    for (int i = 1; i < 200; i += 2) expected.push_back(std::to_string(i));
    expected.insert(expected.end(), {"late", "late'"});
    EXPECT_EQ(log, expected);

    EXPECT_EQ(late->getActionByTag(7), firstHandle);
    late->stopActionByTag(7);
    EXPECT_EQ(late->getActionByTag(7), secondHandle);
    late->unschedule(&Ticker::tick);
    log.clear();
    frames(1);
    // 100 odd-numbered tickers and late's other function; its tick is gone.
    EXPECT_EQ(log.size(), 101u);
    EXPECT_EQ(log.back(), "late'");
}

}  // namespace
}  // namespace vx::test
