#include <cmath>

#include "CombatFixture.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "projectiles/CAssess.h"

using PopupTest = CombatTest;

TEST_F(PopupTest, PopsUpSettlesAndRemovesItselfAfterAThirdOfASecond) {
    CAssess* popup = CAssess::createAssess({2, {240, 300}});
    field()->addChild(popup, battle_depth::kPopup);
    const vx::WeakRef<CAssess> alive = popup;
    EXPECT_EQ(popup->getPosition(), vx::Vec2(240, 300));
    EXPECT_EQ(popup->getDisplayFrame(), vx::FrameCache::shared().frame("EN_Assess03.png"));
    step(6);
    EXPECT_NEAR(popup->getScale(), 1.5f, 0.01f);
    step(6);
    EXPECT_NEAR(popup->getScale(), 1.25f, 0.01f) << "half way back";
    step(5);
    EXPECT_NE(alive.get(), nullptr);
    step();
    EXPECT_EQ(alive.get(), nullptr) << "gone 0.3 s after it came";
}

TEST_F(PopupTest, PicturesFollowTheDeviceLanguage) {
    const struct {
        int language;
        const char* frame;
    } cases[] = {{0, "EN_Assess01.png"}, {1, "CN_Assess01.png"}, {7, "EN_Assess01.png"}};
    for (const auto& c : cases) {
        vx::Director::shared().setLanguage(c.language);
        CAssess* popup = CAssess::createAssess({0, {0, 0}});
        EXPECT_EQ(popup->getDisplayFrame(), vx::FrameCache::shared().frame(c.frame)) << c.language;
    }
    vx::Director::shared().setLanguage(0);
}

TEST_F(PopupTest, AKindWithoutPictureStillLeavesOnTime) {
    CAssess* popup = CAssess::createAssess({40, {0, 0}});
    field()->addChild(popup, battle_depth::kPopup);
    const vx::WeakRef<CAssess> alive = popup;
    EXPECT_EQ(popup->getDisplayFrame(), nullptr);
    step(20);
    EXPECT_EQ(alive.get(), nullptr);
}

// Near an edge a popup moves inward so that even at its popped size it is wholly on screen and clear
// of the HUD strip; elsewhere it stays where it happened.
TEST_F(PopupTest, APopupNearAnEdgeMovesInwardUntilItsWholePictureIsOnScreen) {
    const struct {
        int kind;
        vx::Vec2 point;
    } cases[] = {
        {2, {0, 300}},     // the widest kill notice at the left edge ("T DOWN")
        {8, {480, 300}},   // the iron curtain at the right edge ("N CURTAIN")
        {3, {5, 790}},     // top-left, under the HUD
        {1, {478, 2}},     // bottom-right
        {13, {240, -40}},  // below the screen
        {5, {240, 400}},   // mid-screen: not moved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.point.x << ", " << c.point.y);
        CAssess* popup = CAssess::createAssess({c.kind, c.point});
        field()->addChild(popup, battle_depth::kPopup);
        step(6);  // at its largest
        ASSERT_NEAR(popup->getScale(), 1.5f, 0.01f);
        const vx::Rect shown = popup->boundingBox();
        EXPECT_GT(shown.size.width, 60.0f);
        EXPECT_GE(shown.minX(), 0.0f);
        EXPECT_LE(shown.maxX(), 480.0f);
        EXPECT_GE(shown.minY(), 0.0f);
        EXPECT_LE(shown.maxY(), 800.0f - 70.0f);
        // Moved no further than it must: it touches the edge it was pushed from, or did not move.
        const vx::Vec2 at = popup->getPosition();
        if (at == c.point) continue;
        const auto near = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
        const bool onEdge = near(shown.minX(), 0) || near(shown.maxX(), 480) || near(shown.minY(), 0) ||
                            near(shown.maxY(), 730);
        EXPECT_TRUE(onEdge) << shown.minX() << ".." << shown.maxX() << " x " << shown.minY() << ".."
                            << shown.maxY();
    }
    CAssess* middle = CAssess::createAssess({5, {240, 400}});
    EXPECT_EQ(middle->getPosition(), vx::Vec2(240, 400));
}
