#pragma once

#include <array>

class CGlobalData;

// The fighter configuration the mission screen edits: free points and four upgrade levels. Spending
// moves points between the pool and the levels, so the total never changes while editing.
enum FighterAttribute { kSpeed = 0, kArmor, kAttack, kBonus, kAttributeCount };

struct FighterConfig {
    int points = 0;
    std::array<int, kAttributeCount> levels{};
};

// One point from the pool into `attribute`; false (nothing changed) with an empty pool or a full level.
bool addLevel(FighterConfig& config, FighterAttribute attribute);
// One point from `attribute` back to the pool; false (nothing changed) at level 0 or with a pool
// that cannot grow.
bool reduceLevel(FighterConfig& config, FighterAttribute attribute);
// Free points plus the four levels, saturated at the int range rather than wrapping.
int totalPoints(const FighterConfig& config);

FighterConfig readFighterConfig(const CGlobalData& data);
// Puts the five values into `data` (memory only; the caller stores them).
void writeFighterConfig(CGlobalData& data, const FighterConfig& config);
