/*
 * Checks the geometry and drawing of the node tree: bounding boxes, conversion between node and
 * world space, draw order, and what a parent passes on to its child. The drawing tests build a
 * small tree of QuadNode, let Director draw it into a DrawList and read the quads back, using the
 * red channel to tell which node produced which quad. The expected numbers rest on a y axis that
 * points up, positive rotation turning clockwise, and local points being scaled first, then
 * turned, then moved.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/DrawList.h"

namespace vx::test {
namespace {

using Space = CoreTest;

// Draws its content rectangle as one quad whose red channel carries the node's tag.
class QuadNode : public Node {
  public:
    static QuadNode* make(int tag, Size size = {10, 10}) {
        QuadNode* q = create<QuadNode>();
        q->setTag(tag);
        q->setContentSize(size);
        return q;
    }
    // Corners run from the local origin along the width, then up, so index 0 is the origin and
    // index 2 the opposite corner. The tag is narrowed to eight bits, so only tags from 0 to 255
    // can be told apart: 300 would read back as 44.
    void draw(DrawList& list, const Affine& world) const override {
        Quad q;
        const Size s = getContentSize();
        q.corners[0].position = world.apply({0, 0});
        q.corners[1].position = world.apply({s.width, 0});
        q.corners[2].position = world.apply({s.width, s.height});
        q.corners[3].position = world.apply({0, s.height});
        q.color = {static_cast<uint8_t>(getTag()), getColor().g, getColor().b, getOpacity()};
        list.add(q);
    }
};

// The tolerance absorbs float error from sines and cosines; what names the failing table row.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.origin.x, want.origin.x, 1e-3) << what;
    EXPECT_NEAR(got.origin.y, want.origin.y, 1e-3) << what;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << what;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << what;
}

TEST_F(Space, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Size size;
        Vec2 anchor, position;
        float scaleX, scaleY, rotation;
        Rect box;
    };
    // Boxes are in the parent's space, with the anchor point placed at position. Centred: 200 -
    // 0.5 * 100 = 150 and 300 - 0.5 * 50 = 275. Flipped keeps a positive width. Clockwise about
    // the corner sends (100, 0) to (0, -100) and (0, 50) to (50, 0). The eighth turn reaches half
    // the diagonal, 50 * sqrt(2) = 70.7107. Scaled and turned first becomes 200 x 50, then turns
    // counterclockwise into x -50..0 and y 0..200; turning before scaling would give a 100 x 100
    // box.
    const Case cases[] = {
        {"centred", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
        {"lower left", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, {10, 20, 100, 50}},
        {"upper right", {100, 50}, {1, 1}, {10, 20}, 1, 1, 0, {-90, -30, 100, 50}},
        {"scaled", {100, 50}, {0.5f, 0.5f}, {200, 300}, 2, 2, 0, {100, 250, 200, 100}},
        {"flipped", {100, 50}, {0.5f, 0.5f}, {200, 300}, -1, 1, 0, {150, 275, 100, 50}},
        {"stretched", {100, 50}, {0, 0}, {0, 0}, 0.5f, 3, 0, {0, 0, 50, 150}},
        {"quarter turn", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 90, {175, 250, 50, 100}},
        {"clockwise about the corner", {100, 50}, {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        {"eighth turn",
         {100, 100},
         {0.5f, 0.5f},
         {0, 0},
         1,
         1,
         45,
         {-70.7107f, -70.7107f, 141.4214f, 141.4214f}},
        {"scaled and turned", {100, 50}, {0, 0}, {0, 0}, 2, 1, -90, {-50, 0, 50, 200}},
    };
    for (const Case& c : cases) {
        Node* n = create<Node>();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        expectRect(n->boundingBox(), c.box, c.what);
    }
}

TEST_F(Space, WorldConversionComposesTheParentsAndInverts) {
    Node* outer = create<Node>();
    Node* inner = create<Node>();
    Node* leaf = create<Node>();
    outer->setPosition(100, 100);
    outer->setRotation(90);
    outer->setScale(2);
    inner->setPosition(10, 0);
    leaf->setPosition(0, 5);
    leaf->setContentSize({4, 4});
    leaf->setAnchorPoint({0.5f, 0.5f});
    outer->addChild(inner);
    inner->addChild(leaf);
    scene->addChild(outer);

    const Vec2 innerOrigin = inner->convertToWorldSpace({0, 0});
    EXPECT_NEAR(innerOrigin.x, 100, 1e-3);  // (10, 0) scaled to (20, 0), turned clockwise to (0, -20)
    EXPECT_NEAR(innerOrigin.y, 80, 1e-3);
    // (2, 2) is the leaf's anchor, so it lies at (0, 5) in inner and (10, 5) in outer. Scaling
    // gives (20, 10), the clockwise turn (10, -20), and outer's position (110, 80).
    const Vec2 leafCentre = leaf->convertToWorldSpace({2, 2});
    EXPECT_NEAR(leafCentre.x, 110, 1e-3);
    EXPECT_NEAR(leafCentre.y, 80, 1e-3);
    const Vec2 back = leaf->convertToNodeSpace(leafCentre);
    EXPECT_NEAR(back.x, 2, 1e-3);
    EXPECT_NEAR(back.y, 2, 1e-3);
}

std::vector<int> drawnTags(const DrawList& list) {
    std::vector<int> tags;
    for (const Quad& q : list.quads()) tags.push_back(q.color.r);
    return tags;
}

TEST_F(Space, DrawOrderIsNegativeChildrenThenSelfThenTheRest) {
    QuadNode* parent = QuadNode::make(1);
    scene->addChild(parent);
    parent->addChild(QuadNode::make(30), 3);
    parent->addChild(QuadNode::make(20), 0);
    parent->addChild(QuadNode::make(11), -1);
    parent->addChild(QuadNode::make(10), -2);
    // An invisible node takes its whole subtree with it: 41 is visible itself but is missing from
    // the first drawing.
    QuadNode* hidden = QuadNode::make(40);
    hidden->addChild(QuadNode::make(41));
    hidden->setVisible(false);
    parent->addChild(hidden, 1);
    QuadNode* late = QuadNode::make(21);
    parent->addChild(late, 0);  // same z, later arrival: drawn over the first

    DrawList list;
    Director::shared().draw(list);
    EXPECT_EQ(drawnTags(list), (std::vector<int>{10, 11, 1, 20, 21, 30}));

    // Changing z after insertion must reorder the children: 21 moves ahead of 10 and 11, and so
    // behind the parent too.
    late->setZOrder(-5);
    hidden->setVisible(true);
    Director::shared().draw(list);  // the list is rebuilt, not appended to
    EXPECT_EQ(drawnTags(list), (std::vector<int>{21, 10, 11, 1, 20, 40, 41, 30}));
}

TEST_F(Space, DrawingComposesTransformsAppliesTheDrawOffsetAndKeepsLookToTheNode) {
    QuadNode* parent = QuadNode::make(1, {20, 20});
    parent->setPosition(100, 200);
    parent->setScale(2);
    parent->setOpacity(100);
    parent->setColor({255, 0, 0});
    QuadNode* child = QuadNode::make(2, {5, 5});
    child->setPosition(10, 10);
    parent->addChild(child);
    scene->addChild(parent);

    DrawList list;
    Director::shared().draw(list);
    ASSERT_EQ(list.size(), 2u);
    // The child's origin is 100 + 2 * 10 = 120 and 200 + 2 * 10 = 220; its 5 x 5 size doubles,
    // which puts the opposite corner at (130, 230).
    EXPECT_EQ(list.quads()[1].corners[0].position, (Vec2{120, 220}));
    EXPECT_EQ(list.quads()[1].corners[2].position, (Vec2{130, 230}));
    EXPECT_EQ(list.quads()[0].color.a, 100);
    EXPECT_EQ(list.quads()[1].color.a, 255);  // opacity and colour are the parent's own
    EXPECT_EQ(list.quads()[1].color.g, 255);

    // The offset is not multiplied by the node's own scale: the parent moves by (3, -4), not (6,
    // -8), and the child is carried along by the same amount.
    parent->setDrawOffset({3, -4});
    Director::shared().draw(list);
    EXPECT_EQ(list.quads()[0].corners[0].position, (Vec2{103, 196}));
    EXPECT_EQ(list.quads()[1].corners[0].position, (Vec2{123, 216}));
    EXPECT_EQ(parent->getPosition(), (Vec2{100, 200}));
    expectRect(parent->boundingBox(), {100, 200, 40, 40}, "the offset is not part of the box");
}

}  // namespace
}  // namespace vx::test
