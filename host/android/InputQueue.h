#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

// What the phone's UI thread hands to the render thread: touches, keys, tilt and the lifecycle, in
// the order they happened. Any thread may push; the render thread takes the whole batch at the
// start of its next frame. Two buffers swap, so a steady stream of touches allocates nothing.
struct PhoneEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Back, Tilt, Pause, Resume, Resize };
    Kind kind;
    int id = 0;          // finger, or the new width for Resize
    float x = 0, y = 0;  // surface pixels from the top left; tilt in m/s²; y is the height for Resize
    float z = 0;
    double seconds = 0;  // the tilt reading's time
};

// A frame sees each finger's latest position and the latest tilt reading: a move replaces the same
// finger's earlier move, a reading the earlier reading, as long as nothing that must stay in order
// with it came between (that finger's down, up or cancel; for the tilt a pause or resume). Downs,
// ups, cancels, keys and the lifecycle are kept, in order, up to a bound no phone comes near; a flood
// beyond it loses touches, and the batch says so, rather than memory.
class InputQueue {
  public:
    // Ten fingers and a sensor deliver a few dozen events a frame.
    static constexpr std::size_t kMaxTouches = 256;
    // The lifecycle and keys past the touches' bound, then nothing.
    static constexpr std::size_t kMaxEvents = 2 * kMaxTouches;

    InputQueue() {
        incoming_.reserve(kMaxEvents);
        taken_.reserve(kMaxEvents);
    }

    void push(const PhoneEvent& event) {
        std::lock_guard lock(mutex_);
        if (replacesQueued(event)) return;
        const bool touch = isTouch(event.kind);
        if (incoming_.size() >= kMaxEvents || (touch && incoming_.size() >= kMaxTouches)) {
            droppedTouches_ = droppedTouches_ || touch;
            return;
        }
        incoming_.push_back(event);
    }

    // Everything pushed so far, oldest first; valid until the next call. `touchesLost` tells whether
    // touches were dropped since the last call: fingers may have gone up unseen.
    const std::vector<PhoneEvent>& take(bool& touchesLost) {
        taken_.clear();
        std::lock_guard lock(mutex_);
        taken_.swap(incoming_);
        touchesLost = droppedTouches_;
        droppedTouches_ = false;
        return taken_;
    }

  private:
    using Kind = PhoneEvent::Kind;
    static bool isTouch(Kind kind) {
        return kind == Kind::TouchDown || kind == Kind::TouchMove || kind == Kind::TouchUp ||
               kind == Kind::TouchCancel;
    }

    bool replacesQueued(const PhoneEvent& event) {
        if (event.kind != Kind::TouchMove && event.kind != Kind::Tilt) return false;
        for (auto queued = incoming_.rbegin(); queued != incoming_.rend(); ++queued) {
            if (event.kind == Kind::Tilt) {
                if (queued->kind == Kind::Pause || queued->kind == Kind::Resume) return false;
                if (queued->kind != Kind::Tilt) continue;
            } else {
                if (!isTouch(queued->kind) || queued->id != event.id) continue;
                if (queued->kind != Kind::TouchMove) return false;
            }
            *queued = event;
            return true;
        }
        return false;
    }

    std::mutex mutex_;
    std::vector<PhoneEvent> incoming_, taken_;
    bool droppedTouches_ = false;
};
