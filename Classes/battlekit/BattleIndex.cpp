/*
 * Keeps a layer's children sorted into short tag lists and grid cells, so that a search touches
 * few of them. The layer reports changes to the observer methods, which pass arrivals and
 * departures through enter() and leave(). A grid member is known by its slot, an index into
 * members_ that is also stored in the node and in the cells its box covers. Moves are only queued;
 * rebinMoved() applies them when the next grid query begins.
 */
#include "battlekit/BattleIndex.h"

#include <algorithm>
#include <cmath>

#include "battlekit/BattleRoster.h"
#include "projectiles/CBullet.h"

BattleIndex::BattleIndex(vx::Node& layer) : layer_(layer) {
    layer_.setChildObserver(this);
    for (vx::Node* child : layer_.getChildren()) enter(*child);
}

// The layer must still exist here. Its nodes may outlive the index, so their slots go back to -1;
// freed slots hold no node and are skipped.
BattleIndex::~BattleIndex() {
    if (layer_.getChildObserver() == this) layer_.setChildObserver(nullptr);
    for (const Member& m : members_)
        if (m.node) m.node->setObserverSlot(-1);
}

BattleIndex* BattleIndex::of(const vx::Node* layer) {
    return layer ? dynamic_cast<BattleIndex*>(layer->getChildObserver()) : nullptr;
}

const std::vector<vx::Node*>* BattleIndex::tagged(int tag) const {
    return listFor(tag);
}

const std::vector<vx::Node*>* BattleIndex::listFor(int tag) const {
    return const_cast<BattleIndex*>(this)->listFor(tag);
}

std::vector<vx::Node*>* BattleIndex::listFor(int tag) {
    switch (tag) {
        case battle_tag::kPlayer:
            return &planes_;
        case battle_tag::kBoss:
            return &bosses_;
        case battle_tag::kDrone:
            return &drones_;
        default:
            return nullptr;
    }
}

bool BattleIndex::inGrid(const vx::Node& child) {
    const int tag = child.getTag();
    if (battle_tag::isUnit(tag)) return true;
    if (tag != CBullet::kEnemyTag) return false;
    const auto* bullet = dynamic_cast<const CBullet*>(&child);
    return bullet && bullet->getKind() == BULLET_TRACK_ROCKET;  // the only enemy shots that can be hit
}

// Needs a list already sorted by isBefore() and a child that already has its place in that order.
void BattleIndex::insertOrdered(std::vector<vx::Node*>& list, vx::Node& child) {
    const auto at = std::upper_bound(list.begin(), list.end(), &child,
                                     [](const vx::Node* a, const vx::Node* b) { return a->isBefore(*b); });
    list.insert(at, &child);
}

void BattleIndex::eraseFrom(std::vector<vx::Node*>& list, vx::Node& child) {
    const auto at = std::find(list.begin(), list.end(), &child);
    if (at != list.end()) list.erase(at);
}

void BattleIndex::enter(vx::Node& child) {
    const int tag = child.getTag();
    if (std::vector<vx::Node*>* list = listFor(tag)) insertOrdered(*list, child);
    if (battle_tag::isUnit(tag)) insertOrdered(homingTargets_, child);
    if (!inGrid(child)) return;
    int slot;
    // Freed slots are reused, not erased, because cells and nodes hold slot numbers that must not
    // shift.
    if (freeSlots_.empty()) {
        slot = static_cast<int>(members_.size());
        members_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Member& m = members_[static_cast<std::size_t>(slot)];
    m = Member{};
    m.node = &child;
    child.setObserverSlot(slot);
    bin(slot);
}

void BattleIndex::leave(vx::Node& child) {
    // The tag may have changed already: look in every list (each is short).
    for (auto* list : {&planes_, &bosses_, &drones_, &homingTargets_}) eraseFrom(*list, child);
    const int slot = child.getObserverSlot();
    if (slot < 0) return;
    // unbin() reads the stored cells, so it comes before the record is wiped.
    unbin(slot);
    members_[static_cast<std::size_t>(slot)] = Member{};
    freeSlots_.push_back(slot);
    child.setObserverSlot(-1);
}

void BattleIndex::childAdded(vx::Node& child) {
    enter(child);
}

void BattleIndex::childRemoved(vx::Node& child) {
    leave(child);
}

void BattleIndex::childRetagged(vx::Node& child) {
    leave(child);
    enter(child);
}

// Relies on the child holding a slot, as -1 would index outside members_. The flag lets several
// moves between queries queue the slot once.
void BattleIndex::childMoved(vx::Node& child) {
    Member& m = members_[static_cast<std::size_t>(child.getObserverSlot())];
    if (m.moved) return;
    m.moved = true;
    moved_.push_back(child.getObserverSlot());
}

// Points past the grid fall into its edge cells, for members and queries alike, so the two still
// meet there. With 64-unit cells from -320, x 300 to 350 gives columns 9 to 10, and x 1000 gives
// 20, clamped to 19. Clamping precedes the cast, since a huge float does not fit an int.
BattleIndex::CellRange BattleIndex::cellsOf(const vx::Rect& box) {
    const auto column = [](float x) {
        return static_cast<int>(std::clamp(std::floor((x - kLeft) / kCell), 0.0f, float(kColumns - 1)));
    };
    const auto row = [](float y) {
        return static_cast<int>(std::clamp(std::floor((y - kBottom) / kCell), 0.0f, float(kRows - 1)));
    };
    // A box that is not a number meets everything in a box test: let it be everywhere.
    if (!std::isfinite(box.minX()) || !std::isfinite(box.maxX()) || !std::isfinite(box.minY()) ||
        !std::isfinite(box.maxY()))
        return {0, 0, kColumns - 1, kRows - 1};
    return {column(box.minX()), row(box.minY()), column(box.maxX()), row(box.maxY())};
}

void BattleIndex::bin(int slot) {
    Member& m = members_[static_cast<std::size_t>(slot)];
    m.cells = cellsOf(m.node->boundingBox());
    for (int y = m.cells.y0; y <= m.cells.y1; ++y)
        for (int x = m.cells.x0; x <= m.cells.x1; ++x) cell(x, y).push_back(slot);
}

void BattleIndex::unbin(int slot) {
    const CellRange range = members_[static_cast<std::size_t>(slot)].cells;
    for (int y = range.y0; y <= range.y1; ++y) {
        for (int x = range.x0; x <= range.x1; ++x) {
            std::vector<int>& c = cell(x, y);
            // The slot is found because bin() put it in exactly the cells it stored. The last
            // entry fills the gap, so a cell keeps no order.
            const auto at = std::find(c.begin(), c.end(), slot);
            *at = c.back();
            c.pop_back();
        }
    }
}

// A slot is queued twice when a newcomer that reused it moves too: the first pass clears the flag,
// the second skips it.
void BattleIndex::rebinMoved() {
    for (int slot : moved_) {
        Member& m = members_[static_cast<std::size_t>(slot)];
        if (!m.node || !m.moved) continue;  // left since, or its slot taken by a newcomer
        m.moved = false;
        const CellRange now = cellsOf(m.node->boundingBox());
        if (now.x0 == m.cells.x0 && now.y0 == m.cells.y0 && now.x1 == m.cells.x1 && now.y1 == m.cells.y1)
            continue;
        unbin(slot);
        bin(slot);
    }
    moved_.clear();
}
