// A gamepad alone plays: a virtual pad of SDL's own sends real controller events into the desktop
// input, over the real main menu and a real battle.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "../battle/BattleHarness.h"
#include "DesktopInput.h"
#include "InputRecorder.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "menus/CMainUILayer.h"
#include "menus/CMainUIScene.h"

namespace {

// Sees the touches the game receives, whatever sent them.
struct TouchLog : vx::InputObserver {
    void touch(TouchPhase phase, int id, vx::Vec2) override {
        if (id == GamepadInput::kTouchId) phases.push_back(phase);
    }
    void acceleration(const vx::Acceleration& reading) override { lastTilt = reading; }
    void backKey() override { ++backKeys; }
    std::vector<TouchPhase> phases;
    vx::Acceleration lastTilt;
    int backKeys = 0;
};

class GamepadTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        const int index = SDL_JoystickAttachVirtualEx(&pad);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index));
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        pump();
        vx::InputDispatcher::shared().setObserver(&log_);
    }
    void TearDown() override {
        vx::InputDispatcher::shared().setObserver(nullptr);
        input_.closeGamepads();
        if (joystick_) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
            SDL_JoystickClose(joystick_);
            for (int i = 0; i < SDL_NumJoysticks(); ++i) {
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
            }
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        BattleTest::TearDown();
    }

    // Hands every event SDL has made so far to the desktop input, as the window's loop does.
    void pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) input_.handle(event);
    }
    // -1..1 on each axis, y down as on the pad.
    void stick(float x, float y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
        pump();
    }
    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, which, down ? 1 : 0);
        pump();
    }
    void press(SDL_GameControllerButton which) {
        button(which, true);
        button(which, false);
    }
    // One frame of the window's loop: the pad, the tilt reading, the game.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            input_.gamepad().step(kFrame);
            vx::InputDispatcher::shared().acceleration(input_.tilt(0));
            step();
        }
    }
    // Steers the pointer onto `target` with the stick, at most 10 points a frame, then lets go.
    void pointTo(vx::Vec2 target) {
        for (int i = 0; i < 600 && pad().pointer().distance(target) > 1.5f; ++i) {
            const vx::Vec2 way = target - pad().pointer();
            const float share = std::min(way.length(), 10.0f) / (GamepadInput::kPointerSpeed * kFrame);
            const float raw = static_cast<float>(GamepadInput::kDeadZone) +
                              share * (1.0f - static_cast<float>(GamepadInput::kDeadZone)) + 0.01f;
            const vx::Vec2 push = way.normalized() * std::min(raw, 1.0f);
            stick(push.x, -push.y);
            frame();
        }
        stick(0.0f, 0.0f);
    }
    GamepadInput& pad() { return input_.gamepad(); }
    // A battle of level 1 with its plane under control and the pad's first step taken.
    void startFlying() {
        startBattle();
        waitUntilActive();
        frame();
    }

    DesktopInput input_;
    SDL_Joystick* joystick_ = nullptr;
    TouchLog log_;
};

using Phase = vx::InputObserver::TouchPhase;

TEST_F(GamepadTest, InTheMenusTheStickMovesAVisiblePointerAndAPressesWhereItPoints) {
    vx::Director::shared().runWithScene(CMainUIScene::create());
    step(30);
    EXPECT_EQ(pad().mode(), GamepadInput::Mode::Pointer);
    EXPECT_TRUE(pad().isPointerShown()) << "a pad is connected";
    vx::DrawList list;
    pad().drawPointer(list);
    EXPECT_GE(list.size(), 2u);
    const vx::Vec2 start = pad().pointer();

    // Drift inside the dead zone does not move it; a full push moves it at its speed.
    stick(0.1f, -0.1f);
    frame(10);
    EXPECT_EQ(pad().pointer(), start);
    stick(1.0f, 0.0f);
    frame(6);
    EXPECT_NEAR(pad().pointer().x, start.x + GamepadInput::kPointerSpeed * 0.1f, 0.5f);
    EXPECT_EQ(pad().pointer().y, start.y);
    stick(-1.0f, 1.0f);
    frame(200);
    EXPECT_EQ(pad().pointer(), vx::Vec2(0.0f, 0.0f)) << "held inside the screen";

    // Onto the new-game entry, then A: the plane selection opens, as after a finger's tap.
    const auto* menu =
        dynamic_cast<const CMainUILayer*>(vx::Director::shared().getRunningScene()->getChildByTag(1000));
    ASSERT_NE(menu, nullptr);
    pointTo(menu->getMainItem(CMainUILayer::kNewGame)->worldRect().center());
    ASSERT_TRUE(menu->getMainItem(CMainUILayer::kNewGame)->worldRect().contains(pad().pointer()));
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(pad().isPressing());
    frame();
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(log_.phases, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    step(2);
    EXPECT_STREQ(runningSceneName(), "CSelectScene");
}

TEST_F(GamepadTest, InABattleUnderTouchControlTheStickMovesThePlaneAsAFingerWould) {
    startFlying();
    EXPECT_EQ(pad().mode(), GamepadInput::Mode::Steer);
    EXPECT_FALSE(pad().isPointerShown());
    const vx::Vec2 start = player()->getPosition();
    const float perFrame = static_cast<float>(player()->getLiveData().speed) / 60.0f;

    // Half a push to the left: the plane flies left at about half its speed through one held touch.
    stick(-0.575f, 0.0f);
    frame(10);
    EXPECT_TRUE(pad().isSteering());
    EXPECT_NEAR(player()->getPositionX(), start.x - 10 * perFrame * 0.5f, perFrame * 0.1f);
    EXPECT_NEAR(player()->getPositionY(), start.y, 0.01f);
    stick(0.0f, 0.0f);
    frame();
    // Up and to the right as far as it goes: the finger's limits keep the whole plane in view.
    stick(1.0f, -1.0f);
    frame(120);
    const vx::Size body = player()->getBodySize();
    EXPECT_FLOAT_EQ(player()->getPositionX(), 480.0f - body.width / 2);
    EXPECT_FLOAT_EQ(player()->getPositionY(), 800.0f - 70.0f - body.height / 2);
    // Back in the centre: the finger lifts and the plane holds its place.
    stick(0.0f, 0.0f);
    frame();
    const vx::Vec2 held = player()->getPosition();
    frame(20);
    EXPECT_EQ(player()->getPosition(), held);
    EXPECT_FALSE(pad().isSteering());
    EXPECT_EQ(log_.phases.front(), Phase::Began);
    EXPECT_EQ(log_.phases.back(), Phase::Ended);
    EXPECT_EQ(std::count(log_.phases.begin(), log_.phases.end(), Phase::Began), 2)
        << "one touch for each push";

    // B pauses; on the pause panel the stick works the pointer, and A on "continue" goes on.
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(layer()->getHud().pausePanel->isVisible());
    frame();
    EXPECT_EQ(pad().mode(), GamepadInput::Mode::Pointer);
    EXPECT_TRUE(pad().isPointerShown());
    pointTo(layer()->getHud().continueItem->worldRect().center());
    EXPECT_EQ(player()->getPosition(), held) << "the paused plane does not follow the stick";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(layer()->getHud().pausePanel->isVisible());
    EXPECT_FALSE(vx::Director::shared().isPaused());
}

// X presses the bomb button and Y uses the held item, whether the stick steers or not; both are
// touches of the one finger, so a recording writes them down like the steering.
TEST_F(GamepadTest, XFiresTheBombAndYUsesTheHeldItemThroughTouchesARecordingKeeps) {
    data()->setDoubleControl(true);
    data()->setRunControl(false);
    startFlying();
    long frameNow = 0;
    InputRecorder recorder([&] { return frameNow; });
    vx::InputDispatcher::shared().setObserver(&recorder);

    stick(-0.6f, 0.0f);
    frame(20);
    ASSERT_TRUE(pad().isSteering());
    for (int i = 0; i < 200; ++i) data()->addBombPercentage();
    frame();  // the gauge shows it full
    frameNow = 1;
    press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(data()->getBombPercentage(), 0.0f) << "the salvo went off";
    EXPECT_FALSE(pad().isSteering()) << "the finger was lifted for the button";
    frame(2);
    EXPECT_TRUE(pad().isSteering()) << "and comes down again while the stick is pushed";

    // Y with a shield held: used at once, the steering goes on from where the finger was.
    frame(40);
    data()->setHoldItem(ITEM_SHIELD);
    frameNow = 2;
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(data()->getHoldItem(), ITEM_NONE);
    EXPECT_TRUE(player()->isShieldTaken());
    stick(0.0f, 0.0f);
    frame();
    // With the stick in the centre too: two taps under the plane, which stays where it is.
    data()->setHoldItem(ITEM_FIRE_BALL);
    const vx::Vec2 held = player()->getPosition();
    frameNow = 3;
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(data()->getHoldItem(), ITEM_NONE);
    frame(10);
    EXPECT_EQ(player()->getPosition(), held);
    vx::InputDispatcher::shared().setObserver(&log_);

    const vx::Rect bomb = layer()->getHud().bombItem->worldRect();
    int bombTaps = 0, itemDowns = 0;
    for (const ScriptEvent& e : recorder.events()) {
        if (e.frame == 1 && e.action == ScriptAction::Down) bombTaps += bomb.contains({e.x, e.y});
        if (e.frame >= 2 && e.action == ScriptAction::Down && !bomb.contains({e.x, e.y})) ++itemDowns;
    }
    EXPECT_EQ(bombTaps, 1);
    EXPECT_GE(itemDowns, 4) << "two double taps";
    EXPECT_FALSE(recorder.extraFingerFrame()) << "never two fingers at once";
}

TEST_F(GamepadTest, TheBattleButtonsDoNothingInTheMenus) {
    vx::Director::shared().runWithScene(CMainUIScene::create());
    step(30);
    press(SDL_CONTROLLER_BUTTON_X);
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(log_.phases.empty());
}

TEST_F(GamepadTest, InABattleUnderTiltControlTheStickTilts) {
    data()->setGravityControl(true);
    startFlying();
    EXPECT_EQ(pad().mode(), GamepadInput::Mode::Tilt);
    EXPECT_FALSE(pad().isPointerShown());
    const vx::Vec2 start = player()->getPosition();
    stick(1.0f, 1.0f);  // right and toward the player: the plane goes right and down
    frame(10);
    EXPECT_GT(log_.lastTilt.x, 0.4);
    EXPECT_LT(log_.lastTilt.y, -0.4);
    EXPECT_GT(player()->getPositionX(), start.x + 20.0f);
    EXPECT_LT(player()->getPositionY(), start.y - 20.0f);
    EXPECT_TRUE(log_.phases.empty()) << "no finger under tilt control";
}

}  // namespace
