/*
 * Checks how a parent keeps its children: sorted by z-order and by arrival within equal z, found
 * by tag in that order, and refused when they already have a parent or would close a loop. These
 * tests use parents outside the scene, since none of that needs a frame to run. The last test
 * attaches a subtree to the fixture's running scene and reads from a shared log who was told to
 * enter or exit, and in what order.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"

namespace vx::test {
namespace {

std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    // The cast is unchecked: each child of the parent must be a Probe.
    for (Node* n : parent->getChildren()) out.push_back(static_cast<Probe*>(n)->name());
    return out;
}

using ChildOrder = CoreTest;

TEST_F(ChildOrder, ZOrderThenArrivalAndMovesGoToTheEndOfTheirGroup) {
    Node* parent = create<Node>();
    Probe* a = Probe::make(nullptr, "a");
    Probe* b = Probe::make(nullptr, "b");
    Probe* c = Probe::make(nullptr, "c");
    Probe* d = Probe::make(nullptr, "d");
    Probe* e = Probe::make(nullptr, "e");
    parent->addChild(a, 0);
    parent->addChild(b, -1);
    parent->addChild(c, 2);
    parent->addChild(d, 0);
    parent->addChild(e, -1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "a", "d", "c"}));

    a->setZOrder(0);  // same z: still moves behind its equals
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
    // c joins the -1 group behind b and e, which were there first.
    parent->reorderChild(c, -1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "c", "d", "a"}));
    b->setZOrder(5);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"e", "c", "d", "a", "b"}));
    EXPECT_EQ(b->getZOrder(), 5);

    Probe* f = Probe::make(nullptr, "f");
    f->setZOrder(-1);
    parent->addChild(f);  // keeps the z-order it had
    EXPECT_EQ(names(parent), (std::vector<std::string>{"e", "c", "f", "d", "a", "b"}));
}

TEST_F(ChildOrder, SnapshotKeepsWhatItSawWhileTheListChanges) {
    Node* parent = create<Node>();
    Probe* a = Probe::make(nullptr, "a");
    Probe* b = Probe::make(nullptr, "b");
    parent->addChild(a);
    parent->addChild(b);
    // Held by value; the changes below must not show through it.
    const ChildList seen = parent->getChildren();

    parent->removeChild(a);
    parent->addChild(Probe::make(nullptr, "c"), -3);
    parent->reorderChild(b, -5);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], a);
    EXPECT_EQ(seen[1], b);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "c"}));
    // a has left its parent but is still valid here: no frame ends in this test, so the pool has
    // not been drained.
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(ChildOrder, ChildByTagIsTheFirstInChildOrder) {
    Node* parent = create<Node>();
    Probe* late = Probe::make(nullptr, "late");
    Probe* early = Probe::make(nullptr, "early");
    parent->addChild(late, 3, 7);
    // Added second but with the lower z, so this is the one tag 7 finds until it is removed.
    parent->addChild(early, 1, 7);
    parent->addChild(Probe::make(nullptr, "other"), 0, 8);
    EXPECT_EQ(parent->getChildByTag(7), early);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), late);
    parent->removeChildByTag(99);  // nothing to remove: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(ChildOrder, AddingASecondParentIsRefused) {
    Node* first = create<Node>();
    Node* second = create<Node>();
    Probe* child = Probe::make(nullptr, "child");
    first->addChild(child, 0, 4);
    testing::internal::CaptureStderr();
    second->addChild(child, 1, 5);
    first->addChild(first);
    // first has no parent, so a check for an existing parent would let this through; the ancestor
    // check has to catch it.
    child->addChild(first);  // would make a loop
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("already has a parent"), std::string::npos);
    EXPECT_NE(err.find("itself or its ancestor"), std::string::npos);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), first);
    // A refused call changes nothing, not even the tag passed with it.
    EXPECT_EQ(child->getTag(), 4);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

TEST_F(ChildOrder, EnterAndExitReachTheSubtreeParentsFirst) {
    std::vector<std::string> log;
    Probe* top = Probe::make(&log, "top");
    Probe* mid = Probe::make(&log, "mid");
    Probe* leaf = Probe::make(&log, "leaf");
    top->addChild(mid);
    mid->addChild(leaf);
    EXPECT_TRUE(log.empty());  // not in a running scene yet

    scene->addChild(top);
    EXPECT_EQ(log, (std::vector<std::string>{"top:enter", "mid:enter", "leaf:enter"}));
    EXPECT_TRUE(leaf->isRunning());

    log.clear();
    Probe* late = Probe::make(&log, "late");
    // mid is already running, so the newcomer enters within the call, and the nodes already there
    // are not told again.
    mid->addChild(late);
    EXPECT_EQ(log, (std::vector<std::string>{"late:enter"}));

    log.clear();
    top->removeFromParent();
    // late follows leaf: both have the same z and late arrived afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"top:exit", "mid:exit", "leaf:exit", "late:exit"}));
    EXPECT_FALSE(leaf->isRunning());
    EXPECT_FALSE(late->isRunning());
}

}  // namespace
}  // namespace vx::test
