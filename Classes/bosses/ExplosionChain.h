#pragma once

#include <functional>

#include "engine/Actions.h"
#include "engine/Geometry.h"

namespace vx {
class Node;
}

// The chain of explosions bosses and drones end their stages with, played on an empty effect sprite.

// A part's rectangle in its owner's coordinates, from its position (its centre) and content size.
vx::Rect explosionArea(const vx::Node& part);

// `plays` passes of the "Explode03" frames at 0.066 s each, with a 0.1 s move between consecutive
// plays to a random point in the lower half of `area`, then `done` when given. The points are drawn
// now, in order, from the game's random source.
vx::ActionPtr explosionChain(const vx::Rect& area, int plays, std::function<void()> done = {});
