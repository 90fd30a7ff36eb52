#pragma once

#include <cstddef>
#include <cstdint>

#include "core/scheduler/DeferredList.h"
#include "engine/Actions.h"

namespace vx {

class Node;

// One running action and the node it runs on.
struct ActionEntry {
    Node* target = nullptr;
    ActionPtr action;
    bool alive = true;
    std::uint64_t step = 0;
    std::uint64_t serial = 0;            // unique for the process, so a stale handle matches nothing
    ActionEntry* nextOfOwner = nullptr;  // the node's next action
};

// Every running action, stepped in the order it was started, after the scheduled functions.
// Actions started during an update are first stepped in the next one; an action stopped during an
// update (even by its own callback) is destroyed only after the update.
class ActionManager {
  public:
    static ActionManager& shared();

    // Starts the action on `target` now and returns its handle.
    ActionHandle add(Node* target, ActionPtr action);
    void remove(const Node* target, ActionHandle handle);
    void removeByTag(const Node* target, int tag);
    // `notify` calls each action's stop() (a blink restores visibility); a dying node skips that.
    void removeAll(const Node* target, bool notify = true);
    Action* getByTag(const Node* target, int tag);
    // Whether the action started with this serial still runs.
    bool isRunning(std::uint64_t serial);

    // Steps every action of a running node; none once `halt` turns true (see Scheduler).
    void update(float dt, const bool& halt);
    void beginStep() { list_.beginStep(); }
    void clear();
    std::size_t count() const { return list_.count(); }

  private:
    using Entry = ActionEntry;

    ActionManager() = default;
    // Visits the target's live actions until fn returns true.
    template <class Fn>
    void forEachOf(const Node* target, Fn&& fn);
    void kill(Entry& e, bool notify);

    DeferredList<Entry> list_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace vx
