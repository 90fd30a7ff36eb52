/*
 * Keeps the functions that nodes want called on each update. A live entry sits in two places:
 * list_, which sets the call order, and a chain from its node's scheduled_, which find() searches.
 * schedule() joins both and raises scheduledCount_; kill() undoes all three, so removals must go
 * through it.
 */
#include "core/scheduler/Scheduler.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/Node.h"

namespace vx {

Scheduler& Scheduler::shared() {
    static Scheduler instance;
    return instance;
}

Scheduler::Entry* Scheduler::find(const Node* node, const void* key, std::size_t keySize) {
    Entry* found = nullptr;
    if (!node) return found;
    // Cut the same way as in schedule(); otherwise a 40-byte key would never match its stored 32
    // bytes.
    const std::size_t size = std::min(keySize, kMaxKey);
    OwnerChain<Entry>::forEach(node->scheduled_, [&](Entry& e) {
        if (e.keySize != size || std::memcmp(e.key.data(), key, size) != 0) return false;
        found = &e;
        return true;
    });
    return found;
}

void Scheduler::schedule(Node* node, const void* key, std::size_t keySize, std::function<void(float)> fn) {
    if (!node || !fn || find(node, key, keySize)) return;
    if (keySize > kMaxKey) {
        logFormat("vx: scheduled function key of %zu bytes is cut to %zu", keySize, kMaxKey);
    }
    Entry e;
    e.node = node;
    e.keySize = std::min(keySize, kMaxKey);
    std::memcpy(e.key.data(), key, e.keySize);
    e.fn = std::move(fn);
    OwnerChain<Entry>::append(node->scheduled_, list_.add(std::move(e)));
    ++node->scheduledCount_;
}

void Scheduler::kill(Entry& e) {
    // retire() comes last: outside a walk it resets the entry, wiping the node pointer and the
    // chain link needed here.
    e.alive = false;
    --e.node->scheduledCount_;
    OwnerChain<Entry>::unlink(e.node->scheduled_, e);
    list_.retire(e);
}

void Scheduler::unschedule(Node* node, const void* key, std::size_t keySize) {
    if (Entry* e = find(node, key, keySize)) kill(*e);
}

void Scheduler::unscheduleAll(Node* node) {
    if (!node) return;
    while (node->scheduled_) kill(*node->scheduled_);
}

bool Scheduler::isScheduled(const Node* node, const void* key, std::size_t keySize) {
    return find(node, key, keySize) != nullptr;
}

void Scheduler::update(float dt, const bool& halt) {
    // A function that unschedules itself keeps its closure alive until the walk ends.
    list_.walk([dt, &halt](Entry& e) {
        // halt is a reference, read afresh for each entry, so a pause made by one function already
        // holds back those after it.
        if (!halt && e.node->running_) e.fn(dt);
    });
}

void Scheduler::clear() {
    list_.forEachAlive([this](Entry& e) {
        kill(e);
        // False keeps the visit going; kill() itself moves no slots, so the walk's indexes stay
        // valid.
        return false;
    });
}

}  // namespace vx
