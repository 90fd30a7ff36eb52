#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx {

// Named notices ("event_come_to_foreground"). Observers are called at once, in the order they
// subscribed; an observer may remove itself while being called.
class Notices {
public:
    static Notices& shared();
    void observe(const std::string& name, const void* owner, std::function<void()> fn);
    void removeObserver(const void* owner);
    void post(const std::string& name);
    // Names posted so far (tests).
    const std::vector<std::string>& history() const { return history_; }
    void clear();

private:
    struct Observer {
        std::string name;
        const void* owner;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<Observer> observers_;
    std::vector<std::string> history_;
    int posting_ = 0;
};

}  // namespace vx
