#include "CombatFixture.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "projectiles/CAssess.h"

using PopupTest = CombatTest;

TEST_F(PopupTest, PopsUpSettlesAndRemovesItselfAfterAThirdOfASecond) {
    CAssess* popup = CAssess::createAssess({2, {120, 300}});
    field()->addChild(popup, CAssess::kDepth);
    const vx::WeakRef<CAssess> alive = popup;
    EXPECT_EQ(popup->getPosition(), vx::Vec2(120, 300));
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
    field()->addChild(popup, CAssess::kDepth);
    const vx::WeakRef<CAssess> alive = popup;
    EXPECT_EQ(popup->getDisplayFrame(), nullptr);
    step(20);
    EXPECT_EQ(alive.get(), nullptr);
}
