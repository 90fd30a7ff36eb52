/*
 * Plays a script back in step with the game. Each deliver call sends the events that have come
 * due, and the tilt and background state they leave behind is held for the host to query between
 * calls.
 */
#include "ScriptPlayer.h"

#include "Lifecycle.h"

void ScriptPlayer::deliver(long frame) {
    vx::InputDispatcher& input = vx::InputDispatcher::shared();
    // next_ never goes back, so an event is sent once. Events at frames 3 and 5 both go out, in
    // order, if the first call is for frame 5.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ScriptEvent& e = events_[next_];
        switch (e.action) {
            case ScriptAction::Down:
                input.touchBegan(kTouchId, {e.x, e.y});
                break;
            case ScriptAction::Move:
                input.touchMoved(kTouchId, {e.x, e.y});
                break;
            case ScriptAction::Up:
                input.touchEnded(kTouchId, {e.x, e.y});
                break;
            case ScriptAction::Cancel:
                input.touchCancelled(kTouchId, {e.x, e.y});
                break;
            case ScriptAction::Back:
                input.backKey();
                break;
            case ScriptAction::Tilt:
                tilt_ = {e.x, e.y, e.z, 0};
                break;
            case ScriptAction::Background:
                // The flag follows what pauseGame reports, so a refused pause leaves it false and
                // the matching Foreground does nothing.
                if (!background_ && pauseGame()) background_ = true;
                break;
            case ScriptAction::Foreground:
                if (background_ && resumeGame()) background_ = false;
                break;
        }
    }
}

vx::Acceleration ScriptPlayer::tilt(double timestamp) const {
    vx::Acceleration reading = tilt_;
    reading.timestamp = timestamp;
    return reading;
}
