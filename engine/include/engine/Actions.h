#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ActionHandle.h"
#include "engine/Geometry.h"

namespace vx {

class Node;
class SpriteFrame;
class Action;
using ActionPtr = std::unique_ptr<Action>;

// A timed change of a node. An action of duration d completes on the first frame at which the
// summed elapsed time reaches d; inside a sequence the next step starts in that same frame with the
// time left over. Callbacks run inside the frame that finishes their step.
class Action {
  public:
    virtual ~Action() = default;

    // Called when the action starts on `target` (also each time a repeat restarts it).
    virtual void start(Node* target);
    // Advances by dt. Returns the part of dt not used when the action finished in this step, or a
    // negative value while it is still running.
    virtual float step(float dt) = 0;
    // Called when the action finishes and when it is stopped early: a blink restores visibility here,
    // a shake clears its offset, an animation shows the original frame again when asked to.
    virtual void stop() {}
    virtual float duration() const = 0;
    virtual ActionPtr clone() const = 0;
    // The reverse of the action, or null when it has none.
    virtual ActionPtr reversed() const { return nullptr; }

    bool isDone() const { return done_; }
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    Node* target_ = nullptr;
    bool done_ = false;
    int tag_ = -1;
};

// Builders. Durations in seconds; angles in degrees, clockwise.
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 delta);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
// Turns the shorter way: the start angle is reduced modulo 360, the difference into -180..180.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
ActionPtr delay(float duration);
ActionPtr callFunc(std::function<void()> fn);
// Calls a member function of `object` (usually the node the action runs on).
template <class T>
ActionPtr callFunc(T* object, void (T::*fn)()) {
    return callFunc([object, fn] { (object->*fn)(); });
}
// Calls a member function with the node the action runs on.
ActionPtr callFuncN(std::function<void(Node*)> fn);
template <class T>
ActionPtr callFuncN(T* object, void (T::*fn)(Node*)) {
    return callFuncN([object, fn](Node* n) { (object->*fn)(n); });
}
ActionPtr sequence(std::vector<ActionPtr> steps);
template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(steps));
}
ActionPtr spawn(std::vector<ActionPtr> parts);
template <class... A>
ActionPtr spawn(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> parts;
    parts.push_back(std::move(first));
    (parts.push_back(std::forward<A>(rest)), ...);
    return spawn(std::move(parts));
}
ActionPtr repeat(ActionPtr action, unsigned times);
ActionPtr repeatForever(ActionPtr action);
// The reverse of a reversible action (sequences, animations, move by, rotate by, scale by, tint by,
// delays); null when it has none.
ActionPtr reverse(const Action& action);
// Blinks `times` times over `duration` (each blink hides the node, then shows it again), then
// restores the visibility it started with; stopping it early restores that too.
ActionPtr blink(float duration, unsigned times);
ActionPtr tintBy(float duration, int dr, int dg, int db);
ActionPtr tintTo(float duration, Color3 color);
ActionPtr fadeTo(float duration, uint8_t opacity);

// Frames shown in order, `delayPerFrame` seconds each (duration = frames x delay).
struct Animation {
    std::vector<SpriteFrame*> frames;
    float delayPerFrame = 0.1f;
    bool restoreOriginalFrame = false;  // show the frame the sprite had before, at the end
};
ActionPtr animate(const Animation& animation);

// Shakes the whole node (its subtree's drawing) for `duration`: every frame the picture is offset by
// up to `range` points over a gridX x gridY grid; the node's position is untouched and the offset is
// cleared at the end. Visual only: it draws from its own generator, never the game's random source.
ActionPtr shake(float duration, int range, int gridX = 2, int gridY = 2);

}  // namespace vx
