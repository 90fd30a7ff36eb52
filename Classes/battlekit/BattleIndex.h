#pragma once

#include <array>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

// What the battle's entities look for among the battle layer's children, kept current as children
// come, go, move and change tag, so that a bullet does not walk every child every frame:
// - the children of a few tags, each list in child order (the plane, bosses, drones, and the air
//   enemies, ground units and helicopters that homing shots look for);
// - a grid over the screen of the boxes that the player's bullets test against their node boxes
//   (air enemies, ground units, helicopters and the enemies' homing rockets).
// It only narrows a walk down: callers still apply each rule to what it returns, in child order, so
// that they pick exactly what the walk over all children would. A layer without an index is walked.
class BattleIndex final : public vx::ChildObserver {
  public:
    explicit BattleIndex(vx::Node& layer);
    ~BattleIndex() override;
    BattleIndex(const BattleIndex&) = delete;
    BattleIndex& operator=(const BattleIndex&) = delete;

    // The index of the layer, or null when it has none.
    static BattleIndex* of(const vx::Node* layer);

    // The children with this tag in child order, for the player, bosses and drones; null for other tags.
    const std::vector<vx::Node*>* tagged(int tag) const;
    // Air enemies, ground units and helicopters, in child order.
    const std::vector<vx::Node*>& homingTargets() const { return homingTargets_; }

    // Calls fn(child) once for each grid member whose box may meet `box`: every member that meets
    // it is among them. Bosses and drones are not in the grid (their boxes are their own).
    template <class Fn>
    void forEachNear(const vx::Rect& box, Fn&& fn);

    void childAdded(vx::Node& child) override;
    void childRemoved(vx::Node& child) override;
    void childRetagged(vx::Node& child) override;
    void childMoved(vx::Node& child) override;

  private:
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };
    struct Member {
        vx::Node* node = nullptr;
        CellRange cells;
        unsigned stamp = 0;  // the query that last reported it
        bool moved = false;
    };

    static constexpr float kCell = 64.0f;
    static constexpr float kLeft = -320.0f, kBottom = -320.0f;
    static constexpr int kColumns = 20, kRows = 28;  // -320 to 960 by -320 to 1472; beyond: the edge

    static bool inGrid(const vx::Node& child);
    std::vector<vx::Node*>* listFor(int tag);
    const std::vector<vx::Node*>* listFor(int tag) const;
    void insertOrdered(std::vector<vx::Node*>& list, vx::Node& child);
    static void eraseFrom(std::vector<vx::Node*>& list, vx::Node& child);
    void enter(vx::Node& child);
    void leave(vx::Node& child);
    static CellRange cellsOf(const vx::Rect& box);
    void bin(int slot);
    void unbin(int slot);
    void rebinMoved();
    std::vector<int>& cell(int x, int y) { return cells_[static_cast<std::size_t>(y * kColumns + x)]; }

    vx::Node& layer_;
    std::vector<vx::Node*> planes_, bosses_, drones_, homingTargets_;
    std::vector<Member> members_;
    std::vector<int> freeSlots_;
    std::vector<int> moved_;
    std::array<std::vector<int>, kColumns * kRows> cells_;
    unsigned stamp_ = 0;
};

template <class Fn>
void BattleIndex::forEachNear(const vx::Rect& box, Fn&& fn) {
    rebinMoved();
    ++stamp_;
    const CellRange range = cellsOf(box);
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            for (int slot : cell(x, y)) {
                Member& m = members_[static_cast<std::size_t>(slot)];
                if (m.stamp == stamp_) continue;
                m.stamp = stamp_;
                fn(m.node);
            }
        }
    }
}

// Calls fn(child) for each child of `layer` with `tag`, in child order, until fn returns true:
// through the index where the layer has one and it keeps that tag, else by walking the children.
template <class Fn>
bool forEachChildTagged(const vx::Node* layer, int tag, Fn&& fn) {
    if (!layer) return false;
    const BattleIndex* index = BattleIndex::of(layer);
    if (const std::vector<vx::Node*>* list = index ? index->tagged(tag) : nullptr) {
        for (std::size_t i = 0; i < list->size(); ++i)
            if (fn((*list)[i])) return true;
        return false;
    }
    for (vx::Node* child : layer->getChildren())
        if (child->getTag() == tag && fn(child)) return true;
    return false;
}
