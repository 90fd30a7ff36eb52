#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace vx {

class Layer;

struct Touch {
    int id = 0;
    Vec2 location;          // design points, origin bottom left
    Vec2 previousLocation;
    Vec2 startLocation;
};

// Accelerometer reading in g.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

// Receives targeted single touches. onTouchBegan answering true claims the touch: its moved and
// ended (or cancelled) events then go to this handler alone; with `swallows`, handlers of lower
// priority never see it.
class TouchHandler {
public:
    virtual ~TouchHandler();
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& t) { onTouchEnded(t); }
};

// Sees every input the host hands over, before it is routed: a recorder of the player's run listens
// here, whichever host path (mouse, finger, gamepad, script) the input came by.
class InputObserver {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    virtual ~InputObserver() = default;
    virtual void touch(TouchPhase phase, int id, Vec2 location) = 0;
    virtual void acceleration(const Acceleration& reading) = 0;
    virtual void backKey() = 0;
};

// Menus register at this priority (lower numbers are asked first), so they see touches before layers.
constexpr int kMenuTouchPriority = -128;

// Routes the host's input to the running scene. The host calls the *Began/Moved/Ended entries with
// design points (Director::frameToDesign converts window pixels). Every path in goes through these
// entries, and they bound what they pass on: a location is kept within one screen beyond the design
// area, a reading within 16 g; a touch or reading that is not a number at all is dropped (an end
// without a place ends the touch where it was last).
class InputDispatcher {
public:
    static InputDispatcher& shared();

    void addTouchHandler(TouchHandler* handler, int priority, bool swallows);
    void removeTouchHandler(TouchHandler* handler);
    void addAccelerometerLayer(Layer* layer);
    void removeAccelerometerLayer(Layer* layer);
    void addBackKeyLayer(Layer* layer);
    void removeBackKeyLayer(Layer* layer);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    void cancelAllTouches();
    void acceleration(const Acceleration& reading);
    void backKey();

    void clear();
    // At most one observer; null removes it. The dispatcher does not own it.
    void setObserver(InputObserver* observer) { observer_ = observer; }

private:
    InputDispatcher() = default;
    // Handlers may register and unregister from inside their own events: while a dispatch runs,
    // removals only blank their entries and additions wait; both settle when the outermost returns.
    class DispatchScope;
    void settle();
    void insertHandler(TouchHandler* handler, int priority, bool swallows);
    enum class Finish { Ended, Cancelled };
    void finishClaims(int touchId, bool allTouches, Vec2 location, Finish how);
    Vec2 endLocation(int id, Vec2 location) const;
    void removeLayer(std::vector<Layer*>& layers, Layer* layer);
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        unsigned long order;
    };
    struct Claim {
        int touchId;
        TouchHandler* handler;
        Touch touch;
    };
    std::vector<Entry> handlers_;
    std::vector<Claim> claims_;
    std::vector<Layer*> accelLayers_, backKeyLayers_;
    std::vector<Entry> pendingAdds_;
    InputObserver* observer_ = nullptr;
    int dispatchDepth_ = 0;
    unsigned long nextOrder_ = 0;
};

}  // namespace vx
