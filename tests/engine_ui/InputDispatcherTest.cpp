/*
 * Tests how InputDispatcher routes touches, tilt readings and the back key to handlers and layers.
 * A touch begins by asking handlers in priority order; those that claim it receive its moves and
 * its end or cancellation, tracked by touch id. Handlers may come, go or be destroyed in the
 * middle of this, and most of the tests pin down who still hears what. The second half covers
 * Layer, whose registrations follow both its enabled flags and its presence in the running scene.
 * Probes write into one shared log, so comparing it checks content and order together.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "UiFixture.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

using vx::InputDispatcher;
using vx::Touch;
using vx::Vec2;

namespace {

using Log = std::vector<std::string>;

// Writes every event it gets into a shared log; answers `claims` to began, then runs `onBegan`.
struct Probe : vx::TouchHandler {
    Probe(std::string n, Log& l, bool c = true) : name(std::move(n)), log(l), claims(c) {}
    // The entry is written before the hook runs, so anything the hook triggers is logged after it.
    // claims is read last, which lets a handler unregister itself in the hook and still return
    // true. The touch is not stored in last here; only moves and ends update it.
    bool onTouchBegan(const Touch& t) override {
        log.push_back(name + " began " + std::to_string(t.id));
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(const Touch& t) override {
        log.push_back(name + " moved " + std::to_string(t.id));
        last = t;
    }
    void onTouchEnded(const Touch& t) override {
        log.push_back(name + " ended " + std::to_string(t.id));
        last = t;
    }
    std::string name;
    // A reference to the fixture's log, which outlives the probes because they are locals of the
    // test body.
    Log& log;
    bool claims;
    std::function<void()> onBegan;
    Touch last;
};

// Cancellation falls back to ended unless the handler says otherwise.
struct CancelAwareProbe : Probe {
    using Probe::Probe;
    // Plain Probe has no override, so its cancellation arrives as "ended"; this one replaces that,
    // and a cancelled touch is logged once, not under both words.
    void onTouchCancelled(const Touch& t) override {
        log.push_back(name + " cancelled " + std::to_string(t.id));
    }
};

class InputDispatcherTest : public UiTest {
  protected:
    // The dispatcher is shared between tests. Probes need no explicit cleanup since a handler
    // unregisters itself when destroyed.
    InputDispatcher& input = InputDispatcher::shared();
    Log log;
    void tap(int id, Vec2 at = {10, 10}) {
        input.touchBegan(id, at);
        input.touchEnded(id, at);
    }
};

TEST_F(InputDispatcherTest, AsksByPriorityThenByRegistrationOrder) {
    // All four decline, so all four are asked even though they register as swallowing: that flag
    // has an effect only for a handler that claims. Lower numbers go first, and ties keep
    // registration order.
    Probe a("a", log, false), b("b", log, false), c("c", log, false), d("d", log, false);
    input.addTouchHandler(&a, 0, true);
    input.addTouchHandler(&b, -5, true);
    input.addTouchHandler(&c, 0, true);
    input.addTouchHandler(&d, -5, true);
    input.touchBegan(1, {});
    EXPECT_EQ(log, (Log{"b began 1", "d began 1", "a began 1", "c began 1"}));
}

TEST_F(InputDispatcherTest, ClaimersGetTheRestOfTheTouchAndSwallowingStopsTheAsking) {
    Probe sharer("sharer", log), swallower("swallower", log), below("below", log), idle("idle", log, false);
    input.addTouchHandler(&idle, -2, true);      // declines: never hears more of it
    input.addTouchHandler(&sharer, -1, false);   // claims but lets others claim too
    input.addTouchHandler(&swallower, 0, true);  // claims and hides it from the rest
    input.addTouchHandler(&below, 1, true);
    input.touchBegan(7, {1, 2});
    input.touchMoved(7, {3, 4});
    input.touchEnded(7, {5, 6});
    EXPECT_EQ(log, (Log{"idle began 7", "sharer began 7", "swallower began 7", "sharer moved 7",
                        "swallower moved 7", "sharer ended 7", "swallower ended 7"}));
    // The previous location is the one delivered last, here the move to (3, 4), while the start
    // location stays at the point where the touch began.
    EXPECT_EQ(swallower.last.location, Vec2(5, 6));
    EXPECT_EQ(swallower.last.previousLocation, Vec2(3, 4));
    EXPECT_EQ(swallower.last.startLocation, Vec2(1, 2));
    log.clear();
    input.touchMoved(7, {});  // already ended
    EXPECT_TRUE(log.empty());
}

TEST_F(InputDispatcherTest, TouchesAreTrackedById) {
    Probe p("p", log);
    input.addTouchHandler(&p, 0, true);
    input.touchBegan(1, {0, 0});
    input.touchBegan(2, {100, 100});
    // The move belongs to touch 2 and must not disturb touch 1, whose start is still (0, 0) when
    // it ends below.
    input.touchMoved(2, {110, 100});
    EXPECT_EQ(p.last.previousLocation, Vec2(100, 100));
    input.touchEnded(1, {5, 5});
    EXPECT_EQ(p.last.startLocation, Vec2(0, 0));
    EXPECT_EQ(log.back(), "p ended 1");
    input.touchEnded(2, {120, 100});
    EXPECT_EQ(log.back(), "p ended 2");
}

TEST_F(InputDispatcherTest, CancellationEndsEveryClaimOnce) {
    CancelAwareProbe aware("aware", log);
    Probe plain("plain", log);
    input.addTouchHandler(&aware, 0, false);
    input.addTouchHandler(&plain, 1, false);
    input.touchBegan(1, {});
    input.touchCancelled(1, {});
    EXPECT_EQ(log, (Log{"aware began 1", "plain began 1", "aware cancelled 1", "plain ended 1"}));

    log.clear();
    input.touchBegan(2, {});
    input.touchBegan(3, {});
    // Closes both touches for both handlers. The two ends that follow find no open touch and add
    // nothing.
    input.cancelAllTouches();
    input.touchEnded(2, {});
    input.touchEnded(3, {});
    EXPECT_EQ(std::count(log.begin(), log.end(), "aware cancelled 2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "aware cancelled 3"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "plain ended 3"), 1);
    // Two touches times two handlers make 4 began entries and 4 closing ones; a claim closed twice
    // would push the total past 8.
    EXPECT_EQ(log.size(), 8u);  // 4 began + 4 ends of claims
}

TEST_F(InputDispatcherTest, LocationsStayWithinAScreenOfTheDesignAreaAndNonNumbersAreDropped) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float kNan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 given;
        bool delivered;
        Vec2 seen;  // design area 480 x 800
    };
    // Coordinates are limited to one design size beyond each edge: x to -480..960 and y to
    // -800..1600. A huge but finite value is clamped, while an infinity or NaN in either
    // coordinate drops the whole event, even if the other one is usable.
    const Case cases[] = {
        {{240, 400}, true, {240, 400}},       {{-480, 1600}, true, {-480, 1600}},
        {{3e38f, 3e38f}, true, {960, 1600}}, {{-3e38f, -1e9f}, true, {-480, -800}},
        {{kInf, 10}, false, {}},              {{10, kNan}, false, {}},
    };
    Probe p("p", log);
    input.addTouchHandler(&p, 0, true);
    for (const Case& c : cases) {
        log.clear();
        // Clears what the previous row stored, so a stale location cannot satisfy the checks
        // below.
        p.last = Touch{};
        input.touchBegan(1, {10, 10});
        input.touchMoved(1, c.given);
        // Began plus moved when delivered, only began when the move is dropped.
        EXPECT_EQ(log.size(), c.delivered ? 2u : 1u) << c.given.x << ", " << c.given.y;
        if (c.delivered) {
            EXPECT_EQ(p.last.location, c.seen) << c.given.x << ", " << c.given.y;
        }
        // An end that is not a number still ends the touch, where it was last.
        input.touchEnded(1, {kNan, kNan});
        EXPECT_EQ(log.back(), "p ended 1");
        // If the move was dropped, the last known place is still (10, 10), where the touch began.
        // The end must get through, or the claim would stay open.
        EXPECT_EQ(p.last.location, c.delivered ? c.seen : Vec2(10, 10));

        log.clear();
        // With a location that cannot be used, the handler is not even asked, so the matching end
        // has no touch to close and the log stays empty.
        input.touchBegan(2, c.given);
        input.touchEnded(2, c.given);
        if (c.delivered) {
            EXPECT_EQ(log, (Log{"p began 2", "p ended 2"}));
            EXPECT_EQ(p.last.startLocation, c.seen);
        } else {
            EXPECT_TRUE(log.empty()) << "a touch with no place begins nothing";
        }
    }
}

TEST_F(InputDispatcherTest, ABeganForAClaimedIdCancelsTheStaleClaimFirst) {
    CancelAwareProbe p("p", log);
    input.addTouchHandler(&p, 0, true);
    input.touchBegan(1, {});
    input.touchBegan(1, {});  // the end of the first one was lost
    input.touchEnded(1, {});
    // The old claim is closed before the handler is asked again, so it never holds two claims on
    // one id, and the single end belongs to the second touch.
    EXPECT_EQ(log, (Log{"p began 1", "p cancelled 1", "p began 1", "p ended 1"}));
}

TEST_F(InputDispatcherTest, HandlersMayRegisterAndUnregisterDuringADispatch) {
    Probe first("first", log, false), second("second", log), late("late", log, false);
    Probe quitter("quitter", log);
    input.addTouchHandler(&first, 0, false);
    input.addTouchHandler(&quitter, 1, false);
    input.addTouchHandler(&second, 2, false);
    // The first removes the second and adds a newcomer; the quitter leaves while claiming.
    first.onBegan = [&] {
        input.removeTouchHandler(&second);
        input.addTouchHandler(&late, -1, false);
    };
    quitter.onBegan = [&] { input.removeTouchHandler(&quitter); };
    input.touchBegan(1, {});
    input.touchMoved(1, {});
    input.touchEnded(1, {});
    EXPECT_EQ(log, (Log{"first began 1", "quitter began 1"}));

    log.clear();
    // Without this reset the second touch would run the hook again and register the newcomer once
    // more.
    first.onBegan = nullptr;
    input.touchBegan(2, {});  // the newcomer hears the next touch, first of all
    EXPECT_EQ(log, (Log{"late began 2", "first began 2"}));
}

TEST_F(InputDispatcherTest, AHandlerRemovedWhileHoldingAClaimHearsNothingMore) {
    Probe a("a", log), b("b", log);
    input.addTouchHandler(&a, 0, false);
    input.addTouchHandler(&b, 1, false);
    input.touchBegan(1, {});
    // Removal also drops the open claim, while the other claimer of the same touch still gets its
    // end.
    input.removeTouchHandler(&b);
    input.touchEnded(1, {});
    EXPECT_EQ(log, (Log{"a began 1", "b began 1", "a ended 1"}));
}

TEST_F(InputDispatcherTest, DestroyedHandlersUnregisterThemselves) {
    auto gone = std::make_unique<Probe>("gone", log);
    Probe stays("stays", log, false);
    input.addTouchHandler(gone.get(), 0, false);
    input.addTouchHandler(&stays, 1, false);
    input.touchBegan(1, {});
    // The dispatcher holds plain pointers, so destruction has to remove both the registration and
    // the open claim; the end below would otherwise reach a freed object.
    gone.reset();  // with a claim open
    input.touchEnded(1, {});
    tap(2);
    EXPECT_EQ(log, (Log{"gone began 1", "stays began 1", "stays began 2"}));
}

// A layer that writes its tilt and back-key events into a log.
struct ProbeLayer : vx::Layer {
    std::string name;
    // A pointer rather than a reference because create() builds the layer without arguments.
    // makeLayer sets it, and it must be set before an event arrives.
    Log* log = nullptr;
    std::function<void()> onBack;
    // The cast to int keeps the log text short. Converting a double outside int's range is
    // undefined, so this relies on the dispatcher limiting readings first.
    void onAcceleration(const vx::Acceleration& a) override {
        log->push_back(name + " tilt " + std::to_string(static_cast<int>(a.x)));
    }
    void onBackKey() override {
        log->push_back(name + " back");
        if (onBack) onBack();
    }
    // Claims the touch but has no override that logs its end, so one tap leaves one entry.
    bool onTouchBegan(const Touch&) override {
        log->push_back(name + " touch");
        return true;
    }
};

class LayerInputTest : public InputDispatcherTest {
  protected:
    void SetUp() override {
        // The base fixture is set up first. The scene is then made the running one, so a layer
        // added to it in a test can receive input at once.
        InputDispatcherTest::SetUp();
        scene = vx::Scene::create();
        vx::Director::shared().runWithScene(scene);
    }
    // The layer is returned outside the scene with no input enabled, which leaves each test to
    // choose the order of the two.
    ProbeLayer* makeLayer(const std::string& name) {
        auto* layer = vx::create<ProbeLayer>();
        layer->name = name;
        layer->log = &log;
        return layer;
    }
    vx::Scene* scene = nullptr;
};

TEST_F(LayerInputTest, CoversTheScreenFromTheLowerLeft) {
    ProbeLayer* layer = makeLayer("l");
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(layer->getContentSize(), vx::Director::shared().getVisibleSize());
}

TEST_F(LayerInputTest, TiltAndBackKeyReachEnabledRunningLayersInRegistrationOrder) {
    ProbeLayer* a = makeLayer("a");
    ProbeLayer* b = makeLayer("b");
    ProbeLayer* off = makeLayer("off");
    ProbeLayer* outside = makeLayer("outside");  // enabled but never part of the scene
    // For b the flags come first and registration happens when it enters the scene. For a it
    // happens when the flags are set afterwards. That order, not the order of creation, puts b
    // ahead.
    b->setAccelerometerEnabled(true);            // flags may come before the layer enters
    b->setBackKeyEnabled(true);
    outside->setAccelerometerEnabled(true);
    outside->setBackKeyEnabled(true);
    scene->addChild(b);
    scene->addChild(off);
    scene->addChild(a);
    a->setAccelerometerEnabled(true);
    a->setBackKeyEnabled(true);
    input.acceleration({3, 0, 0, 0});
    input.backKey();
    EXPECT_EQ(log, (Log{"b tilt 3", "a tilt 3", "b back", "a back"}));

    log.clear();
    // Leaving the scene ends b's tilt and back-key input although its flags are still on. Turning
    // off a's tilt leaves its back key working, as the two are registered separately.
    b->removeFromParent();
    a->setAccelerometerEnabled(false);
    input.acceleration({4, 0, 0, 0});
    input.backKey();
    EXPECT_EQ(log, (Log{"a back"}));
}

TEST_F(LayerInputTest, ReadingsStayWithinSixteenGAndNonNumbersAreDropped) {
    ProbeLayer* a = makeLayer("a");
    scene->addChild(a);
    a->setAccelerometerEnabled(true);
    const double inf = std::numeric_limits<double>::infinity();
    // Each axis is limited to -16..16, so 3e38 arrives as 16 and -1e300 as -16. The last two
    // readings have a usable x, but one bad axis drops the whole reading.
    input.acceleration({3e38, 0, 0, 0});
    input.acceleration({-1e300, 0, 0, 0});
    input.acceleration({-2, 0, 0, 0});
    input.acceleration({1, std::nan(""), 0, 0});
    input.acceleration({1, 0, -inf, 0});
    EXPECT_EQ(log, (Log{"a tilt 16", "a tilt -16", "a tilt -2"}));
}

TEST_F(LayerInputTest, ALayerLeavingDuringTheBackKeyIsSkippedSafely) {
    ProbeLayer* a = makeLayer("a");
    ProbeLayer* b = makeLayer("b");
    for (ProbeLayer* l : {a, b}) {
        l->setBackKeyEnabled(true);
        scene->addChild(l);
    }
    // On the first press b is already out of the scene when its turn comes and must be skipped.
    // The second press runs the hook again, so removeFromParent has to accept a layer that has no
    // parent.
    a->onBack = [&] { b->removeFromParent(); };
    input.backKey();
    input.backKey();
    EXPECT_EQ(log, (Log{"a back", "a back"}));
}

TEST_F(LayerInputTest, TouchRegistrationFollowsTheSceneAndThePriority) {
    ProbeLayer* low = makeLayer("low");
    ProbeLayer* high = makeLayer("high");
    // Both are enabled before entering, yet only a layer in the scene is asked: the first tap
    // reaches low although high has the smaller number.
    low->setTouchEnabled(true, 5);
    high->setTouchEnabled(true, 0);
    scene->addChild(low);
    tap(1);
    EXPECT_EQ(log, (Log{"low touch"}));
    scene->addChild(high);
    log.clear();
    tap(2);
    EXPECT_EQ(log, (Log{"high touch"}));  // asked first and swallows

    log.clear();
    // Enabling again with another priority moves the existing registration from 0 to 10, so low at
    // 5 is asked first and swallows the tap.
    high->setTouchEnabled(true, 10);  // re-registered behind the other one
    tap(3);
    EXPECT_EQ(log, (Log{"low touch"}));
    log.clear();
    // Shows both ways out: low leaves the scene with touch still enabled, while high stays in it
    // but is switched off.
    low->removeFromParent();
    high->setTouchEnabled(false);
    tap(4);
    EXPECT_TRUE(log.empty());
}

}  // namespace
