#pragma once

#include <SDL.h>

#include <vector>

#include "BattleControls.h"
#include "engine/Geometry.h"

namespace vx {
class DrawList;
}

// A gamepad alone plays the game. In the menus, and on the battle's pause and result panels, the
// left stick moves a pointer drawn over the game and A presses where it points, as a finger would.
// In a running battle under touch control the stick moves the plane as a finger would, through a
// touch of its own; under tilt control the stick tilts the "device" (DesktopInput::tilt reads
// `rawStick`). In a running battle X presses the bomb button and Y uses the held item (a double tap,
// so it works with DOUBLE TAP chosen in Options). Everything reaches the game as touches, tilt
// readings and the back key, so a recorded run replays it.
class GamepadInput {
  public:
    using Mode = ControlMode;

    static constexpr float kPointerSpeed = 600.0f;  // design points a second, stick fully pushed
    static constexpr double kDeadZone = 0.15;       // of full deflection, against stick drift
    static constexpr int kTouchId = 1 << 30;        // apart from every mouse or finger touch

    // Handles the controller events (devices, left stick, A, X, Y); false for anything else. B and
    // Back are the back key's, handled by DesktopInput.
    bool handle(const SDL_Event& event);
    // Before each game step of `dt` seconds: the pointer moves, a press drags, or the plane steers.
    // The mode follows the running screen.
    void step(float dt);
    // Ends a press or a steering finger in progress (the window lost focus, the last pad went away).
    void release();
    void close();

    // The furthest-pushed left stick of all pads, each axis -1..1, y down as SDL has it.
    vx::Vec2 rawStick() const;
    // The same with the dead zone taken out, within the unit circle, y up.
    vx::Vec2 deflection() const;
    Mode mode() const { return mode_; }
    vx::Vec2 pointer() const { return pointer_; }
    bool isPressing() const { return pressing_; }
    bool isSteering() const { return steering_; }
    // Shown while a pad is connected and the stick works the pointer.
    bool isPointerShown() const { return !pads_.empty() && mode_ == Mode::Pointer; }
    // Adds the pointer's quads, in design points, over whatever the game drew.
    void drawPointer(vx::DrawList& list) const;

  private:
    struct Pad {
        SDL_JoystickID id;
        SDL_GameController* controller;
        float x = 0, y = 0;  // left stick, -1..1, y down
    };
    Pad* find(SDL_JoystickID id);
    void pressA();
    // The battle's two buttons. The game has one finger: a steering finger is lifted first and comes
    // down again at the next step while the stick is pushed.
    void pressBomb();
    void useHeldItem();
    void steer(vx::Vec2 push, float dt);
    void endSteering();

    std::vector<Pad> pads_;
    Mode mode_ = Mode::Pointer;
    vx::Vec2 pointer_{240.0f, 400.0f};
    bool pressing_ = false;
    bool steering_ = false;  // the steering finger is down
    vx::Vec2 finger_;        // where it is
};
