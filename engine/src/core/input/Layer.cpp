/*
 * Connects a node to touch, accelerometer and back key input for as long as it runs. The setters
 * store what is wanted, and syncInputRegistration brings the dispatcher in line with those flags
 * and the running state.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace vx {

// The touch registration is not dropped here, as ~TouchHandler does that.
Layer::~Layer() {
    InputDispatcher& input = InputDispatcher::shared();
    input.removeAccelerometerLayer(this);
    input.removeBackKeyLayer(this);
}

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0, 0});
    setContentSize(Director::shared().getVisibleSize());
    return true;
}

void Layer::onEnter() {
    // Must come first: it marks the layer as running, which the sync tests. Children enter inside
    // this call, so at equal priority they register ahead of their parent.
    Node::onEnter();
    syncInputRegistration();
}

void Layer::onExit() {
    InputDispatcher& input = InputDispatcher::shared();
    input.removeTouchHandler(this);
    input.removeAccelerometerLayer(this);
    input.removeBackKeyLayer(this);
    registered_ = false;
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled, int priority, bool swallows) {
    // The sync looks at registered_ alone and would miss a new priority or swallow setting, so the
    // old entry is removed first. That also drops touches the layer has claimed.
    if (registered_ && (priority != touchPriority_ || swallows != touchSwallows_)) {
        InputDispatcher::shared().removeTouchHandler(this);
        registered_ = false;
    }
    touchEnabled_ = enabled;
    touchPriority_ = priority;
    touchSwallows_ = swallows;
    syncInputRegistration();
}

void Layer::setAccelerometerEnabled(bool enabled) {
    accelEnabled_ = enabled;
    syncInputRegistration();
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    syncInputRegistration();
}

// Registration follows the flags only while the layer is in the running scene; flags set before
// that take effect when it enters.
void Layer::syncInputRegistration() {
    InputDispatcher& input = InputDispatcher::shared();
    const bool live = isRunning();
    if (live && touchEnabled_ && !registered_) {
        input.addTouchHandler(this, touchPriority_, touchSwallows_);
        registered_ = true;
    } else if (registered_ && (!live || !touchEnabled_)) {
        input.removeTouchHandler(this);
        registered_ = false;
    }
    // No flag is needed as for touches, because the dispatcher ignores a layer it already lists.
    if (live && accelEnabled_) {
        input.addAccelerometerLayer(this);
    } else {
        input.removeAccelerometerLayer(this);
    }
    if (live && backKeyEnabled_) {
        input.addBackKeyLayer(this);
    } else {
        input.removeBackKeyLayer(this);
    }
}

}  // namespace vx
