#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Input.h"

// Turns the desktop's input into what a phone would send: mouse and fingers become touches in
// design points, Escape / Backspace / the back key / a gamepad's B or Back become the back key, and
// the arrow keys, WASD or a gamepad's left stick tilt the "device".
class DesktopInput {
  public:
    // Pixels of the render output per window coordinate (HiDPI windows report both).
    void setPixelScale(float x, float y);
    // Handles the event when it is input; false for anything else.
    bool handle(const SDL_Event& event);
    // The tilt reading for this step, in g.
    vx::Acceleration tilt(double timestamp) const;
    // Every touch in progress ends where it last was (the window lost focus or the app went away).
    void endAllTouches();
    void closeGamepads();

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
    std::vector<ActiveTouch> touches_;
    int nextTouchId_ = 0;
    std::vector<SDL_GameController*> gamepads_;
    int windowWidth_ = 0, windowHeight_ = 0;  // window coordinates, for finger events
};
