#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ActionHandle.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace vx {

class Action;
class DrawList;
struct ScheduledEntry;
struct ActionEntry;
using ActionPtr = std::unique_ptr<Action>;

constexpr int kNoTag = -1;

// An immutable view of a node's children, ordered by z-order and then by arrival. Holding one keeps
// the list it saw, so a walk stays consistent while the game adds or removes children (a removed
// child is destroyed no earlier than the end of the frame, so its pointer stays valid for the walk).
class ChildList {
public:
    using Storage = std::vector<class Node*>;
    ChildList() = default;
    explicit ChildList(std::shared_ptr<const Storage> items) : items_(std::move(items)) {}

    Storage::const_iterator begin() const { return items_ ? items_->begin() : empty().begin(); }
    Storage::const_iterator end() const { return items_ ? items_->end() : empty().end(); }
    std::size_t size() const { return items_ ? items_->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    Node* operator[](std::size_t i) const { return (*items_)[i]; }

private:
    static const Storage& empty();
    std::shared_ptr<const Storage> items_;
};

// Hears about the children of the node it observes: every arrival (also a move to another z-order),
// every departure and every change of tag, and the moves of the children it gave a slot: any change
// of position, anchor, size, rotation or scale. The battle keeps its hit index current this way.
class ChildObserver {
  public:
    virtual ~ChildObserver() = default;
    virtual void childAdded(Node& child) = 0;
    virtual void childRemoved(Node& child) = 0;
    virtual void childRetagged(Node& child) = 0;
    virtual void childMoved(Node& child) = 0;
};

class Node : public Object {
public:
    Node();
    ~Node() override;

    virtual bool init() { return true; }

    // --- Transform and look ------------------------------------------------------------------
    void setPosition(Vec2 p) {
        position_ = p;
        moved();
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    // Normalised: (0, 0) lower left of the content, (1, 1) upper right.
    void setAnchorPoint(Vec2 a) {
        anchor_ = a;
        moved();
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) {
        contentSize_ = s;
        moved();
    }
    Size getContentSize() const { return contentSize_; }

    // Degrees, clockwise.
    void setRotation(float degrees) {
        rotation_ = degrees;
        moved();
    }
    float getRotation() const { return rotation_; }
    void setScale(float s) {
        scaleX_ = scaleY_ = s;
        moved();
    }
    void setScaleX(float s) {
        scaleX_ = s;
        moved();
    }
    void setScaleY(float s) {
        scaleY_ = s;
        moved();
    }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Opacity and colour apply to this node's own picture only, not to its children.
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3 c) { color_ = c; }
    Color3 getColor() const { return color_; }

    void setTag(int tag);
    int getTag() const { return tag_; }
    void setUserData(int value) { userData_ = value; }
    int getUserData() const { return userData_; }

    // --- Tree --------------------------------------------------------------------------------
    void addChild(Node* child);                    // z-order 0 (or the child's own), no tag change
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // Removal never destroys a node before the end of the current frame. Clean-up stops the
    // node's actions and scheduled functions, and those of its whole subtree.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;            // first in child order; null when absent
    ChildList getChildren() const { return ChildList(children_); }
    std::size_t getChildrenCount() const { return children_ ? children_->size() : 0; }
    Node* getParent() const { return parent_; }
    int getZOrder() const { return zOrder_; }
    // Moves the node within its parent's order: to the end of the new z-order's group.
    void setZOrder(int z);
    void reorderChild(Node* child, int zOrder);

    // True when this node comes before its sibling `other` in their parent's child order.
    bool isBefore(const Node& other) const {
        return zOrder_ < other.zOrder_ || (zOrder_ == other.zOrder_ && arrival_ < other.arrival_);
    }

    // One observer per node may follow its children (see ChildObserver). The observer marks the
    // children whose boxes it wants to hear about with a slot number of its own (-1: none).
    void setChildObserver(ChildObserver* observer) { observer_ = observer; }
    ChildObserver* getChildObserver() const { return observer_; }
    void setObserverSlot(int slot) { observerSlot_ = slot; }
    int getObserverSlot() const { return observerSlot_; }

    // True while the node is part of the running scene.
    bool isRunning() const { return running_; }
    // Called when the node joins a running scene (parents before children) and when it leaves it.
    virtual void onEnter();
    virtual void onExit();

    // --- Space -------------------------------------------------------------------------------
    // Box of the content rectangle after anchor, scale and rotation, in the parent's space.
    Rect boundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;

    // --- Scheduling --------------------------------------------------------------------------
    // Calls fn(dt) every frame while the node is running and the director is not paused, in the
    // order functions were scheduled; one scheduled during a frame first runs in the next frame.
    template <class T>
    void schedule(void (T::*fn)(float)) {
        scheduleFunction(reinterpret_cast<const void*>(&fn), sizeof(fn),
                         [self = static_cast<T*>(this), fn](float dt) { (self->*fn)(dt); });
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unscheduleFunction(reinterpret_cast<const void*>(&fn), sizeof(fn));
    }
    void unscheduleAll();

    // --- Actions -----------------------------------------------------------------------------
    // Starts the action on this node now; it is first stepped in the next frame. The handle it
    // returns names that one run of it (see ActionHandle.h): stopAction through it, or ask it.
    ActionHandle runAction(ActionPtr action);
    void stopAction(ActionHandle handle);  // ignores handles whose action is no longer running
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    void stopAllActions();
    std::size_t getRunningActionCount() const;

    // Stops actions and schedules of this node and its subtree.
    void cleanup();

    // --- Drawing -----------------------------------------------------------------------------
    // Appends this node's own quads (world transform given) to the draw list; the default draws nothing.
    virtual void draw(DrawList& list, const Affine& world) const;
    // Draws the subtree in child order: lower z first, this node's own picture before children of z >= 0.
    void visit(DrawList& list, const Affine& parentWorld) const;

    // Extra offset applied when drawing (used by shake effects); not part of the node's position.
    void setDrawOffset(Vec2 o) { drawOffset_ = o; }
    Vec2 getDrawOffset() const { return drawOffset_; }

private:
    void scheduleFunction(const void* key, std::size_t keySize, std::function<void(float)> fn);
    void unscheduleFunction(const void* key, std::size_t keySize);
    void insertChild(Node* child, int zOrder);
    void moved() {
        if (observerSlot_ >= 0 && parent_ && parent_->observer_) parent_->observer_->childMoved(*this);
    }
    void detachChild(Node* child, bool cleanup);
    ChildList::Storage& mutableChildren();

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 drawOffset_;
    float rotation_ = 0.0f;
    // Sine and cosine of the last rotation turned into a transform (hit tests ask for boxes often),
    // kept beside the other transform fields so that a box reads few cache lines.
    mutable float trigRotation_ = 0.0f, cos_ = 1.0f, sin_ = 0.0f;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255;
    Color3 color_;
    int tag_ = kNoTag;
    int userData_ = 0;
    int zOrder_ = 0;
    unsigned long arrival_ = 0;  // order of arrival within the parent, for ties in z-order
    Node* parent_ = nullptr;
    ChildObserver* observer_ = nullptr;
    int observerSlot_ = -1;
    std::shared_ptr<ChildList::Storage> children_;
    // How many scheduled functions and actions this node has, so that removing a node that has
    // none skips the search.
    int scheduledCount_ = 0;
    int actionCount_ = 0;
    // This node's own scheduled functions and running actions, in the order they began.
    ScheduledEntry* scheduled_ = nullptr;
    ActionEntry* actions_ = nullptr;

    friend class Director;
    friend class Scheduler;
    friend class ActionManager;
};

}  // namespace vx
