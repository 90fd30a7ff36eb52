/*
 * Removes nodes and stops actions in the middle of walks, callbacks and frames, and checks what is
 * still called and when objects are destroyed. A node removed during a frame stays valid until
 * that frame ends, when the pool lets go of its references; where no frame is stepped, the tests
 * drain the pool by hand. Weak references and destroyed flags watch this without keeping anything
 * alive, while a retain holds a node across the drain.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Actions.h"

namespace vx::test {
namespace {

using Removal = CoreTest;

// Walks its parent's children every frame, ending every other one it meets and finally itself,
// the way a bullet walks the battle layer.
class Walker : public Node {
  public:
    static Walker* make(int* visited) {
        Walker* w = create<Walker>();
        w->visited_ = visited;
        // Scheduled before it has a parent; the function is not called until the walker runs in a
        // scene, so walk can rely on getParent().
        w->schedule(&Walker::walk);
        return w;
    }
    void walk(float) {
        bool endThisOne = true;
        // Walks the list as it was at the start, so nodes removed on the way are still visited and
        // must still be valid.
        for (Node* other : getParent()->getChildren()) {
            ++*visited_;
            other->setUserData(other->getUserData() + 1);  // touches memory: ASan sees a freed node
            if (other == this) continue;
            if (endThisOne) other->removeFromParent();
            endThisOne = !endThisOne;
        }
        removeFromParent();
    }

  private:
    int* visited_ = nullptr;
};

TEST_F(Removal, NodesRemovingOthersAndThemselvesDuringWalksLiveUntilTheFrameEnds) {
    int visited = 0;
    std::vector<WeakRef<Node>> all;
    for (int i = 0; i < 40; ++i) {
        Node* n = i % 3 == 0 ? static_cast<Node*>(Walker::make(&visited)) : create<Node>();
        // z runs from -2 to 2, which mixes the 14 walkers in among the plain nodes.
        scene->addChild(n, i % 5 - 2);
        all.emplace_back(n);
    }
    frames(1);
    // The first walk alone visits 40 nodes and leaves 19, so a higher count shows that a further
    // walker ran in the same frame.
    EXPECT_GT(visited, 40);
    // Whatever was removed is gone once the frame is over; what was not is still held by the scene.
    std::size_t alive = 0;
    for (const auto& ref : all) alive += ref ? 1 : 0;
    EXPECT_EQ(alive, scene->getChildrenCount());
    frames(3);
    for (Node* n : scene->getChildren()) EXPECT_EQ(dynamic_cast<Walker*>(n), nullptr);
}

TEST_F(Removal, SelfRemovalIsDestroyedOnlyAfterTheFrame) {
    bool destroyed = false;
    Probe* p = Probe::make(nullptr, "p", &destroyed);
    scene->addChild(p);
    bool seenAliveAfterRemoval = false;
    p->runAction(callFunc([&] {
        p->removeFromParent();
        p->setPosition(3, 4);  // still usable inside the frame
        seenAliveAfterRemoval = !destroyed;
    }));
    frames(1);
    EXPECT_TRUE(seenAliveAfterRemoval);
    EXPECT_TRUE(destroyed);
}

TEST_F(Removal, CallbackThatRemovesItsNodeEndsTheRestOfTheSequence) {
    bool destroyed = false;
    std::vector<std::string> log;
    Probe* p = Probe::make(&log, "p", &destroyed);
    scene->addChild(p);
    // The third call and the move must never run: removing the node stops its actions, including
    // the sequence being stepped.
    p->runAction(sequence(callFunc([&] { log.push_back("first"); }), callFunc([&] { p->removeFromParent(); }),
                          callFunc([&] { log.push_back("after removal"); }), moveBy(1.0f, {10, 0})));
    frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log, (std::vector<std::string>{"p:enter", "first", "p:exit"}));
}

TEST_F(Removal, CallbackMayStopItsOwnActionsAndStartNewOnes) {
    Node* n = create<Node>();
    scene->addChild(n);
    int fired = 0;
    n->runAction(moveBy(10.0f, {100, 0}));
    n->runAction(sequence(callFunc([&] {
                              ++fired;
                              // Ends both the 10 s move and the sequence this call belongs to, so
                              // the 100 is never added; the move started next is the one action
                              // left.
                              n->stopAllActions();
                              n->runAction(moveBy(2 * kFrame, {0, 10}));
                          }),
                          callFunc([&] { fired += 100; })));
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(n->getRunningActionCount(), 1u);
    EXPECT_FLOAT_EQ(n->getPositionY(), 0.0f);  // the new move first runs in the next frame
    frames(2);
    EXPECT_FLOAT_EQ(n->getPositionY(), 10.0f);
    EXPECT_EQ(n->getRunningActionCount(), 0u);
}

TEST_F(Removal, CleanupStopsTheWholeSubtreeButPlainRemovalOnlyPausesIt) {
    Node* parent = create<Node>();
    Probe* child = Probe::make(nullptr, "child");
    parent->addChild(child);
    scene->addChild(parent);
    child->schedule(&Probe::tick);
    child->runAction(moveBy(1.0f, {60, 0}));

    parent->retain();  // keep it across the removal
    // false keeps the child's schedule and action, which wait until the node runs again.
    parent->removeFromParent(false);
    frames(10);
    EXPECT_FLOAT_EQ(child->getPositionX(), 0.0f);  // not running: not stepped
    EXPECT_EQ(child->getRunningActionCount(), 1u);

    scene->addChild(parent);
    frames(10);
    // 60 units in 1 s make 10 units in 10 frames: the frames spent outside the scene did not
    // count.
    EXPECT_NEAR(child->getPositionX(), 10.0f, 1e-3);

    parent->removeFromParent(true);
    EXPECT_EQ(child->getRunningActionCount(), 0u);
    // Comes last, because the parent holds the child whose action count was just read.
    parent->release();
}

TEST_F(Removal, RemoveAllChildrenDuringAWalk) {
    Node* parent = create<Node>();
    scene->addChild(parent);
    std::vector<WeakRef<Node>> kids;
    for (int i = 0; i < 5; ++i) {
        Node* k = create<Node>();
        parent->addChild(k, i % 2);
        kids.emplace_back(k);
    }
    int walked = 0;
    for (Node* k : parent->getChildren()) {
        ++walked;
        k->setTag(walked);
        if (walked == 2) parent->removeAllChildren();
    }
    EXPECT_EQ(walked, 5);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // No frame is stepped here, so the factory's references have to be dropped by hand before the
    // nodes can go.
    AutoreleasePool::drain();
    for (const auto& k : kids) EXPECT_FALSE(k);
}

TEST_F(Removal, WeakReferencesReadNullOnceTheTargetIsDestroyed) {
    WeakRef<Probe> target = Probe::make(nullptr, "target");
    WeakRef<Probe> copy = target;
    WeakRef<Probe> empty;
    scene->addChild(target.get());
    frames(1);
    ASSERT_TRUE(target);  // held by the scene
    EXPECT_EQ(target->name(), "target");

    target->removeFromParent();
    EXPECT_TRUE(target);  // still alive until the frame ends
    frames(1);
    EXPECT_FALSE(target);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(empty);

    // A factory's node nobody took is released by the pool.
    WeakRef<Node> orphan = create<Node>();
    EXPECT_TRUE(orphan);
    AutoreleasePool::drain();
    EXPECT_FALSE(orphan);
}

TEST_F(Removal, DestroyedParentReleasesItsChildrenAndRetainedChildrenSurvive) {
    WeakRef<Node> parent = create<Node>();
    Node* kept = create<Node>();
    WeakRef<Node> dropped = create<Node>();
    parent->addChild(kept);
    parent->addChild(dropped.get());
    // With this the node outlives its parent; the pool and the parent drop their references,
    // leaving a count of 1 for the test to release.
    kept->retain();
    AutoreleasePool::drain();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->referenceCount(), 1);
    kept->release();
}

}  // namespace
}  // namespace vx::test
