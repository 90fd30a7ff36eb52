#pragma once

#include <cstdint>

namespace vx {

class Action;

// What runAction gives back: the action and the serial number it was started with. A finished
// action's memory may be reused by a later one, so only the serial tells them apart: a stale
// handle stops nothing, reads as false and gives no action.
struct ActionHandle {
    Action* action = nullptr;
    std::uint64_t serial = 0;

    // True while the action it was started with runs.
    explicit operator bool() const { return get() != nullptr; }
    // That action while it runs, for reading only; null once it has finished or been stopped.
    Action* get() const;
};

}  // namespace vx
