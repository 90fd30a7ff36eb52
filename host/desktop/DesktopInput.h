#pragma once

#include <SDL.h>

#include <vector>

#include "GamepadInput.h"
#include "engine/Input.h"

// Turns the desktop's input into what a phone would send: mouse and fingers become touches in
// design points, Escape / Backspace / the back key / a gamepad's B or Back become the back key, and
// the arrow keys, WASD or a gamepad's left stick tilt the "device". The gamepad's pointer, its A
// button and its steering are GamepadInput's.
class DesktopInput {
  public:
    // The window in its own coordinates, and the render output's pixels per coordinate (HiDPI
    // windows differ). Touches beyond the window end; presses on the bars are not touches.
    void setWindowGeometry(int width, int height, float pixelScaleX, float pixelScaleY);
    // Handles the event when it is input; false for anything else.
    bool handle(const SDL_Event& event);
    // The tilt reading for this step, in g, from the keys held now and the gamepads' sticks.
    vx::Acceleration tilt(double timestamp) const;
    // Direction keys give +-0.5 g on their axis; a stick (-1..1, y down) counts where no key is held.
    static vx::Acceleration tiltReading(int right, int up, double stickX, double stickY);
    // Every touch in progress ends where it last was (the window lost focus or the app went away).
    void endAllTouches();
    void closeGamepads();
    GamepadInput& gamepad() { return gamepad_; }

  private:
    struct ActiveTouch {
        SDL_FingerID finger;  // the mouse uses kMouseFinger
        int id;
        vx::Vec2 lastDesign;
    };
    static constexpr SDL_FingerID kMouseFinger = -1;

    vx::Vec2 toDesign(float windowX, float windowY) const;
    bool isInsideDrawingArea(float windowX, float windowY) const;
    ActiveTouch* findTouch(SDL_FingerID finger);
    void begin(SDL_FingerID finger, float windowX, float windowY);
    void move(SDL_FingerID finger, float windowX, float windowY);
    void end(SDL_FingerID finger, float windowX, float windowY, bool useLastLocation);

    float pixelScaleX_ = 1, pixelScaleY_ = 1;
    int windowWidth_ = 0, windowHeight_ = 0;
    std::vector<ActiveTouch> touches_;
    int nextTouchId_ = 0;
    GamepadInput gamepad_;
};
