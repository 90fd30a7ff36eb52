#pragma once

#include "engine/Object.h"
#include "engine/Sprite.h"

namespace vx {
class Node;
}

// An air unit's shadow on the ground: a picture of the battle layer (not of the unit, so it stays
// under every air unit), scaled to 0.8, turned with the unit and kept `offset` points right of the
// unit's box's lower-left corner. Plain state; the unit makes, moves and removes it.
struct GroundShadow {
    static constexpr float kScale = 0.8f;

    vx::WeakRef<vx::Sprite> sprite;

    vx::Sprite* get() const { return sprite.get(); }
};

// Adds the shadow beside `unit` in its parent, once; nothing without a parent.
void createShadow(GroundShadow& shadow, const vx::Node& unit, const char* picture, float offset);
// Follows `unit`'s turn and position.
void followUnit(GroundShadow& shadow, const vx::Node& unit, float offset);
void removeShadow(GroundShadow& shadow);
