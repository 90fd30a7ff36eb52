#pragma once

#include <array>
#include <initializer_list>

#include "bosses/BossLayout.h"
#include "engine/Geometry.h"

namespace vx {
class Node;
class Sprite;
}  // namespace vx

// A picture of a boss's part, placed at `at` in `owner`'s coordinates. A picture the content lacks
// gives an empty sprite, so the fight goes on with a gap rather than a missing part.
vx::Sprite* addBossPart(vx::Node* owner, const char* frameName, vx::Vec2 at, int zOrder = 0);

// Every part of `layout` added to `boss` in the table's order; entry i is part i (part 0, the base,
// first, since other parts may be measured from it or hang on it).
inline constexpr std::size_t kMaxBossParts = 8;
using BossPartSprites = std::array<vx::Sprite*, kMaxBossParts>;
BossPartSprites addBossParts(vx::Node* boss, const BossLayout& layout);

// The parts in `damages` (a partSet of `layout`'s indexes) show their damaged pictures.
void showDamagedParts(const BossPartSprites& parts, const BossLayout& layout, unsigned damages);

// The empty sprite the explosions of a boss or drone play on.
vx::Sprite* addEffectSprite(vx::Node* owner, vx::Vec2 at, int zOrder);

// A point of the boss's own coordinates in the battle layer's, for a boss anchored at its centre at
// scale 1 (where its parts fire from).
vx::Vec2 bossPointInLayer(const vx::Node& boss, vx::Vec2 local);

// Part `number` (counted from 1) of `parts`; null outside them.
vx::Sprite* partNumber(int number, std::initializer_list<vx::Sprite*> parts);

// A part now shows its damaged picture; it keeps its picture when the content lacks that one.
void showDamaged(vx::Sprite* part, const char* frameName);
