#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vx {

// The list behind the scheduler and the action manager: entries are walked in the order they were
// added; entries added during a walk join after it (first walked next time); an entry marked dead
// during a walk is skipped at once but destroyed only after the walk, so the closure or action
// that is running can finish. `Entry` needs a `bool alive`.
template <class Entry>
class DeferredList {
  public:
    void add(Entry e) { (walking_ ? added_ : entries_).push_back(std::move(e)); }

    // Call after setting an entry's `alive` to false.
    void noteDead() {
        hasDead_ = true;
        compact();
    }

    // Visits every live entry, also those added during the current walk; stops when fn returns true.
    template <class Fn>
    void forEachAlive(Fn&& fn) {
        for (auto* list : {&entries_, &added_}) {
            for (Entry& e : *list) {
                if (e.alive && fn(e)) return;
            }
        }
    }

    // Visits the live entries present when the walk began.
    template <class Fn>
    void walk(Fn&& fn) {
        walking_ = true;
        const std::size_t n = entries_.size();  // entries_ does not grow during the walk
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].alive) fn(entries_[i]);
        }
        walking_ = false;
        compact();
        for (Entry& e : added_) {
            if (e.alive) entries_.push_back(std::move(e));
        }
        added_.clear();
    }

    std::size_t count() const {
        std::size_t alive = 0;
        for (const auto* list : {&entries_, &added_}) {
            alive += std::count_if(list->begin(), list->end(), [](const Entry& e) { return e.alive; });
        }
        return alive;
    }

  private:
    void compact() {
        if (walking_ || !hasDead_) return;
        auto dead = [](const Entry& e) { return !e.alive; };
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
        added_.erase(std::remove_if(added_.begin(), added_.end(), dead), added_.end());
        hasDead_ = false;
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool walking_ = false;
    bool hasDead_ = false;
};

}  // namespace vx
