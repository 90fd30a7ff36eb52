#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

// The list behind the scheduler and the action manager: entries are walked in the order they were
// added; an entry added during a step is first walked in the next step (whether it came before,
// during or after this step's walk); an entry retired during a walk is skipped at once but
// destroyed only after the walk, so the closure or action that is running can finish.
// Entries keep their address while alive, so owners can chain their own (see OwnerChain below).
// `Entry` needs `bool alive`, `std::uint64_t step` and a default constructor.
template <class Entry>
class DeferredList {
  public:
    Entry& add(Entry e) {
        if (!walking_ && dead_ >= kSweepAt && dead_ * 2 >= alive_) compact();
        e.step = step_;
        std::unique_ptr<Entry> slot;
        if (spare_.empty()) {
            slot = std::make_unique<Entry>(std::move(e));
        } else {
            slot = std::move(spare_.back());
            spare_.pop_back();
            *slot = std::move(e);
        }
        Entry& added = *slot;
        (walking_ ? added_ : entries_).push_back(std::move(slot));
        ++alive_;
        return added;
    }

    // The director opens each step with this, before anything in it can add entries.
    void beginStep() { ++step_; }

    // Call after setting an entry's `alive` to false. Outside a walk its contents go at once; its
    // slot is swept after the next walk (or by an add once many are dead), so that a removal does
    // not cost a pass over the list.
    void retire(Entry& e) {
        --alive_;
        ++dead_;
        if (walking_) return;
        e = Entry{};
        e.alive = false;
    }

    // Visits every live entry, also those added during the current walk; stops when fn returns true.
    template <class Fn>
    void forEachAlive(Fn&& fn) {
        for (auto* list : {&entries_, &added_}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                Entry& e = *(*list)[i];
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
            Entry& e = *entries_[i];
            if (e.alive && e.step < step_) fn(e);
        }
        walking_ = false;
        compact();
        for (auto& e : added_) {
            if (e->alive) entries_.push_back(std::move(e));
        }
        added_.clear();
    }

    std::size_t count() const { return alive_; }

  private:
    static constexpr std::size_t kSweepAt = 64;

    void compact() {
        if (walking_ || dead_ == 0) return;
        for (auto* list : {&entries_, &added_}) {
            auto live = std::stable_partition(list->begin(), list->end(),
                                              [](const std::unique_ptr<Entry>& e) { return e->alive; });
            for (auto it = live; it != list->end(); ++it) {
                **it = Entry{};
                spare_.push_back(std::move(*it));
            }
            list->erase(live, list->end());
        }
        dead_ = 0;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> added_;
    std::vector<std::unique_ptr<Entry>> spare_;  // slots of swept entries, reused by add
    std::size_t alive_ = 0;
    std::size_t dead_ = 0;
    std::uint64_t step_ = 0;
    bool walking_ = false;
};

// A node's own live entries, chained through `Entry::nextOfOwner` in the order they were added, so
// that finding one of a node's functions or actions does not walk everybody's. A node has a few.
template <class Entry>
struct OwnerChain {
    static void append(Entry*& head, Entry& e) {
        e.nextOfOwner = nullptr;
        Entry** at = &head;
        while (*at) at = &(*at)->nextOfOwner;
        *at = &e;
    }
    static void unlink(Entry*& head, Entry& e) {
        for (Entry** at = &head; *at; at = &(*at)->nextOfOwner) {
            if (*at == &e) {
                *at = e.nextOfOwner;
                e.nextOfOwner = nullptr;
                return;
            }
        }
    }
    // Visits the chain until fn returns true; fn may end the entry it is given and then must stop.
    template <class Fn>
    static void forEach(Entry* head, Fn&& fn) {
        for (Entry* e = head; e; e = e->nextOfOwner) {
            if (fn(*e)) return;
        }
    }
};

}  // namespace vx
