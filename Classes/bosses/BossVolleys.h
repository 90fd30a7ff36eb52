#pragma once

#include "data/GameTypes.h"
#include "engine/Geometry.h"

namespace vx {
class Node;
}

// Shot shapes several bosses fire. Every shot is an enemy bullet (battle_tag::kEnemyBullet) added to `layer`.

// Shot i (0 to 7) of the even eight-way fan from down-left to down-right.
vx::Vec2 fanDirection(int i);
// Down-left, (-1, -1) normalised, turned counter-clockwise by `degrees`: the start of every sweep.
vx::Vec2 sweepDirection(float degrees);
// Straight down turned clockwise by `degrees`, the way a gun picture at that rotation points.
vx::Vec2 downTurnedBy(float degrees);

// `count` shots spaced evenly round the circle, the first straight up, turning clockwise.
void fireRing(vx::Node* layer, int count, BULLET_KINDS kind, float speed, int damage, vx::Vec2 at, int depth);
// The laser of a turning gun: from the muzzle 56 points out along the gun, in the gun's direction,
// drawn at the gun's rotation.
void fireGunLaser(vx::Node* layer, float gunRotation, vx::Vec2 pivot, int damage, int depth);
