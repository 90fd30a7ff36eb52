// Actions that change one property of the node over time.
#include <algorithm>
#include <cmath>

#include "core/actions/Interval.h"
#include "engine/Node.h"

namespace vx {

namespace {

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Moves add up: whatever else moved the node since the last step (another move in a spawn, the
// game itself) is kept rather than overwritten.
class MoveBy : public IntervalOf<MoveBy> {
  public:
    MoveBy(float d, Vec2 delta) : IntervalOf(d), delta_(delta) {}
    void start(Node* target) override {
        Interval::start(target);
        // Both begin equal, so the first update sees no outside movement.
        from_ = last_ = target->getPosition();
    }
    ActionPtr reversed() const override { return std::make_unique<MoveBy>(duration(), -delta_); }

  protected:
    void update(float t) override {
        // Takes in what others moved since the last step. Say from_ is 0, delta_ 100 and the node
        // was left at 50: if the game pushes it to 60, from_ becomes 10, and t = 0.6 then places
        // it at 70.
        from_ += target_->getPosition() - last_;
        last_ = from_ + delta_ * t;
        target_->setPosition(last_);
    }
    Vec2 delta_;
    Vec2 from_, last_;
};

// Becomes a MoveBy once the start position is known. The outside movement MoveBy keeps therefore
// shifts the end as well: a move to 100 that is pushed by 10 on the way ends at 110.
class MoveTo : public MoveBy {
  public:
    MoveTo(float d, Vec2 to) : MoveBy(d, {}), to_(to) {}
    void start(Node* target) override {
        MoveBy::start(target);
        // Worked out at each start, so a repeated run that already stands on the destination moves
        // by zero.
        delta_ = to_ - target->getPosition();
    }
    // Needed because the inherited clone would copy only the MoveBy part and lose to_.
    ActionPtr clone() const override { return std::make_unique<MoveTo>(*this); }
    // The way back depends on a start position not known until the action runs. A null here also
    // makes the reversal of an enclosing sequence null.
    ActionPtr reversed() const override { return nullptr; }

  private:
    Vec2 to_;
};

// Writes absolute values computed from the starting scale, so unlike a move it overwrites scale
// changes made by others while it runs.
class ScaleTo : public IntervalOf<ScaleTo> {
  public:
    ScaleTo(float d, float sx, float sy) : IntervalOf(d), toX_(sx), toY_(sy) {}
    void start(Node* target) override {
        Interval::start(target);
        fromX_ = target->getScaleX();
        fromY_ = target->getScaleY();
    }

  protected:
    void update(float t) override {
        target_->setScaleX(lerp(fromX_, toX_, t));
        target_->setScaleY(lerp(fromY_, toY_, t));
    }
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

// The end scale is a multiple of the starting one: factor 2 on a node at 1.5 ends at 3. The 1, 1
// given to the base only fill the fields until start().
class ScaleBy : public ScaleTo {
  public:
    ScaleBy(float d, float factor) : ScaleTo(d, 1, 1), factor_(factor) {}
    void start(Node* target) override {
        ScaleTo::start(target);
        // Must follow the base start(), which reads the current scale into fromX_ and fromY_.
        toX_ = fromX_ * factor_;
        toY_ = fromY_ * factor_;
    }
    ActionPtr clone() const override { return std::make_unique<ScaleBy>(*this); }
    ActionPtr reversed() const override {
        if (factor_ == 0) return nullptr;  // nothing scales back from zero
        // The inverse factor undoes the scaling: 4 is reversed by 0.25.
        return std::make_unique<ScaleBy>(duration(), 1.0f / factor_);
    }

  private:
    float factor_;
};

// Turns from the angle read at start and does not wrap the result, so a turn of 720 makes two full
// rounds.
class RotateBy : public IntervalOf<RotateBy> {
  public:
    RotateBy(float d, float degrees) : IntervalOf(d), turn_(degrees) {}
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->getRotation();
    }
    ActionPtr reversed() const override { return std::make_unique<RotateBy>(duration(), -turn_); }

  protected:
    void update(float t) override { target_->setRotation(from_ + turn_ * t); }
    float turn_, from_ = 0;
};

class RotateTo : public RotateBy {
  public:
    RotateTo(float d, float degrees) : RotateBy(d, 0), to_(degrees) {}
    void start(Node* target) override {
        RotateBy::start(target);
        // The shorter way round: the start reduced modulo 360, the turn brought into -180..180.
        from_ = std::fmod(from_, 360.0f);
        // From 350 to 10 the difference is -340, below -180, so it becomes a turn of +20 and the
        // node ends at 370, the same direction as 10. A difference of exactly 180 either way is
        // left as it is.
        turn_ = std::fmod(to_ - from_, 360.0f);
        if (turn_ > 180) turn_ -= 360;
        if (turn_ < -180) turn_ += 360;
    }
    ActionPtr clone() const override { return std::make_unique<RotateTo>(*this); }
    ActionPtr reversed() const override { return nullptr; }

  private:
    float to_;
};

// Only lets time pass; the inherited step() does the counting and hands on the time left over.
// Reversed, it is the same wait.
class Delay : public IntervalOf<Delay> {
  public:
    using IntervalOf::IntervalOf;
    ActionPtr reversed() const override { return clone(); }

  protected:
    void update(float) override {}
};

// Rounds to the nearest whole number before limiting, so 254.6 gives 255, 300 gives 255 and -3
// gives 0. The limits are long because std::clamp needs one type and lround returns long.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Each step is computed from the starting colour, so rounding errors do not add up. Limits apply
// only when writing: red 200 with dr 100 reaches 255 at t = 0.55 and stays there.
class TintBy : public IntervalOf<TintBy> {
  public:
    TintBy(float d, int dr, int dg, int db) : IntervalOf(d), dr_(dr), dg_(dg), db_(db) {}
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->getColor();
    }
    ActionPtr reversed() const override { return std::make_unique<TintBy>(duration(), -dr_, -dg_, -db_); }

  protected:
    void update(float t) override {
        target_->setColor({toByte(from_.r + dr_ * t), toByte(from_.g + dg_ * t), toByte(from_.b + db_ * t)});
    }
    int dr_, dg_, db_;
    Color3 from_;
};

class TintTo : public TintBy {
  public:
    TintTo(float d, Color3 to) : TintBy(d, 0, 0, 0), to_(to) {}
    void start(Node* target) override {
        TintBy::start(target);
        // Replaces the zeros given to the base, after it has read from_. The differences are
        // signed: from 200 to 50 gives -150.
        dr_ = to_.r - from_.r;
        dg_ = to_.g - from_.g;
        db_ = to_.b - from_.b;
    }
    ActionPtr clone() const override { return std::make_unique<TintTo>(*this); }
    ActionPtr reversed() const override { return nullptr; }

  private:
    Color3 to_;
};

class FadeTo : public IntervalOf<FadeTo> {
  public:
    FadeTo(float d, uint8_t to) : IntervalOf(d), to_(to) {}
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->getOpacity();
    }

  protected:
    // Interpolated in float, so fading down works as well as up: from 200 to 100 at half time
    // gives 150.
    void update(float t) override { target_->setOpacity(toByte(lerp(from_, to_, t))); }
    uint8_t to_, from_ = 255;
};

// Each of `times` blinks hides the node for the first half of its slice and shows it for the second.
class Blink : public IntervalOf<Blink> {
  public:
    Blink(float d, unsigned times) : IntervalOf(d), times_(times) {}
    void start(Node* target) override {
        Interval::start(target);
        wasVisible_ = target->isVisible();
        active_ = true;
    }
    // Runs after a normal finish and when cut short. Clearing active_ makes a second call do
    // nothing, so visibility the game sets afterwards is not undone.
    void stop() override {
        if (active_ && target_) target_->setVisible(wasVisible_);
        active_ = false;
    }

  protected:
    void update(float t) override {
        // The end needs its own case: with 2 blinks, fmod(1, 0.5) is 0 and would count as the
        // hidden phase. The test for zero times also guards the division below.
        if (t >= 1.0f || times_ == 0) {
            target_->setVisible(wasVisible_);
            return;
        }
        const float slice = 1.0f / static_cast<float>(times_);
        // With 2 blinks a slice is 0.5: the first phase covers t from 0 up to 0.25, the second
        // from 0.25 up to 0.5, and then it repeats.
        const bool hiddenPhase = std::fmod(t, slice) < slice * 0.5f;
        // Phases are relative to the starting state, so a node that began hidden is shown in the
        // first half instead.
        target_->setVisible(hiddenPhase ? !wasVisible_ : wasVisible_);
    }
    unsigned times_;
    bool wasVisible_ = true;
    bool active_ = false;
};

}  // namespace

// With a duration of zero or less, the node jumps to the position on the first step.
ActionPtr moveTo(float duration, Vec2 position) {
    return std::make_unique<MoveTo>(duration, position);
}
ActionPtr moveBy(float duration, Vec2 delta) {
    return std::make_unique<MoveBy>(duration, delta);
}
ActionPtr scaleTo(float duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale);
}
ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}
ActionPtr scaleBy(float duration, float factor) {
    return std::make_unique<ScaleBy>(duration, factor);
}
ActionPtr rotateTo(float duration, float degrees) {
    return std::make_unique<RotateTo>(duration, degrees);
}
ActionPtr rotateBy(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}
// Inside a sequence this holds back the steps after it.
ActionPtr delay(float duration) {
    return std::make_unique<Delay>(duration);
}
// Zero times keeps the node's starting visibility for the whole duration.
ActionPtr blink(float duration, unsigned times) {
    return std::make_unique<Blink>(duration, times);
}
ActionPtr tintBy(float duration, int dr, int dg, int db) {
    return std::make_unique<TintBy>(duration, dr, dg, db);
}
ActionPtr tintTo(float duration, Color3 color) {
    return std::make_unique<TintTo>(duration, color);
}
ActionPtr fadeTo(float duration, uint8_t opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
}

}  // namespace vx
