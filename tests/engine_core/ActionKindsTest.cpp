/*
 * Runs actions on nodes of a live scene and checks the state they leave after a known stretch of
 * time. Each test hangs its node or sprite on the fixture's scene first, and time then passes
 * through frames(), which steps the shared director by 1/60 s or by the length given. Expected
 * values follow from elapsed time over duration, and a running count of zero shows that an action
 * has been let go. runAction takes ownership of the action and answers with a handle, through
 * which it can later be stopped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoreFixture.h"
#include "engine/Actions.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace vx::test {
namespace {

using ActionKinds = CoreTest;

TEST_F(ActionKinds, PropertyChangesArriveAtTheirTargetsOnTime) {
    Node* n = create<Node>();
    scene->addChild(n);
    n->setPosition(100, 100);
    n->setColor({200, 100, 0});
    n->runAction(moveTo(0.2f, {200, 0}));
    n->runAction(scaleTo(0.2f, 3.0f, 0.5f));
    n->runAction(tintTo(0.2f, {0, 200, 100}));
    n->runAction(fadeTo(0.2f, 55));
    // Half of the 0.2 s has passed, so each value stands midway: x from 100 to 200 is 150, the x
    // scale from 1 to 3 is 2, red from 200 to 0 is 100, and opacity from 255 to 55 is 155.
    frames(1, 0.1f);
    EXPECT_EQ(n->getPosition(), (Vec2{150, 50}));
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 0.75f);
    EXPECT_EQ(n->getColor(), (Color3{100, 150, 50}));
    EXPECT_EQ(n->getOpacity(), 155);
    // This step reaches the full duration: the end values must be met exactly, and all four
    // actions must be gone in the same step.
    frames(1, 0.1f);
    EXPECT_EQ(n->getPosition(), (Vec2{200, 0}));
    EXPECT_EQ(n->getColor(), (Color3{0, 200, 100}));
    EXPECT_EQ(n->getOpacity(), 55);
    EXPECT_EQ(n->getRunningActionCount(), 0u);
}

TEST_F(ActionKinds, TintByClampsEachChannel) {
    Node* n = create<Node>();
    scene->addChild(n);
    n->setColor({250, 10, 128});
    n->runAction(tintBy(0.1f, 20, -40, 0));
    frames(1, 0.1f);
    // 250 + 20 stops at 255 and 10 - 40 stops at 0.
    EXPECT_EQ(n->getColor(), (Color3{255, 0, 128}));
}

TEST_F(ActionKinds, TagsFindAndStopOneActionAndStaleHandlesAreIgnored) {
    Node* n = create<Node>();
    scene->addChild(n);
    ActionPtr tagged = moveBy(1.0f, {60, 0});
    // The tag has to be set before the move below, which leaves `tagged` empty.
    tagged->setTag(3);
    ActionHandle handle = n->runAction(std::move(tagged));
    ActionHandle other = n->runAction(rotateBy(1.0f, 60));
    EXPECT_EQ(n->getActionByTag(3), handle.get());
    EXPECT_EQ(n->getActionByTag(4), nullptr);
    frames(6);
    n->stopActionByTag(3);
    EXPECT_EQ(n->getActionByTag(3), nullptr);
    EXPECT_EQ(n->getRunningActionCount(), 1u);
    frames(6);
    // The move was stopped after 6 of 60 frames, so it made 6 of its 60 units. The rotation ran on
    // for 12 frames and made 12 of its 60 degrees.
    EXPECT_NEAR(n->getPositionX(), 6.0f, 1e-3);
    EXPECT_NEAR(n->getRotation(), 12.0f, 1e-3);
    n->stopAction(other);
    n->stopAction(other);   // no longer running: ignored
    n->stopAction(handle);  // long gone: ignored
    EXPECT_EQ(n->getRunningActionCount(), 0u);
    // Nobody cleared this handle: it turns false by itself once its action is gone.
    EXPECT_FALSE(handle);
    EXPECT_EQ(other.get(), nullptr);
    EXPECT_FALSE(n->runAction(nullptr));
}

TEST_F(ActionKinds, AHandleOfAFinishedActionNeverStopsTheOneThatReusedItsMemory) {
    Node* n = create<Node>();
    scene->addChild(n);
    const ActionHandle finished = n->runAction(delay(0.05f));
    frames(6);
    ASSERT_EQ(n->getRunningActionCount(), 0u);
    // The next action of the same kind usually lands at the same address; the test makes sure of it
    // by pairing the old serial with the new action.
    const ActionHandle running = n->runAction(delay(1.0f));
    const ActionHandle stale{running.get(), finished.serial};
    EXPECT_TRUE(running);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(stale) << "the old serial does not name the action now at that address";
    EXPECT_EQ(stale.get(), nullptr);
    n->stopAction(finished);
    n->stopAction(stale);
    // `stale` holds the address of the running action, so a stop that compared addresses alone
    // would bring this count to 0.
    EXPECT_EQ(n->getRunningActionCount(), 1u);
    n->stopAction(running);
    EXPECT_EQ(n->getRunningActionCount(), 0u);
}

TEST_F(ActionKinds, ShakeMovesOnlyTheDrawingWithinRangeAndLeavesTheGameRandomAlone) {
    Node* n = create<Node>();
    scene->addChild(n);
    n->setPosition(240, 400);
    Random::seed(77);
    // The state is kept after seeding, so a shake that drew even one number from the game's
    // generator would change it by the end.
    const std::uint64_t before = Random::state();
    n->runAction(shake(0.5f, 2, 2, 2));
    bool moved = false;
    // Half a second is 30 frames. The loop stops one short, while the shake still runs, and the
    // frame after it ends the shake and must bring the offset back to zero.
    for (int i = 0; i < 29; ++i) {
        frames(1);
        const Vec2 o = n->getDrawOffset();
        EXPECT_LE(std::fabs(o.x), 2.0f);
        EXPECT_LE(std::fabs(o.y), 2.0f);
        moved = moved || o.x != 0 || o.y != 0;
    }
    EXPECT_TRUE(moved);
    frames(1);
    EXPECT_EQ(n->getDrawOffset(), (Vec2{}));
    EXPECT_EQ(n->getPosition(), (Vec2{240, 400}));
    EXPECT_EQ(Random::state(), before);

    // Stopped after 3 of its 30 frames: cutting a shake short must clear the offset just as
    // running out does.
    n->runAction(shake(0.5f, 3));
    frames(3);
    n->stopAllActions();
    EXPECT_EQ(n->getDrawOffset(), (Vec2{}));
}

TEST_F(ActionKinds, AnimationShowsFramesInOrderAndCanRestoreTheFirst) {
    SpriteFrame original("original", nullptr, {0, 0, 8, 8});
    SpriteFrame f1("f1", nullptr, {0, 0, 8, 8}), f2("f2", nullptr, {8, 0, 8, 8}),
        f3("f3", nullptr, {16, 0, 8, 8});
    Sprite* sprite = Sprite::createWithFrame(&original);
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);

    for (bool restore : {false, true}) {
        // The pass without restore leaves f3 on the sprite, so the original is put back for the
        // next pass to have something to return to.
        sprite->setDisplayFrame(&original);
        std::vector<const SpriteFrame*> shown;
        sprite->runAction(animate(Animation{{&f1, &f2, &f3}, 0.1f, restore}));
        // Read before any step: the first frame must show as soon as the action starts.
        shown.push_back(sprite->getDisplayFrame());
        for (int i = 0; i < 3; ++i) {
            frames(1, 0.1f);
            shown.push_back(sprite->getDisplayFrame());
        }
        const SpriteFrame* last = restore ? &original : &f3;
        EXPECT_EQ(shown, (std::vector<const SpriteFrame*>{&f1, &f2, &f3, last})) << "restore " << restore;
        EXPECT_EQ(sprite->getRunningActionCount(), 0u);
    }

    // Finer steps: each frame stays up for its delay.
    sprite->runAction(animate(Animation{{&f1, &f2, &f3}, 0.1f, false}));
    std::vector<const SpriteFrame*> seen;
    // 18 frames of 1/60 s make 0.3 s, three delays of 0.1 s. Only changes are recorded, so a
    // skipped or repeated picture would alter the list.
    for (int i = 0; i < 18; ++i) {
        frames(1);
        if (seen.empty() || seen.back() != sprite->getDisplayFrame())
            seen.push_back(sprite->getDisplayFrame());
    }
    EXPECT_EQ(seen, (std::vector<const SpriteFrame*>{&f1, &f2, &f3}));

    // The forward action is a temporary that dies with this statement, so the reversed one has to
    // stand on its own.
    ActionPtr back = reverse(*animate(Animation{{&f1, &f2, &f3}, 0.1f, false}));
    ASSERT_NE(back, nullptr);
    sprite->runAction(std::move(back));
    frames(1, 0.05f);
    EXPECT_EQ(sprite->getDisplayFrame(), &f3);
    sprite->stopAllActions();
}

}  // namespace
}  // namespace vx::test
