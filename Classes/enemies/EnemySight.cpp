/*
 * Finds the player's plane among the children of the layer an enemy stands on, and turns its
 * position into hits, directions and angles. Both searches stop at the first match, when the
 * visitor returns true. The remaining functions are pure geometry and keep no state.
 */
#include "enemies/EnemySight.h"

#include "engine/Node.h"
#include "player/CPlayerSprite.h"
#include "battlekit/BattleIndex.h"
#include "battlekit/Heading.h"

namespace {
constexpr float kPointingDown = 180.0f;
}

vx::Node* findPlayerPlane(const vx::Node* layer) {
    vx::Node* found = nullptr;
    forEachChildTagged(layer, battle_tag::kPlayer, [&](vx::Node* plane) {
        found = plane;
        return true;
    });
    return found;
}

CPlayerSprite* touchingPlayerPlane(const vx::Node& unit) {
    const vx::Node* layer = unit.getParent();
    if (!layer) return nullptr;
    const vx::Rect box = unit.boundingBox();
    CPlayerSprite* found = nullptr;
    forEachChildTagged(layer, battle_tag::kPlayer, [&](vx::Node* child) {
        auto* plane = static_cast<CPlayerSprite*>(child);
        // Returning false moves the scan on, so a dead or distant plane can't hide a living one
        // that overlaps.
        if (plane->isDead() || !box.intersects(plane->boundingBox())) return false;
        found = plane;
        return true;
    });
    return found;
}

bool isInPlayArea(const vx::Node& unit, vx::Size screen, float hudStripHeight) {
    const vx::Vec2 centre = unit.boundingBox().center();
    return centre.x > 0.0f && centre.x < screen.width && centre.y > 0.0f &&
           centre.y < screen.height - hudStripHeight;
}

float facingRotation(vx::Vec2 from, vx::Vec2 to) {
    // Without the half turn a picture drawn pointing down would face away from its target. The sum
    // isn't wrapped to one turn.
    return heading::of(to - from) + kPointingDown;
}

vx::Vec2 aimAtPlayerPlane(const vx::Node& unit) {
    const vx::Node* plane = findPlayerPlane(unit.getParent());
    const vx::Vec2 aim = plane ? (plane->getPosition() - unit.getPosition()).normalized() : vx::Vec2{};
    return aim.lengthSquared() > 0.0f ? aim : vx::Vec2{0.0f, -1.0f};
}

vx::Vec2 turnedClockwise(vx::Vec2 offset, float rotation) {
    // Positive radians turn counter-clockwise, hence the minus: {0, -10} turned by 90 degrees
    // becomes {-10, 0}.
    return offset.rotated(-vx::degreesToRadians(rotation));
}
