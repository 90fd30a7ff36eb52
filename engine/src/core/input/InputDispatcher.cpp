#include "engine/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Layer.h"

namespace vx {

namespace {

// The game turns locations and readings into integers and sums (banking, hit tests), so a value
// from the host must be one it can do arithmetic on. A touch may lie a screen's width or height
// beyond the design area (a finger dragged off the edge); anything further is brought back to that.
bool isFinite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

Vec2 withinReach(Vec2 p) {
    const Size design = Director::shared().getVisibleSize();
    return {std::clamp(p.x, -design.width, 2 * design.width), std::clamp(p.y, -design.height, 2 * design.height)};
}

// Phone accelerometers report at most 16 g; more is a fault of whoever sent it.
constexpr double kMaxReading = 16.0;

double boundedReading(double g) {
    return std::clamp(g, -kMaxReading, kMaxReading);
}

}  // namespace

TouchHandler::~TouchHandler() {
    InputDispatcher::shared().removeTouchHandler(this);
}

class InputDispatcher::DispatchScope {
  public:
    explicit DispatchScope(InputDispatcher& d) : d_(d) { ++d_.dispatchDepth_; }
    ~DispatchScope() {
        if (--d_.dispatchDepth_ == 0) d_.settle();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

  private:
    InputDispatcher& d_;
};

InputDispatcher& InputDispatcher::shared() {
    // Never destroyed: handlers unregister from their destructors, which may run as the process exits.
    static InputDispatcher* dispatcher = new InputDispatcher();
    return *dispatcher;
}

void InputDispatcher::insertHandler(TouchHandler* handler, int priority, bool swallows) {
    const auto existing = std::find_if(handlers_.begin(), handlers_.end(),
                                       [handler](const Entry& e) { return e.handler == handler; });
    if (existing != handlers_.end()) {
        if (existing->priority == priority && existing->swallows == swallows) return;
        handlers_.erase(existing);
    }
    // Lower priority numbers first; equal priorities keep the order of registration.
    const auto at = std::upper_bound(handlers_.begin(), handlers_.end(), priority,
                                     [](int p, const Entry& e) { return p < e.priority; });
    handlers_.insert(at, Entry{handler, priority, swallows, nextOrder_++});
}

void InputDispatcher::addTouchHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) return;
    if (dispatchDepth_ == 0) {
        insertHandler(handler, priority, swallows);
        return;
    }
    std::erase_if(pendingAdds_, [handler](const Entry& e) { return e.handler == handler; });
    pendingAdds_.push_back(Entry{handler, priority, swallows, 0});
}

void InputDispatcher::removeTouchHandler(TouchHandler* handler) {
    if (!handler) return;
    std::erase_if(pendingAdds_, [handler](const Entry& e) { return e.handler == handler; });
    if (dispatchDepth_ == 0) {
        std::erase_if(handlers_, [handler](const Entry& e) { return e.handler == handler; });
        std::erase_if(claims_, [handler](const Claim& c) { return c.handler == handler; });
        return;
    }
    for (Entry& e : handlers_) {
        if (e.handler == handler) e.handler = nullptr;
    }
    for (Claim& c : claims_) {
        if (c.handler == handler) c.handler = nullptr;
    }
}

void InputDispatcher::settle() {
    std::erase_if(handlers_, [](const Entry& e) { return e.handler == nullptr; });
    std::erase_if(claims_, [](const Claim& c) { return c.handler == nullptr; });
    std::erase(accelLayers_, nullptr);
    std::erase(backKeyLayers_, nullptr);
    std::vector<Entry> adds;
    adds.swap(pendingAdds_);
    for (const Entry& e : adds) insertHandler(e.handler, e.priority, e.swallows);
}

void InputDispatcher::touchBegan(int id, Vec2 location) {
    // A touch with no place is no touch; every later event of it then finds no claim.
    if (!isFinite(location)) return;
    location = withinReach(location);
    if (observer_) observer_->touch(InputObserver::TouchPhase::Began, id, location);
    DispatchScope scope(*this);
    // The same finger beginning again means its end was lost on the way: close the old claim first.
    finishClaims(id, false, location, Finish::Cancelled);
    const Touch touch{id, location, location, location};
    // Indexes stay valid: during a dispatch entries are only blanked, and additions wait.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        const Entry entry = handlers_[i];
        if (!entry.handler || !entry.handler->onTouchBegan(touch)) continue;
        if (handlers_[i].handler != entry.handler) continue;  // unregistered itself while answering
        claims_.push_back(Claim{id, entry.handler, touch});
        if (entry.swallows) break;
    }
}

void InputDispatcher::touchMoved(int id, Vec2 location) {
    if (!isFinite(location)) return;
    location = withinReach(location);
    if (observer_) observer_->touch(InputObserver::TouchPhase::Moved, id, location);
    DispatchScope scope(*this);
    for (std::size_t i = 0; i < claims_.size(); ++i) {
        Claim& claim = claims_[i];
        if (!claim.handler || claim.touchId != id) continue;
        claim.touch.previousLocation = claim.touch.location;
        claim.touch.location = location;
        const Touch touch = claim.touch;
        claim.handler->onTouchMoved(touch);  // may push claims (reallocating): `claim` is not used after
    }
}

void InputDispatcher::finishClaims(int touchId, bool allTouches, Vec2 location, Finish how) {
    DispatchScope scope(*this);
    for (std::size_t i = 0; i < claims_.size(); ++i) {
        Claim& claim = claims_[i];
        if (!claim.handler || (!allTouches && claim.touchId != touchId)) continue;
        TouchHandler* handler = claim.handler;
        Touch touch = claim.touch;
        if (!allTouches) {
            touch.previousLocation = touch.location;
            touch.location = location;
        }
        claim.handler = nullptr;  // finished before the handler hears of it, so it ends only once
        if (how == Finish::Ended) {
            handler->onTouchEnded(touch);
        } else {
            handler->onTouchCancelled(touch);
        }
    }
}

// An end with no place still ends the touch, where it was last.
Vec2 InputDispatcher::endLocation(int id, Vec2 location) const {
    if (isFinite(location)) return withinReach(location);
    for (const Claim& claim : claims_) {
        if (claim.handler && claim.touchId == id) return claim.touch.location;
    }
    return Vec2();
}

void InputDispatcher::touchEnded(int id, Vec2 location) {
    location = endLocation(id, location);
    if (observer_) observer_->touch(InputObserver::TouchPhase::Ended, id, location);
    finishClaims(id, false, location, Finish::Ended);
}

void InputDispatcher::touchCancelled(int id, Vec2 location) {
    location = endLocation(id, location);
    if (observer_) observer_->touch(InputObserver::TouchPhase::Cancelled, id, location);
    finishClaims(id, false, location, Finish::Cancelled);
}

void InputDispatcher::cancelAllTouches() {
    finishClaims(0, true, Vec2(), Finish::Cancelled);
}

void InputDispatcher::addAccelerometerLayer(Layer* layer) {
    if (layer && std::find(accelLayers_.begin(), accelLayers_.end(), layer) == accelLayers_.end())
        accelLayers_.push_back(layer);
}

void InputDispatcher::addBackKeyLayer(Layer* layer) {
    if (layer && std::find(backKeyLayers_.begin(), backKeyLayers_.end(), layer) == backKeyLayers_.end())
        backKeyLayers_.push_back(layer);
}

void InputDispatcher::removeLayer(std::vector<Layer*>& layers, Layer* layer) {
    if (!layer) return;
    if (dispatchDepth_ == 0) {
        std::erase(layers, layer);
    } else {
        std::replace(layers.begin(), layers.end(), layer, static_cast<Layer*>(nullptr));
    }
}

void InputDispatcher::removeAccelerometerLayer(Layer* layer) {
    removeLayer(accelLayers_, layer);
}

void InputDispatcher::removeBackKeyLayer(Layer* layer) {
    removeLayer(backKeyLayers_, layer);
}

void InputDispatcher::acceleration(const Acceleration& given) {
    if (!std::isfinite(given.x) || !std::isfinite(given.y) || !std::isfinite(given.z)) return;
    Acceleration reading = given;
    reading.x = boundedReading(given.x);
    reading.y = boundedReading(given.y);
    reading.z = boundedReading(given.z);
    if (observer_) observer_->acceleration(reading);
    DispatchScope scope(*this);
    // Layers that start listening during this reading hear from the next one.
    const std::size_t count = accelLayers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Layer* layer = accelLayers_[i];
        if (layer && layer->isRunning() && layer->isAccelerometerEnabled()) layer->onAcceleration(reading);
    }
}

void InputDispatcher::backKey() {
    if (observer_) observer_->backKey();
    DispatchScope scope(*this);
    const std::size_t count = backKeyLayers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Layer* layer = backKeyLayers_[i];
        if (layer && layer->isRunning() && layer->isBackKeyEnabled()) layer->onBackKey();
    }
}

void InputDispatcher::clear() {
    pendingAdds_.clear();
    if (dispatchDepth_ == 0) {
        handlers_.clear();
        claims_.clear();
        accelLayers_.clear();
        backKeyLayers_.clear();
        return;
    }
    for (Entry& e : handlers_) e.handler = nullptr;
    for (Claim& c : claims_) c.handler = nullptr;
    std::fill(accelLayers_.begin(), accelLayers_.end(), nullptr);
    std::fill(backKeyLayers_.begin(), backKeyLayers_.end(), nullptr);
}

}  // namespace vx
