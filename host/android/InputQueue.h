#pragma once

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

class InputQueue {
  public:
    void push(const PhoneEvent& event) {
        std::lock_guard lock(mutex_);
        incoming_.push_back(event);
    }
    // Everything pushed so far, oldest first; valid until the next call.
    const std::vector<PhoneEvent>& take() {
        taken_.clear();
        std::lock_guard lock(mutex_);
        taken_.swap(incoming_);
        return taken_;
    }

  private:
    std::mutex mutex_;
    std::vector<PhoneEvent> incoming_, taken_;
};
