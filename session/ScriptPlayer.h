#pragma once

#include <cstddef>
#include <vector>

#include "InputScript.h"
#include "engine/Input.h"

// Hands a script's events to the game as a player's input would arrive: touches and the back key to
// the input dispatcher, background and foreground as the app's pause and return. Tilt readings hold
// until the next "tilt", as a device's would. Used by headless runs and by replays in any host.
class ScriptPlayer {
  public:
    static constexpr int kTouchId = 0;

    explicit ScriptPlayer(const std::vector<ScriptEvent>& events) : events_(events) {}

    // Every event due once `frame` steps have run.
    void deliver(long frame);
    bool inBackground() const { return background_; }
    vx::Acceleration tilt(double timestamp) const;

  private:
    const std::vector<ScriptEvent>& events_;
    std::size_t next_ = 0;
    vx::Acceleration tilt_{0, 0, -1, 0};  // lying flat
    bool background_ = false;
};
