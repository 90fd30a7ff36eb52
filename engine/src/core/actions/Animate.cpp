/*
 * Plays a list of sprite frames by turning the interval's progress into a frame index. The sprite
 * is touched only when that index changes, and stop() can put back the frame that was showing at
 * the start.
 */
#include <algorithm>
#include <cmath>

#include "core/actions/Interval.h"
#include "engine/Sprite.h"

namespace vx {

namespace {

class Animate : public IntervalOf<Animate> {
  public:
    explicit Animate(const Animation& animation)
        : IntervalOf(animation.delayPerFrame * static_cast<float>(animation.frames.size())),
          animation_(animation) {}

    void start(Node* target) override {
        Interval::start(target);
        // On a node that is not a sprite this is null: the time still runs, but nothing is shown.
        sprite_ = dynamic_cast<Sprite*>(target);
        original_ = sprite_ ? sprite_->getDisplayFrame() : nullptr;
        shown_ = -1;
        active_ = true;
        update(0);  // the first frame is up from the start
    }
    void stop() override {
        // active_ limits the restore to one per start, so a repeated stop() leaves later frame
        // changes alone.
        if (active_ && sprite_ && animation_.restoreOriginalFrame) sprite_->setDisplayFrame(original_);
        active_ = false;
    }
    ActionPtr reversed() const override {
        Animation back = animation_;
        std::reverse(back.frames.begin(), back.frames.end());
        return std::make_unique<Animate>(back);
    }

  protected:
    void update(float t) override {
        // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which is cut to 3, the last frame.
        const int count = static_cast<int>(animation_.frames.size());
        if (!sprite_ || count == 0) return;
        // Frame i is shown from i x delay on; the slack keeps a frame from showing a step late.
        const int index = std::min(count - 1, static_cast<int>(std::floor(t * count + 1e-4f)));
        if (index != shown_) {
            shown_ = index;
            sprite_->setDisplayFrame(animation_.frames[index]);
        }
    }

  private:
    Animation animation_;
    Sprite* sprite_ = nullptr;
    SpriteFrame* original_ = nullptr;
    int shown_ = -1;
    bool active_ = false;
};

}  // namespace

ActionPtr animate(const Animation& animation) {
    return std::make_unique<Animate>(animation);
}

}  // namespace vx
