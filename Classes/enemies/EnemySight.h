#pragma once

#include "engine/Geometry.h"

namespace vx {
class Node;
}

class CPlayerSprite;

// How helicopters and ground units see the battle: where the player's plane is, how to face it, and
// whether they are in the part of the screen where they can be hit.

// The battle layer's first child tagged as the player's plane, dead or alive; null when none.
vx::Node* findPlayerPlane(const vx::Node* layer);

// The first living plane on `unit`'s layer whose box meets `unit`'s; null when none does.
CPlayerSprite* touchingPlayerPlane(const vx::Node& unit);

// Whether the centre of `unit`'s box lies strictly inside the screen below the HUD strip.
bool isInPlayArea(const vx::Node& unit, vx::Size screen, float hudStripHeight);

// The rotation that turns a picture drawn pointing down at `from` to face `to` (degrees, clockwise).
float facingRotation(vx::Vec2 from, vx::Vec2 to);

// The unit vector from `unit`'s position to the player's plane; straight down without a plane, or
// with the plane right on it.
vx::Vec2 aimAtPlayerPlane(const vx::Node& unit);

// `offset` (in a picture drawn pointing down) turned clockwise with the picture by `rotation` degrees.
vx::Vec2 turnedClockwise(vx::Vec2 offset, float rotation);
