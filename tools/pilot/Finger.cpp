#include "Finger.h"

#include <cmath>

#include "ScriptPlayer.h"
#include "engine/Input.h"

namespace pilot {

namespace {
constexpr float kFingerBelow = 75;  // the plane flies this far above the finger
constexpr long kRefresh = 30;       // frames between moves even when the finger stays put
}  // namespace

vx::Vec2 Finger::next(vx::Vec2 want) const {
    if (maxStep_ <= 0 || at_.x < 0) return want;
    const float dx = want.x - at_.x, dy = want.y - at_.y;
    const float d = std::hypot(dx, dy);
    if (d <= maxStep_) return want;
    return {std::round(at_.x + dx * maxStep_ / d), std::round(at_.y + dy * maxStep_ / d)};
}

void Finger::act(const BattleView& view, const ReactivePilot::Decision& d, const void* plane, long frame) {
    vx::InputDispatcher& input = vx::InputDispatcher::shared();
    constexpr int id = ScriptPlayer::kTouchId;
    if (d.bomb) {
        if (down_) input.touchEnded(id, at_);
        input.touchBegan(id, view.bombButton);
        input.touchEnded(id, view.bombButton);
        down_ = false;
    }
    // Whole points keep the script short; the plane cannot tell.
    const vx::Vec2 want =
        next({std::round(d.planeTarget.x), std::round(d.planeTarget.y - kFingerBelow)});
    if (!down_) {
        input.touchBegan(id, want);
        down_ = true;
        lastMove_ = frame;
    } else if (want.x != at_.x || want.y != at_.y || plane != steered_ || frame - lastMove_ > kRefresh) {
        input.touchMoved(id, want);
        lastMove_ = frame;
    }
    at_ = want;
    steered_ = plane;
}

}  // namespace pilot
