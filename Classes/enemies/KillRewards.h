#pragma once

#include "engine/Geometry.h"

namespace vx {
class Node;
}

// What a destroyed enemy leaves on the battle layer besides its wreck.

// The two kill popups: a remark (kind 0 or 1, drawn at random) at `anchor`, then the kill notice
// `noticeKind` half `height` higher; near an edge both move inward, the notice still above the
// remark. Nothing without a layer.
void showKillPopups(vx::Node* layer, vx::Vec2 anchor, float height, int noticeKind);

// Once 6 s have passed since the last drop, and then with a chance of 0.6: records the drop and puts an
// item of a random kind at `where`.
void dropRewardItem(vx::Node* layer, vx::Vec2 where);
