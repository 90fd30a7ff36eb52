#include "engine/Notices.h"

#include <algorithm>

namespace vx {

Notices& Notices::shared() {
    static Notices instance;
    return instance;
}

void Notices::observe(const std::string& name, const void* owner, std::function<void()> fn) {
    if (fn) observers_.push_back({name, owner, std::move(fn)});
}

void Notices::removeObserver(const void* owner) {
    for (Observer& o : observers_) {
        if (o.owner == owner) o.removed = true;
    }
    // While a notice is being posted the entries stay in place; post() sweeps them afterwards.
    if (posting_ == 0) {
        std::erase_if(observers_, [](const Observer& o) { return o.removed; });
    }
}

void Notices::post(const std::string& name) {
    history_.push_back(name);
    ++posting_;
    // Those who subscribe while the notice is out hear the next one.
    const std::size_t count = observers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        // A copy: the observer may subscribe others, which can move the list.
        const std::function<void()> fn = observers_[i].fn;
        fn();
    }
    if (--posting_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

void Notices::clear() {
    history_.clear();
    if (posting_ == 0) {
        observers_.clear();
        return;
    }
    for (Observer& o : observers_) o.removed = true;
}

}  // namespace vx
