#pragma once

#include "engine/Actions.h"

namespace vx {

// An action spread over a duration: update(t) sees the progress 0..1. It completes on the first
// step at which the summed time reaches the duration, and hands back what is left of that step.
class Interval : public Action {
  public:
    explicit Interval(float duration) : duration_(duration > 0 ? duration : 0) {}

    void start(Node* target) override;
    float step(float dt) override;
    float duration() const override { return duration_; }

  protected:
    virtual void update(float t) = 0;

  private:
    float duration_;
    double elapsed_ = 0;  // summed in double so that 60 steps of 1/60 reach one second
};

// The usual clone for an action that is copyable as it stands.
template <class Derived>
class IntervalOf : public Interval {
  public:
    using Interval::Interval;
    ActionPtr clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace vx
