// Instant actions that call back into the game.
#include "engine/Actions.h"

namespace vx {

namespace {

class Call : public Action {
  public:
    explicit Call(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    float step(float dt) override {
        if (done_) return dt;
        done_ = true;  // before the call: the callback may stop or restart this very action
        if (fn_) fn_(target_);
        return dt;
    }
    float duration() const override { return 0; }
    ActionPtr clone() const override { return std::make_unique<Call>(fn_); }

  private:
    std::function<void(Node*)> fn_;
};

}  // namespace

ActionPtr callFunc(std::function<void()> fn) {
    if (!fn) return std::make_unique<Call>(nullptr);
    return std::make_unique<Call>([fn = std::move(fn)](Node*) { fn(); });
}

ActionPtr callFuncN(std::function<void(Node*)> fn) {
    return std::make_unique<Call>(std::move(fn));
}

}  // namespace vx
