#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "InputScript.h"
#include "engine/Input.h"

// Writes down the input the game receives as script events, at the frame it arrives: touches of
// one finger, the back key, tilt readings when they change, and the app's background and
// foreground. A second finger held at the same time cannot be written in the script and is left
// out; `extraFingerFrame` tells when that first happened.
class InputRecorder : public vx::InputObserver {
  public:
    explicit InputRecorder(std::function<long()> frameNow) : frameNow_(std::move(frameNow)) {}

    void touch(TouchPhase phase, int id, vx::Vec2 location) override;
    void acceleration(const vx::Acceleration& reading) override;
    void backKey() override;
    void background(bool inBackground);

    const std::vector<ScriptEvent>& events() const { return events_; }
    std::optional<long> extraFingerFrame() const { return extraFingerFrame_; }

  private:
    void add(ScriptAction action, float x = 0, float y = 0, float z = 0);

    std::function<long()> frameNow_;
    std::vector<ScriptEvent> events_;
    std::optional<int> finger_;  // the touch id being recorded
    float tilt_[3] = {0, 0, -1};  // a script's tilt before its first "tilt": lying flat
    std::optional<long> extraFingerFrame_;
};
