/*
 * Drives the shared director through scene changes and checks when a scene enters, exits and is
 * destroyed, then tests its mapping from viewport pixels to design units and its choice of
 * language from the environment. The scenes log their enter and exit and raise a flag when
 * destroyed, so a test can compare the order of events after each step. A replacement is requested
 * first and carried out by a later step. The director outlives each test, so the tests that change
 * its state also reset it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "CoreFixture.h"
#include "engine/Actions.h"
#include "engine/DrawList.h"

namespace vx::test {
namespace {

// Both pointers are written through unchecked, so they must not be null and must outlive the
// scene, whose destructor still uses one of them.
class LogScene : public Scene {
  public:
    static LogScene* make(std::vector<std::string>* log, std::string name, bool* destroyed) {
        LogScene* s = vx::create<LogScene>(name);
        s->log_ = log;
        s->destroyed_ = destroyed;
        return s;
    }
    ~LogScene() override { *destroyed_ = true; }
    void onEnter() override {
        log_->push_back(getName() + ":enter");
        Scene::onEnter();
    }
    void onExit() override {
        log_->push_back(getName() + ":exit");
        Scene::onExit();
    }

  private:
    std::vector<std::string>* log_ = nullptr;
    bool* destroyed_ = nullptr;
};

// Starts no scene, unlike CoreTest: each test decides itself what runs first.
class Scenes : public ::testing::Test {
  protected:
    void SetUp() override { Director::shared().reset(); }
    void TearDown() override { Director::shared().reset(); }
    Director& director = Director::shared();
    std::vector<std::string> log;
    bool oldGone = false, newGone = false;
};

TEST_F(Scenes, SceneTakesTheVisibleSizeAndTheLowerLeftAnchor) {
    Scene* s = Scene::create("Named");
    EXPECT_EQ(s->getName(), "Named");
    EXPECT_EQ(s->getContentSize(), (Size{480, 800}));
    EXPECT_EQ(s->getAnchorPoint(), (Vec2{0, 0}));
}

TEST_F(Scenes, ReplaceTakesEffectAtTheNextStepOldLeavesFirstAndIsReleased) {
    LogScene* old = LogScene::make(&log, "old", &oldGone);
    director.runWithScene(old);
    director.step(kFrame);
    EXPECT_EQ(director.getRunningScene(), old);

    LogScene* next = LogScene::make(&log, "new", &newGone);
    director.replaceScene(next);
    EXPECT_EQ(director.getRunningScene(), old);
    EXPECT_EQ(log, (std::vector<std::string>{"old:enter"}));
    director.step(kFrame);
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_EQ(log, (std::vector<std::string>{"old:enter", "old:exit", "new:enter"}));
    EXPECT_TRUE(oldGone);
    EXPECT_FALSE(newGone);
}

TEST_F(Scenes, ASceneMayReplaceItselfFromItsOwnCallback) {
    LogScene* old = LogScene::make(&log, "old", &oldGone);
    director.runWithScene(old);
    old->runAction(callFunc([&] {
        director.replaceScene(LogScene::make(&log, "new", &newGone));
        old->setTag(1);  // still alive inside the frame
    }));
    director.step(kFrame);
    director.step(kFrame);
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(director.getRunningScene()->getName(), "new");
}

TEST_F(Scenes, FadeSwapsAtTheMiddleThroughBlack) {
    LogScene* old = LogScene::make(&log, "old", &oldGone);
    director.runWithScene(old);
    director.replaceSceneWithFade(LogScene::make(&log, "new", &newGone), 1.0f);
    EXPECT_TRUE(director.isInTransition());

    DrawList list;
    std::optional<std::uint8_t> lastAlpha;
    int risingFrames = 0;
    for (int i = 1; i <= 29; ++i) {
        director.step(kFrame);
        director.draw(list);
        ASSERT_FALSE(list.quads().empty());
        // Drawn last, the fade lies over the scene; its corner at 480 x 800 shows that it reaches
        // the far end of the visible area.
        const Quad& fade = list.quads().back();
        EXPECT_EQ(fade.texture, nullptr);
        EXPECT_EQ(fade.corners[2].position, (Vec2{480, 800}));
        // The first frame has nothing to compare with, so 29 frames give 28 rises; 255 levels over
        // 30 frames leave room for a strict rise at each.
        if (lastAlpha && fade.color.a > *lastAlpha) ++risingFrames;
        lastAlpha = fade.color.a;
    }
    EXPECT_EQ(risingFrames, 28);
    EXPECT_EQ(director.getRunningScene(), old);
    EXPECT_FALSE(oldGone);

    director.step(kFrame);  // 0.5 s: the middle
    EXPECT_EQ(director.getRunningScene()->getName(), "new");
    EXPECT_EQ(log, (std::vector<std::string>{"old:enter", "old:exit", "new:enter"}));
    EXPECT_TRUE(oldGone);
    director.draw(list);
    EXPECT_EQ(list.quads().back().color.a, 255);

    // 29 more frames make 59 of 60, so the fade is still on; the step after them ends it.
    for (int i = 0; i < 29; ++i) director.step(kFrame);
    EXPECT_TRUE(director.isInTransition());
    director.step(kFrame);
    EXPECT_FALSE(director.isInTransition());
    // The same list is used again: drawing must start it afresh, or the earlier quads would still
    // be in it.
    director.draw(list);
    EXPECT_TRUE(list.quads().empty());  // nothing but the empty new scene
    EXPECT_FALSE(newGone);
}

TEST_F(Scenes, ALaterRequestWinsAndEndReleasesTheScene) {
    bool firstGone = false, secondGone = false;
    director.runWithScene(LogScene::make(&log, "old", &oldGone));
    director.replaceSceneWithFade(LogScene::make(&log, "first", &firstGone), 2.0f);
    director.replaceScene(LogScene::make(&log, "second", &secondGone));
    director.step(kFrame);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(director.getRunningScene()->getName(), "second");
    EXPECT_TRUE(firstGone);  // never shown, released all the same
    EXPECT_TRUE(oldGone);

    // The director has no running scene as soon as this returns; that the scene itself is released
    // is checked after one more step.
    director.end();
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.getRunningScene(), nullptr);
    director.step(kFrame);
    EXPECT_TRUE(secondGone);
    EXPECT_EQ(log.back(), "second:exit");
}

TEST_F(Scenes, RepeatingARequestForTheSameSceneKeepsItAlive) {
    director.runWithScene(LogScene::make(&log, "old", &oldGone));
    LogScene* next = LogScene::make(&log, "new", &newGone);
    director.replaceSceneWithFade(next, 1.0f);
    director.step(kFrame);  // the factory's reference is gone: the fade alone holds the scene
    // The same scene is requested again while the fade has the last reference: letting go of it
    // before taking the new one would destroy it here.
    director.replaceScene(next);
    director.replaceSceneWithFade(next, 0.5f);
    for (int i = 0; i < 30; ++i) director.step(kFrame);
    EXPECT_FALSE(newGone);
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_FALSE(director.isInTransition());
}

TEST(DirectorScreen, ViewportPixelsMapExactlyOntoTheDesignArea) {
    Director& d = Director::shared();
    d.reset();
    d.setFrameViewport({0, 0, 960, 1600});
    EXPECT_EQ(d.frameToDesign({0, 0}), (Vec2{0, 800}));
    EXPECT_EQ(d.frameToDesign({960, 1600}), (Vec2{480, 0}));
    // Two pixels make one design unit and y is turned over: 480 / 2 = 240 across, 800 - 400 / 2 =
    // 600 up.
    EXPECT_EQ(d.frameToDesign({480, 400}), (Vec2{240, 600}));
    d.setFrameViewport({100, 50, 300, 400});  // aspect not kept: each axis stretched on its own
    EXPECT_EQ(d.frameToDesign({100, 50}), (Vec2{0, 800}));
    // 150 of 300 pixels across is half of 480, and 200 of 400 down is half of 800.
    EXPECT_EQ(d.frameToDesign({250, 250}), (Vec2{240, 400}));
    d.reset();
    EXPECT_EQ(d.frameViewport(), (Rect{0, 0, 480, 800}));
}

TEST(DirectorLanguage, FirstSetVariableDecidesAndZhMeansChinese) {
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies, since setenv may invalidate what getenv returned; nullopt keeps unset apart from
    // empty.
    std::vector<std::optional<std::string>> saved;
    for (const char* v : vars) {
        const char* value = std::getenv(v);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        int expected;
    };
    // LC_ALL set to C decides before LC_MESSAGES with zh_CN, giving 0; a lone z is not enough for
    // 1.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, 0},       {nullptr, nullptr, nullptr, "zh_CN.UTF-8", 1},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", 0}, {"zh_TW:en", nullptr, nullptr, "en_US", 1},
        {"", "en_US.UTF-8", nullptr, "zh_CN", 0},      {nullptr, nullptr, "zh_HK", "en_US", 1},
        {nullptr, "C", "zh_CN", nullptr, 0},           {nullptr, nullptr, nullptr, "z", 0},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i]) {
                setenv(vars[i], values[i], 1);
            } else {
                unsetenv(vars[i]);
            }
        }
        // EXPECT rather than ASSERT, so a mismatch does not return before the environment is put
        // back below.
        EXPECT_EQ(Director::languageFromEnvironment(), c.expected)
            << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " "
            << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
    for (int i = 0; i < 4; ++i) {
        if (saved[i]) {
            setenv(vars[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(vars[i]);
        }
    }
}

}  // namespace
}  // namespace vx::test
