/*
 * Steps the actions attached to nodes. Each entry sits in one shared list, which update walks, and
 * in a chain on its target node, which removals and tag lookups follow. add puts it in both, and
 * removals here go through kill, which keeps the node's chain and action count in step.
 */
#include "core/actions/ActionManager.h"

#include "engine/Node.h"

namespace vx {

ActionManager& ActionManager::shared() {
    static ActionManager instance;
    return instance;
}

template <class Fn>
void ActionManager::forEachOf(const Node* target, Fn&& fn) {
    if (target) OwnerChain<Entry>::forEach(target->actions_, fn);
}

ActionHandle ActionManager::add(Node* target, ActionPtr action) {
    if (!target || !action) return {};
    // Taken before the move below empties `action`.
    const ActionHandle handle{action.get(), ++lastSerial_};
    ++target->actionCount_;
    OwnerChain<Entry>::append(target->actions_,
                              list_.add(Entry{target, std::move(action), true, 0, handle.serial, nullptr}));
    handle.action->start(target);
    return handle;
}

// Unlinks the entry before stop() runs, so a removal made from inside stop() cannot find it and
// kill it twice.
void ActionManager::kill(Entry& e, bool notify) {
    e.alive = false;
    --e.target->actionCount_;
    OwnerChain<Entry>::unlink(e.target->actions_, e);
    if (notify) e.action->stop();
    list_.retire(e);
}

bool ActionManager::isRunning(std::uint64_t serial) {
    bool found = false;
    list_.forEachAlive([&](Entry& e) { return found = e.serial == serial; });
    return found;
}

// The serial decides, not the address: a later action at the same address has another serial.
Action* ActionHandle::get() const {
    return action && ActionManager::shared().isRunning(serial) ? action : nullptr;
}

void ActionManager::remove(const Node* target, ActionHandle handle) {
    if (!handle.action) return;
    forEachOf(target, [&](Entry& e) {
        if (e.serial != handle.serial) return false;
        kill(e, true);
        return true;
    });
}

void ActionManager::removeByTag(const Node* target, int tag) {
    forEachOf(target, [&](Entry& e) {
        if (e.action->getTag() != tag) return false;
        kill(e, true);
        return true;
    });
}

void ActionManager::removeAll(const Node* target, bool notify) {
    // From the head each time: a stopping action may stop its node's others itself.
    if (!target) return;
    while (target->actions_) kill(*target->actions_, notify);
}

Action* ActionManager::getByTag(const Node* target, int tag) {
    Action* found = nullptr;
    forEachOf(target, [&](Entry& e) {
        if (e.action->getTag() != tag) return false;
        found = e.action.get();
        return true;
    });
    return found;
}

void ActionManager::update(float dt, const bool& halt) {
    list_.walk([dt, &halt, this](Entry& e) {
        // `halt` is a reference read again for each entry, so a callback that sets it keeps the
        // remaining actions from stepping.
        if (halt || !e.target->running_) return;
        // Negative while the action goes on: an interval of 1 s that reaches 1.25 s returns 0.25
        // and is killed.
        const float left = e.action->step(dt);
        // A callback inside the step may have stopped this very action already.
        if (left >= 0 && e.alive) {
            kill(e, true);
        }
    });
}

void ActionManager::clear() {
    // Drops every action without calling its stop().
    list_.forEachAlive([this](Entry& e) {
        kill(e, false);
        return false;
    });
}

}  // namespace vx
