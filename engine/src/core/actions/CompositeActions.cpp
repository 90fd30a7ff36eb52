// Actions made of actions: sequence, spawn, repeat.
#include <algorithm>
#include <limits>

#include "engine/Actions.h"

namespace vx {

namespace {

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
    std::vector<ActionPtr> copies;
    copies.reserve(actions.size());
    for (const ActionPtr& a : actions) copies.push_back(a->clone());
    return copies;
}

std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return actions;
}

// A callback inside a part may stop the whole composite (stopAllActions, removal with clean-up).
// `stopped_` lets the composite notice that and go no further in the step.
class Composite : public Action {
  public:
    void start(Node* target) override {
        Action::start(target);
        stopped_ = false;
    }

  protected:
    bool stopped_ = false;
};

class Sequence : public Composite {
  public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    void start(Node* target) override {
        Composite::start(target);
        index_ = 0;
        if (!steps_.empty()) steps_[0]->start(target);
    }
    float step(float dt) override {
        if (done_) return dt;
        // The next step starts in the same frame with the time left over; instant steps run at once.
        while (index_ < steps_.size()) {
            const float left = steps_[index_]->step(dt);
            if (stopped_ || left < 0) return -1;
            steps_[index_]->stop();
            if (stopped_) return -1;
            if (++index_ < steps_.size()) steps_[index_]->start(target_);
            dt = left;
        }
        done_ = true;
        return dt;
    }
    void stop() override {
        if (!done_ && !stopped_ && index_ < steps_.size()) {
            stopped_ = true;
            steps_[index_]->stop();
        }
        stopped_ = true;
    }
    float duration() const override {
        float sum = 0;
        for (const ActionPtr& a : steps_) sum += a->duration();
        return sum;
    }
    ActionPtr clone() const override { return std::make_unique<Sequence>(cloneAll(steps_)); }
    ActionPtr reversed() const override {
        std::vector<ActionPtr> back;
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
            ActionPtr r = (*it)->reversed();
            if (!r) return nullptr;
            back.push_back(std::move(r));
        }
        return std::make_unique<Sequence>(std::move(back));
    }

  private:
    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
};

class Spawn : public Composite {
  public:
    explicit Spawn(std::vector<ActionPtr> parts)
        : parts_(std::move(parts)), finished_(parts_.size(), false) {}

    void start(Node* target) override {
        Composite::start(target);
        std::fill(finished_.begin(), finished_.end(), false);
        for (const ActionPtr& a : parts_) a->start(target);
    }
    float step(float dt) override {
        if (done_) return dt;
        // It finishes with its longest part: the least time left over among the last to finish.
        float left = dt;
        bool running = false;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (finished_[i]) continue;
            const float partLeft = parts_[i]->step(dt);
            if (stopped_) return -1;
            if (partLeft < 0) {
                running = true;
                continue;
            }
            finished_[i] = true;
            parts_[i]->stop();
            if (stopped_) return -1;
            left = std::min(left, partLeft);
        }
        if (running) return -1;
        done_ = true;
        return left;
    }
    void stop() override {
        if (!done_ && !stopped_) {
            stopped_ = true;
            for (std::size_t i = 0; i < parts_.size(); ++i) {
                if (!finished_[i]) parts_[i]->stop();
            }
        }
        stopped_ = true;
    }
    float duration() const override {
        float longest = 0;
        for (const ActionPtr& a : parts_) longest = std::max(longest, a->duration());
        return longest;
    }
    ActionPtr clone() const override { return std::make_unique<Spawn>(cloneAll(parts_)); }

  private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> finished_;
};

// Shorter than this counts as instant when repeated for ever.
constexpr float kInstant = 1e-6f;

// Runs the inner action `times` times (0 for ever), each run starting with the time the last left.
class Repeat : public Composite {
  public:
    Repeat(ActionPtr inner, unsigned times)
        : inner_(std::move(inner)), times_(times), instant_(inner_->duration() <= kInstant) {}

    void start(Node* target) override {
        Composite::start(target);
        count_ = 0;
        inner_->start(target);
    }
    float step(float dt) override {
        if (done_) return dt;
        if (forever() && instant_) {
            // An instant action repeated for ever runs once a frame instead of hanging the game.
            if (inner_->step(dt) >= 0 && !stopped_) {
                inner_->stop();
                if (!stopped_) inner_->start(target_);
            }
            return -1;
        }
        float left = inner_->step(dt);
        while (left >= 0) {
            if (stopped_) return -1;
            inner_->stop();
            if (stopped_) return -1;
            if (!forever() && ++count_ >= times_) {
                done_ = true;
                return left;
            }
            inner_->start(target_);
            left = inner_->step(left);
        }
        return -1;
    }
    void stop() override {
        if (!done_ && !stopped_) {
            stopped_ = true;
            inner_->stop();
        }
        stopped_ = true;
    }
    float duration() const override {
        return forever() ? std::numeric_limits<float>::infinity()
                         : inner_->duration() * static_cast<float>(times_);
    }
    ActionPtr clone() const override { return std::make_unique<Repeat>(inner_->clone(), times_); }

  private:
    bool forever() const { return times_ == 0; }
    ActionPtr inner_;
    unsigned times_;
    bool instant_;  // the inner action takes no time
    unsigned count_ = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(withoutNulls(std::move(steps)));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(withoutNulls(std::move(parts)));
}

ActionPtr repeat(ActionPtr action, unsigned times) {
    if (!action) return nullptr;
    if (times == 0) return sequence(std::vector<ActionPtr>{});  // nothing to run: done at once
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) {
    if (!action) return nullptr;
    return std::make_unique<Repeat>(std::move(action), 0);
}

}  // namespace vx
