// Desktop input as the game sees it: touches in design points, the back key and the tilt reading.
#include "DesktopInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace {

struct Seen {
    std::string what;
    int id;
    vx::Vec2 at;
};

class RecordingHandler : public vx::TouchHandler {
  public:
    bool onTouchBegan(const vx::Touch& t) override {
        seen.push_back({"began", t.id, t.location});
        return true;
    }
    void onTouchMoved(const vx::Touch& t) override { seen.push_back({"moved", t.id, t.location}); }
    void onTouchEnded(const vx::Touch& t) override { seen.push_back({"ended", t.id, t.location}); }
    std::vector<Seen> seen;
};

class BackKeyLayer : public vx::Layer {
  public:
    void onBackKey() override { ++presses; }
    int presses = 0;
};

class DesktopInputTest : public testing::Test {
  protected:
    void SetUp() override {
        vx::Director::shared().reset();
        // A 1200 x 1000 pixel window (600 x 500 coordinates at 2x) with a centred 600 x 1000 area.
        vx::Director::shared().setFrameViewport({300, 0, 600, 1000});
        input_.setWindowGeometry(600, 500, 2, 2);
        vx::InputDispatcher::shared().addTouchHandler(&handler_, 0, true);
    }
    void TearDown() override {
        vx::InputDispatcher::shared().clear();
        vx::Director::shared().reset();
    }

    static SDL_Event mouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }

    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const Seen& s : handler_.seen) out.push_back(s.what);
        return out;
    }

    DesktopInput input_;
    RecordingHandler handler_;
};

TEST_F(DesktopInputTest, TheMouseIsATouchInDesignPoints) {
    // The area's centre: window coordinate (300, 250) is pixel (600, 500), design (240, 400).
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 250));
    input_.handle(mouseMotion(225, 125));  // pixel (450, 250): design (120, 600)
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 225, 125));
    ASSERT_EQ(kinds(), (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(handler_.seen[0].at, vx::Vec2(240, 400));
    EXPECT_EQ(handler_.seen[1].at, vx::Vec2(120, 600));
    EXPECT_EQ(handler_.seen[2].at, vx::Vec2(120, 600));

    // Moving without a press is no touch, and a press on the black bars is none either.
    handler_.seen.clear();
    input_.handle(mouseMotion(300, 250));
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 250));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 50, 250));
    EXPECT_TRUE(handler_.seen.empty());
}

TEST_F(DesktopInputTest, ATouchThatLeavesTheWindowEndsWhereItWasLast) {
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 250));
    input_.handle(mouseMotion(300, 400));
    input_.handle(mouseMotion(300, 520));  // below the window
    input_.handle(mouseMotion(300, 300));  // back inside, button still held: no touch any more
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 300, 300));
    ASSERT_EQ(kinds(), (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(handler_.seen[2].at, handler_.seen[1].at);

    // The pointer leaving the window ends a press too; fingers leaving the screen the same way.
    handler_.seen.clear();
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 250));
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    input_.handle(leave);
    input_.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 1.2f));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

TEST_F(DesktopInputTest, FingersAreTouchesOfTheirOwn) {
    input_.handle(finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERDOWN, 12, 0.375f, 0.25f));
    input_.handle(finger(SDL_FINGERUP, 11, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERUP, 12, 0.375f, 0.25f));
    ASSERT_EQ(handler_.seen.size(), 4u);
    EXPECT_NE(handler_.seen[0].id, handler_.seen[1].id);
    EXPECT_EQ(handler_.seen[0].at, vx::Vec2(240, 400));
    EXPECT_EQ(handler_.seen[1].at, vx::Vec2(120, 600));
    EXPECT_EQ(handler_.seen[2].id, handler_.seen[0].id);
    EXPECT_EQ(handler_.seen[3].id, handler_.seen[1].id);

    // Touches in progress end when the app leaves, at their last place.
    handler_.seen.clear();
    input_.handle(finger(SDL_FINGERDOWN, 13, 0.5f, 0.5f));
    input_.endAllTouches();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"began", "ended"}));
}

TEST_F(DesktopInputTest, EscapeBackspaceAndTheBackKeyAreTheBackKey) {
    vx::Scene* scene = vx::Scene::create();
    BackKeyLayer* layer = vx::create<BackKeyLayer>();
    scene->addChild(layer);
    vx::Director::shared().runWithScene(scene);
    layer->setBackKeyEnabled(true);

    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) EXPECT_TRUE(input_.handle(key(sym)));
    input_.handle(key(SDLK_ESCAPE, true));  // a held key repeating is still one press
    input_.handle(key(SDLK_SPACE));
    EXPECT_EQ(layer->presses, 3);
}

TEST(DesktopTilt, KeysGiveHalfAGAndTheStickFillsIn) {
    struct Case {
        int right, up;
        double stickX, stickY;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},     {1, 0, 0, 0, 0.5, 0},    {-1, 1, 0, 0, -0.5, 0.5},
        {0, -1, 0, 0, 0, -0.5}, {0, 0, 1, -1, 0.5, 0.5},  // stick y grows downward
        {0, 0, 0.1, 0.1, 0, 0}, {0, 0, 0.5, 0, 0.25, 0},  // a dead zone against drift
        {-1, 0, 1, 0, -0.5, 0},                           // a held key wins over the stick
    };
    for (const Case& c : cases) {
        const vx::Acceleration a = DesktopInput::tiltReading(c.right, c.up, c.stickX, c.stickY);
        EXPECT_DOUBLE_EQ(a.x, c.x) << c.right << " " << c.stickX;
        EXPECT_DOUBLE_EQ(a.y, c.y) << c.up << " " << c.stickY;
        EXPECT_DOUBLE_EQ(a.z, -1.0);
    }
}

}  // namespace
