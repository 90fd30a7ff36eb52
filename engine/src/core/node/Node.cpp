#include "engine/Node.h"

#include <algorithm>

#include "core/actions/ActionManager.h"
#include "core/scheduler/Scheduler.h"
#include "engine/Log.h"

namespace vx {

namespace {

// Arrival stamps only need to grow: ties in z-order are broken by who came (or moved) last.
unsigned long nextArrival() {
    static unsigned long counter = 0;
    return ++counter;
}

}  // namespace

const ChildList::Storage& ChildList::empty() {
    static const Storage none;
    return none;
}

Node::Node() = default;

Node::~Node() {
    if (scheduledCount_) Scheduler::shared().unscheduleAll(this);
    if (actionCount_) ActionManager::shared().removeAll(this, false);
    if (children_) {
        const auto children = children_;  // a child's destructor must not see a half-cleared list
        children_.reset();
        for (Node* child : *children) {
            child->parent_ = nullptr;
            child->release();
        }
    }
}

ChildList::Storage& Node::mutableChildren() {
    // Somebody still walks a snapshot of the current list: leave theirs alone and change a copy.
    if (!children_) {
        children_ = std::make_shared<ChildList::Storage>();
    } else if (children_.use_count() > 1) {
        children_ = std::make_shared<ChildList::Storage>(*children_);
    }
    return *children_;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    if (child->parent_) {
        logFormat("vx: addChild ignored: the node already has a parent");
        return;
    }
    for (const Node* up = this; up; up = up->parent_) {
        if (up == child) {
            logFormat("vx: addChild ignored: a node cannot hold itself or its ancestor");
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    insertChild(child, zOrder);
    if (observer_) observer_->childAdded(*child);
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int zOrder, int tag) {
    const int oldTag = child ? child->tag_ : kNoTag;
    if (child) child->tag_ = tag;
    addChild(child, zOrder);
    if (child && child->parent_ != this) child->tag_ = oldTag;  // refused: leave it as it was
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival();
    auto& list = mutableChildren();
    // Everything already there with the same z-order arrived earlier: go after it.
    auto at = std::upper_bound(list.begin(), list.end(), zOrder,
                               [](int z, const Node* n) { return z < n->zOrder_; });
    list.insert(at, child);
}

void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // its own onExit already took it away
    if (observer_) observer_->childRemoved(*child);
    auto& list = mutableChildren();
    list.erase(std::find(list.begin(), list.end(), child));
    child->parent_ = nullptr;
    // The parent's reference goes to the pool: whoever is still walking a snapshot may use the child
    // until the frame ends.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Last first, so the list shrinks from its end; a child's onExit may take siblings away itself.
    const ChildList children = getChildren();
    for (std::size_t i = children.size(); i-- > 0;) {
        if (children[i]->parent_ == this) detachChild(children[i], cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    if (!children_) return nullptr;
    for (Node* child : *children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        zOrder_ = z;
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    if (observer_) observer_->childRemoved(*child);
    auto& list = mutableChildren();
    list.erase(std::find(list.begin(), list.end(), child));
    insertChild(child, zOrder);
    if (observer_) observer_->childAdded(*child);
}

void Node::setTag(int tag) {
    if (tag_ == tag) return;
    tag_ = tag;
    if (parent_ && parent_->observer_) parent_->observer_->childRetagged(*this);
}

void Node::onEnter() {
    running_ = true;
    for (Node* child : getChildren()) child->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (Node* child : getChildren()) child->onExit();
}

}  // namespace vx
