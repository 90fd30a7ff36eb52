#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/scheduler/DeferredList.h"

namespace vx {

class Node;

// One scheduled function of a node.
struct ScheduledEntry {
    static constexpr std::size_t kMaxKey = 32;
    Node* node = nullptr;
    std::array<unsigned char, kMaxKey> key{};
    std::size_t keySize = 0;
    std::function<void(float)> fn;
    bool alive = true;
    std::uint64_t step = 0;
    ScheduledEntry* nextOfOwner = nullptr;  // the node's next function
};

// The per-frame functions of every node, called in the order they were scheduled. Functions added
// during an update wait for the next one; removals during an update take effect at once.
class Scheduler {
  public:
    static Scheduler& shared();

    // A node schedules a given function once; scheduling it again while it is scheduled does nothing.
    void schedule(Node* node, const void* key, std::size_t keySize, std::function<void(float)> fn);
    void unschedule(Node* node, const void* key, std::size_t keySize);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, const void* key, std::size_t keySize);

    // Calls every function of a running node once; once `halt` turns true (the director paused by
    // one of them) the rest wait until it is false again.
    void update(float dt, const bool& halt);
    void beginStep() { list_.beginStep(); }
    void clear();
    std::size_t count() const { return list_.count(); }

  private:
    using Entry = ScheduledEntry;
    static constexpr std::size_t kMaxKey = Entry::kMaxKey;

    Scheduler() = default;
    Entry* find(const Node* node, const void* key, std::size_t keySize);
    void kill(Entry& e);

    DeferredList<Entry> list_;
};

}  // namespace vx
