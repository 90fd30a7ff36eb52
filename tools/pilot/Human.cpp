/*
 * Delays the battle view by keeping a short queue of whole copies.
 */
#include "Human.h"

namespace pilot {

const BattleView& LateView::seen(const BattleView& now) {
    if (frames_ <= 0) return now;
    kept_.push_back(now);
    while (static_cast<int>(kept_.size()) > frames_ + 1) kept_.pop_front();
    return kept_.front();
}

}  // namespace pilot
