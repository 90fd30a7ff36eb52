#include <cstdint>

#include "core/actions/Interval.h"
#include "engine/Node.h"

namespace vx {

namespace {

// A generator of its own, the same 48-bit recurrence as the game's, so that a shake never moves
// the game's random sequence and replays stay exact.
class ShakeDice {
  public:
    explicit ShakeDice(std::uint64_t seed) : state_((seed << 16 | 0x330E) & kMask) {}
    // -range .. range, whole points.
    int offset(int range) {
        state_ = (state_ * 0x5DEECE66DULL + 0xB) & kMask;
        const auto draw = static_cast<std::uint32_t>(state_ >> 17);  // 31 bits
        return static_cast<int>(draw % static_cast<std::uint32_t>(2 * range + 1)) - range;
    }

  private:
    static constexpr std::uint64_t kMask = (1ULL << 48) - 1;
    std::uint64_t state_;
};

class Shake : public IntervalOf<Shake> {
  public:
    Shake(float d, int range, int gridX, int gridY)
        : IntervalOf(d), range_(range > 0 ? range : 0), gridX_(gridX), gridY_(gridY) {}

    void start(Node* target) override {
        Interval::start(target);
        // Grid size only varies the pattern: the whole node moves as one piece.
        dice_ = ShakeDice(static_cast<std::uint64_t>(gridX_ * 131 + gridY_));
        active_ = true;
    }
    void stop() override {
        if (active_ && target_) target_->setDrawOffset({});
        active_ = false;
    }

  protected:
    void update(float t) override {
        if (t >= 1.0f) {
            target_->setDrawOffset({});
            return;
        }
        const int dx = dice_.offset(range_);
        const int dy = dice_.offset(range_);
        target_->setDrawOffset({static_cast<float>(dx), static_cast<float>(dy)});
    }

  private:
    int range_, gridX_, gridY_;
    ShakeDice dice_{0};
    bool active_ = false;
};

}  // namespace

ActionPtr shake(float duration, int range, int gridX, int gridY) {
    return std::make_unique<Shake>(duration, range, gridX, gridY);
}

}  // namespace vx
