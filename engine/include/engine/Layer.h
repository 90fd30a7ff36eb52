#pragma once

#include "engine/Input.h"
#include "engine/Node.h"

namespace vx {

// A full-screen container: anchor (0, 0), content size = the visible size. Receives touches, tilt
// readings and the back key once enabled, and only while it is part of the running scene.
class Layer : public Node, public TouchHandler {
public:
    ~Layer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Registers this layer as a targeted single-touch handler.
    void setTouchEnabled(bool enabled, int priority = 0, bool swallows = true);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelEnabled_; }
    void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    bool onTouchBegan(const Touch&) override { return false; }
    virtual void onAcceleration(const Acceleration&) {}
    virtual void onBackKey() {}

private:
    void syncInputRegistration();
    bool touchEnabled_ = false, accelEnabled_ = false, backKeyEnabled_ = false;
    int touchPriority_ = 0;
    bool touchSwallows_ = true;
    bool registered_ = false;
};

}  // namespace vx
