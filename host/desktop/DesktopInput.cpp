/*
 * Translates SDL events into touches and back-key calls on the shared input dispatcher, and held
 * keys or sticks into tilt readings. A press adds an entry to the list of active touches, moves
 * update it, and ending removes it, so a finger without an entry is ignored. The gamepad sees
 * events first and can consume them. The window geometry has to be set before pointer events
 * arrive, because with the initial zero size any mouse motion counts as outside.
 */
#include "DesktopInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace {

constexpr double kKeyTilt = 0.5;     // g per axis while a direction key is held
constexpr double kRestingZ = -1.0;   // the device lying flat

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

void DesktopInput::setWindowGeometry(int width, int height, float pixelScaleX, float pixelScaleY) {
    windowWidth_ = width;
    windowHeight_ = height;
    // A zero or negative scale falls back to 1, which treats window coordinates as pixels.
    pixelScaleX_ = pixelScaleX > 0 ? pixelScaleX : 1;
    pixelScaleY_ = pixelScaleY > 0 ? pixelScaleY : 1;
}

vx::Vec2 DesktopInput::toDesign(float windowX, float windowY) const {
    // Window coordinates become output pixels first: at scale 2, (100, 50) is passed on as (200,
    // 100).
    return vx::Director::shared().frameToDesign({windowX * pixelScaleX_, windowY * pixelScaleY_});
}

bool DesktopInput::isInsideDrawingArea(float windowX, float windowY) const {
    const vx::Rect& area = vx::Director::shared().frameViewport();
    const float px = windowX * pixelScaleX_, py = windowY * pixelScaleY_;
    // The far edges are excluded: an area from x = 100 to 700 accepts 100 and refuses 700.
    return px >= area.minX() && px < area.maxX() && py >= area.minY() && py < area.maxY();
}

// The result points into the vector, so it is good only until a touch is added or removed.
DesktopInput::ActiveTouch* DesktopInput::findTouch(SDL_FingerID finger) {
    for (ActiveTouch& t : touches_) {
        if (t.finger == finger) return &t;
    }
    return nullptr;
}

void DesktopInput::begin(SDL_FingerID finger, float windowX, float windowY) {
    // A press on the black bars is not a touch of the game.
    if (findTouch(finger) || !isInsideDrawingArea(windowX, windowY)) return;
    const vx::Vec2 at = toDesign(windowX, windowY);
    // Ids count up and are not tied to the finger, so the same finger pressing again gets a new
    // id.
    touches_.push_back({finger, nextTouchId_++, at});
    vx::InputDispatcher::shared().touchBegan(touches_.back().id, at);
}

void DesktopInput::move(SDL_FingerID finger, float windowX, float windowY) {
    ActiveTouch* touch = findTouch(finger);
    if (!touch) return;
    touch->lastDesign = toDesign(windowX, windowY);
    vx::InputDispatcher::shared().touchMoved(touch->id, touch->lastDesign);
}

void DesktopInput::end(SDL_FingerID finger, float windowX, float windowY, bool useLastLocation) {
    ActiveTouch* touch = findTouch(finger);
    if (!touch) return;
    const vx::Vec2 at = useLastLocation ? touch->lastDesign : toDesign(windowX, windowY);
    // The id and position are copied out first, because erasing the entry invalidates the pointer.
    const int id = touch->id;
    touches_.erase(touches_.begin() + (touch - touches_.data()));
    vx::InputDispatcher::shared().touchEnded(id, at);
}

void DesktopInput::endAllTouches() {
    while (!touches_.empty()) end(touches_.front().finger, 0, 0, true);
    gamepad_.release();
}

bool DesktopInput::handle(const SDL_Event& event) {
    // The gamepad returns false for a button press even when it acted on A, so B and Back still
    // reach the case below.
    if (gamepad_.handle(event)) return true;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports fingers as mouse events under this id; taking them here would make
            // two touches of one finger.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            begin(kMouseFinger, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return true;
        case SDL_MOUSEMOTION: {
            // Motion counts only as a drag: with no mouse touch in progress it is swallowed.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !findTouch(kMouseFinger)) return true;
            const int x = event.motion.x, y = event.motion.y;
            // A touch that leaves the window ends there.
            if (x < 0 || y < 0 || x >= windowWidth_ || y >= windowHeight_) {
                end(kMouseFinger, 0, 0, true);
            } else {
                move(kMouseFinger, static_cast<float>(x), static_cast<float>(y));
            }
            return true;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            // When the touch already ended at the window's edge, no entry is left and this release
            // does nothing.
            end(kMouseFinger, static_cast<float>(event.button.x), static_cast<float>(event.button.y), false);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const float nx = event.tfinger.x, ny = event.tfinger.y;
            // SDL gives finger positions as fractions of the window: 0.5 across an 800-wide window
            // is 400.
            const float x = nx * windowWidth_, y = ny * windowHeight_;
            const bool outside = nx < 0 || ny < 0 || nx >= 1 || ny >= 1;
            if (event.type == SDL_FINGERDOWN) {
                if (!outside) begin(event.tfinger.fingerId, x, y);
            } else if (event.type == SDL_FINGERMOTION) {
                if (outside) {
                    end(event.tfinger.fingerId, 0, 0, true);
                } else {
                    move(event.tfinger.fingerId, x, y);
                }
            } else {
                // A finger lifted outside ends at its last known design position rather than at a
                // point beyond the window.
                end(event.tfinger.fingerId, x, y, outside);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && findTouch(kMouseFinger)) {
                end(kMouseFinger, 0, 0, true);
            }
            return false;  // the window code wants these too
        case SDL_KEYDOWN:
            // Holding the key sends one back press; the repeats are still reported as handled.
            if (!event.key.repeat && isBackKey(event.key.keysym.sym)) vx::InputDispatcher::shared().backKey();
            return isBackKey(event.key.keysym.sym);
        case SDL_CONTROLLERBUTTONDOWN:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
                event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) {
                vx::InputDispatcher::shared().backKey();
            }
            return true;
        default:
            return false;
    }
}

// Works out each axis separately, with a key overriding the stick. A stick at 0.6 gives 0.3 g and
// one at 0.1 gives nothing. The dead zone is cut off rather than rescaled, so the reading starts
// at 0.075 g when the stick reaches 0.15.
vx::Acceleration DesktopInput::tiltReading(int right, int up, double stickX, double stickY) {
    auto axis = [](int keys, double stick) {
        if (keys != 0) return keys > 0 ? kKeyTilt : -kKeyTilt;
        if (std::fabs(stick) < GamepadInput::kDeadZone) return 0.0;
        return std::clamp(stick, -1.0, 1.0) * kKeyTilt;
    };
    vx::Acceleration reading;
    reading.x = axis(right, stickX);
    // SDL's stick y grows downwards, so a full push up (-1) is negated to give +0.5 g.
    reading.y = axis(up, -stickY);
    reading.z = kRestingZ;
    return reading;
}

vx::Acceleration DesktopInput::tilt(double timestamp) const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Opposite keys held together cancel to 0, which lets the stick decide the axis.
    const int right = (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]) -
                      (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A]);
    const int up =
        (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W]) - (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S]);
    const vx::Vec2 stick = gamepad_.rawStick();
    vx::Acceleration reading = tiltReading(right, up, stick.x, stick.y);
    reading.timestamp = timestamp;
    return reading;
}

void DesktopInput::closeGamepads() {
    gamepad_.close();
}
