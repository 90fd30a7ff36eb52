/*
 * Passes a node's scheduled functions and actions on to the shared Scheduler and ActionManager,
 * with the node as their owner.
 */
#include "core/actions/ActionManager.h"
#include "core/scheduler/Scheduler.h"
#include "engine/Node.h"

namespace vx {

void Node::scheduleFunction(const void* key, std::size_t keySize, std::function<void(float)> fn) {
    // A key that is already scheduled on this node keeps its old function; to replace it,
    // unschedule it first.
    Scheduler::shared().schedule(this, key, keySize, std::move(fn));
}

void Node::unscheduleFunction(const void* key, std::size_t keySize) {
    Scheduler::shared().unschedule(this, key, keySize);
}

void Node::unscheduleAll() {
    Scheduler::shared().unscheduleAll(this);
}

ActionHandle Node::runAction(ActionPtr action) {
    return ActionManager::shared().add(this, std::move(action));
}

void Node::stopAction(ActionHandle handle) {
    ActionManager::shared().remove(this, handle);
}

void Node::stopActionByTag(int tag) {
    ActionManager::shared().removeByTag(this, tag);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::shared().getByTag(this, tag);
}

void Node::stopAllActions() {
    ActionManager::shared().removeAll(this);
}

std::size_t Node::getRunningActionCount() const {
    // Read from the node's own counter, so asking does not search the action manager.
    return static_cast<std::size_t>(actionCount_);
}

// Stops this node first, then its whole subtree; the children stay attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : getChildren()) child->cleanup();
}

}  // namespace vx
