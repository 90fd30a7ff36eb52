#include "GamepadInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Input.h"

namespace {

constexpr float kAxisFull = 32767.0f;

// A triangle as a quad whose last corner repeats (the renderer splits quads 0-1-2, 0-2-3).
vx::Quad triangle(vx::Vec2 a, vx::Vec2 b, vx::Vec2 c, vx::Color4 color) {
    vx::Quad q;
    q.corners[0].position = a;
    q.corners[1].position = b;
    q.corners[2].position = c;
    q.corners[3].position = c;
    q.color = color;
    return q;
}

}  // namespace

GamepadInput::Pad* GamepadInput::find(SDL_JoystickID id) {
    for (Pad& pad : pads_) {
        if (pad.id == id) return &pad;
    }
    return nullptr;
}

bool GamepadInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                if (!find(id)) pads_.push_back({id, controller});
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = pads_.begin(); it != pads_.end(); ++it) {
                if (it->id != event.cdevice.which) continue;
                SDL_GameControllerClose(it->controller);
                pads_.erase(it);
                break;
            }
            if (pads_.empty()) release();
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* pad = find(event.caxis.which)) {
                const float value = std::clamp(event.caxis.value / kAxisFull, -1.0f, 1.0f);
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->x = value;
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->y = value;
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) pressA();
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_X) pressBomb();
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_Y) useHeldItem();
            return false;  // B and Back are DesktopInput's
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) release();
            return true;
        default:
            return false;
    }
}

void GamepadInput::pressA() {
    mode_ = controlModeNow();
    if (mode_ != Mode::Pointer || pressing_) return;
    pressing_ = true;
    vx::InputDispatcher::shared().touchBegan(kTouchId, pointer_);
}

void GamepadInput::pressBomb() {
    mode_ = controlModeNow();
    const std::optional<SteeringTarget> target = mode_ == Mode::Pointer ? std::nullopt : steeringTarget();
    if (!target) return;
    endSteering();
    const vx::Vec2 at = target->bombButton.center();
    vx::InputDispatcher::shared().touchBegan(kTouchId, at);
    vx::InputDispatcher::shared().touchEnded(kTouchId, at);
}

void GamepadInput::useHeldItem() {
    mode_ = controlModeNow();
    const std::optional<SteeringTarget> target = mode_ == Mode::Pointer ? std::nullopt : steeringTarget();
    if (!target) return;
    // Two taps where the finger is (or under the plane), which leaves the plane's course as it was.
    vx::Vec2 at = steering_ ? finger_ : fingerForPlaneAt(target->plane);
    if (target->bombButton.contains(at)) at.y = target->bombButton.maxY() + 1.0f;
    endSteering();
    vx::InputDispatcher& input = vx::InputDispatcher::shared();
    for (int tap = 0; tap < 2; ++tap) {
        input.touchBegan(kTouchId, at);
        input.touchEnded(kTouchId, at);
    }
}

void GamepadInput::release() {
    if (pressing_) {
        pressing_ = false;
        vx::InputDispatcher::shared().touchEnded(kTouchId, pointer_);
    }
    endSteering();
}

void GamepadInput::endSteering() {
    if (!steering_) return;
    steering_ = false;
    vx::InputDispatcher::shared().touchEnded(kTouchId, finger_);
}

vx::Vec2 GamepadInput::rawStick() const {
    vx::Vec2 stick;
    for (const Pad& pad : pads_) {
        if (std::fabs(pad.x) > std::fabs(stick.x)) stick.x = pad.x;
        if (std::fabs(pad.y) > std::fabs(stick.y)) stick.y = pad.y;
    }
    return stick;
}

vx::Vec2 GamepadInput::deflection() const {
    const vx::Vec2 raw = rawStick();
    const vx::Vec2 up{raw.x, -raw.y};
    const float length = up.length();
    if (length < kDeadZone) return {};
    const float scaled = std::min(1.0f, static_cast<float>((length - kDeadZone) / (1.0 - kDeadZone)));
    return up * (scaled / length);
}

void GamepadInput::step(float dt) {
    mode_ = controlModeNow();
    const vx::Vec2 push = pads_.empty() ? vx::Vec2{} : deflection();
    const bool pushed = push.x != 0.0f || push.y != 0.0f;

    if (mode_ == Mode::Steer && pushed) {
        steer(push, dt);
        return;
    }
    endSteering();  // the stick is back in the centre, or the battle stopped
    if (mode_ != Mode::Pointer || !pushed) return;

    const vx::Size screen = vx::Director::shared().getVisibleSize();
    const vx::Vec2 moved = pointer_ + push * (kPointerSpeed * dt);
    pointer_ = {std::clamp(moved.x, 0.0f, screen.width), std::clamp(moved.y, 0.0f, screen.height)};
    if (pressing_) vx::InputDispatcher::shared().touchMoved(kTouchId, pointer_);
}

void GamepadInput::steer(vx::Vec2 push, float dt) {
    const std::optional<SteeringTarget> target = steeringTarget();
    if (!target) return;
    // The finger is held where it would send the plane one step along the stick at its own speed, so
    // the plane's speed follows the push. It goes through the touch path like any finger: the same
    // limits, the double tap, and a recorded run replays it.
    finger_ = fingerForPlaneAt(target->plane + push * (target->speed * dt));
    if (steering_) {
        vx::InputDispatcher::shared().touchMoved(kTouchId, finger_);
        return;
    }
    // A finger put down on the bomb button would press it instead: put it down just above.
    const vx::Rect& bomb = target->bombButton;
    if (bomb.contains(finger_)) finger_.y = bomb.maxY() + 1.0f;
    steering_ = true;
    vx::InputDispatcher::shared().touchBegan(kTouchId, finger_);
}

void GamepadInput::close() {
    release();
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
}

void GamepadInput::drawPointer(vx::DrawList& list) const {
    if (!isPointerShown()) return;
    // An arrow with its tip on the point: a light body in an even dark rim, amber while A is held.
    constexpr float kRim = 3.0f;
    const vx::Vec2 a = pointer_, b = pointer_ + vx::Vec2{0.0f, -34.0f},
                   c = pointer_ + vx::Vec2{24.0f, -25.0f};
    // Grown about its incentre by the rim's width, the arrow's every side moves out by that width.
    const float ab = a.distance(b), bc = b.distance(c), ca = c.distance(a);
    const float perimeter = ab + bc + ca;
    const vx::Vec2 centre = (a * bc + b * ca + c * ab) * (1.0f / perimeter);
    const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    const float grow = 1.0f + kRim / (2.0f * area / perimeter);
    const auto out = [&](vx::Vec2 v) { return centre + (v - centre) * grow; };
    const vx::Color4 rim{20, 24, 32, 235};
    const vx::Color4 body = pressing_ ? vx::Color4{255, 190, 60, 255} : vx::Color4{255, 255, 255, 255};
    list.add(triangle(out(a), out(b), out(c), rim));
    list.add(triangle(a, b, c, body));
}
