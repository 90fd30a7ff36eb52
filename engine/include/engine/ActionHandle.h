#pragma once

#include <cstdint>

namespace vx {

class Action;

// What runAction gives back: the action and the serial number it was started with. A finished
// action's memory may be reused by a later one, so only the serial tells them apart; stopping
// through a stale handle stops nothing.
struct ActionHandle {
    Action* action = nullptr;
    std::uint64_t serial = 0;

    explicit operator bool() const { return action != nullptr; }
    // The running action, for reading only while it runs.
    Action* get() const { return action; }
};

}  // namespace vx
