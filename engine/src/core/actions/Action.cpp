#include "core/actions/Interval.h"

namespace vx {

namespace {
// Float steps summed over a long action may fall a hair short of its duration.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

ActionPtr reverse(const Action& action) {
    return action.reversed();
}

void Interval::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

float Interval::step(float dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeSlack >= duration_) {
        done_ = true;
        update(1.0f);
        const double left = elapsed_ - duration_;
        return left > 0 ? static_cast<float>(left) : 0.0f;
    }
    update(static_cast<float>(elapsed_ / duration_));
    return -1.0f;
}

}  // namespace vx
