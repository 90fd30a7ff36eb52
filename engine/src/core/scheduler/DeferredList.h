#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

// The list behind the scheduler and the action manager: entries are walked in the order they were
// added; an entry added during a step is first walked in the next step (whether it came before,
// during or after this step's walk); an entry marked dead during a walk is skipped at once but
// destroyed only after the walk, so the closure or action that is running can finish.
// `Entry` needs `bool alive` and `std::uint64_t step`.
template <class Entry>
class DeferredList {
  public:
    void add(Entry e) {
        e.step = step_;
        (walking_ ? added_ : entries_).push_back(std::move(e));
    }

    // The director opens each step with this, before anything in it can add entries.
    void beginStep() { ++step_; }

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
            if (entries_[i].alive && entries_[i].step < step_) fn(entries_[i]);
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
    std::uint64_t step_ = 0;
    bool walking_ = false;
    bool hasDead_ = false;
};

}  // namespace vx
