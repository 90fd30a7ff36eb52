/*
 * Turns live input into script events stamped with the frame that frameNow_ gives. touch follows
 * one finger id from its beginning to its end, so that the list keeps the script reader's
 * one-finger rule, and tilt is written only on a change.
 */
#include "InputRecorder.h"

void InputRecorder::add(ScriptAction action, float x, float y, float z) {
    ScriptEvent event;
    event.frame = frameNow_();
    event.action = action;
    event.x = x;
    event.y = y;
    event.z = z;
    events_.push_back(event);
}

void InputRecorder::touch(TouchPhase phase, int id, vx::Vec2 location) {
    if (phase == TouchPhase::Began) {
        if (finger_ && *finger_ != id) {
            // Only the first such frame is kept. The extra finger's later moves and end carry
            // another id and are dropped below, even if the first finger has lifted by then.
            if (!extraFingerFrame_) extraFingerFrame_ = frameNow_();
            return;
        }
        // The same finger beginning again lost its end on the way; the dispatcher cancels it.
        if (finger_) add(ScriptAction::Cancel, location.x, location.y);
        finger_ = id;
        add(ScriptAction::Down, location.x, location.y);
        return;
    }
    if (!finger_ || *finger_ != id) return;
    switch (phase) {
        case TouchPhase::Moved:
            add(ScriptAction::Move, location.x, location.y);
            break;
        case TouchPhase::Ended:
            add(ScriptAction::Up, location.x, location.y);
            finger_.reset();
            break;
        case TouchPhase::Cancelled:
            add(ScriptAction::Cancel, location.x, location.y);
            finger_.reset();
            break;
        case TouchPhase::Began:
            break;
    }
}

void InputRecorder::acceleration(const vx::Acceleration& reading) {
    // The game reads tilt as floats; a reading that rounds to the same floats is no change.
    const float now[3] = {static_cast<float>(reading.x), static_cast<float>(reading.y),
                          static_cast<float>(reading.z)};
    // tilt_ starts as (0, 0, -1), so a first reading of exactly that writes nothing.
    if (now[0] == tilt_[0] && now[1] == tilt_[1] && now[2] == tilt_[2]) return;
    for (int i = 0; i < 3; ++i) tilt_[i] = now[i];
    add(ScriptAction::Tilt, now[0], now[1], now[2]);
}

void InputRecorder::backKey() {
    add(ScriptAction::Back);
}

void InputRecorder::background(bool inBackground) {
    add(inBackground ? ScriptAction::Background : ScriptAction::Foreground);
}
